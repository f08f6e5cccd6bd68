"""The pieces of J0, J1, Y0 and Y1 for the float functions, and their asymptotic form.

They are evaluated in double. As in the 80-bit tables, a piece about a zero holds the function's
value at the double zero as its constant term, and the rest is fitted relative to itself.
"""

import mpmath
from mpmath import cos, ln, mpf, pi, sin, sqrt

from bessel_shared import J, Y, accurate, asymptotic_parts, zeros
from toolkit import DOUBLE, FLOAT, Output, assert_digits, minimax

NAMESPACE = "vorn::special::bessel"
HEADER = "src/special/bessel/besself_tables.h"
ASYMPTOTIC_UNIT = 16


def about(function, centre, interval, degree, bits):
    value = DOUBLE(function(centre))
    reach = (interval[0] - centre, interval[1] - centre)
    fit = minimax(lambda t: (function(centre + t) - value) / t, reach, degree - 1, rounding=DOUBLE)
    return [value] + accurate(fit, bits).coefficients + [centre]


def pieces(function, centres, breaks, degrees, bits=34):
    return [
        about(function, DOUBLE(c), (FLOAT(low), FLOAT(high)), degree, bits)
        for c, low, high, degree in zip(centres, breaks, breaks[1:], degrees)
    ]


def auxiliary(order):
    """P and Q/u in w = u^2, with u = 16/x, for x above 16."""
    return asymptotic_parts(order, ASYMPTOTIC_UNIT, 5, DOUBLE, "1e-13")


def series(function, end, degree, weight, error, start=0):
    """A fit in y = x^2, for x from start to end."""
    fit = minimax(function, (start * start, end * end), degree, weight, DOUBLE)
    assert fit.error < error, float(fit.error)
    return fit.coefficients


def j0_less_one(y):
    return (J[0](sqrt(y)) - 1) / y if y else mpf(-0.25)


with mpmath.workprec(120):
    j0_zeros, j1_zeros = zeros("j", 0, 6), zeros("j", 1, 6)
    y0_zeros, y1_zeros = zeros("y", 0, 7), zeros("y", 1, 7)

    j0_breaks = [FLOAT(z) for z in j1_zeros[:5]]
    # (J0(x) - 1) / x^2 in x^2 in two stretches, each as short as its accuracy allows.
    j0_short_series = series(j0_less_one, mpf(2) ** -8, 1, "relative", mpf(2) ** -32, mpf(2) ** -14)
    j0_series = series(j0_less_one, mpf("0.25"), 3, "relative", mpf(2) ** -35, mpf(2) ** -8)
    j0_pieces = pieces(J[0], j0_zeros, [mpf("0.25")] + j1_zeros[:5], [13, 12, 12, 12, 12])

    j1_breaks = [FLOAT(z) for z in j0_zeros[:6]]
    # J1(2h) / h - 1 in s = h^2, up to x = 2h = 0.25; the first two terms serve below 2^-8 too.
    j1_series = minimax(lambda s: (J[1](2 * sqrt(s)) / sqrt(s) - 1) / s if s else mpf(-0.5),
                        (mpf(2) ** -18, mpf(2) ** -6), 3, "relative", DOUBLE)
    assert j1_series.error < mpf(2) ** -35, float(j1_series.error)
    j1_series = j1_series.coefficients
    # J1(x) in the powers x to x^12, from 0.25 to the first zero of J0.
    j1_first = minimax(J[1], (mpf("0.25"), FLOAT(j0_zeros[0])), list(range(1, 13)), "relative",
                       DOUBLE)
    j1_first = accurate(j1_first, 34).coefficients
    j1_pieces = pieces(J[1], j1_zeros, j0_zeros[:6], [12, 12, 12, 12, 12])

    def y0_regular(y):
        x = sqrt(y)
        return Y[0](x) - 2 / pi * ln(x) * J[0](x) if y else 2 / pi * (mpmath.euler - ln(2))

    y0_breaks = [FLOAT(z) for z in y1_zeros[:6]]
    y0_series = series(y0_regular, FLOAT(mpf("0.6")), 4, "absolute", mpf("2e-12"))
    y0_j0 = series(j0_less_one, FLOAT(mpf("0.6")), 4, "relative", mpf(2) ** -42)
    y0_pieces = pieces(Y[0], y0_zeros, [mpf("0.6")] + y1_zeros[:6], [20, 17, 13, 13, 12, 12])

    def y1_regular(y):
        x = sqrt(y)
        return (Y[1](x) - 2 / pi * (ln(x) * J[1](x) - 1 / x)) / x

    y1_breaks = [FLOAT(z) for z in y0_zeros[1:7]]
    y1_series = series(lambda y: y1_regular(y) if y else y1_regular(mpf(2) ** -200),
                       FLOAT(mpf("1.77")), 5, "absolute", mpf("3e-11"))
    y1_j1 = series(lambda y: J[1](sqrt(y)) / sqrt(y) if y else mpf(0.5), FLOAT(mpf("1.77")), 5,
                   "relative", mpf(2) ** -34)
    y1_pieces = pieces(Y[1], y1_zeros, [mpf("1.77")] + y0_zeros[1:7], [15, 13, 12, 13, 12, 13])

    (p0, q0), (p1, q1) = auxiliary(0), auxiliary(1)

assert_digits(p0[0], "0.9999999999998881", 10)
assert_digits(q0[0], "-0.007812499999960542", 10)
assert_digits(p1[0], "1.0000000000001223", 10)
assert_digits(q1[0], "0.023437499999957187", 10)
assert_digits(j0_pieces[1][1], "0.34026480654284513", 9)
assert_digits(j0_pieces[0][1], "-0.519147497288892", 9)
assert_digits(j0_short_series[0], "-0.24999999999998737", 12)
assert_digits(j0_series[0], "-0.24999999999999192", 12)
assert_digits(j0_series[3], "6.773212209609554e-06", 3)
assert_digits(j1_series[0], "-0.4999999999986254", 10)
assert_digits(j1_first[0], "0.4999999999949258", 9)
assert_digits(j1_first[2], "-0.06250000113983689", 6)
assert_digits(j1_pieces[0][1], "-0.4027593956939811", 9)
assert_digits(y1_j1[0], "0.49999999998521172", 9)
assert_digits(y1_j1[1], "-0.062499999659338862", 6)


def piece_table(out, name, rows, doc):
    """Rows of one degree as a table, a lower degree filled in with zeros."""
    size = max(len(row) for row in rows) - 1
    padded = [[row[:-1] + [mpf(0)] * (size - len(row) + 1), row[-1]] for row in rows]
    out.table(f"FloatPiece<{size}> {name}", padded, doc)


def piece(out, name, row, doc):
    out.constant(f"FloatPiece<{len(row) - 1}> {name}", [row[:-1], row[-1]], doc)


with Output(HEADER, NAMESPACE, ["special/bessel/pieces.h"]) as out:
    text = "The zeros of {}, rounded to float: the ends of {}'s pieces."
    out.table("float j0f_breaks", j0_breaks, text.format("J1", "J0"), FLOAT)
    out.table("double j0f_short_series", j0_short_series,
              "(J0(x) - 1) / x^2 in powers of x^2, from x = 2^-14 to 2^-8.")
    out.table("double j0f_series", j0_series,
              "(J0(x) - 1) / x^2 in powers of x^2, from x = 2^-8 to 0.25.")
    piece(out, "j0f_first", j0_pieces[0], "J0 about its first zero, from x = 0.25.")
    piece_table(out, "j0f_pieces", j0_pieces[1:], "J0 about its further zeros.")
    out.table("float j1f_breaks", j1_breaks, text.format("J0", "J1"), FLOAT)
    out.table("double j1f_series", j1_series,
              "J1(2h) / h - 1 in powers of h^2, from h^2, for x = 2h from 2^-8 to 0.25.")
    out.table("double j1f_first", j1_first,
              "J1(x) in the powers x to x^12, from x = 0.25 to the first zero of J0.")
    piece_table(out, "j1f_pieces", j1_pieces, "J1 about its zeros.")
    out.table("float y0f_breaks", y0_breaks, text.format("Y1", "Y0"), FLOAT)
    out.table("double y0f_series", y0_series,
              "Y0(x) - 2/pi J0(x) ln x in powers of x^2, for x < 0.6.")
    out.table("double y0f_j0", y0_j0, "(J0(x) - 1) / x^2 in powers of x^2, for x < 0.6.")
    piece(out, "y0f_first", y0_pieces[0], "Y0 about its first zero, from x = 0.6.")
    piece(out, "y0f_second", y0_pieces[1], "Y0 about its second zero.")
    piece_table(out, "y0f_pieces", y0_pieces[2:], "Y0 about its further zeros.")
    out.table("float y1f_breaks", y1_breaks, "The zeros of Y0 from the second, rounded to float: "
              "the ends of Y1's pieces.", FLOAT)
    out.table("double y1f_series", y1_series,
              "(Y1(x) - 2/pi (J1(x) ln x - 1/x)) / x in powers of x^2, for x < 1.77.")
    out.table("double y1f_j1", y1_j1, "J1(x) / x in powers of x^2, for x < 1.77.")
    piece(out, "y1f_first", y1_pieces[0], "Y1 about its first zero, from x = 1.77.")
    piece_table(out, "y1f_pieces", y1_pieces[1:], "Y1 about its further zeros.")
    text = "P and Q/u of the asymptotic form of order {}, in powers of (16/x)^2, for x above 16."
    out.constant("FloatAuxiliary float_order_0", [p0, q0], text.format(0))
    out.constant("FloatAuxiliary float_order_1", [p1, q1], text.format(1))
