"""The roots of two behind sinh, cosh and tanh, and the polynomial pieces of tanh."""

from mpmath import log, mpf, tanh

from toolkit import DOUBLE, Output, minimax, polynomial, pow2, split, to_grid, worst_error

FOLDER = "src/explog/hyperbolic/"
NAMESPACE = "vorn::explog::hyperbolic"


def root_of_two(numerator, denominator):
    return 2 ** (mpf(numerator) / denominator)


def pair(exact):
    return split(exact, DOUBLE, DOUBLE)


def doubles(text):
    return [DOUBLE(mpf(number)) for number in text.split()]


by_128ths = [[pair(root_of_two(j, 128)), pair(root_of_two(-j, 128))] for j in range(128)]
assert by_128ths[1] == [
    doubles("1.0054299011128027 9.499186535455032e-17"),
    doubles("0.9945994234836332 4.1025663191846e-18"),
]
assert by_128ths[127] == [
    doubles("1.9891988469672663 8.2051326383692e-18"),
    doubles("0.5027149505564014 4.749593267727516e-17"),
]

by_32nds = [[DOUBLE(root_of_two(j, 32)), DOUBLE(root_of_two(-j, 32))] for j in range(32)]
assert by_32nds[1] == doubles("1.0218971486541166 0.9785720620877001")
assert by_32nds[31][1] == DOUBLE.decode(0x3FE059B0D3158574)

with Output(FOLDER + "root_tables.h", NAMESPACE, ["explog/hyperbolic/exponentials.h"]) as out:
    out.table(
        "ExponentialPairs<double> roots_by_128ths",
        by_128ths,
        "2^(j/128) and 2^(-j/128), each as the nearest double and the rest.",
        align=32,
    )
    out.table(
        "Exponentials<double> roots_by_32nds",
        by_32nds,
        "2^(j/32) and 2^(-j/32), rounded to nearest.",
        align=16,
    )

# tanh in double -----------------------------------------------------------------------------------

by_256ths = [pair(root_of_two(-j, 256)) for j in range(256)]
assert by_256ths[1] == doubles("0.9972960560854701 8.954855176001323e-18")
assert by_256ths[128] == doubles("0.7071067811865476 -4.833646656726457e-17")
assert by_256ths[255] == doubles("0.5013556375251013 -1.818307964346132e-17")


def binade_edges(first, parts, count):
    """The edges of `count` intervals that cut each binade from 2^first on into equal parts."""
    return [pow2(first + k // parts) * (1 + mpf(k % parts) / parts) for k in range(count + 1)]


def relative_error(approximation, interval):
    return worst_error(lambda y: approximation(y) / tanh(y) - 1, interval)


def double_piece(low, high):
    """The centre, the head of tanh there, and a polynomial for the rest in t = y - centre."""
    centre = (low + high) / 2
    head = DOUBLE(tanh(centre))
    fit = minimax(
        lambda t: tanh(centre + t) - head,
        (low - centre, high - centre),
        16,
        weight=lambda t: 1 / tanh(centre + t),
        rounding=DOUBLE,
    )
    assert fit.bits > 57, (low, fit.bits)
    return centre, head, fit.coefficients


near_zero = doubles("""
    0 1 -4.710658010027399e-20 -0.3333333333333333 -2.682788540642062e-15 0.13333333333353634
    -9.301247532314637e-12 -0.05396825368849295 -5.793249180483726e-09 0.021869573433811115
    -8.917019563811566e-07 -0.008856529336276014 -3.549029404563571e-05 0.003718572146611548
    -0.0002722224675666048 -0.001218758577521773 0.0002537166612473744""")
assert relative_error(lambda y: polynomial(near_zero, y), (0, 0.1875)) < pow2(-57)

zero = mpf(0)
edges = binade_edges(-3, 2, 15)
pieces = [
    (zero, zero, near_zero),
    *(double_piece(low, high) for low, high in zip(edges[1:], edges[2:])),
    (zero, mpf(1), [pow2(-55)] + [zero] * 16),  # 1, and inexact
]
centre, head, c = pieces[8]
assert [centre, head] == doubles("2.5 0.9866142981514303")
assert abs(c[0] / mpf("-2.4566820865873356e-17") - 1) < 1e-2
known = doubles("0.0265922266831606 -0.02623627106529023 0.017021004602142203")
assert all(abs(fitted / wanted - 1) < 1e-12 for fitted, wanted in zip(c[1:], known))


def double_row(centre, head, c):
    curve = [zero, *c[2:]]
    return centre, (head, c[0]), c[1], [curve[i : i + 4] for i in range(0, 16, 4)]


with Output(FOLDER + "tanh_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.table(
        "fp::Pair<double> falling_roots_by_256ths",
        by_256ths,
        "2^(-j/256), as the nearest double and the rest.",
        align=16,
    )
    out.code("""
        // tanh(centre + t) = value + t * (slope + curve(t)), to 2^-57.
        struct TanhPiece {
          double centre;
          fp::Pair<double> value;
          double slope;
          double curve[4][4];  // of degree 15, from the lowest power up, in fours
        };""")
    out.table(
        "TanhPiece tanh_pieces",
        [double_row(*piece) for piece in pieces],
        "A piece below 0.1875, one for each half binade up to 24, and a constant beyond.",
        align=32,
    )

# tanh in float ------------------------------------------------------------------------------------

FIXED_FLOAT_PIECES = {
    0: """0 1.0000000000960148 -5.548877433498511e-08 -0.33332813577632914 -0.00017819412112144876
          0.13609947756519433 -0.019862200238331986""",
    13: """0.010130050581556683 0.9197982620435533 0.27090337317094093 -0.8350727274760531
           0.5340547472837875 -0.15668583126730934 0.01846628160132847""",
    25: """0.9975821024532517 0.0015077834827663577 -0.00039303152559108515 5.4793856619937793e-05
           -4.307428291236539e-06 1.809771645975497e-07 -3.1740790253366273e-09""",
}


def float_piece(k, interval):
    if k in FIXED_FLOAT_PIECES:
        c = doubles(FIXED_FLOAT_PIECES[k])
    else:
        c = minimax(tanh, interval, 6, rounding=DOUBLE).coefficients
    assert relative_error(lambda y: polynomial(c, y), interval) < pow2(-30), k
    return c


edges = [zero, *binade_edges(-3, 4, 25)]
with Output(FOLDER + "tanhf_tables.h", NAMESPACE) as out:
    out.table(
        "double tanhf_pieces[7]",
        [float_piece(k, interval) for k, interval in enumerate(zip(edges, edges[1:]))],
        """tanh y to 2^-30, as polynomials in y from the lowest power up: one below 1/8, and one for
        each quarter binade up to 10.""",
    )

# The logarithm of the fused asinh, acosh and atanh ------------------------------------------------

def encoded(row):
    return [DOUBLE.encode(x) for x in row]


# -ln(1 + j/128) with heads of 40 bits; row 128, -ln 2, serves the reciprocal 1 itself.
log1p_rows = [split(-log(1 + mpf(j) / 128), 40, DOUBLE) for j in range(129)]
assert encoded(log1p_rows[1]) == [0xBF7FE02A6B106000, 0xBCDE23F0DDA40E47]
assert encoded(log1p_rows[64]) == [0xBFD9F323ECBFA000, 0x3D3ED03525CA2643]
assert encoded(log1p_rows[128]) == [0xBFE62E42FEFA4000, 0x3D48432A1B0E2634]
for j, (hi, lo) in enumerate(log1p_rows):
    assert abs(hi + lo + log(1 + mpf(j) / 128)) <= DOUBLE.ulp(lo) / 2, j

# ln 2 in two parts of 36 bits, whose products with an exponent field are exact.
ln2_36 = split(log(2), 36, 36)
assert encoded(ln2_36) == [0x3FE62E42FEFA0000, 0x3D7CF79ABC9E0000]

# The same logarithms less 1022 * ln 2, for a reduction that multiplies the raw exponent field.
# The heads lie on a grid of 2^-40 before the multiple of ln2_36[0] is taken from them, so that the
# sum of a head with any multiple of ln2_36[0] is exact; the tails take the multiple of ln2_36[1].
def raw_exponent_row(j):
    if j < 128:
        head = to_grid(-log(1 + mpf(j) / 128), -40)
        rest = -log(1 + mpf(j) / 128) - head
    else:
        head, rest = -ln2_36[0], -ln2_36[1]
    hi = DOUBLE(head - 1022 * ln2_36[0])
    assert hi == head - 1022 * ln2_36[0]
    return [hi, DOUBLE(rest - 1022 * ln2_36[1])]


raw_exponent_rows = [raw_exponent_row(j) for j in range(129)]
assert encoded(raw_exponent_rows[0]) == [0xC086232BDD7A8300, 0xBE1CE91EEF3FB100]
assert encoded(raw_exponent_rows[128]) == [0xC08628B76E3A4180, 0xBE1CF05CD5EED880]
for j, row in enumerate(raw_exponent_rows):
    wanted = (-log(1 + mpf(j) / 128) - 1022 * sum(ln2_36)) if j < 128 else -1023 * sum(ln2_36)
    assert abs(sum(row) - wanted) < 3.2e-24, j

with Output(FOLDER + "log1p_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.table(
        "fp::Pair<double> log1p_tbl",
        [["-0.0", log1p_rows[0][1]], *log1p_rows[1:]],
        """-ln(1 + j/128) for j below 128, and -ln 2 in row 128, each as a head of 40 bits and the
        rest rounded to nearest.""",
        align=16,
    )
    out.constant(
        "fp::Pair<double> ln2_in_36_bits",
        ln2_36,
        "ln 2 as two parts of 36 bits, whose products with an exponent field are exact.",
    )

with Output(FOLDER + "log1p_raw_tables.h", NAMESPACE + "::raw_exponent", ["fp/pair.h"]) as out:
    out.table(
        "fp::Pair<double> log1p_tbl",
        raw_exponent_rows,
        """-ln(1 + j/128) - 1022 * ln 2 for j below 128, and -1023 * ln 2 in row 128, with ln 2 the
        sum of ln2_in_36_bits. The heads of -ln(1 + j/128) lie on a grid of 2^-40, so that a head
        plus a multiple of ln2_in_36_bits.hi is exact.""",
        align=16,
    )
