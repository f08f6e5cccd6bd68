"""The arcsine polynomial of the long double complex arc functions.

asin v = v + c0 v^3 + c1 v^5 + ... + c17 v^37 on [0, 1/2], fitted in z = v^2 for the least
relative error of the arcsine. The first four coefficients are pairs, a 32-bit head and an 80-bit
tail; the others are 80-bit values.
"""

from mpmath import asin, mpf, sqrt

from toolkit import EXTENDED, Output, minimax, to_bits

DEGREE = 17  # in z
PAIRS = 4


def asin_excess(z):
    """(asin v - v) / v^3 for v = sqrt(z)."""
    v = sqrt(z)
    return (asin(v) - v) / (z * v)


def relative_weight(z):
    """What an error in the fitted function becomes, relative to asin v."""
    v = sqrt(z)
    return z * v / asin(v)


def pair_of(c):
    hi = to_bits(c, 32)
    return hi, EXTENDED(c - hi)


roundings = [lambda c: sum(pair_of(c))] * PAIRS + [EXTENDED] * (DEGREE + 1 - PAIRS)
fit = minimax(asin_excess, (0, mpf(1) / 4), DEGREE, relative_weight, roundings)
assert fit.bits > 79, fit.bits
coefficients = fit.coefficients

heads, tails = zip(*(pair_of(c) for c in coefficients[:PAIRS]))
assert heads == tuple(to_bits(mpf(c), 32) for c in (1 / mpf(6), mpf(3) / 40, mpf(15) / 336, mpf(105) / 3456))
assert abs(coefficients[4] - mpf(945) / 42240) < mpf(2) ** -20

with Output("src/complex/arc/arcsine_tables.h", "vorn::complex::arc") as out:
    out.table(
        "long double leading_heads",
        heads,
        "c0 to c3, near 1/6, 3/40, 15/336 and 105/3456, cut to 32 bits.",
        EXTENDED,
    )
    out.table("long double leading_tails", tails, "What c0 to c3 have beyond their heads.", EXTENDED)
    out.table(
        "long double tail_coefficients",
        coefficients[PAIRS:],
        f"c4 to c17. The fit's relative error is 2^-{fit.bits:.1f}.",
        EXTENDED,
    )
