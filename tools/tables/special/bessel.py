"""The pieces of J0, J1, Y0 and Y1 in 80-bit arithmetic, and their asymptotic form.

Each piece about a zero z holds the function's value at the 80-bit z as its constant term, and a
fit of (f(z + t) - f(z)) / t relative to itself, so that the error beside the zero stays relative.
"""

import mpmath
from mpmath import cos, ln, mpf, pi, sin, sqrt

from bessel_shared import J, Y, accurate, asymptotic_parts, zeros
from toolkit import EXTENDED, Output, assert_digits, minimax, rational_minimax

NAMESPACE = "vorn::special::bessel"
HEADER = "src/special/bessel/bessel_tables.h"
ASYMPTOTIC_START = 36


def about(function, centre, interval, degree, denominator=0, bits=64):
    """Coefficients of f(centre + t), lowest power first; the constant is f at the centre."""
    value = EXTENDED(function(centre))
    reach = (interval[0] - centre, interval[1] - centre)

    def slope(t):
        return (function(centre + t) - value) / t

    if denominator:
        fit = rational_minimax(slope, reach, degree - 1, denominator, rounding=EXTENDED)
        return value, accurate(fit, bits)
    fit = accurate(minimax(slope, reach, degree - 1, rounding=EXTENDED), bits)
    return [value] + fit.coefficients


def plain(function, centre, interval, degree, bits=64):
    """Coefficients of f(centre + t), lowest power first, for a piece without a zero."""
    reach = (interval[0] - centre, interval[1] - centre)
    fit = minimax(lambda t: function(centre + t), reach, degree, rounding=EXTENDED)
    return accurate(fit, bits).coefficients


def regular_function(order):
    """What Y lacks of its logarithm and its pole: R0(x^2) for Y0, x R1(x^2) for Y1."""
    if order == 0:
        return lambda s: Y[0](sqrt(s)) - 2 / pi * ln(sqrt(s)) * J[0](sqrt(s))
    return lambda s: (Y[1](sqrt(s)) - 2 / pi * (ln(sqrt(s)) * J[1](sqrt(s)) - 1 / sqrt(s))) / sqrt(s)


def small(order, end, degree, error):
    function = regular_function(order)
    fit = minimax(function, (0, end * end), degree, "absolute", EXTENDED)
    assert fit.error < mpf(error), fit.error
    return fit.coefficients


def auxiliary(order):
    """P and Q/u of the asymptotic form, in s = u^2 with u = 36/x."""
    return asymptotic_parts(order, ASYMPTOTIC_START, 9, EXTENDED, "1e-21")


def extended(values):
    return [EXTENDED(v) for v in values]


with mpmath.workprec(160):
    j0_zeros, j1_zeros = zeros("j", 0, 13), zeros("j", 1, 13)
    y0_zeros, y1_zeros = zeros("y", 0, 13), zeros("y", 1, 13)

    # J0 from 0 to the twelfth zero of J1; J1 from 0 to the twelfth zero of J0.
    j0_breaks, j0_centres = extended(j1_zeros[:12]), extended(j0_zeros[:12])
    j0_first = about(J[0], j0_centres[0], (0, j0_breaks[0]), 20)
    j0_pieces = [
        about(J[0], j0_centres[k], (j0_breaks[k - 1], j0_breaks[k]), 19) for k in range(1, 12)
    ]
    j1_breaks, j1_centres = extended(j0_zeros[:12]), extended(j1_zeros[:11])
    # In all the powers from x to x^19: those of even degree are small, and mend the fit.
    j1_first = minimax(J[1], (0, j1_breaks[0]), list(range(1, 20)), rounding=EXTENDED)
    j1_first = accurate(j1_first, 64).coefficients
    j1_pieces = [
        about(J[1], j1_centres[k - 1], (j1_breaks[k - 1], j1_breaks[k]), 19) for k in range(1, 12)
    ]

    # Y0 from 0.6 to the twelfth zero of Y1, Y1 from 1.77 to the thirteenth zero of Y0.
    y0_breaks, y0_centres = extended(y1_zeros[:12]), extended(y0_zeros[:12])
    y0_small = small(0, EXTENDED(mpf("0.6")), 7, "1e-21")
    y0_near_first = about(Y[0], y0_centres[0], (EXTENDED(mpf("0.6")), EXTENDED(mpf("1.2"))), 17, 3)
    y0_lower = [
        plain(Y[0], EXTENDED(mpf("1.2")), (EXTENDED(mpf("1.2")), y0_breaks[0]), 26),
        plain(Y[0], mpf(3), (y0_breaks[0], 3), 17),
        plain(Y[0], mpf("3.875"), (3, mpf("3.875")), 16),
        about(Y[0], y0_centres[1], (mpf("3.875"), y0_breaks[1]), 18),
        about(Y[0], y0_centres[2], (y0_breaks[1], y0_breaks[2]), 21),
    ]
    y0_pieces = [
        about(Y[0], y0_centres[k], (y0_breaks[k - 1], y0_breaks[k]), 19) for k in range(3, 12)
    ]
    y1_breaks, y1_centres = extended(y0_zeros[1:13]), extended(y1_zeros[:12])
    y1_small = small(1, EXTENDED(mpf("1.77")), 9, "2e-21")
    y1_rational = [
        about(Y[1], y1_centres[0], (EXTENDED(mpf("1.77")), y1_breaks[0]), 15, 5),
        about(Y[1], y1_centres[1], (y1_breaks[0], y1_breaks[1]), 15, 5),
    ]
    y1_pieces = [
        about(Y[1], y1_centres[k], (y1_breaks[k - 1], y1_breaks[k]), 19) for k in range(2, 12)
    ]

    (p0, q0), (p1, q1) = auxiliary(0), auxiliary(1)

assert_digits(j0_breaks[11], "38.47476623477161511086", 20)
assert_digits(j0_first[0], "3.903510465214694064258e-20", 3)
assert_digits(j0_first[1], "-0.5191474972894667881348", 18)
assert_digits(j0_pieces[0][1], "0.3402648065583681486", 18)
assert_digits(j1_first[0], "0.5", 18)
assert_digits(j1_first[2], "-0.06249999999999999804166", 16)
assert_digits(j1_first[4], "0.002604166666666826996945", 12)
assert_digits(y0_small[0], "-0.07380429510868722527", 18)
assert_digits(p0[1], "-0.00005425347222222222218509", 8)
assert_digits(q0[0], "-0.003472222222222222222175", 18)
assert_digits(q1[0], "0.01041666666666666666695", 18)


def rational(piece):
    """value + t * P(t) / Q(t), where Q's constant term is 1 and is not stored."""
    value, fit = piece
    return [value, fit.coefficients, fit.denominator[1:]]


with Output(HEADER, NAMESPACE, ["special/bessel/pieces.h"]) as out:
    doc = "The zeros of {}, to the 80-bit format: the ends of {}'s pieces."
    out.table("long double j0_breaks", j0_breaks, doc.format("J1", "J0"), EXTENDED)
    out.table("long double j0_centres", j0_centres, "The zeros of J0, which J0's pieces are about.",
              EXTENDED)
    out.table("long double j0_first", j0_first,
              "J0(j0_centres[0] + t) for x below the first zero of J1.", EXTENDED)
    out.table("long double j0_pieces[20]", j0_pieces,
              "J0(j0_centres[k] + t) between j0_breaks[k - 1] and j0_breaks[k].", EXTENDED)
    out.table("long double j1_breaks", j1_breaks, doc.format("J0", "J1"), EXTENDED)
    out.table("long double j1_centres", j1_centres, "The zeros of J1, which J1's pieces are about.",
              EXTENDED)
    out.table("long double j1_first", j1_first,
              "J1(x) in the powers x to x^19, below the first zero of J0.", EXTENDED)
    out.table("long double j1_pieces[20]", j1_pieces,
              "J1(j1_centres[k - 1] + t) between j1_breaks[k - 1] and j1_breaks[k].", EXTENDED)

    out.table("long double y0_breaks", y0_breaks, doc.format("Y1", "Y0"), EXTENDED)
    out.table("long double y0_centres", y0_centres, "The zeros of Y0.", EXTENDED)
    out.table("long double y0_small", y0_small,
              "Y0(x) - 2/pi J0(x) ln x, in powers of x^2, for x < 0.6.", EXTENDED)
    out.constant("Rational<17, 3> y0_near_first", rational(y0_near_first),
                 "Y0(y0_centres[0] + t), for 0.6 <= x < 1.2.", EXTENDED)
    names = ["from_1_2", "to_3", "to_3_875", "about_second", "about_third"]
    docs = ["Y0(1.2 + t), for 1.2 <= x < y0_breaks[0].",
            "Y0(3 + t), for y0_breaks[0] <= x < 3.",
            "Y0(3.875 + t), for 3 <= x < 3.875.",
            "Y0(y0_centres[1] + t), for 3.875 <= x <= y0_breaks[1].",
            "Y0(y0_centres[2] + t), for y0_breaks[1] < x < y0_breaks[2]."]
    for name, piece, text in zip(names, y0_lower, docs):
        out.table(f"long double y0_{name}", piece, text, EXTENDED)
    out.table("long double y0_pieces[20]", y0_pieces,
              "Y0(y0_centres[k] + t) between y0_breaks[k - 1] and y0_breaks[k], from k = 3.",
              EXTENDED)

    out.table("long double y1_breaks", y1_breaks, "The zeros of Y0 from the second: the ends of "
              "Y1's pieces.", EXTENDED)
    out.table("long double y1_centres", y1_centres, "The zeros of Y1.", EXTENDED)
    out.table("long double y1_small", y1_small,
              "(Y1(x) - 2/pi (J1(x) ln x - 1/x)) / x, in powers of x^2, for x < 1.77.", EXTENDED)
    out.table("Rational<15, 5> y1_rational", [rational(p) for p in y1_rational],
              "Y1(y1_centres[k] + t) below y1_breaks[k], for k = 0 and 1.", EXTENDED)
    out.table("long double y1_pieces[20]", y1_pieces,
              "Y1(y1_centres[k] + t) between y1_breaks[k - 1] and y1_breaks[k], from k = 2.",
              EXTENDED)

    text = "{} of the asymptotic form of order {}, in powers of (36/x)^2, for x >= 36."
    out.constant("Auxiliary order_0", [p0, q0], text.format("P and Q/u", 0), EXTENDED)
    out.constant("Auxiliary order_1", [p1, q1], text.format("P and Q/u", 1), EXTENDED)
