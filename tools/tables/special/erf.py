"""The fits of erf for erf, erff and erfl."""

import mpmath
from mpmath import erf, erfc, findroot, log, mpf, pi, sqrt

from erf_fits import as_pair, fit, pair
from toolkit import DOUBLE, EXTENDED, FLOAT, Output, assert_digits, pow2

NAMESPACE = "vorn::special::erf"
INCLUDES = ["special/erf/blocks.h"]

TWO_BY_ROOT_PI = 2 / sqrt(pi)


# erf ----------------------------------------------------------------------------------------------
#
# Block k < 21 is the quarter binade [2^e (1 + q/4), 2^e (1 + (q + 1)/4)), for e = k div 4 - 3 and
# q = k mod 4; block 21 runs from 5 to where erf rounds to 1.

SATURATION = DOUBLE(mpf("5.921587195794508"))
assert 1 - erf(SATURATION) < pow2(-54) < 1 - erf(SATURATION - 2 * DOUBLE.ulp(SATURATION))


def erf_interval(k):
    if k == 21:
        return mpf(5), SATURATION
    e, q = k // 4 - 3, k % 4
    return pow2(e) * (1 + mpf(q) / 4), pow2(e) * (1 + mpf(q + 1) / 4)


def erf_block(k):
    low, high = erf_interval(k)
    if k < 21:
        scale, offset = 4 / (pow2(k // 4 - 3)), -(mpf(9) / 2 + k % 4)
    else:
        scale = DOUBLE(1 / (high - low))
        offset = DOUBLE(-(low + high) / 2 * scale)
    ends = [(end * scale + offset) for end in (low, high)]
    rounding = [as_pair(), as_pair(), as_pair(26)] + [DOUBLE] * 12
    c = fit(lambda t: erf((t - offset) / scale), ends, 14, rounding, 2**-60)
    return [scale, offset, pair(c[0]), pair(c[1]), pair(c[2], 26), c[3:]]


erf_blocks = [erf_block(k) for k in range(22)]

# Below 1/8: erf(x) = K x + A x^3 + p1 x^5 + ... + p5 x^13, the first two terms as pairs.
A = -2 / (3 * sqrt(pi))
K_PAIR = pair(TWO_BY_ROOT_PI, 26)
A_PAIR = pair(A, 26)
odd = fit(
    lambda x: erf(x) - TWO_BY_ROOT_PI * x - A * x**3,
    (0, 0.125),
    [5, 7, 9, 11, 13],
    DOUBLE,
    2**-64,
    lambda x: 1 / erf(x),
)

# The least x for which 2x/sqrt(pi) rounds to 2^-1022 or more.
NORMAL_FROM = DOUBLE((pow2(-1022) - pow2(-1075)) / TWO_BY_ROOT_PI, "up")
assert_digits(NORMAL_FROM, "1.971920364530142e-308", 15)

assert_digits(erf_blocks[0][2][0], "0.15763852138168022", 15)
assert_digits(erf_blocks[0][3][0], "0.03457138176490174", 15)
assert_digits(odd[0], "0.11283791670954903", 12)

with Output("src/special/erf/erf_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "ErfBlock erf_blocks",
        erf_blocks,
        """Block k maps its quarter binade of |x| onto |t| <= 1/2 by t = scale |x| + offset, where
        erf(|x|) is c0 + c1 t + ... + c14 t^14.""",
    )
    out.constant("fp::Pair<double> two_by_root_pi", K_PAIR, "2/sqrt(pi), hi with 26 bits.")
    out.constant("double two_by_root_pi_rounded", DOUBLE(TWO_BY_ROOT_PI), "")
    out.constant("fp::Pair<double> cube_coefficient", A_PAIR, "-2/(3 sqrt(pi)), hi with 26 bits.")
    out.table("double erf_odd", odd, "The coefficients of x^5, x^7, ..., x^13 below 1/8.")
    out.constant(
        "double erf_normal_from",
        NORMAL_FROM,
        "The least magnitude whose erf is normal. Below it the result is rounded once.",
    )
    out.constant("double erf_saturation", SATURATION, "From here 1 - erf(x) < 2^-54, and erf(x) rounds to 1.")

# erff ---------------------------------------------------------------------------------------------

# The float from which erf rounds to 1: there 1 - erf(x) falls below half an ulp of 1.
FLOAT_SATURATION = FLOAT(findroot(lambda x: log(erfc(x)) - log(pow2(-25)), 3.9), "up")
assert_digits(FLOAT_SATURATION, "3.91925048828125", 4)
erff_small = fit(lambda u: erf(sqrt(u)) / sqrt(u) if u else TWO_BY_ROOT_PI, (0, 1), 7, DOUBLE, 2**-33)
erff_blocks = [
    fit(lambda t: erf(1.5 + t), (-0.5, 0.5), 11, DOUBLE, 2**-31),
    fit(lambda t: erf(2 * (1.5 + t)), (-0.5, FLOAT_SATURATION / 2 - 1.5), 11, DOUBLE, 2**-31),
]

assert_digits(erff_small[0], "1.1283791670580228", 9)
assert_digits(erff_blocks[0][0], "0.9661051464674693", 9)
assert_digits(erff_blocks[1][0], "0.999977909112222", 9)

with Output("src/special/erf/erff_tables.h", NAMESPACE) as out:
    out.constant("float erff_saturation", FLOAT_SATURATION, "From here erf rounds to 1.", FLOAT)
    out.table("double erff_series", erff_small, "erf(x)/x in x^2, below 1.")
    out.table(
        "double erff_blocks[12]",
        erff_blocks,
        "erf(2^j (3/2 + t)) for |t| <= 1/2, on [1, 2) and [2, 4).",
    )

# erfl ---------------------------------------------------------------------------------------------


WIDE_TERMS = 6  # of the terms beyond the pairs; the later ones have double coefficients


def erfl_block(low, high, scale, offset):
    ends = [low * scale + offset, high * scale + offset]
    rounding = [as_pair(31, EXTENDED)] * 4 + [EXTENDED] * WIDE_TERMS + [DOUBLE] * (22 - WIDE_TERMS)
    c = fit(lambda t: erf((t - offset) / scale), ends, 25, rounding, 2**-70)
    pairs = [[DOUBLE.literal(hi), lo] for hi, lo in (pair(x, 31, EXTENDED) for x in c[:4])]
    rest = c[4:]
    wide, narrow = rest[:WIDE_TERMS], [DOUBLE.literal(x) for x in rest[WIDE_TERMS:]]
    return [DOUBLE.literal(offset), DOUBLE.literal(scale), pairs, [wide, narrow]]


LONG_SATURATION = mpf("6.52734375")
erfl_intervals = [
    (0.125, 0.25, 8, -1.5),
    (0.25, 0.5, 4, -1.5),
    (0.5, 1, 2, -1.5),
    (1, 2, 1, -1.5),
    (2, 3.125, 0.5, -1.5),
    (4, LONG_SATURATION, 0.25, -1.5),
    (3.125, 4, 1, -3.625),
]
erfl_blocks = [erfl_block(*map(mpf, interval)) for interval in erfl_intervals]
erfl_odd = fit(
    lambda x: erf(x) - sum(pair(TWO_BY_ROOT_PI, 31, EXTENDED)) * x,
    (0, 0.125),
    range(3, 17, 2),
    EXTENDED,
    2**-69,
    lambda x: 1 / erf(x),
)
LONG_NORMAL_FROM = EXTENDED((pow2(-16382) - pow2(-16446)) / TWO_BY_ROOT_PI, "up")
assert EXTENDED.encode(LONG_NORMAL_FROM) == 0x716FE246D3BDAA9E
assert 1 - erf(LONG_SATURATION) < pow2(-65)  # so erf rounds to 1
assert_digits(DOUBLE(mpf(float.fromhex(erfl_blocks[0][2][0][0]))), "0.20911767706274986", 9)
assert_digits(erfl_odd[0], "-0.37612638903183754", 12)

with Output("src/special/erf/erfl_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "ErflBlock erfl_blocks",
        erfl_blocks,
        """erf(|x|) as c0 + c1 t + ... + c25 t^25, for t = scale |x| + offset, on [1/8, 1/4),
        [1/4, 1/2), [1/2, 1), [1, 2), [2, 3.125), [4, 6.52734375) and [3.125, 4).""",
        EXTENDED,
    )
    out.constant(
        "fp::Pair<long double> two_by_root_pi_extended",
        pair(TWO_BY_ROOT_PI, 31, EXTENDED),
        "2/sqrt(pi), hi with 31 bits.",
        EXTENDED,
    )
    out.constant(
        "long double erfl_normal_from",
        LONG_NORMAL_FROM,
        "The least magnitude whose erf is normal.",
        EXTENDED,
    )
    out.table(
        "long double erfl_odd", erfl_odd, "The coefficients of x^3, ..., x^15 below 1/8.", EXTENDED
    )
