"""The pieces of ln|Gamma| for lgammal."""

from mpmath import bernoulli, euler, exp, findroot, gamma, ln, mpf, sincpi, sqrt, zeta

from toolkit import DOUBLE, EXTENDED, Output, assert_digits, minimax, pow2, split

MINIMUM = EXTENDED.decode(0x3FFF_BB16C31AB5F1FB71)


def ln_gamma(x):
    return ln(abs(gamma(x)))


def pair(x):
    return split(x, DOUBLE, DOUBLE)


def double_pair(x):
    return sum(pair(x))


class Piece:
    """A fit whose coefficients are pairs of doubles, then 80-bit values, then doubles."""

    def __init__(self, function, interval, shape, bits, weight="relative"):
        self.shape = pairs, extended, doubles = shape
        rounding = [double_pair] * pairs + [EXTENDED] * extended + [DOUBLE] * doubles
        fit = minimax(function, interval, len(rounding) - 1, weight, rounding)
        assert fit.bits > bits, (interval, fit.bits)
        self.c = fit.coefficients

    def row(self):
        pairs, extended, doubles = self.shape
        middle = [EXTENDED.literal(c) for c in self.c[pairs : pairs + extended]]
        tail = [middle, self.c[-doubles:]] if doubles else middle
        return [pair(c) for c in self.c[:pairs]], tail

    @property
    def type(self):
        pairs, extended, doubles = self.shape
        tail = f"MixedPolynomial<{extended}, {doubles}>" if doubles else f"Wide[{extended}]"
        return f"PairPolynomial<{pairs}, {tail}>"


def expansion(origin, unit, low, high):
    """ln|Gamma(x)| for low <= x <= high, in t = (x - origin) / unit."""
    interval = (low - origin) / mpf(unit), (high - origin) / mpf(unit)
    return Piece(lambda t: ln_gamma(origin + unit * t), interval, (4, 8, 14), 69)


def quotient(zero, direction, interval):
    return Piece(lambda t: ln_gamma(zero + direction * t) / t, interval, (4, 7, 14), 70)


def reflected(unit, interval):
    return Piece(lambda t: ln_gamma(unit * (1.5 + t)), interval, (4, 10, 12), 69, "absolute")


def zero_beside(pole, side):
    """The zero of ln|Gamma| that is nearest to a pole on one side, which is +1 or -1."""
    distance = 1 / gamma(1 - pole)
    bracket = ln(distance / 2), ln(min(2 * distance, 0.5))
    step = findroot(lambda s: ln_gamma(pole + side * exp(s)), bracket, solver="anderson")
    return pole + side * exp(step)


def zero_window(pole, side):
    """The window reaches a fixed ratio nearer to the pole than the zero is, and as much farther."""
    zero = EXTENDED(zero_beside(pole, side))
    ratio = mpf(7) / 6 if side < 0 else mpf(137) / 117
    lower, upper = sorted(EXTENDED(pole + (zero - pole) * r) for r in (ratio, 1 / ratio))
    if (pole, side) == (-2, -1):
        lower, upper = mpf(-2.5), mpf(-2.375)
    if (pole, side) == (-3, +1):
        upper = EXTENDED(mpf("-2.716"))

    value = ln_gamma(zero)
    piece = Piece(
        lambda t: (ln_gamma(zero + t) - value) / t, (lower - zero, upper - zero), (2, 3, 14), 69
    )
    piece.c.insert(0, double_pair(value))
    piece.shape = 3, 3, 14
    return lower, zero, upper, piece


pieces = {
    "small": (
        Piece(lambda a: ln_gamma(1 + a) / a, (0, 0.5), (3, 19, 0), 70, "absolute"),
        "ln Gamma(1 + a) / a, for 0 <= a <= 1/2.",
    ),
    "ln_sinc": (
        Piece(lambda s: ln(sincpi(sqrt(s))) / s, (0, 0.25), (2, 16, 0), 68, "absolute"),
        "ln(sin(pi a) / (pi a)) / a^2 in powers of a^2, for a <= 1/2.",
    ),
    "about_five_eighths": (expansion(0.625, 1, 0.5, 0.75), "ln Gamma(5/8 + t), for |t| <= 1/8."),
    "about_one": (quotient(1, -1, (-0.375, 0.25)), "ln Gamma(1 - t) / t, for -3/8 <= t <= 1/4."),
    "about_minimum": (
        expansion(MINIMUM, 1, 1.375, 1.5625),
        "ln Gamma(x) in powers of x - lgammal_minimum, for 1.375 <= x <= 1.5625.",
    ),
    "about_two": (quotient(2, +1, (-0.4375, 0.25)), "ln Gamma(2 + t) / t, for -7/16 <= t <= 1/4."),
    "about_three": (expansion(3, 2, 2.25, 4), "ln Gamma(3 + 2t), for -3/8 <= t <= 1/2."),
    "about_six": (expansion(6, 4, 4, 6), "ln Gamma(6 + 4t), for -1/2 <= t <= 0."),
    "about_minus_five_eighths": (
        expansion(-0.625, 1, -0.75, -0.5),
        "ln|Gamma(t - 5/8)|, for |t| <= 1/8.",
    ),
    "about_minus_five_halves": (
        expansion(-2.5, 1, -2.6005859375, -2.5),
        "ln|Gamma(t - 5/2)|, for -0.1006 <= t <= 0.",
    ),
}
binades = [
    reflected(0.5, (0, 0.5)),
    reflected(1, (-0.5, 0.5)),
    reflected(2, (-0.5, 0)),
    reflected(2, (0, 0.5)),
    reflected(4, (-0.5, 0)),
]
# Beyond these, no number of the format is so near a zero that the reflection would cancel.
windows = [zero_window(-((i + 5) // 2), +1 if i % 2 else -1) for i in range(33)]
stirling = [bernoulli(2 * k) / (2 * k * (2 * k - 1)) for k in range(1, 11)]

for name, known in [
    ("small", -euler),
    ("ln_sinc", -zeta(2)),
    ("about_one", euler),
    ("about_two", 1 - euler),
    ("about_five_eighths", "0.36082949548894"),
    ("about_minimum", "-0.12148629053584"),
    ("about_minus_five_eighths", "1.3330776115163827"),
    ("about_minus_five_halves", "-0.05624371649767457"),
]:
    assert_digits(pieces[name][0].c[0], known, 12)
for row, known in [
    (2, ("-3.1675110364083100685", "-3.1435808883499800586", "-3.1230693328714114788")),
    (3, ("-3.9618206666310653843", "-3.9552942848585979284", "-3.9476522822703240700")),
    (8, ("-6.0016161768620142802", "-6.0013852944531550972", "-6.0011873952455615120")),
]:
    for value, decimal in zip(windows[row], known):
        assert_digits(value, decimal, 19)
assert windows[32][:3] == tuple(-18 - n * pow2(-59) for n in (105, 90, 77))
assert pair(stirling[0])[1] == DOUBLE.decode(0x3C55555555555555)

with Output(
    "src/special/gamma/lgammal_tables.h", "vorn::special::gamma", ["special/gamma/polynomial.h"]
) as out:
    out.constant("long double lgammal_minimum", MINIMUM, "Where Gamma is least.", EXTENDED)
    for name, (piece, doc) in pieces.items():
        out.constant(f"{piece.type} lgammal_{name}", piece.row(), doc)
    out.table(
        f"{binades[0].type} lgammal_reflected",
        [piece.row() for piece in binades],
        """ln Gamma(x) in powers of m - 3/2, where m is the significand of x. The rows are for
        [3/4, 1), [1, 2), [2, 3), [3, 4) and [4, 6).""",
    )
    out.table(
        f"ZeroWindow<long double, {windows[0][3].type}> lgammal_windows",
        [(*map(EXTENDED.literal, window[:3]), window[3].row()) for window in windows],
        "Row i is about the zero with i + 4 <= -2x < i + 5.",
    )
    out.constant(
        "PairPolynomial<1, Wide[9]> lgammal_stirling",
        ([pair(stirling[0])], [EXTENDED.literal(EXTENDED(c)) for c in stirling[1:]]),
        "B(2k) / (2k (2k - 1)), for the Bernoulli numbers B and k from 1.",
    )
    out.table(
        "long double lgammal_zeta_terms",
        [EXTENDED(euler)] + [EXTENDED(zeta(k) / k) for k in (2, 3, 4)],
        "Euler's constant, then zeta(k) / k for k from 2.",
        EXTENDED,
    )
    out.table(
        "Wide lgammal_even_zeta_terms",
        [EXTENDED(zeta(2 * k) / k) for k in (1, 2, 3, 4)],
        "zeta(2k) / k, for k from 1.",
        EXTENDED,
    )
