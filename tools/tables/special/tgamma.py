"""The pieces of Gamma for tgamma, tgammaf and tgammal."""

from mpmath import gamma, mpf

from toolkit import (
    DOUBLE,
    EXTENDED,
    Output,
    assert_digits,
    factored_error,
    minimax,
    quadratic_factors,
    split,
)

NAMESPACE = "vorn::special::gamma"
INCLUDES = ["special/gamma/polynomial.h"]


def fit(function, interval, rounding, error):
    result = minimax(function, interval, len(rounding) - 1, rounding=rounding)
    assert result.error < error, float(result.error)
    return result.coefficients


def fit_from_one(function, interval, rounding, error):
    """As fit, for a function that is 1 at 0. So is the polynomial."""
    powers = range(1, len(rounding))
    result = minimax(
        lambda t: function(t) - 1, interval, powers, lambda t: 1 / function(t), rounding[1:]
    )
    assert result.error < error, float(result.error)
    return [mpf(1)] + result.coefficients


def block(start, degree, number_format, error, factor=None):
    """Gamma(start + f) for 0 <= f <= 1, as quadratic factors and a scale.

    Given a `factor`, the block is that multiple of Gamma, and its scale is 1.
    """

    def function(f):
        return (factor or 1) * gamma(start + f)

    if factor:
        rest = minimax(
            lambda f: function(f) - f**degree, (0, 1), degree - 1, lambda f: 1 / function(f)
        )
        coefficients = rest.coefficients + [mpf(1)]
    else:
        coefficients = minimax(function, (0, 1), degree).coefficients
    factors, scale = quadratic_factors(coefficients)
    factors = [(number_format(a), number_format(b)) for a, b in factors]
    scale = number_format(scale)
    worst = factored_error(factors, scale, function, (0, 1))
    assert worst < error, float(worst)
    return factors, scale


def blocks(width, count, last_factor, *form):
    rows = [block(max(width * b, 2), *form) for b in range(count - 1)]
    return rows + [block(width * (count - 1), *form, last_factor)]


# tgamma -------------------------------------------------------------------------------------------

MINIMUM = 1 + DOUBLE(mpf("0.46163214496836236"))
ROUNDING = [EXTENDED] * 16

pieces = [
    (1, fit_from_one(lambda t: gamma(1 + t), (0, 0.25), ROUNDING, 7e-19)),
    (MINIMUM, fit(lambda t: gamma(MINIMUM + t), (1.25 - MINIMUM, 1.5 - MINIMUM), ROUNDING, 7e-19)),
    (1, fit(lambda t: gamma(1 + t), (0.5, 1), ROUNDING, 7e-19)),
]
last_factor = EXTENDED(mpf("1.54478500413825067204e-314"))
rows = blocks(16, 12, last_factor, 22, EXTENDED, 3e-19)

assert_digits(pieces[0][1][1], "-0.577215664901532826843", 15)
assert_digits(pieces[1][1][0], "0.885603194410888700265", 18)
assert_digits(pieces[2][1][1], "-0.577195158570353785300", 11)
assert_digits(rows[0][0][0][0], "3.73526138968828535407", 6)
assert_digits(rows[1][1], "108.748165366760576461", 4)
assert_digits(rows[11][0][0][1], "0.846477976531550865456", 5)

with Output("src/special/gamma/tgamma_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "ShiftedPolynomial<long double, 16> tgamma_pieces",
        pieces,
        "Gamma on [1, 1.25], [1.25, 1.5] and [1.5, 2].",
        EXTENDED,
    )
    out.table(
        "FactoredPolynomial<long double, 11> tgamma_blocks",
        rows,
        """Row b is Gamma(16b + f) for 0 <= f <= 1, but the first is Gamma(2 + f), and the last is
        multiplied by tgamma_last_block_factor.""",
        EXTENDED,
    )
    out.constant("long double tgamma_last_block_factor", last_factor, "", EXTENDED)

# tgammaf ------------------------------------------------------------------------------------------

last_factor = DOUBLE(mpf("5.546450927971236e-46"))
rows = blocks(8, 6, last_factor, 12, DOUBLE, 1.3e-10)

assert_digits(rows[0][0][0][0], "3.2420992407919247", 6)
assert_digits(rows[5][0][0][1], "0.5066580223571789", 4)

with Output("src/special/gamma/tgammaf_tables.h", NAMESPACE, INCLUDES) as out:
    out.table(
        "FactoredPolynomial<double, 6> tgammaf_blocks",
        rows,
        """Row b is Gamma(8b + f) for 0 <= f <= 1, but the first is Gamma(2 + f), and the last is
        multiplied by tgammaf_last_block_factor.""",
    )
    out.constant("double tgammaf_last_block_factor", last_factor, "")

# tgammal ------------------------------------------------------------------------------------------


def pair(x):
    return split(x, DOUBLE, DOUBLE)


def pair_row(c):
    return [pair(low) for low in c[:6]], [EXTENDED.literal(high) for high in c[6:]]


ROUNDING = [lambda x: sum(pair(x))] * 6 + [EXTENDED] * 15

below_two = {
    "just_above_one": (
        fit_from_one(lambda t: gamma(1 + t), (0, 0.125), ROUNDING, 1e-21),
        "Gamma(1 + t), for 0 <= t <= 1/8.",
    ),
    "above_one": (
        fit_from_one(lambda t: gamma(1 + t), (0, 0.25), ROUNDING, 1e-21),
        "Gamma(1 + t), for 0 <= t <= 1/4.",
    ),
    "about_three_halves": (
        fit(lambda t: gamma(1.5 + t), (-0.25, 0.25), ROUNDING, 1e-21),
        "Gamma(3/2 + t), for |t| <= 1/4.",
    ),
    "below_two": (
        fit_from_one(lambda t: gamma(2 - t), (0, 0.25), ROUNDING, 1e-21),
        "Gamma(2 - t), for 0 <= t <= 1/4.",
    ),
}
rows = [fit(lambda t, k=k: gamma(2 * k + 2.5 + t), (-0.5, 0.5), ROUNDING, 1e-21) for k in range(6)]

assert_digits(below_two["above_one"][0][6], "0.993149114619187786776", 9)
assert_digits(rows[0][0], "1.3293403881791370", 15)
assert_digits(rows[5][0], "136843365.46556586", 15)
assert_digits(rows[0][20], "5.74873319641567627944e-9", 5)

with Output("src/special/gamma/tgammal_tables.h", NAMESPACE, INCLUDES) as out:
    out.code("using GammaPiece = PairPolynomial<6, Wide[15]>;")
    for name, (coefficients, doc) in below_two.items():
        out.constant(f"GammaPiece tgammal_{name}", pair_row(coefficients), doc)
    out.table(
        "GammaPiece tgammal_blocks",
        map(pair_row, rows),
        "Row k is Gamma(2k + 5/2 + t), for |t| <= 1/2.",
    )
