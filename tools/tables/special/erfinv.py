"""The fits of the inverse error function for erfinv and erfinvl."""

from mpmath import erfinv, exp, log, mpf, pi, sqrt

from erf_fits import as_pair, erfc_inverse, fit, pair
from toolkit import DOUBLE, EXTENDED, Output, assert_digits

NAMESPACE = "vorn::special::erf"
INCLUDES = ["special/erf/blocks.h"]


def by_x(u):
    """erfinv(x)/x, for u = x^2."""
    x = sqrt(u)
    return erfinv(x) / x


def tail_function(y):
    """erfinv(1 - v) sqrt(w), for y = 1/sqrt(w) and w = -ln v."""
    return erfc_inverse(exp(-1 / (y * y))) * y


def row(c, split_bits, number_format=DOUBLE):
    """[lo0, lo1, lo2, c3, ..., hi0, hi1, hi2]: the pieces of c0, c1 and c2 around the rest."""
    pairs = [pair(x, split_bits, number_format) for x in c[:3]]
    return [[p[1] for p in pairs], c[3:], [p[0] for p in pairs]]


def rounding(split_bits, degree, number_format=DOUBLE):
    return [as_pair(split_bits, number_format)] * 3 + [number_format] * (degree - 2)


# erfinv --------------------------------------------------------------------------------------------
#
# Below 1/8, a polynomial in z = x^2; up to 7/8, one in x^2 on 32 pieces of width 3/128; beyond, in
# y = 1/sqrt(-ln(1 - |x|)) on pieces of width 1/16. The high parts of c0 to c2 are short enough
# that their products with the 17-bit halves of the variable are exact, or nearly.

MARGIN = mpf(2) ** -30
central = fit(by_x, (0, 1 / mpf(64)), 8, rounding(16, 8), 2**-58)


def middle_row(j, width, degree, split_bits, error, number_format=DOUBLE):
    top = mpf(0.765625) - width * j
    c = fit(
        lambda t: by_x(top + t),
        (-width - MARGIN, MARGIN),
        degree,
        rounding(split_bits, degree, number_format),
        error,
    )
    return row(c, split_bits, number_format)


def tail_row(n, pieces, degree, split_bits, error, lowest, highest, number_format=DOUBLE):
    start = mpf(n) / pieces
    low = max(start, lowest) - start
    high = min(start + 1 / mpf(pieces), highest) - start
    c = fit(
        lambda t: tail_function(start + t),
        (low - MARGIN, high + MARGIN),
        degree,
        rounding(split_bits, degree, number_format),
        error,
    )
    return row(c, split_bits, number_format)


def y_of(v):
    return 1 / sqrt(-log(v))


middle = [middle_row(j, mpf(3) / 128, 12, 26, 2**-60) for j in range(32)]
tail = [
    tail_row(n, 16, 14, 17, 2**-60, y_of(mpf(2) ** -53), y_of(mpf(0.125))) for n in range(2, 12)
]

assert_digits(central[0], "0.8862269254527580", 15)
assert_digits(middle[0][2][0], "1.2397566139698029", 7)
assert_digits(tail[0][2][0], "0.9791717529296875", 4)

with Output("src/special/erf/erfinv_tables.h", NAMESPACE, INCLUDES) as out:
    out.constant(
        "InversePiece<8> erfinv_central",
        row(central, 16),
        "erfinv(x)/x in z = x^2, for |x| < 1/8. The high parts have 16 bits.",
    )
    out.table(
        "InversePiece<12> erfinv_middle",
        middle,
        """Row j is erfinv(x)/x in t = x^2 - (0.765625 - 3j/128), for x^2 from 3/128 below that to
        it. The high parts have 26 bits.""",
    )
    out.table(
        "InversePiece<14> erfinv_tail",
        tail,
        """Row n - 2 is erfinv(x) sqrt(w) in t = y - n/16, for y = 1/sqrt(w) and w = -ln(1 - |x|)
        from n/16 to (n + 1)/16. The high parts have 17 bits.""",
    )

# erfinvl -------------------------------------------------------------------------------------------
#
# The same pieces, finer and longer, in the 80-bit format. The high parts have 22 bits.

central_l = fit(by_x, (0, 1 / mpf(64)), 9, rounding(22, 9, EXTENDED), 2**-68)
middle_l = [middle_row(j, mpf(3) / 256, 11, 22, 2**-68, EXTENDED) for j in range(64)]
tail_l = [
    tail_row(n, 32, 13, 22, 2**-68, y_of(mpf(2) ** -64), y_of(mpf(0.125)), EXTENDED)
    for n in range(4, 23)
]

assert_digits(middle_l[0][2][0], "1.23975658416748046875", 6)
assert_digits(tail_l[0][2][0], "0.979167938232421875", 4)

# The tiny range takes x sqrt(pi)/2 with 32-bit halves of x, so its own pair has a 30-bit head.
root_pi_half_l = pair(sqrt(pi) / 2, 30)
assert_digits(root_pi_half_l[0], "0.8862269250676036", 16)
assert_digits(root_pi_half_l[1], "3.851544255448357e-10", 16)

with Output("src/special/erf/erfinvl_tables.h", NAMESPACE, INCLUDES) as out:
    out.constant(
        "fp::Pair<double> erfinvl_root_pi_half",
        root_pi_half_l,
        "sqrt(pi)/2, hi with 30 bits, for the tiny range.",
    )
    out.constant(
        "InversePiece<9, long double> erfinvl_central",
        row(central_l, 22, EXTENDED),
        "erfinv(x)/x in z = x^2, for |x| < 1/8.",
        EXTENDED,
    )
    out.table(
        "InversePiece<11, long double> erfinvl_middle",
        middle_l,
        """Row j is erfinv(x)/x in t = x^2 - (0.765625 - 3j/256), for x^2 from 3/256 below that to
        it.""",
        EXTENDED,
    )
    out.table(
        "InversePiece<13, long double> erfinvl_tail",
        tail_l,
        """Row n - 4 is erfinv(x) sqrt(w) in t = y - n/32, for y = 1/sqrt(w) and w = -ln(1 - |x|)
        from n/32 to (n + 1)/32.""",
        EXTENDED,
    )
