#!/usr/bin/env python3
# Puts small faults into the sources one at a time (a flipped comparison, a
# sign, an index one off, ...), rebuilds and runs the tests, and tells which
# faults no test catches. Slow: it is not part of `make test`.
"""usage: tools/mutants.py [LIST...] [--build DIR] [--only N[,N...]] [--full] [--jobs J] [--check]

Each LIST (by default every tools/mutants/*.txt, one per folder of src/)
holds one fault per block; the faults are numbered over the lists given:

    @@ what the fault is
    file: src/misfit/plane_stresses.cpp
    from: half[std::min(i, nfs - 1)]
    to: half[std::min(i + 1, nfs - 1)]
    tests: ^(PlaneStresses|Misfit)

`from` must occur exactly once in the file; `to` replaces it (a `\\n` in either
stands for a line end). `tests` is a ctest regular expression of the tests
that should catch the fault (empty: all of them). With --full, a fault that
those tests let through is tried on the whole suite before it is called a
survivor. A fault that changes nothing a user can see (an equivalent
program), or only a last digit to one measured as exact, carries
`unseen: why` (with the measurement); it is run, and its survival is not
counted against the tests. The fuzz replays are left out, and so are the
window tests (they need a display) but for a fault whose `tests` name them
(`^Qovwin...`, `^Win...`): that one builds qovwin and its tests too and runs
them on the display of DISPLAY (an Xvfb as tools/test.sh starts one); without
a display it is skipped, and said so. Each source is put back after its run,
also on an interrupt; run it on a checkout with nothing else building from
it. --check builds and runs nothing: it only tells whether every fault still
applies to its source (its `from` there exactly once, `to` different), as
ctest does on every run.
"""
import argparse
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Left out: the window tests (they need a display), the fuzz replays, and the
# check of the lists themselves (a fault put in makes its list stale).
EXCLUDE = "^(Win|Qovwin|fuzz_replay|MutantLists)|_NOT_BUILT$"
# A fault of the window device names the window tests; they run it.
WINDOW_TESTS = re.compile(r"\^\(?(Win|Qovwin)")
WINDOW_EXCLUDE = "^(fuzz_replay|MutantLists)|_NOT_BUILT$"
WINDOW_TARGETS = ["qovwin", "qov_win_tests"]


def parse(path):
    faults, cur = [], None
    for raw in path.read_text().splitlines():
        if raw.startswith("@@"):
            cur = {"what": raw[2:].strip(), "tests": ""}
            faults.append(cur)
            continue
        if cur is None or not raw.strip() or raw.lstrip().startswith("#"):
            continue
        key, sep, value = raw.partition(":")
        if not sep or key.strip() not in ("file", "from", "to", "tests", "unseen"):
            sys.exit(f"{path}: line not understood: {raw}")
        cur[key.strip()] = value[1:] if value.startswith(" ") else value
    for i, f in enumerate(faults, 1):
        for key in ("file", "from", "to"):
            if key not in f:
                sys.exit(f"{path}: fault {i} ({f['what']}) has no {key}:")
        f["from"] = f["from"].replace("\\n", "\n")
        f["to"] = f["to"].replace("\\n", "\n")
    return faults


def run(cmd, timeout=None):
    try:
        p = subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                           timeout=timeout)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired as e:
        return -1, (e.stdout or b"").decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")


def ctest(build, regex, jobs, exclude=EXCLUDE):
    cmd = ["ctest", "--test-dir", str(build), "-j", str(jobs), "--timeout", "120", "-E", exclude,
           "--no-tests=error"]
    if regex:
        cmd += ["-R", regex]
    rc, out = run(cmd, timeout=1800)
    _, _, tail = out.partition("The following tests FAILED:")
    failed = re.findall(r"^\s*\d+ - (\S+)(?: +#.*)? \(", tail, re.M)
    return rc == 0, failed


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("lists", nargs="*")
    ap.add_argument("--build", default="build/mutants")
    ap.add_argument("--only", default="")
    ap.add_argument("--full", action="store_true")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    lists = [pathlib.Path(p) for p in args.lists] or sorted((ROOT / "tools/mutants").glob("*.txt"))
    faults = [f for p in lists for f in parse(p)]
    if args.check:
        stale = []
        for i, f in enumerate(faults, 1):
            path = ROOT / f["file"]
            n = path.read_text().count(f["from"]) if path.is_file() else -1
            if n != 1 or f["from"] == f["to"]:
                why = "no such file" if n < 0 else ("'to' is 'from'" if n == 1 else f"'from' occurs {n} times")
                stale.append(f"  {i}: {f['file']}: {f['what']} ({why})")
        print(f"{len(faults)} faults, {len(stale)} that no longer apply")
        for line in stale:
            print(line)
        return 1 if stale else 0
    only = {int(n) for n in args.only.split(",") if n}
    build = (ROOT / args.build).resolve()

    rc, out = run(["cmake", "-S", ".", "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                   "-DQOV_TESTS=ON", "-DQOV_BENCH=OFF"])
    if rc != 0:
        sys.exit(out)
    targets = ["qov", "qov_tests", "qov_ps_tests"]
    build_cmd = ["cmake", "--build", str(build), "-j", str(args.jobs), "--target", *targets]
    display = bool(os.environ.get("DISPLAY"))
    window = [display and WINDOW_TESTS.match(f["tests"]) is not None for f in faults]
    window_build = build_cmd + WINDOW_TARGETS
    rc, out = run(window_build if any(w for i, w in enumerate(window, 1) if not only or i in only) else build_cmd)
    if rc != 0:
        sys.exit("the unchanged tree does not build:\n" + out)

    original = {}

    def restore(*_):
        for path, text in original.items():
            path.write_text(text)
        original.clear()

    def interrupted(*_):
        restore()
        sys.exit("interrupted: every source put back")

    signal.signal(signal.SIGINT, interrupted)
    signal.signal(signal.SIGTERM, interrupted)

    results = []
    for i, f in enumerate(faults, 1):
        if only and i not in only:
            continue
        path = ROOT / f["file"]
        text = path.read_text()
        n = text.count(f["from"])
        start = time.time()
        cmd, exclude = (window_build, WINDOW_EXCLUDE) if window[i - 1] else (build_cmd, EXCLUDE)
        if n != 1:
            verdict, detail = "NOT-APPLIED", f"'from' occurs {n} times"
        elif not display and WINDOW_TESTS.match(f["tests"]):
            verdict, detail = "NO-DISPLAY", "its window tests need DISPLAY"
        else:
            original[path] = text
            path.write_text(text.replace(f["from"], f["to"]))
            try:
                rc, out = run(cmd)
                if rc != 0:
                    verdict, detail = "BUILD-FAILS", out.strip().splitlines()[-1] if out.strip() else ""
                else:
                    ok, failed = ctest(build, f["tests"], args.jobs, exclude)
                    if not ok:
                        verdict, detail = "CAUGHT", " ".join(failed[:4]) + (" ..." if len(failed) > 4 else "")
                    elif args.full and f["tests"]:
                        ok, failed = ctest(build, "", args.jobs, exclude)
                        verdict = "SURVIVES" if ok else "CAUGHT-ELSEWHERE"
                        detail = " ".join(failed[:4])
                    else:
                        verdict, detail = "SURVIVES", ""
            finally:
                restore()
        results.append((i, verdict, f, detail))
        print(f"{i:3d} {verdict:16s} {f['file']}: {f['what']}  [{time.time() - start:.0f} s] {detail}", flush=True)

    run(window_build if any(window) else build_cmd)  # the tree as it stands again
    survivors = [r for r in results if r[1] == "SURVIVES" and "unseen" not in r[2]]
    unseen = [r for r in results if r[1] == "SURVIVES" and "unseen" in r[2]]
    print(f"\n{len(results)} faults: {sum(r[1].startswith('CAUGHT') for r in results)} caught, "
          f"{len(survivors)} survive, {len(unseen)} unseen, {sum(r[1] in ('NOT-APPLIED', 'BUILD-FAILS') for r in results)} not run, "
          f"{sum(r[1] == 'NO-DISPLAY' for r in results)} skipped")
    for i, _, f, _ in survivors:
        print(f"  survives {i}: {f['file']}: {f['what']}")
    for i, _, f, _ in unseen:
        print(f"  unseen {i}: {f['file']}: {f['what']} ({f['unseen'].strip()})")
    for i, _, f, detail in (r for r in results if r[1] == "NO-DISPLAY"):
        print(f"  skipped {i}: {f['file']}: {f['what']} ({detail})")
    # A fault that no longer applies or builds is a list gone stale: mend it.
    not_run = [r for r in results if r[1] in ("NOT-APPLIED", "BUILD-FAILS")]
    for i, verdict, f, detail in not_run:
        print(f"  not run {i}: {f['file']}: {f['what']} ({verdict.lower()}: {detail})")
    return 1 if survivors or not_run else 0


if __name__ == "__main__":
    sys.exit(main())
