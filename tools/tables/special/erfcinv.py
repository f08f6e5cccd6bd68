"""The fits of the inverse error function in pairs of doubles, for erfcinv and cdfnorminv."""

from mpmath import erfinv, exp, log, mpf, sqrt

from erf_fits import as_pair, erfc_inverse, fit, pair
from toolkit import DOUBLE, Output, assert_digits, pow2, rational_minimax, to_bits

NAMESPACE = "vorn::special::erf"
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

# The tail's t = sqrt(-ln v) comes from two reductions by 256 reciprocals R[i] of 21 bits, of the
# midpoints of [1 + i/256, 1 + (i + 1)/256): ln v by R[i] m = 1 + r, and the root by R[j] (w 2^-2h)
# = 1 + r', where w 2^-2h lies in [1, 4) and R[256 + i] = R[i]/2 serves [2, 4).
SHORT = 21
reciprocals = [to_bits(1 / (1 + (i + mpf(0.5)) / 256), SHORT) for i in range(256)]
reciprocals += [r / 2 for r in reciprocals]
logarithms = [pair(-log(r), SHORT) for r in reciprocals[:256]]
roots = [pair(sqrt(1 / r), SHORT) for r in reciprocals]
ln2 = pair(log(2), SHORT)

# r and r' stay within the reach of a row, and of a little more where w's low part or the
# reciprocal's rounding moves them.
ends = [(r, 1 + mpf(i + end) / 256) for i, r in enumerate(reciprocals[:256]) for end in (0, 1)]
REACH = max(abs(r * m - 1) for r, m in ends) + pow2(-40)

# ln(1 + r) = r + r^2 (-1/2 + L1 r + ... + L4 r^4), and sqrt(1 + r) = 1 + r/2 + r (-r/8 + c1 r^2
# + ... + c4 r^5); each fit makes up what the others leave to the pair around it.
REACHED = (-REACH, REACH)
log_fit = fit(
    lambda r: log(1 + r) - r + r * r / 2, REACHED, [3, 4, 5, 6], DOUBLE, 2**-71, "absolute"
)
root_fit = fit(
    lambda r: sqrt(1 + r) - 1 - r / 2 + r * r / 8, REACHED, [3, 4, 5, 6], DOUBLE, 2**-70, "absolute"
)
log_coefficients = [mpf(-0.5)] + log_fit
root_coefficients = [mpf(-0.125)] + root_fit

assert [DOUBLE.encode(reciprocals[i]) for i in (0, 255)] == [0x3FEFF00800000000, 0x3FE0040100000000]
assert [DOUBLE.encode(x) for x in logarithms[0]] == [0x3F5FF7FB00000000, 0xBDF5953BA661D61F]
assert [DOUBLE.encode(x) for x in roots[0]] == [0x3FF003FF00000000, 0x3E9FC7ED82E52DC9]
assert [DOUBLE.encode(x) for x in ln2] == [0x3FE62E4300000000, 0xBE205C610CA86C39]
midpoints = [1 + (i + mpf(0.5)) / 256 for i in range(256)]
assert max(abs(r * m - 1) for r, m in zip(reciprocals, midpoints)) < 4.6e-7
assert_digits(log_coefficients[1], "0.33333333333325", 10)
assert_digits(root_coefficients[4], "-0.020507875", 5)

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
    out.table(
        "double erfcinv_reciprocals",
        reciprocals,
        "R[i], of 21 bits, near 1/(1 + (i + 1/2)/256), and R[256 + i] = R[i]/2.",
    )
    out.table("fp::Pair<double> erfcinv_logarithms", logarithms, "-ln R[i], with a 21-bit head.")
    out.table("fp::Pair<double> erfcinv_roots", roots, "sqrt(1/R[j]), with a 21-bit head.")
    out.constant("fp::Pair<double> erfcinv_ln2", ln2, "ln 2, with a 21-bit head.")
    out.table(
        "double erfcinv_log_terms",
        log_coefficients,
        "ln(1 + r) - r = r^2 (L0 + L1 r + ... + L4 r^4), for |r| < 2^-9.",
    )
    out.table(
        "double erfcinv_root_terms",
        root_coefficients,
        "(sqrt(1 + r) - 1 - r/2)/r = c0 r + c1 r^2 + ... + c4 r^5, for |r| < 2^-9.",
    )
