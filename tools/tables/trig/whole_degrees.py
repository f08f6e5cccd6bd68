"""The sines, cosines and tangents of the whole degrees of a quadrant."""

from mpmath import mpf, sinpi

from toolkit import DOUBLE, Output, split, to_bits


def sine(degrees):
    return sinpi(mpf(degrees) / 180)


def pair(value):
    """The value is rounded first, so that an exact one such as sin 30 gets a tail of zero."""
    return split(to_bits(value, 300), DOUBLE, DOUBLE)


def literals(row):
    return " ".join(map(DOUBLE.literal, row))


waves = [(pair(sine(v)), pair(sine(90 - v))) for v in range(90)]
assert literals(waves[1][0]) == "0x1.1df0b2b89dd1ep-6 0x1.5834d68148788p-60"
assert literals(waves[1][1]) == "0x1.ffec097f5af8ap-1 -0x1.18945ff801a15p-55"
assert literals(waves[30][0]) == "0x1p-1 0.0"
assert literals(waves[45][1]) == "0x1.6a09e667f3bcdp-1 -0x1.bdd3413b26456p-55"

tangents = [pair(sine(v) / sine(90 - v)) for v in range(90)]
assert literals(tangents[1]) == "0x1.1dfbd9410a422p-6 0x1.8c721220dd6f1p-62"
assert literals(tangents[45]) == "0x1p0 0.0"
assert literals(tangents[89]) == "0x1.ca51d76749a7p5 0x1.cbed3e270cc33p-49"

with Output("src/trig/degrees/whole_sine_tables.cpp", includes=["trig/degrees/residue.h"]) as out:
    out.table("vorn::fp::Pair<double> __libm_sindl_cosdl_table[2]", waves, "")

with Output("src/trig/degrees/whole_tangent_tables.h", "vorn::trig", ["fp/pair.h"]) as out:
    out.table("fp::Pair<double> whole_degree_tangents", tangents, "Row v is tan(v degrees).")
