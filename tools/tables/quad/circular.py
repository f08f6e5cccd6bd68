"""The sines and tangents at the nodes of the binary128 circular functions."""

from mpmath import cospi, mpf, sinpi

from toolkit import EXTENDED, Output, split, to_bits


def as_pair(x):
    """The last bits of the working precision are noise, which must not reach an exact entry."""
    return split(to_bits(x, 300), EXTENDED, EXTENDED)


def sines(steps):
    """A quadrant in so many steps, with both its ends."""
    return [sinpi(mpf(k) / (2 * steps)) for k in range(steps + 1)]


def tand(degrees):
    return sinpi(mpf(degrees) / 180) / cospi(mpf(degrees) / 180)


radian_sines = [as_pair(sine) for sine in sines(512)]
degree_sines = [as_pair(sine) for sine in sines(90)]
tangents = [as_pair(tand(k) if k < 90 else 0) for k in range(91)]
sums = [as_pair(tand(k) + tand(90 - k) if 0 < k < 90 else 0) for k in range(91)]

assert radian_sines[0] == degree_sines[0] == tangents[0] == [0, 0]
assert radian_sines[512] == degree_sines[90] == tangents[45] == [1, 0]
assert radian_sines[256] == degree_sines[45]
assert EXTENDED.encode(radian_sines[256][0]) == 0x3FFE_B504F333F9DE6484
assert degree_sines[30] == [0.5, 0]
assert sums[45] == [2, 0] and sums[15] == [4, 0] and sums == sums[::-1]

with Output("src/quad/trig/circular_tables.cpp", includes=["quad/trig/tables.h"]) as out:
    for name, rows in {
        "sincosq_table_512x": radian_sines,
        "sincosdq_table_90x": degree_sines,
        "tancotdq_table1_90x": tangents,
        "tancotdq_table2_90x": sums,
    }.items():
        out.table(f"vorn::libm_k80_pair __libm128_{name}", rows, "", EXTENDED, align=32)
