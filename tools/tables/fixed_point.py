"""Constants, polynomials and rationals in the formats of the binary128 engine.

`Block` is the fixed-point format (engine::Polynomial) and `Packed` the floating one
(engine::PackedPolynomial).  Each is made by a fit, or by `of` from coefficients found in another
way, and has a `write` method.  A fit's function takes the polynomial's own argument: for an odd
function x * p(-x^2), fit f(sqrt(-z)) / sqrt(-z) on an interval of negative z.  Coefficients are
listed from the lowest power up, and `weight` is as in toolkit.minimax.
"""

from dataclasses import dataclass

import mpmath
from mpmath import mpf

from toolkit import (
    chebyshev_points,
    exponent_of,
    minimax,
    polynomial,
    pow2,
    rational_minimax,
    to_bits,
    to_grid,
    word,
)

FRACTION_BITS = 128


def _fraction(x, exponent):
    """The integer F with |x| = F * 2^(exponent - 128)."""
    return int(mpmath.ldexp(abs(x), FRACTION_BITS - exponent))


def _coefficient_rows(fractions):
    return [(word(f % 2**64), word(f >> 64)) for f in reversed(fractions)]


# Constants ----------------------------------------------------------------------------------------


def unpacked(x, direction="zero"):
    """The exponent and the fraction of x as a normalised value."""
    x = to_bits(x, FRACTION_BITS, direction)
    exponent = exponent_of(x) + 1
    return exponent, _fraction(x, exponent)


def value(x, direction="zero"):
    """x as the initialiser of an engine::Value."""
    exponent, fraction = unpacked(x, direction)
    return ["engine::minus" if x < 0 else 0, exponent, word(fraction >> 64), word(fraction % 2**64)]


# Fixed point --------------------------------------------------------------------------------------


@dataclass
class Block:
    """Unsigned 128-bit fractions that share an exponent.  `bits` is the accuracy of its fit."""

    fractions: list
    exponent: int
    bits: float = None

    @classmethod
    def of(cls, coefficients, exponent, interval=None, bits=None):
        """Rounds the coefficients, and checks that the evaluator can use them on the interval."""
        rounded = [_on_grid(exponent)(c) for c in coefficients]
        assert all(0 <= c < pow2(exponent) for c in rounded), "a coefficient does not fit"
        block = cls([_fraction(c, exponent) for c in rounded], exponent, bits)
        if interval:
            block.check(interval)
        return block

    @property
    def coefficients(self):
        return [mpmath.ldexp(f, self.exponent - FRACTION_BITS) for f in self.fractions]

    def __call__(self, z):
        return polynomial(self.coefficients, z)

    def check(self, interval):
        """At a negative argument, the evaluator has no room for a sign or a carry."""
        low, high = map(mpf, interval)
        assert -1 <= low and high <= 1, "the argument must stay below 1"
        if low >= 0:
            return
        coefficients = self.coefficients
        for z in [low, *chebyshev_points((low, min(high, 0)), 64)]:
            partial = 0
            for c in reversed(coefficients):
                partial = partial * z + c
                assert 0 <= partial < pow2(self.exponent), f"a partial sum leaves its range at {z}"

    def write_coefficients(self, out, name, doc=""):
        """Writes the array alone, and returns the initialiser of an engine::Polynomial of it."""
        out.table(f"engine::Coefficient {name}", _coefficient_rows(self.fractions), doc)
        return [name, len(self.fractions) - 1, self.exponent]

    def write(self, out, name, doc):
        initialiser = self.write_coefficients(out, f"{name}_terms")
        out.constant(f"engine::Polynomial {name}", initialiser, doc)


@dataclass
class Rational:
    """Two blocks.  The one of lower degree needs no leading zeros."""

    numerator: Block
    denominator: Block
    bits: float = None

    def __call__(self, z):
        return self.numerator(z) / self.denominator(z)

    def write(self, out, name, doc):
        blocks = [
            self.numerator.write_coefficients(out, f"{name}_numerator"),
            self.denominator.write_coefficients(out, f"{name}_denominator"),
        ]
        out.constant(f"engine::Rational {name}", blocks, doc)


def _on_grid(exponent):
    return lambda x: to_grid(x, exponent - FRACTION_BITS)


def _roundings(powers, exponent, fixed):
    """The powers, the fixed ones first so that all the others make up for them, and their rules."""
    fixed = fixed or {}
    order = sorted(powers, key=lambda power: power not in fixed)

    def rule(power):
        if power not in fixed:
            return _on_grid(exponent)
        return lambda _: mpmath.ldexp(fixed[power], exponent - FRACTION_BITS)

    return order, [rule(power) for power in order]


def _by_power(powers, coefficients):
    return [c for _, c in sorted(zip(powers, coefficients))]


def fit_block(function, interval, degree, exponent, weight="relative", fixed=None):
    """The closest Block.  `fixed` maps some powers to the 128-bit fractions that they must have."""
    powers, rules = _roundings(range(degree + 1), exponent, fixed)
    fit = minimax(function, interval, powers, weight, rules)
    return Block.of(_by_power(powers, fit.coefficients), exponent, interval, fit.bits)


def fit_rational(function, interval, degrees, exponents, weight="relative", fixed=(None, None)):
    """The closest Rational whose denominator starts with 1.  The pairs are for its two blocks."""
    p_powers, p_rules = _roundings(range(degrees[0] + 1), exponents[0], fixed[0])
    q_powers, q_rules = _roundings(range(1, degrees[1] + 1), exponents[1], fixed[1])
    q_powers = [0, *q_powers]
    fit = rational_minimax(function, interval, p_powers, q_powers, weight, p_rules + q_rules)
    return Rational(
        Block.of(_by_power(p_powers, fit.coefficients), exponents[0], interval),
        Block.of(_by_power(q_powers, fit.denominator), exponents[1], interval),
        fit.bits,
    )


# Floating point -----------------------------------------------------------------------------------


class _Packer:
    """A rounding function for coefficients that come in turn, from the lowest power up.

    The field of the exponent step lies one bit above the mask, so its top bit is also the last bit
    of the fraction, and the rest of the fraction is rounded to suit it.
    """

    def __init__(self, mask, bias):
        self.mask, self.bias = mask, bias
        self.exponent = 0
        self.words = []

    def __call__(self, x):
        spacing = 2 * (self.mask + 1)
        exponent = exponent_of(to_bits(x, FRACTION_BITS - spacing.bit_length())) + 1
        field = exponent - self.exponent + self.bias
        assert 0 <= field <= self.mask, f"the exponent step of power {len(self.words)} does not fit"
        shared = 2 * field & ~self.mask
        exact = mpmath.ldexp(abs(x), FRACTION_BITS - exponent)
        nearest = int(mpmath.nint((exact - shared) / spacing)) * spacing
        upper = max(nearest, 2 ** (FRACTION_BITS - 1))
        self.words.append(upper | 2 * field | (x < 0))
        self.exponent = exponent
        return mpmath.sign(x) * mpmath.ldexp(upper + shared, exponent - FRACTION_BITS)


@dataclass
class Packed:
    """Signed coefficients, each with the step to its exponent.  `bits` is the fit's accuracy."""

    coefficients: list
    words: list
    mask: int
    bias: int
    bits: float = None

    @classmethod
    def of(cls, coefficients, mask, bias, bits=None):
        """Rounds the coefficients, of which none may be 0."""
        packer = _Packer(mask, bias)
        return cls([packer(mpf(c)) for c in coefficients], packer.words, mask, bias, bits)

    def __call__(self, x):
        return polynomial(self.coefficients, x)

    def write_coefficients(self, out, name, doc=""):
        """Writes the array alone, and returns the initialiser of an engine::PackedPolynomial."""
        out.table(f"engine::Coefficient {name}", _coefficient_rows(self.words), doc)
        return [name, len(self.words) - 1, self.bias, self.mask]

    def write(self, out, name, doc):
        initialiser = self.write_coefficients(out, f"{name}_terms")
        out.constant(f"engine::PackedPolynomial {name}", initialiser, doc)


def fit_packed(function, interval, degree, mask, bias, weight="relative"):
    """The closest Packed polynomial."""
    fit = minimax(function, interval, degree, weight, _Packer(mask, bias))
    return Packed.of(fit.coefficients, mask, bias, fit.bits)


def fit_packed_rational(function, interval, degrees, mask, biases, weight="relative", start=None):
    """The numerator and the denominator of the closest quotient of two Packed polynomials.

    The denominator starts with 1, or as nearly as the bit shared with its exponent step allows.
    So does the numerator with `start`, if that is given.
    """
    p_packer, q_packer = (_Packer(mask, bias) for bias in biases)
    q_packer(mpf(1))
    rules = [p_packer] * (degrees[0] + 1) + [q_packer] * degrees[1]
    if start is not None:
        rules[0] = lambda _: p_packer(mpf(start))
    fit = rational_minimax(function, interval, *degrees, weight, rules)
    return (
        Packed.of(fit.coefficients, mask, biases[0], fit.bits),
        Packed.of(fit.denominator, mask, biases[1], fit.bits),
    )
