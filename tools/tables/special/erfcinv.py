"""The fits of the inverse error function in pairs of doubles, for erfcinv and cdfnorminv."""

from mpmath import erfinv, exp, log, mpf, sqrt

from erf_fits import as_pair, erfc_inverse, fit, pair
from toolkit import Output, assert_digits, pow2, rational_minimax

NAMESPACE = "vorn::erfs"
INCLUDES = ["special/erf/blocks.h"]

MIDDLE_TOP = mpf(0.765625)  # 7/8 squared


def by_w(u):
    """erfinv(w)/w, for u = w^2."""
    w = sqrt(u)
    return erfinv(w) / w


def tail_function(t):
    """erfcinv(v)/t, for t = sqrt(-ln v)."""
    return erfc_inverse(exp(-t * t)) / t


def rational(function, interval, degree, error):
    result = rational_minimax(function, interval, degree, degree, "relative", as_pair())
    assert result.error < error, (float(result.error), interval)
    return [pair(c) for c in result.coefficients], [pair(c) for c in result.denominator]


def t_of(v):
    return sqrt(-log(v))


central = [pair(c) for c in fit(by_w, (0, 1 / mpf(64)), 8, as_pair(), 2**-64)]
middle = rational(lambda u: by_w(u + MIDDLE_TOP), (1 / mpf(64) - MIDDLE_TOP, 0), 10, 2**-62)
SMALL_FROM = pow2(-53)
MARGIN = pow2(-20)
tails = [
    rational(tail_function, (t_of(mpf(0.125)) - MARGIN, t_of(SMALL_FROM) + MARGIN), 11, 2**-62),
    rational(tail_function, (t_of(SMALL_FROM) - MARGIN, t_of(pow2(-1074)) + MARGIN), 11, 2**-62),
]

assert_digits(central[0][0], "0.8862269254527580", 16)
assert_digits(middle[0][0][0], "1.2397566172220378", 4)

with Output("src/special/erf/erfcinv_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "fp::Pair<double> erfcinv_central",
        central,
        "erfinv(w)/w in u = w^2, for |w| < 1/8.",
    )
    for name, (p, q), doc in [
        ("middle", middle, "erfinv(w)/w = P(u)/Q(u) in u = w^2 - 49/64, for 1/8 <= |w| < 7/8."),
        ("tail", tails[0], "erfcinv(v)/t = P(t)/Q(t) in t = sqrt(-ln v), for 2^-53 <= v <= 1/8,"),
        ("far_tail", tails[1], "and for v < 2^-53."),
    ]:
        out.constant(f"InverseRational<{len(p)}> erfcinv_{name}", [p, q], doc)
    out.constant("fp::Pair<double> root_two", pair(sqrt(2)), "")
