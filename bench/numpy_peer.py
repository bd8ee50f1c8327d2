#!/usr/bin/python3
# A peer for the misfit engine's level-1 figure: the same formulas, vectorised
# in numpy float32 over 3000 faults x 3000 tensors (one plane), then the
# engine's own benchmark of that case, run right after, and their ratio.
#   usage: bench/numpy_peer.py [path/to/qov_bench]   (numpy: tools/deps.sh bench)
import json
import subprocess
import sys
import time

import numpy as np

N = 3000
# The engine's kTauZero: a shear whose direction single precision cannot
# resolve to the angle's three written decimals (FLT_EPSILON over 0.0005
# degrees in radians, formed in float32 as the engine forms it) is none, and
# the angle of a plane without shear is the worst, 180 degrees.
TAU_ZERO = np.finfo(np.float32).eps / (np.float32(0.0005) * np.float32(3.14159265) / np.float32(180.0))
RAD2DEG = np.float32(180.0 / np.pi)


def random_frames(rng, n):
    """n random orthonormal frames (rows: axes 1..3), as float32."""
    q, _ = np.linalg.qr(rng.standard_normal((n, 3, 3)))
    return q.astype(np.float32)


def level1_sums(eg, sg, f, block=60):
    """Per tensor, the sum over faults of the slip-shear angle in degrees.

    eg[i, l, k]: component l of axis k of fault i; sg[t, j, l]: component l
    of principal axis j of tensor t; f = 1 - r0.
    """
    sums = np.empty(len(sg), dtype=np.float32)
    for t0 in range(0, len(sg), block):
        a = sg[t0:t0 + block, :2, :, None]                 # rows 1 and 2 of A, one column per fault
        # M(j, k) = row j of A times column k of EG, in the order of the components.
        m1 = [a[:, 0, 0] * eg[:, 0, k] + a[:, 0, 1] * eg[:, 1, k] + a[:, 0, 2] * eg[:, 2, k] for k in range(3)]
        m2 = [a[:, 1, 0] * eg[:, 0, k] + a[:, 1, 1] * eg[:, 1, k] + a[:, 1, 2] * eg[:, 2, k] for k in range(3)]
        fm23 = f[t0:t0 + block, None] * m2[2]
        t1 = m1[2] * m1[0] + fm23 * m2[0]
        t2 = m1[2] * m1[1] + fm23 * m2[1]
        ss = t1 * t1 + t2 * t2
        tau = np.sqrt(ss)
        tz = np.maximum(tau, TAU_ZERO)
        a1 = np.abs(t1)
        # Where |t1| <= tau/2 the arc cosine of the cosine t1 / tau; elsewhere
        # 2 asin(sqrt(w)) (pi less it against the slip) of the half versine
        # w = (1 - |c|)/2 formed from both components, t2^2 / (2 (tau^2 + |t1| tau)),
        # which has no cancellation near 0 and 180 degrees.
        big = a1 > np.float32(0.5) * tz
        h = ss + a1 * tz
        q = np.where(big, t2 * t2, t1) / np.where(big, h + h, tz)
        half = np.float32(2) * np.arcsin(np.sqrt(np.abs(q)))
        angle = np.where(big, np.where(t1 < 0, np.float32(np.pi) - half, half), np.arccos(q)) * RAD2DEG
        angle = np.where(tau <= TAU_ZERO, np.float32(180), angle)
        sums[t0:t0 + block] = angle.sum(axis=1, dtype=np.float32)
    return sums


def main():
    rng = np.random.default_rng(26)
    eg = random_frames(rng, N)
    sg = random_frames(rng, N)
    f = (1 - rng.random(N)).astype(np.float32)
    best = float("inf")
    for _ in range(3):
        c0 = time.process_time()
        sums = level1_sums(eg, sg, f)
        best = min(best, time.process_time() - c0)
    peer = best / (N * N) * 1e9
    print(f"numpy float32 peer: {peer:.2f} ns per fault-tensor pair (mean angle {sums.mean() / N:.1f} deg)")
    if len(sys.argv) > 1:
        out = subprocess.run([sys.argv[1], "--benchmark_filter=BM_Sttonfs2Block/type:100/level:1/pct:100/lanes:0/",
                              "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
        engine = json.loads(out)["benchmarks"][0]["cpu_ns_per_eval"]
        print(f"engine (widest lanes): {engine:.2f} ns per pair; the peer takes {peer / engine:.1f} times as long")

if __name__ == "__main__":
    main()
