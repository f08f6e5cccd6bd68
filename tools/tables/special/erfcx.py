"""The fits of erfcx(x) = e^(x^2) erfc(x) for erfcx and erfcxf."""

from mpmath import findroot, log, mpf, pi, sqrt

from erf_fits import pair, scaled_erfc, tail_block
from toolkit import DOUBLE, FLOAT, Output, assert_digits, pow2, rational_minimax

NAMESPACE = "vorn::special::erf"
INCLUDES = ["special/erf/blocks.h"]

ASYMPTOTIC_FROM = DOUBLE(mpf("25.90869"))


def overflow_from(largest):
    """The x > 0 from which 2 e^(x^2) - erfcx(x), which is erfcx(-x), rounds to infinity."""
    return findroot(lambda x: log(2 * scaled_erfc(-x) / 2) - log(largest), 26)


erfcx_blocks = [tail_block(scaled_erfc, k, 15, last=ASYMPTOTIC_FROM) for k in range(20)]
# Each block's c0 is erfcx at its origin, so both forms agree there.
erfcxf_blocks = [tail_block(scaled_erfc, k, 9, last=ASYMPTOTIC_FROM, error=2**-34) for k in range(20)]

OVERFLOW_FROM = -DOUBLE(overflow_from(pow2(1024) * (1 - pow2(-54))), "up")
FLOAT_OVERFLOW_FROM = -FLOAT(overflow_from(pow2(128) * (1 - pow2(-25))), "up")
assert_digits(OVERFLOW_FROM, "-26.628735713751492", 15)
assert_digits(FLOAT_OVERFLOW_FROM, "-9.382414817810059", 6)


def asymptotic_correction(s):
    """(1/sqrt(pi) - x erfcx(x))/s, in s = 1/x^2."""
    x = 1 / sqrt(s)
    return (1 / sqrt(pi) - x * scaled_erfc(x)) / s


correction = rational_minimax(
    asymptotic_correction, (0, 1 / ASYMPTOTIC_FROM**2), 5, 5, "relative", DOUBLE
)
assert correction.error < 2**-30, float(correction.error)

with Output("src/special/erf/erfcx_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "TailBlock<10> erfcx_blocks",
        erfcx_blocks,
        """Block k serves the |x| whose (1 + |x|)^4 has the exponent k, where erfcx(|x|) is
        c0 + c1 t + ... + c15 t^15 for t = |x| - origin.""",
    )
    out.table("TailBlock<4> erfcxf_blocks", erfcxf_blocks, "The same, to degree 9.")
    out.constant("fp::Pair<double> inverse_root_pi", pair(1 / sqrt(pi)), "1/sqrt(pi)")
    out.constant("double erfcx_asymptotic_from", ASYMPTOTIC_FROM, "")
    out.constant("double erfcx_overflow_from", OVERFLOW_FROM, "At and below this erfcx overflows.")
    out.constant("float erfcxf_overflow_from", FLOAT_OVERFLOW_FROM, "", FLOAT)
    out.table(
        "double erfcxf_correction_p",
        correction.coefficients,
        """erfcx(x) = (1/sqrt(pi) - s P(s)/Q(s))/x, for s = 1/x^2 and x from
        erfcx_asymptotic_from on.""",
    )
    out.table("double erfcxf_correction_q", correction.denominator, "")
