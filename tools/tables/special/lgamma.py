"""The pieces of ln|Gamma| for lgamma and lgammaf."""

from mpmath import binomial, exp, findroot, gamma, ln, mpf

from toolkit import (
    DOUBLE,
    EXTENDED,
    Output,
    assert_digits,
    factored_error,
    minimax,
    polynomial,
    quadratic_factors,
    to_grid,
)

NAMESPACE = "vorn::special::gamma"
MINIMUM = EXTENDED(mpf("1.46163214496836235679"))


def ln_gamma(x):
    return ln(abs(gamma(x)))


def slope_from(origin):
    """(f(origin + y) - f(origin)) / y, for f = ln|Gamma|."""
    value = ln_gamma(origin)
    return lambda y: (ln_gamma(origin + y) - value) / y


def binade(k):
    """ln Gamma on [2^(k+2), 2^(k+3)], as a function on [0, 1]."""
    return lambda t: ln_gamma(2 ** (k + 2) * (1 + t))


# lgamma -------------------------------------------------------------------------------------------


def mixed_fit(function, interval, extended, doubles, bits):
    rounding = [EXTENDED] * extended + [DOUBLE] * doubles
    fit = minimax(function, interval, len(rounding) - 1, rounding=rounding)
    assert fit.bits > bits, fit.bits
    return fit.coefficients


def mixed_row(coefficients, extended):
    return [EXTENDED.literal(c) for c in coefficients[:extended]], coefficients[extended:]


def factored_fit(function, interval):
    factors, scale = quadratic_factors(minimax(function, interval, 22).coefficients)
    factors, scale = [(EXTENDED(a), EXTENDED(b)) for a, b in factors], EXTENDED(scale)
    error = factored_error(factors, scale, function, interval)
    assert error < 3e-19, float(error)
    return factors, scale


def zero_beside(pole, side):
    """The zero of ln|Gamma| that is nearest to a pole on one side, which is +1 or -1."""
    distance = 1 / gamma(1 - pole)
    bracket = ln(distance / 2), ln(min(2 * distance, 0.5))
    step = findroot(lambda s: ln_gamma(pole + side * exp(s)), bracket, solver="anderson")
    return pole + side * exp(step)


def zero_window(pole, side, half_width, extended, degree):
    zero, half_width = DOUBLE(zero_beside(pole, side)), mpf(half_width)
    lower, upper = DOUBLE(zero - half_width), DOUBLE(zero + half_width)
    interval = lower - zero, upper - zero
    slope = mixed_fit(slope_from(zero), interval, extended - 1, degree + 1 - extended, 59)
    return lower, zero, upper, [EXTENDED(ln_gamma(zero))] + slope + [mpf(0)] * (16 - degree)


LEFT_HALF_WIDTHS = """0.041 0.006 0.00125 0.0002 2.75e-5 3e-6 4e-7 3e-8 3.5e-9 2.25e-10 2e-11
                      7.5e-13 5e-14""".split()
RIGHT_HALF_WIDTHS = """0.05 0.02 0.005 0.001 0.0002 2.75e-5 3.5e-6 3.75e-7 3.7e-8 3.5e-9 2.75e-10
                       2e-11 1e-12""".split()

about_one = mixed_fit(slope_from(1), (-0.125, 0.25), 5, 12, 61)
about_two = mixed_fit(slope_from(2), (-0.25, 0.25), 5, 12, 63)
about_minimum = mixed_fit(
    lambda y: ln_gamma(MINIMUM + y), (1.25 - MINIMUM, 1.75 - MINIMUM), 6, 12, 62
)
below_four = factored_fit(lambda x: ln_gamma(x) / (x - 2), (2.25, 4))
binades = [factored_fit(binade(k), (0, 1)) for k in range(7)]
windows = []
for n, (left, right) in enumerate(zip(LEFT_HALF_WIDTHS, RIGHT_HALF_WIDTHS)):
    windows.append(zero_window(-n - 2, -1, right, 4, 15))
    windows.append(zero_window(-n - 3, +1, left, 5, 16 if n == 0 else 15))

assert_digits(about_one[0], "-0.577215664901532860725", 18)
assert_digits(about_one[1], "0.822467033424113206719", 16)
assert_digits(about_one[5], "0.16955717699094375", 9)
assert_digits(about_two[0], "0.422784335098467139384", 18)
assert_digits(about_two[2], "-0.0673523010531980950778", 15)
assert_digits(about_minimum[0], "-0.121486290535849608093", 18)
assert_digits(about_minimum[2], "0.483836122723810578545", 15)
assert_digits(binades[6][1], "2.0980677691802194e-4", 1)
assert windows[0][1] == DOUBLE(mpf("-2.4570247382208006"))
assert windows[1][1] == DOUBLE(mpf("-2.7476826467274127"))
assert windows[24][1] == DOUBLE(mpf("-14.00000000001147"))
assert windows[25][1] == DOUBLE(mpf("-14.999999999999236"))
assert_digits(windows[0][3][0], "5.61919235895009645065e-17", 15)
assert_digits(windows[0][3][1], "1.51560344802165768185", 17)
assert_digits(windows[1][3][0], "1.73350924402450086115e-16", 15)
assert_digits(windows[1][3][2], "9.57518947570967201687", 15)

with Output("src/special/gamma/lgamma_tables.h", NAMESPACE, ["special/gamma/polynomial.h"]) as out:
    out.constant(
        "MixedPolynomial<5, 12> lgamma_about_one",
        mixed_row(about_one, 5),
        "ln Gamma(1 + y) / y, for -1/8 <= y <= 1/4.",
    )
    out.constant("long double lgamma_minimum", MINIMUM, "Where Gamma is least.", EXTENDED)
    out.constant(
        "MixedPolynomial<6, 12> lgamma_about_minimum",
        mixed_row(about_minimum, 6),
        "ln Gamma(x) in powers of x - lgamma_minimum, for 1.25 <= x <= 1.75.",
    )
    out.constant(
        "MixedPolynomial<5, 12> lgamma_about_two",
        mixed_row(about_two, 5),
        "ln Gamma(2 + y) / y, for |y| <= 1/4.",
    )
    out.constant(
        "FactoredPolynomial<long double, 11> lgamma_below_four",
        below_four,
        "ln Gamma(x) / (x - 2), for 2.25 <= x <= 4.",
        EXTENDED,
    )
    out.table(
        "FactoredPolynomial<long double, 11> lgamma_binades",
        binades,
        "Row k is ln Gamma(2^(k+2) * (1 + t)), for 0 <= t <= 1.",
        EXTENDED,
    )
    out.table(
        "ZeroWindow<double, MixedPolynomial<5, 12>> lgamma_windows",
        [(lower, zero, upper, mixed_row(c, 5)) for lower, zero, upper, c in windows],
        "Row i is about the zero with i + 4 <= -2x < i + 5.",
    )

# lgammaf ------------------------------------------------------------------------------------------


def double_fit(function, interval, degree, bits, weight="relative"):
    fit = minimax(function, interval, degree, weight, DOUBLE)
    assert fit.bits > bits, fit.bits
    return fit.coefficients


def vanishing_at(zero, interval):
    """A polynomial in x itself, on a grid so coarse that it is exactly 0 at x = zero."""
    fit = minimax(slope_from(zero), [end - zero for end in interval], 7)
    assert fit.bits > 33, fit.bits
    shifted = [0] + fit.coefficients
    higher = [
        to_grid(sum(shifted[n] * binomial(n, k) * (-zero) ** (n - k) for n in range(k, 9)), -49)
        for k in range(1, 9)
    ]
    return [-polynomial([0] + higher, zero)] + higher


minimum = DOUBLE(MINIMUM, "down")
quarters = [
    (0, vanishing_at(1, (1, 1.25))),
    (minimum, double_fit(lambda y: ln_gamma(minimum + y), (1.25 - minimum, 1.5 - minimum), 8, 38)),
    (0, double_fit(ln_gamma, (1.5, 1.75), 8, 40)),
    (0, vanishing_at(2, (1.75, 2))),
]
below_four = double_fit(lambda x: ln_gamma(x) / (x - 2), (2, 4), 10, 29)
binades = [double_fit(binade(k), (0, 1), 10, 30) for k in range(11)]

assert minimum == DOUBLE(mpf("1.4616321449683622"))
assert_digits(quarters[0][1][0], "2.618934880660767", 3)
assert_digits(quarters[1][1][0], "-0.12148629053584961", 11)
assert_digits(quarters[1][1][2], "0.4838361227490464", 8)
assert_digits(below_four[0], "-1.007437551154768", 5)
assert_digits(below_four[10], "-1.120492217138287e-6", 4)
assert_digits(binades[0][0], "1.791759468828126", 11)
assert_digits(binades[10][0], "29970.330294393978", 12)

with Output("src/special/gamma/lgammaf_tables.h", NAMESPACE) as out:
    out.code("""
        struct QuarterPiece {
          double origin;
          double c[9];  // of the powers of x - origin
        };""")
    out.table(
        "QuarterPiece lgammaf_quarters",
        quarters,
        "ln Gamma(x) on the quarters of [1, 2]. The first vanishes at 1, and the last at 2.",
    )
    out.table("double lgammaf_below_four", below_four, "ln Gamma(x) / (x - 2), for 2 <= x <= 4.")
    out.table(
        "double lgammaf_binades[11]",
        binades,
        "Row k is ln Gamma(2^(k+2) * (1 + t)), for 0 <= t <= 1.",
    )
