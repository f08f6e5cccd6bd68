"""The nodes of the fast sine and cosine, and the tables of the float functions."""

from functools import partial

from mpmath import cospi, fmod, mpf, pi, sinpi

from toolkit import DOUBLE, Output, pow2, split, to_bits


def literals(row):
    return " ".join(map(DOUBLE.literal, row))


def fast_node(j):
    return [split(function(mpf(j) / 64), DOUBLE, DOUBLE) for function in (sinpi, cospi)]


fast = [fast_node(j) for j in range(128)]
assert literals(fast[1][0]) == "0x1.91f65f10dd814p-5 -0x1.912bd0d569a9p-61"
assert literals(fast[1][1]) == "0x1.ff621e3796d7ep-1 -0x1.c57bc2e24aa15p-57"
assert fast[32] == [[1, 0], [0, 0]] and fast[64] == [[0, 0], [-1, 0]]

with Output("src/trig/radians/pi64_tables.h", "vorn::trig", ["fp/pair.h"]) as out:
    out.code("""
        // The sine and the cosine of an angle, each rounded to nearest and with the rest.
        struct PairNode {
          fp::Pair<double> sine;
          fp::Pair<double> cosine;
        };""")
    out.table("PairNode pi64_nodes", fast, "The angles j * pi/64 of a whole turn.", align=32)


def scaled_node(j):
    step = pi / 128
    return DOUBLE(sinpi(mpf(j) / 128) * step**2 / 2), DOUBLE(cospi(mpf(j) / 128) * step**3 / 6)


def reciprocal_pieces(group):
    head, middle = (partial(to_bits, bits=bits, direction="zero") for bits in (29, 13))
    return split(fmod(128 / pi, pow2(16 - 8 * group)), head, middle, DOUBLE)


scaled = [scaled_node(j) for j in range(256)]
assert scaled[0] == (0, 2.4641574764489986e-06) and scaled[64] == (3.011964233730883e-04, 0)
assert scaled[1] == (7.391730256282801e-06, 2.4634153182874833e-06)

pieces = [reciprocal_pieces(group) for group in range(15)]
assert literals(pieces[0]) == "0x1.45f306dp5 0x1.939p-24 0x1.054a7f09d5f48p-40"
assert literals(pieces[2]) == "0x1.7cc1b72p-1 0x1.c88p-31 0x1.529fc2757d1f5p-46"
dropped_from = [20, 20, 3, -7, -11, -24, -32, -40, -48, -55, -64, -72, -80, -86, -96]
for row, place in zip(pieces, dropped_from):
    assert abs(sum(row) / fmod(128 / pi, pow2(place)) - 1) < pow2(-94)

with Output("src/trig/radians/float_tables.h", "vorn::trig") as out:
    out.table(
        "double pi256_sines",
        [DOUBLE(sinpi(mpf(j) / 256)) for j in range(512)],
        "sin(j * pi/256) over a whole turn, rounded to nearest.",
    )
    out.code("""
        // For the step h = pi/128, what makes the two Taylor polynomials monic in r/h.
        struct ScaledNode {
          double sine;    // times h^2/2
          double cosine;  // times h^3/6
        };""")
    out.table("ScaledNode pi128_nodes", scaled, "The angles j * pi/128 of a whole turn.", align=16)
    out.code("""
        // The products of the first two pieces with a float are exact.
        struct ReciprocalPieces {
          double head;    // of 29 bits
          double middle;  // of 13 bits
          double tail;
        };""")
    out.table(
        "ReciprocalPieces pi128_reciprocals",
        pieces,
        """Row g is 128/pi modulo 2^(16 - 8g). It serves the eight binades from 2^(15 + 8g) on,
        where the bits that it lacks add only whole turns.""",
    )
