"""The fits of the inverse error function in doubles, for erfcinvf and cdfnorminvf."""

from mpmath import erfinv, exp, log, mpf, sqrt

from erf_fits import erfc_inverse, fit
from toolkit import DOUBLE, Output, assert_digits, pow2, rational_minimax

NAMESPACE = "vorn::erfs"

MIDDLE_TOP = mpf(0.765625)


def by_w(u):
    w = sqrt(u)
    return erfinv(w) / w


def rational(function, interval, degree, error):
    result = rational_minimax(function, interval, degree, degree, "relative", DOUBLE)
    assert result.error < error, (float(result.error), interval)
    return [result.coefficients, result.denominator]


def t_of(v):
    return sqrt(-log(v))


MARGIN = pow2(-20)
central = fit(by_w, (0, 1 / mpf(64)), 4, DOUBLE, 2**-34)
middle = rational(lambda u: by_w(u + MIDDLE_TOP), (1 / mpf(64) - MIDDLE_TOP, 0), 6, 2**-34)
tail = rational(
    lambda t: erfc_inverse(exp(-t * t)) / t,
    (t_of(mpf(0.125)) - MARGIN, t_of(pow2(-149)) + MARGIN),
    6,
    2**-33,
)
assert_digits(central[0], "0.8862269254528556", 10)
assert_digits(middle[0][0], "1.2397566172219774", 6)

with Output("src/special/erf/erfcinvf_tables.h", NAMESPACE, ["special/erf/blocks.h"]) as out:
    out.table("double erfcinvf_central", central, "erfinv(w)/w in u = w^2, for |w| < 1/8.")
    out.constant(
        "RationalOf<7> erfcinvf_middle",
        middle,
        "erfinv(w)/w = P(u)/Q(u) in u = w^2 - 49/64, for 1/8 <= |w| < 7/8.",
    )
    out.constant(
        "RationalOf<7> erfcinvf_tail",
        tail,
        "erfcinv(v)/t = P(t)/Q(t) in t = sqrt(-ln v), for 2^-149 <= v <= 1/8.",
    )
    out.constant("double root_two_rounded", DOUBLE(sqrt(2)), "")
