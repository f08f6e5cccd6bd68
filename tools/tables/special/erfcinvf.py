"""The fits of the inverse error function in doubles, for erfcinvf and cdfnorminvf."""

from mpmath import erfinv, exp, log, mpf, sqrt

from erf_fits import erfc_inverse, fit
from toolkit import DOUBLE, Output, assert_digits, pow2, rational_minimax

NAMESPACE = "vorn::special::erf"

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
# The tail's t = sqrt(-ln v) comes from two reductions by 16 reciprocals R[i] of the midpoints of
# [1 + i/16, 1 + (i + 1)/16): ln v by R[i] m = 1 + r, and the root by R[j] w' = 1 + r', where w'
# lies in [1, 4) and R[16 + i] serves [2, 4). These rows are a unit in the last place above the
# nearest double, which moves none of them out of its reach.
RAISED = [1, 17, 22, 23, 24, 26, 29, 30]
reciprocals = [DOUBLE(mpf(32 >> (j // 16)) / (33 + 2 * (j % 16))) for j in range(32)]
reciprocals = [r + DOUBLE.ulp(r) if j in RAISED else r for j, r in enumerate(reciprocals)]
logarithms = [DOUBLE(-log(r)) for r in reciprocals[:16]]
roots = [DOUBLE(sqrt(1 / r)) for r in reciprocals]

ends = [(r, 2 ** (j // 16) * (1 + mpf(j % 16 + 1) / 16)) for j, r in enumerate(reciprocals)]
ends += [(r, 2 ** (j // 16) * (1 + mpf(j % 16) / 16)) for j, r in enumerate(reciprocals)]
REACH = max(abs(r * m - 1) for r, m in ends)
REACHED = (-REACH, REACH)

# ln(1 + r) = r + r^2 (-1/2 + L1 r + ... + L4 r^4), sqrt(1 + r) = 1 + r (1/2 + c1 r + ... + c4 r^4).
log_fit = fit(
    lambda r: log(1 + r) - r + r * r / 2, REACHED, [3, 4, 5, 6], DOUBLE, 2**-38, "absolute"
)
root_fit = fit(lambda r: sqrt(1 + r) - 1 - r / 2, REACHED, [2, 3, 4, 5], DOUBLE, 2**-34, "absolute")
log_coefficients = [mpf(-0.5)] + log_fit
root_coefficients = [mpf(0.5)] + root_fit

assert [DOUBLE.encode(r) for r in reciprocals[:2]] == [0x3FEF07C1F07C1F08, 0x3FED41D41D41D41E]
assert_digits(log_coefficients[1], "0.3333332815664372", 6)
assert_digits(root_coefficients[4], "0.027372607860466944", 2)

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
    out.table(
        "double erfcinvf_reciprocals",
        reciprocals,
        "R[i] near 1/(1 + (i + 1/2)/16), and R[16 + i] near R[i]/2.",
    )
    out.table("double erfcinvf_logarithms", logarithms, "-ln R[i].")
    out.table("double erfcinvf_roots", roots, "sqrt(1/R[j]).")
    out.constant("double erfcinvf_ln2", DOUBLE(log(2)), "")
    out.table(
        "double erfcinvf_log_terms",
        log_coefficients,
        "ln(1 + r) - r = r^2 (L0 + L1 r + ... + L4 r^4), for |r| < 1/32.",
    )
    out.table(
        "double erfcinvf_root_terms",
        root_coefficients,
        "sqrt(1 + r) - 1 = r (c0 + c1 r + ... + c4 r^4), for |r| < 1/32.",
    )
