"""The fits of the normal distribution function Phi for cdfnorm and cdfnormf."""

from mpmath import erfc, findroot, log, mpf, sqrt

from erf_fits import scaled_erfc, tail_block
from toolkit import DOUBLE, FLOAT, Output, assert_digits, pow2

NAMESPACE = "vorn::special::erf"
INCLUDES = ["special/erf/blocks.h"]


def lower_tail(x):
    """Phi(-x)"""
    return erfc(x / sqrt(2)) / 2


def scaled_lower_tail(x):
    """e^(x^2/2) Phi(-x)"""
    return scaled_erfc(x / sqrt(2)) / 2


def reaches(value, start):
    """The x > 0 at which Phi(-x) = value."""
    return findroot(lambda x: log(lower_tail(x)) - log(value), start)


ZERO_BELOW = -DOUBLE(reaches(pow2(-1075), 38.5), "down")
SUBNORMAL_BELOW = -DOUBLE(reaches(pow2(-1022), 37.5), "down")
ONE_ABOVE = DOUBLE(reaches(pow2(-54), 8.3))
FLOAT_ZERO_BELOW = -FLOAT(reaches(pow2(-150), 14.2), "down")
FLOAT_ONE_ABOVE = FLOAT(reaches(pow2(-25), 5.4))
assert_digits(ZERO_BELOW, "-38.485408335567335", 15)
assert_digits(SUBNORMAL_BELOW, "-37.5193793471445", 14)
assert_digits(ONE_ABOVE, "8.292361075813595", 15)
assert_digits(FLOAT_ZERO_BELOW, "-14.170185089111328", 6)
assert_digits(FLOAT_ONE_ABOVE, "5.41998291015625", 6)

blocks = [
    tail_block(lower_tail if k < 6 else scaled_lower_tail, k, 15, last=-ZERO_BELOW)
    for k in range(22)
]
assert_digits(blocks[0][2][0][0], "0.4502617751698871", 7)
assert_digits(blocks[6][2][0][0], "0.141331", 5)

with Output("src/special/erf/cdfnorm_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "TailBlock<10> cdfnorm_blocks",
        blocks,
        """Block k serves the |x| whose (1 + |x|)^4 has the exponent k. It is Phi(-|x|) for k < 6,
        and e^(x^2/2) Phi(-|x|) from there, as c0 + c1 t + ... + c15 t^15 for t = |x| - origin.""",
    )
    for name, value, doc, number_format in [
        ("double cdfnorm_zero_below", ZERO_BELOW, "Below this Phi(x) rounds to 0,", DOUBLE),
        ("double cdfnorm_subnormal_below", SUBNORMAL_BELOW, "below this it is subnormal,", DOUBLE),
        ("double cdfnorm_one_above", ONE_ABOVE, "and above this it rounds to 1.", DOUBLE),
        ("float cdfnormf_zero_below", FLOAT_ZERO_BELOW, "The same for floats.", FLOAT),
        ("float cdfnormf_one_above", FLOAT_ONE_ABOVE, "", FLOAT),
    ]:
        out.constant(name, value, doc, number_format)
