"""The fits of erfc for erfc, erfcf and erfcl, and the exponential step of the scaled tails."""

from mpmath import erfc, exp, expm1, findroot, log, mpf, pi, sqrt

from toolkit import (
    DOUBLE,
    EXTENDED,
    FLOAT,
    Output,
    assert_digits,
    minimax,
    pow2,
    rational_minimax,
    to_bits,
)
from erf_fits import SCALES, as_pair, block_interval, fit, pair, scaled_erfc, tail_block

NAMESPACE = "vorn::special::erf"
INCLUDES = ["special/erf/blocks.h"]


def erfc_tail(x, k):
    return erfc(x) if k < 6 else scaled_erfc(x)


ERFC_ZERO_FROM = DOUBLE(mpf("27.226017111108366"))
erfc_blocks = [
    tail_block(lambda x, k=k: erfc_tail(x, k), k, 15, SCALES[k], ERFC_ZERO_FROM) for k in range(20)
]



def erfc_reaches(value, start):
    """The x > 0 at which erfc(x) = value."""
    return findroot(lambda x: log(erfc(x)) - log(value), start)


SUBNORMAL_FROM = DOUBLE(erfc_reaches(pow2(-1022), 26.5), "up")
TWO_BELOW = -DOUBLE(erfc_reaches(pow2(-53), 5.8), "up")
assert_digits(SUBNORMAL_FROM, "26.54325845425098", 15)
assert_digits(TWO_BELOW, "-5.8635847487551676", 15)
assert erfc(ERFC_ZERO_FROM) < pow2(-1075) < erfc(ERFC_ZERO_FROM - DOUBLE.ulp(ERFC_ZERO_FROM))
assert_digits(erfc_blocks[4][2][0][0], "0.03389485352469024", 7)
assert_digits(erfc_blocks[7][2][0][0], "0.17900115118138993", 7)

# The exponential step: e^r = 1 + r + r^2/2 + E3 r^3 + ... + E6 r^6 for |r| <= ln2/128, with a
# little more for the rounding of r, and 2^(j/64) as pairs whose hi has 26 bits.
LN2_BY_64 = log(2) / 64
reach = LN2_BY_64 / 2 * (1 + pow2(-10))
exp_series = minimax(lambda r: expm1(r) - r - r * r / 2, (-reach, reach), [3, 4, 5, 6], "absolute",
                     DOUBLE)
assert exp_series.error < 2**-70, float(exp_series.error)
exp_steps = [pair(mpf(2) ** (mpf(j) / 64), 26) for j in range(64)]
ln2_by_64_hi = to_bits(LN2_BY_64, 32)
step = [DOUBLE(1 / LN2_BY_64), ln2_by_64_hi, DOUBLE(LN2_BY_64 - ln2_by_64_hi)]

assert_digits(exp_series.coefficients[0], "0.1666666666665788", 12)
assert_digits(exp_steps[1][0], "1.0108892619609833", 7)

with Output("src/special/erf/tails_tables.h", NAMESPACE, INCLUDES) as out:
    out.constant(
        "ExpStep exp_step",
        [step, [mpf(0.5)] + exp_series.coefficients, exp_steps],
        """The reduction by ln2/64, whose hi has 32 bits, the series of e^r, and 2^(j/64) as
        pairs whose hi has 26 bits.""",
    )

with Output("src/special/erf/erfc_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "TailBlock<10> erfc_blocks",
        erfc_blocks,
        """Block k serves the |x| whose (1 + |x|)^4 has the exponent k. It is erfc(|x|) for k < 6,
        and e^(x^2) erfc(|x|) from there, as c0 + c1 t + ... + c15 t^15 in
        t = scale |x| + offset.""",
    )
    out.constant("double erfc_zero_from", ERFC_ZERO_FROM, "From here erfc(x) rounds to 0.")
    out.constant("double erfc_subnormal_from", SUBNORMAL_FROM, "From here erfc(x) is subnormal.")
    out.constant("double erfc_two_below", TWO_BELOW, "At and below this erfc(x) rounds to 2.")

# erfcf --------------------------------------------------------------------------------------------

ERFC_ONE = DOUBLE(erfc(1))


def rational(function, interval, numerator, denominator, error, weight):
    result = rational_minimax(function, interval, numerator, denominator, weight, DOUBLE)
    assert result.error < error, float(result.error)
    return result.coefficients, result.denominator




def minus_erf_by_x(u):
    """(erfc(x) - 1)/x for u = x^2."""
    return (erfc(sqrt(u)) - 1) / sqrt(u) if u else -2 / sqrt(pi)


erfcf_small = fit(minus_erf_by_x, (0, 0.25), 6, DOUBLE, 2**-34)
# On [0.5, 2), erfc(1) + P(s)/Q(s) for s = |x| - 1, weighed against erfc(x) itself.
erfcf_middle = rational(
    lambda s: erfc(1 + s) - ERFC_ONE, (-0.5, 1), 7, 7, 2**-33, lambda s: 1 / erfc(1 + s)
)
# On [2, 3.75), in s = |x| - 2: ERFC_TAIL + P(s)/Q(s) for x > 0, and what 2 - erfc(-x) needs. The
# offset is a little below erfc(3.75), so that P/Q stays positive.
ERFC_TAIL = DOUBLE(mpf("1.5366822481155396e-08"))
assert 0 < ERFC_TAIL < erfc(3.75)
erfcf_right = rational(
    lambda s: erfc(2 + s) - ERFC_TAIL, (0, 1.75), 11, 8, 2**-33, lambda s: 1 / erfc(2 + s)
)
erfcf_left = rational(lambda s: erfc(2 + s) - ERFC_TAIL, (0, 1.75), 6, 6, 2**-33, "absolute")
# From 3.75 on, x e^(x^2) erfc(x) in 1/x^2.
erfcf_far = fit(lambda u: scaled_erfc(1 / sqrt(u)) / sqrt(u), (1 / mpf(10.2) ** 2, 1 / mpf(3.75) ** 2),
                7, DOUBLE, 2**-33)

FLOAT_ZERO_FROM = FLOAT(erfc_reaches(pow2(-150), 10.1), "up")
FLOAT_TWO_BELOW = FLOAT(erfc_reaches(pow2(-24), 3.9), "up")
assert_digits(erfcf_small[0], "-1.1283791670954089", 10)
assert_digits(erfcf_far[0], "0.5641895828788768", 8)

with Output("src/special/erf/erfcf_tables.h", NAMESPACE, INCLUDES) as out:
    out.constant("float erfcf_zero_from", FLOAT_ZERO_FROM, "From here erfc(x) rounds to 0.", FLOAT)
    out.constant(
        "float erfcf_two_below",
        -FLOAT_TWO_BELOW,
        "At and below this erfc(x) rounds to 2.",
        FLOAT,
    )
    out.table("double erfcf_series", erfcf_small, "(erfc(x) - 1)/x in x^2, below 1/2.")
    out.constant("double erfc_one", ERFC_ONE, "")
    out.constant("double erfc_tail", ERFC_TAIL, "")
    for name, (p, q) in [("middle", erfcf_middle), ("right", erfcf_right), ("left", erfcf_left)]:
        out.table(f"double erfcf_{name}_p", p, "")
        out.table(f"double erfcf_{name}_q", q, "")
    out.table("double erfcf_asymptotic", erfcf_far, "x e^(x^2) erfc(x) in 1/x^2, from 3.75 to 10.2.")

# erfcl --------------------------------------------------------------------------------------------
#
# erfc(x) = e^(-x^2) S (1 + P(x - C)) / (x + d) on each block, for x up to 107.

LONG_LAST = mpf(107)


def erfcl_block(k):
    low, high = block_interval(k, LONG_LAST)
    d = mpf(0.875) if k < 3 else mpf(0.625)
    origin = to_bits((mpf(2) ** (mpf(k) / 4) + mpf(2) ** (mpf(k + 1) / 4)) / 2 - 1, 24) if k else mpf(0)
    if k == 27:
        origin = to_bits((low + LONG_LAST) / 2, 24)
    factor = to_bits((origin + d) * scaled_erfc(origin), 16)

    def function(z):
        x = origin + z
        return (x + d) * scaled_erfc(x) / factor - 1

    c = fit(function, (low - origin, high - origin), 15, EXTENDED, 2**-67, "absolute")
    return [origin, factor, c]


erfcl_blocks = [erfcl_block(k) for k in range(28)]
# Within these, 1 - 2x/sqrt(pi) is within half an ulp of 1.
ONE_ABOVE = EXTENDED(pow2(-65) * sqrt(pi) / 2, "down")
ONE_BELOW = -EXTENDED(pow2(-64) * sqrt(pi) / 2, "down")
LONG_SUBNORMAL_FROM = EXTENDED(erfc_reaches(pow2(-16382), 106.5), "up")
assert_digits(ONE_ABOVE, "2.4021228947275737e-20", 15)
assert_digits(LONG_SUBNORMAL_FROM, "106.53589170322842", 15)
assert_digits(erfcl_blocks[5][0], "1.603420615196228", 6)
assert_digits(erfcl_blocks[27][1], "0.5674591064453125", 15)

with Output("src/special/erf/erfcl_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "ErfclBlock erfcl_blocks",
        erfcl_blocks,
        """Block k serves the |x| whose (1 + |x|)^4 has the exponent k, where
        (|x| + d) e^(x^2) erfc(|x|) = factor (1 + P(|x| - origin)), with d = 7/8 for k < 3 and
        5/8 from there.""",
        EXTENDED,
    )
    out.constant(
        "long double erfcl_one_below", ONE_BELOW, "erfc rounds to 1 from here", EXTENDED
    )
    out.constant("long double erfcl_one_above", ONE_ABOVE, "to here.", EXTENDED)
    out.constant(
        "long double erfcl_subnormal_from",
        LONG_SUBNORMAL_FROM,
        "From here erfc(x) is subnormal.",
        EXTENDED,
    )
