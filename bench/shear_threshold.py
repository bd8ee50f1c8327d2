#!/usr/bin/python3
# What the misfit's no-shear threshold (kTauZero, 0.01366 of S1 - S3) does to
# the best tensor. On each data set qov runs its random search (250) and its
# optimisation (260); from qov's result a simplex search in double precision
# finds the best tensor near it with planes of shear at most 0.01366 counted
# unexplained (180 degrees), and from that tensor the best with 1e-4 in place
# of 0.01366. One line per set, the numbers that README.md quotes:
#   set, data: the file and its number of data;
#   r0: of the best tensor (with 0.01366);
#   ftm, G(qov): the misfit qov writes for its result, and that of the same
#     tensor in double precision;
#   G(a), q-a: the best tensor's misfit, and the largest angle between an axis
#     of qov's result and the same axis of the best tensor (degrees);
#   S1 S2 S3, G(a-b): the angle each axis turns with 1e-4, and the misfit less;
#   tau(a), tau(b): the least shear of a datum that counts, at either best.
#   usage: bench/shear_threshold.py [path/to/qov]   (default build/release/qov)
#          bench/shear_threshold.py --make-data     (writes the synthetic sets)
import math
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# The engine's threshold as misfit/misfit.h forms it in single precision,
# FLT_EPSILON over 0.0005 degrees in radians; the one it is held against.
TAU_ZERO = f32(2.0**-23 / f32(f32(f32(0.0005) * f32(3.14159265)) / f32(180.0)))
TAU_SMALL = 1.0e-4

# The synthetic sets (make_data): faults (one plane) or mechanisms (both nodal
# planes), their number, the r0 of the tensor they slip along and the degrees
# of noise.
SYNTHETIC = [("faults", 20, 0.1, 5), ("faults", 20, 0.5, 5), ("faults", 30, 0.9, 5), ("faults", 40, 0.3, 15),
             ("faults", 60, 0.7, 3), ("faults", 15, 0.05, 10), ("faults", 25, 0.95, 10), ("faults", 50, 0.5, 20),
             ("faults", 10, 0.6, 5), ("mechanisms", 20, 0.8, 5), ("mechanisms", 30, 0.4, 15),
             ("mechanisms", 50, 0.2, 5), ("mechanisms", 15, 0.6, 10), ("mechanisms", 40, 0.05, 10),
             ("mechanisms", 25, 0.95, 5), ("mechanisms", 60, 0.5, 20), ("mechanisms", 35, 0.3, 3),
             ("mechanisms", 12, 0.7, 15)]


def synthetic_name(kind, n, r0, noise):
    return "bench/shear_threshold/%s_%d_r%02d_noise%d.txt" % (kind, n, round(100 * r0), noise)


# The data sets: file, fault type (100 one plane, 300 two nodal planes) and the
# plane choice of the inversion set-up (101 the first plane, 104 the better).
SETS = [("tests/data/focal_mechanisms.txt", 300, 104), ("tests/data/analysis/faults.txt", 100, 101)] + [
    (synthetic_name(*s), 300 if s[0] == "mechanisms" else 100, 104 if s[0] == "mechanisms" else 101)
    for s in SYNTHETIC]
NTRY = 100000  # random tensors tried
CYCLES = 3     # theta, phi, psi and r0 optimised in turn, this many times


# ---- geometry, in double precision, on (north, east, down) ----------------
def axis(trend, plunge):
    t, p = math.radians(trend), math.radians(plunge)
    return (math.cos(p) * math.cos(t), math.cos(p) * math.sin(t), math.sin(p))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def matvec(m, v):
    return tuple(dot(row, v) for row in m)


def matmul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def rz(a):
    c, s = math.cos(a), math.sin(a)
    return ((c, -s, 0.0), (s, c, 0.0), (0.0, 0.0, 1.0))


def rx(a):
    c, s = math.cos(a), math.sin(a)
    return ((1.0, 0.0, 0.0), (0.0, c, -s), (0.0, s, c))


def rotation(w):
    """The rotation of vector w (radians) about its own direction."""
    a = math.sqrt(dot(w, w))
    if a == 0.0:
        return ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
    k = (w[0] / a, w[1] / a, w[2] / a)
    c, s, v = math.cos(a), math.sin(a), 1.0 - math.cos(a)
    return ((c + k[0] * k[0] * v, k[0] * k[1] * v - k[2] * s, k[0] * k[2] * v + k[1] * s),
            (k[1] * k[0] * v + k[2] * s, c + k[1] * k[1] * v, k[1] * k[2] * v - k[0] * s),
            (k[2] * k[0] * v - k[1] * s, k[2] * k[1] * v + k[0] * s, c + k[2] * k[2] * v))


def columns(m):
    return tuple(tuple(m[i][j] for i in range(3)) for j in range(3))


def plane_frame(strike, dip, rake):
    """Slip, B axis and normal of a plane: Rz(strike) Rx(dip) Rz(-rake)."""
    return columns(matmul(matmul(rz(math.radians(strike)), rx(math.radians(dip))), rz(-math.radians(rake))))


def euler_axes(theta, phi, psi):
    """S1, S2, S3 of Euler angles in degrees: R e3, R e1, R e2, R = Rz Rx Rz."""
    e1, e2, e3 = columns(matmul(matmul(rz(math.radians(theta)), rx(math.radians(phi))), rz(math.radians(psi))))
    return (e3, e1, e2)


def line_angle(a, b):
    return math.degrees(math.acos(min(1.0, abs(dot(a, b)))))


def axes_angle(t, u):
    """The largest angle between the same axis of two tensors, degrees."""
    return max(line_angle(a, b) for a, b in zip(t[0], u[0]))


# ---- the misfit: the mean over data of the slip-shear angle ---------------
def misfit(tensor, data, threshold):
    """The average over the data of the angle between slip and shear stress
    (the better plane's where a datum has two), a plane of shear at most
    `threshold` counting 180 degrees; and the least shear of a datum that
    counts. Each plane is its slip, B axis and normal, 9 components; with M
    the components of these along S1 and S2 (rows), the shear's components
    along the slip and the B axis are M13 M1k + (1 - r0) M23 M2k, k = 1, 2."""
    (s1, s2, _), r0 = tensor
    a1, a2, a3 = s1
    b1, b2, b3 = s2
    f = 1.0 - r0
    total = 0.0
    least = math.inf
    for planes in data:
        best, shear = 180.0, 0.0
        for x1, y1, z1, x2, y2, z2, x3, y3, z3 in planes:
            m13 = a1 * x3 + a2 * y3 + a3 * z3
            fm23 = f * (b1 * x3 + b2 * y3 + b3 * z3)
            t1 = m13 * (a1 * x1 + a2 * y1 + a3 * z1) + fm23 * (b1 * x1 + b2 * y1 + b3 * z1)
            t2 = m13 * (a1 * x2 + a2 * y2 + a3 * z2) + fm23 * (b1 * x2 + b2 * y2 + b3 * z2)
            tau = math.hypot(t1, t2)
            if tau > threshold:
                angle = math.degrees(math.atan2(abs(t2), t1))
                if angle < best:
                    best, shear = angle, tau
        total += best
        if best < 180.0:
            least = min(least, shear)
    return total / len(data), least


def turned(tensor, x):
    """The tensor turned by the small rotation x[0:3] (degrees), r0 + x[3]."""
    r = rotation(tuple(math.radians(v) for v in x[:3]))
    return (tuple(matvec(r, a) for a in tensor[0]), min(1.0, max(0.0, tensor[1] + x[3])))


def nelder_mead(f, steps, max_evals=4000):
    """The minimum of f near 0 by the simplex of Nelder and Mead, started
    with the steps given, until its values agree within 1e-11 and its
    points within 1e-7."""
    n = len(steps)
    pts = [[0.0] * n]
    for i, s in enumerate(steps):
        p = [0.0] * n
        p[i] = s
        pts.append(p)
    vals = [f(p) for p in pts]
    evals = n + 1
    while evals < max_evals:
        order = sorted(range(n + 1), key=lambda i: vals[i])
        pts, vals = [pts[i] for i in order], [vals[i] for i in order]
        if vals[-1] - vals[0] <= 1e-11 and all(abs(a - b) < 1e-7 for p in pts[1:] for a, b in zip(p, pts[0])):
            break
        c = [sum(p[i] for p in pts[:-1]) / n for i in range(n)]
        xr = [c[i] + (c[i] - pts[-1][i]) for i in range(n)]
        fr = f(xr)
        evals += 1
        if fr < vals[0]:
            xe = [c[i] + 2.0 * (c[i] - pts[-1][i]) for i in range(n)]
            fe = f(xe)
            evals += 1
            pts[-1], vals[-1] = (xe, fe) if fe < fr else (xr, fr)
        elif fr < vals[-2]:
            pts[-1], vals[-1] = xr, fr
        else:
            xc = [c[i] + 0.5 * (pts[-1][i] - c[i]) for i in range(n)]
            fc = f(xc)
            evals += 1
            if fc < vals[-1]:
                pts[-1], vals[-1] = xc, fc
            else:
                for j in range(1, n + 1):
                    pts[j] = [pts[0][i] + 0.5 * (pts[j][i] - pts[0][i]) for i in range(n)]
                    vals[j] = f(pts[j])
                evals += n
    return pts[min(range(n + 1), key=lambda i: vals[i])]


def best_near(tensor, data, threshold):
    """The tensor of least misfit that simplices reach from the one given:
    each started from the best point found, with steps of 2, 0.5, 0.1, 0.02
    and 0.004 degrees (r0: a fiftieth of them), until a round of the five
    gains nothing. The fine steps follow a valley that narrows toward a
    datum's shear falling to the threshold."""
    g = misfit(tensor, data, threshold)[0]
    while True:
        before = g
        for scale in (2.0, 0.5, 0.1, 0.02, 0.004):
            x = nelder_mead(lambda x: misfit(turned(tensor, x), data, threshold)[0], [scale] * 3 + [scale / 50])
            t = turned(tensor, x)
            gt = misfit(t, data, threshold)[0]
            if gt < g:
                tensor, g = t, gt
        if g > before - 1e-9:
            return tensor


# Where the best tensor keeps a datum's shear at the threshold, the misfit
# with a lower one goes on down a valley as that shear falls, with many small
# minima along it: from such a tensor the search starts also from it turned
# by 0.5 to 3 degrees about fixed axes and r0 moved by 0.01 to 0.06, keeps
# the best it reaches, and starts again from there until that gains nothing.
STARTS = [(0.0, 0.0, 0.0, 0.0)] + [(a * s, b * s, c * s, d * s / 50) for s in (0.5, 1.5, 3.0)
                                   for a, b, c, d in ((1, 0, 0, 1), (0, 1, 0, -1), (0, 0, 1, 1), (1, 1, -1, -1))]


def best_around(tensor, data, threshold):
    g = misfit(tensor, data, threshold)[0]
    while True:
        best = min((best_near(turned(tensor, x), data, threshold) for x in STARTS),
                   key=lambda t: misfit(t, data, threshold)[0])
        if misfit(best, data, threshold)[0] > g - 1e-9:
            return tensor
        tensor, g = best, misfit(best, data, threshold)[0]


def at_threshold(tensor, data):
    """Whether the tensor keeps a datum's shear at TAU_ZERO (within 0.1 %)."""
    return misfit(tensor, data, TAU_ZERO)[1] <= 1.001 * TAU_ZERO


def best_pair(tensor, data):
    """The best tensor near the one given with shears at most TAU_ZERO
    unexplained, and the best from there with TAU_SMALL in its place."""
    ta = best_near(tensor, data, TAU_ZERO)
    while True:
        tb = (best_around if at_threshold(ta, data) else best_near)(ta, data, TAU_SMALL)
        gb, least = misfit(tb, data, TAU_SMALL)
        if gb >= misfit(ta, data, TAU_SMALL)[0] - 1e-9:
            return ta, ta
        if least <= TAU_ZERO:
            return ta, tb
        # A better tensor that leaves no shear at most TAU_ZERO: the first
        # search stopped short of it.
        ta = best_near(tb, data, TAU_ZERO)


# ---- the data sets ---------------------------------------------------------
def read_table(path):
    """The planes of each datum of a fault table (strike, dip, rake per plane)."""
    with open(os.path.join(ROOT, path)) as f:
        rows = f.read().splitlines()[2:]
    data = []
    for row in rows:
        v = [float(x) for x in row.split()]
        if v:
            data.append(tuple(tuple(c for axis in plane_frame(*v[k:k + 3]) for c in axis)
                              for k in range(0, len(v) - len(v) % 3, 3)))
    return data


def sdr(normal, slip):
    """Strike, dip, rake in degrees of a plane of normal and hanging-wall slip."""
    if normal[2] < 0.0:
        normal, slip = tuple(-v for v in normal), tuple(-v for v in slip)
    dp = math.acos(min(1.0, normal[2]))
    st = math.atan2(normal[0], -normal[1])
    along = (math.cos(st), math.sin(st), 0.0)
    updip = (math.sin(st) * math.cos(dp), -math.cos(st) * math.cos(dp), -math.sin(dp))
    return (math.degrees(st) % 360.0, math.degrees(dp), math.degrees(math.atan2(dot(slip, updip), dot(slip, along))))


def make_set(name, n, r0, noise, mechanisms, seed):
    """n faults of uniform normals slipping along the resolved shear of the
    tensor S1 trend 30 plunge 20, S3 trend 120 plunge 0 and ratio r0, the
    fault and its slip turned together by up to `noise` degrees about a
    random axis, then the slip in the plane by up to as much either way; for
    mechanisms both nodal planes, the fault first or second at random."""
    rng = random.Random(seed)
    s1, s3 = axis(30, 20), axis(120, 0)
    s2 = cross(s3, s1)

    def unit():
        z = 2.0 * rng.random() - 1.0
        a = 2.0 * math.pi * rng.random()
        return (math.sqrt(1.0 - z * z) * math.cos(a), math.sqrt(1.0 - z * z) * math.sin(a), z)

    lines = [" '%s'" % name]
    names = ["strike", "dip", "rake"]
    if mechanisms:
        names = [w + k for k in ("_1", "_2") for w in names]
    lines.append(" " + "\t".join("'%s'" % w for w in names))
    while len(lines) < n + 2:
        nrm = unit()
        t = tuple(dot(s1, nrm) * a + (1.0 - r0) * dot(s2, nrm) * b for a, b in zip(s1, s2))
        shear = tuple(a - dot(t, nrm) * b for a, b in zip(t, nrm))
        size = math.sqrt(dot(shear, shear))
        if size < 1e-3:
            continue
        slip = tuple(v / size for v in shear)
        within = rotation(tuple(math.radians(noise * (2.0 * rng.random() - 1.0)) * v for v in nrm))
        slip = matvec(within, slip)
        turn = rotation(tuple(math.radians(noise * rng.random()) * v for v in unit()))
        nrm, slip = matvec(turn, nrm), matvec(turn, slip)
        planes = [sdr(nrm, slip)]
        if mechanisms:
            planes.append(sdr(slip, nrm))
            rng.shuffle(planes)
        lines.append(" " + "\t".join("%7.2f" % v for p in planes for v in p))
    return "\n".join(lines) + "\n"


def make_data():
    os.makedirs(os.path.join(ROOT, "bench", "shear_threshold"), exist_ok=True)
    for seed, (kind, n, r0, noise) in enumerate(SYNTHETIC):
        name = "%d %s, r0 %.2f, %d degrees of noise" % (n, kind, r0, noise)
        with open(os.path.join(ROOT, synthetic_name(kind, n, r0, noise)), "w") as f:
            f.write(make_set(name, n, r0, noise, kind == "mechanisms", 53 + seed))


# ---- qov -------------------------------------------------------------------
def qov_answers(file, ftype, plane):
    """The banner; the set read (100: its type, format 1, the file, the column
    reader's three questions); 250 with the set-up (the plane choice, the rake
    difference, the average), no plot, NTRY tensors from the generator's first
    seed, kept 5; 260 (RETURN for the warning of two planes), no plot, tensor
    1 alone, then theta, phi, psi and r0 in turn, CYCLES times, each run on
    the tensor the one before added (62 before 61); quit."""
    a = ["", "100"]
    if ftype != 100:
        a += ["100", str(ftype), "99"]
    a += ["1", "1000", file, "", "", "", "99"]
    a += ["250", "70", str(plane), "201", "301", "99", "14", "0", "63", str(NTRY), "71", "100", "99"]
    a += ["260"] + ([""] if ftype == 300 else []) + ["14", "0", "62", "1"]
    last = 5
    for run in range(4 * CYCLES):
        if run > 0:
            last += 1
            a += ["62", str(last), "61", str(last)]
        a.append(("200", "300", "400", "100")[run % 4])
    a += ["99", "9999"]
    return "\n".join(a) + "\n"


def qov_result(qov, path, ftype, plane):
    """The last tensor qov's optimisation added: Euler angles, r0 and misfit."""
    with tempfile.TemporaryDirectory() as d:
        file = os.path.basename(path)
        with open(os.path.join(ROOT, path)) as src, open(os.path.join(d, file), "w") as dst:
            dst.write(src.read())
        out = subprocess.run([qov], input=qov_answers(file, ftype, plane), capture_output=True, text=True, cwd=d,
                             timeout=600).stdout
    final = {}
    for name in ("r0", "theta", "phi", "psi", "ftm"):
        rows = re.findall(r"^ \|\s*%s\|\s*(\S+)\|\s*(\S+)\|$" % name, out, re.M)
        if len(rows) != 4 * CYCLES:
            sys.exit("%s: %d optimisation tables in qov's output, not %d" % (path, len(rows), 4 * CYCLES))
        final[name] = float(rows[-1][1])
    return (euler_axes(final["theta"], final["phi"], final["psi"]), final["r0"]), final["ftm"]


def main():
    if sys.argv[1:] == ["--make-data"]:
        make_data()
        return
    qov = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "qov")
    print("%-48s %4s %5s %7s %7s %7s %5s %17s %6s %7s %7s" % ("set", "data", "r0", "ftm", "G(qov)", "G(a)", "q-a",
                                                            "a-b: S1 S2 S3", "G(a-b)", "tau(a)", "tau(b)"))
    for path, ftype, plane in SETS:
        data = read_table(path)
        tq, ftm = qov_result(qov, path, ftype, plane)
        ta, tb = best_pair(tq, data)
        ga, taua = misfit(ta, data, TAU_ZERO)
        gb, taub = misfit(tb, data, TAU_SMALL)
        print("%-48s %4d %5.3f %7.3f %7.3f %7.3f %5.2f %5.2f %5.2f %5.2f %+6.3f %7.5f %7.5f" % (
            path, len(data), ta[1], ftm, misfit(tq, data, TAU_ZERO)[0], ga, axes_angle(tq, ta),
            *(line_angle(x, y) for x, y in zip(ta[0], tb[0])), ga - gb, taua, taub))


if __name__ == "__main__":
    main()
