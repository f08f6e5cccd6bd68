"""The sines, cosines and tangents of the whole degrees of a quadrant."""

import mpmath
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


def even_degree_node(j):
    """sin(2j degrees) as a pair, and its derivative per degree with a head of 24 bits."""
    slope = mpmath.pi / 180 * sine(90 - 2 * j)
    head = to_bits(slope, 24)
    return (*pair(sine(2 * j)), head, DOUBLE(slope - head))


even_nodes = [even_degree_node(j) for j in range(46)]
assert literals(even_nodes[0]) == "0.0 0.0 0x1.1df46ap-6 0x1.294e9c8ae0ec6p-33"
assert literals(even_nodes[1]) == (
    "0x1.1de58c9f7dc27p-5 0x1.6a29acafffa4cp-59 0x1.1dc7d2p-6 0x1.5b46107b5d4bbp-35"
)
assert literals(even_nodes[15]) == "0x1p-1 0.0 0x1.ef49c4p-7 -0x1.36e6c866c4f96p-36"
assert literals(even_nodes[45]) == "0x1p0 0.0 0.0 0.0"

with Output("src/trig/degrees/even_degree_tables.h", "vorn::trig") as out:
    out.code("""
        // The sine of an angle, and its derivative per degree.
        struct DegreeNode {
          double sine;  // rounded to nearest
          double sine_tail;
          double slope;  // of 24 bits, so that products with it are exact
          double slope_tail;
        };""")
    out.table("DegreeNode even_degree_nodes", even_nodes, "The angles of 2j degrees, j = 0 to 45.",
              align=32)


def even_degree_tangent(j):
    """tan(2j degrees) and pi/180 times it, each with a head of 24 bits."""
    tangent = sine(2 * j) / sine(90 - 2 * j)
    return (*split(tangent, 24, DOUBLE), *split(mpmath.pi / 180 * tangent, 24, DOUBLE))


even_tangents = [even_degree_tangent(j) for j in range(24)]
assert literals(even_tangents[0]) == "0.0 0.0 0.0 0.0"
assert literals(even_tangents[1]) == (
    "0x1.1e122ap-5 -0x1.453c07be639p-30 0x1.3f8b58p-11 -0x1.a41abc84949c3p-41"
)
assert literals(even_tangents[23]) == (
    "0x1.091884p0 -0x1.0102f497e295p-26 0x1.281d64p-6 -0x1.6a5cfa9a236a7p-35"
)

with Output("src/trig/degrees/even_tangent_tables.h", "vorn::trig") as out:
    out.code("""
        // The tangent of an angle, and its product with pi/180, each with a head of 24 bits.
        struct TangentNode {
          double tangent;
          double tangent_tail;
          double slope;  // pi/180 times the tangent
          double slope_tail;
        };""")
    out.table("TangentNode even_degree_tangents", even_tangents,
              "The angles of 2j degrees, j = 0 to 23.", align=32)
