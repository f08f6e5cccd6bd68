"""What every table generator shares: rounding, splitting, minimax fits and the C++ writer.

Values are mpmath numbers at 400 bits.  Nothing here depends on the host's floating point, so a
generator writes the same bytes on every machine.
"""

import sys
import textwrap
from dataclasses import dataclass
from pathlib import Path

import gmpy2
import mpmath
from mpmath import mpf

mpmath.mp.prec = 400

ROOT = Path(__file__).resolve().parents[2]
LINE_WIDTH = 100

# Rounding and splitting ---------------------------------------------------------------------------


def _toward_zero(x):
    return mpmath.floor(x) if x >= 0 else mpmath.ceil(x)


def _away_from_zero(x):
    return mpmath.ceil(x) if x >= 0 else mpmath.floor(x)


_DIRECTIONS = {
    "nearest": mpmath.nint,  # ties to even
    "down": mpmath.floor,
    "up": mpmath.ceil,
    "zero": _toward_zero,
    "away": _away_from_zero,
}


def pow2(exponent):
    return mpmath.ldexp(mpf(1), exponent)


def exponent_of(x):
    """The e with 2^e <= |x| < 2^(e+1)."""
    return int(mpmath.frexp(x)[1]) - 1


def to_grid(x, exponent, direction="nearest"):
    """x rounded to a multiple of 2^exponent."""
    return mpmath.ldexp(_DIRECTIONS[direction](mpmath.ldexp(mpf(x), -exponent)), exponent)


def to_bits(x, bits, direction="nearest"):
    """x rounded to that many significant bits."""
    return mpf(0) if x == 0 else to_grid(x, exponent_of(x) - bits + 1, direction)


def split(x, *parts):
    """x as a sum.  Each part, a bit count or a rounding function, takes from what is left."""
    terms = []
    for part in parts:
        terms.append(to_bits(x, part) if isinstance(part, int) else part(x))
        x = x - terms[-1]
    return terms


def chunks(constant, width, count):
    """The first `count` runs of `width` bits of a positive number, from its leading bit down.

    `constant` is a function that computes the number, since far more than 400 bits may be needed.
    """
    with mpmath.workprec(width * count + 400):
        rest = +constant()
        top = exponent_of(rest) + 1
        runs = []
        for i in range(1, count + 1):
            runs.append(to_grid(rest, top - width * i, "zero"))
            rest -= runs[-1]
    return runs


@dataclass(frozen=True)
class Format:
    """A binary floating-point format.  Calling it rounds a number to the format."""

    digits: int
    exponent_bits: int
    suffix: str
    stores_leading_bit: bool = False

    @property
    def bias(self):
        return 2 ** (self.exponent_bits - 1) - 1

    @property
    def _field_bits(self):
        return self.digits - (not self.stores_leading_bit)

    def _last_place(self, x):
        return max(exponent_of(x), 1 - self.bias) - self.digits + 1

    def __call__(self, x, direction="nearest"):
        return mpf(0) if x == 0 else to_grid(x, self._last_place(x), direction)

    def ulp(self, x):
        return pow2(self._last_place(x))

    def encode(self, x):
        """The encoding of a finite number of the format."""
        assert self(x) == x, f"{x} has more than {self.digits} bits"
        if x == 0:
            return 0
        significand = int(mpmath.ldexp(abs(mpf(x)), -self._last_place(x)))
        biased = max(exponent_of(x) + self.bias, 0)
        top = (x < 0) << self.exponent_bits | biased
        return top << self._field_bits | significand % 2**self._field_bits

    def decode(self, encoding):
        top, significand = divmod(encoding, 2**self._field_bits)
        negative, biased = divmod(top, 2**self.exponent_bits)
        if biased and not self.stores_leading_bit:
            significand += 2**self._field_bits
        magnitude = mpmath.ldexp(significand, max(biased, 1) - self.bias - self.digits + 1)
        return -magnitude if negative else magnitude

    def literal(self, x):
        """x, which must be a number of the format, as a hexadecimal C++ literal."""
        assert self(x) == x, f"{x} has more than {self.digits} bits"
        if x == 0:
            return "0.0" + self.suffix
        places = (self.digits + 2) // 4
        exponent = exponent_of(x)
        fraction = int(mpmath.ldexp(abs(mpf(x)), 4 * places - exponent)) - 16**places
        digits = f"{fraction:0{places}x}".rstrip("0")
        return f"{'-' * (x < 0)}0x1{'.' * bool(digits)}{digits}p{exponent}{self.suffix}"


FLOAT = Format(24, 8, "f")
DOUBLE = Format(53, 11, "")
EXTENDED = Format(64, 15, "L", stores_leading_bit=True)
QUAD = Format(113, 15, "Q")

# Minimax fits -------------------------------------------------------------------------------------
#
# Remez's exchange runs on a fixed, dense set of points, so the function is evaluated once.  The
# inner loops use gmpy2, which is ten times as fast as mpmath.

_SOLVER_BITS = 800
_POINTS_PER_UNKNOWN = 24


@dataclass
class Fit:
    """Coefficients, lowest power first, and the largest weighted error that they leave."""

    coefficients: list
    denominator: list  # [1] for a polynomial
    error: mpf

    @property
    def bits(self):
        return float(-mpmath.log(self.error, 2)) if self.error else float("inf")


def polynomial(coefficients, x):
    """The value at x of the polynomial with these coefficients, lowest power first."""
    return mpmath.polyval(list(reversed(coefficients)), x)


def chebyshev_points(interval, count):
    """Points that crowd toward the ends of the interval and touch neither them nor its middle."""
    low, high = map(mpf, interval)
    count += count % 2
    cosines = (mpmath.cospi(mpf(2 * k + 1) / (2 * count)) for k in range(count))
    return [(low + high) / 2 - (high - low) / 2 * c for c in cosines]


def worst_error(error, interval, count=500):
    """The largest |error(x)| over a dense set of points of the interval."""
    return max(abs(error(x)) for x in chebyshev_points(interval, count))


def minimax(function, interval, powers, weight="relative", rounding=None):
    """The sum of c * x^p over `powers` (a list, or a degree) that is closest to the function.

    `weight` is "relative", "absolute" or a function of x by which the error is multiplied; if all
    the powers and the function change sign at 0, the weight should too.  `rounding` is a rounding
    function such as DOUBLE, or a list with one for each coefficient.  The coefficients are rounded
    in order, and those still free make up for each rounding.
    """
    return rational_minimax(function, interval, powers, 0, weight, rounding)


def rational_minimax(function, interval, powers, denominator, weight="relative", rounding=None):
    """As minimax, for P/Q.  `denominator` gives Q's powers or degree; its constant term is 1.

    A list of rounding functions covers P's coefficients and then those of Q after the first.
    """
    powers, denominator = (
        list(range(p + 1)) if isinstance(p, int) else list(p) for p in (powers, denominator)
    )
    assert denominator[0] == 0
    with gmpy2.local_context(gmpy2.context(precision=_SOLVER_BITS)):
        problem = _Problem(function, interval, powers, denominator[1:], weight)
        unknowns = problem.exchange(problem.least_squares())
        if rounding:
            each = rounding if isinstance(rounding, list) else [rounding] * len(unknowns)
            unknowns = problem.round_in_turn(unknowns, each)
        signs = {problem.denominator(unknowns, s) > 0 for s in problem.samples}
        assert len(signs) == 1, "the fit has a pole"
        error = max(map(abs, problem.errors(unknowns)))
        values = [_to_mpmath(c) for c in unknowns]
        return Fit(values[: len(powers)], [mpf(1)] + values[len(powers) :], _to_mpmath(error))


def quadratic_factors(coefficients):
    """A polynomial of even degree as (factors, scale): scale * the product of x^2 + a*x + b.

    Each factor is a pair (a, b).  They are in the order of their roots along the real axis.
    """
    with mpmath.workprec(160):
        roots = mpmath.polyroots(list(reversed(coefficients)), maxsteps=500, extraprec=100)
    real = sorted(root.real for root in roots if root.imag == 0)
    factors = [(-2 * root.real, abs(root) ** 2) for root in roots if root.imag > 0]
    factors += [(-(r + s), r * s) for r, s in zip(real[::2], real[1::2])]
    assert 2 * len(factors) == len(coefficients) - 1
    return sorted(factors, reverse=True), coefficients[-1]


def factored_error(factors, scale, function, interval):
    """The largest relative error of a polynomial in the form that quadratic_factors returns."""

    def error(x):
        return scale * mpmath.fprod(x * x + a * x + b for a, b in factors) / function(x) - 1

    return worst_error(error, interval)


def assert_digits(value, known, digits):
    """Checks that a fitted value agrees with a known one in that many leading decimal digits."""
    assert abs(value / mpf(known) - 1) < mpf(10) ** -digits, f"{float(value)} is not {known}"


def _to_gmpy(x):
    negative, significand, exponent, _ = mpf(x)._mpf_
    magnitude = gmpy2.mpfr(significand) * gmpy2.exp2(int(exponent))
    return -magnitude if negative else magnitude


def _to_mpmath(x):
    significand, exponent = x.as_mantissa_exp()
    return +mpmath.ldexp(mpf(int(significand)), int(exponent))


def _dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def _solve(matrix, right):
    """Gaussian elimination with partial pivoting."""
    rows = [list(row) + [r] for row, r in zip(matrix, right)]
    for k in range(len(rows)):
        best = max(range(k, len(rows)), key=lambda i, k=k: abs(rows[i][k]))
        rows[k], rows[best] = rows[best], rows[k]
        for row in rows[k + 1 :]:
            factor = row[k] / rows[k][k]
            row[k:] = [a - factor * b for a, b in zip(row[k:], rows[k][k:])]
    solution = []
    for k in reversed(range(len(rows))):
        solution.insert(0, (rows[k][-1] - _dot(rows[k][k + 1 : -1], solution)) / rows[k][k])
    return solution


def _gram(rows):
    columns = list(zip(*rows))
    return [[_dot(a, b) for b in columns] for a in columns]


def _alternating_peaks(errors, count):
    """The places of at most `count` peaks of alternating sign, the highest among them."""
    peaks = []
    for i, error in enumerate(errors):
        if not peaks or (error > 0) != (errors[peaks[-1]] > 0):
            peaks.append(i)
        elif abs(error) > abs(errors[peaks[-1]]):
            peaks[-1] = i
    while len(peaks) > count:
        heights = [abs(errors[i]) for i in peaks]
        lowest = heights.index(min(heights))
        if len(peaks) == count + 1 or lowest in (0, len(peaks) - 1):
            del peaks[0 if heights[0] < heights[-1] else -1]
        else:
            first = lowest - 1 if heights[lowest - 1] < heights[lowest + 1] else lowest
            del peaks[first : first + 2]
    return peaks


@dataclass
class _Sample:
    value: object
    weight: object
    numerator_terms: list
    denominator_terms: list


class _Problem:
    """A fit's samples.  `unknowns` are P's coefficients followed by Q's free ones."""

    def __init__(self, function, interval, powers, denominator_powers, weight):
        self.split = len(powers)
        self.size = len(powers) + len(denominator_powers)
        self.samples = []
        relative = weight == "relative"
        for point in chebyshev_points(interval, _POINTS_PER_UNKNOWN * (self.size + 1)):
            value = mpf(function(point))
            scale = weight(point) if callable(weight) else 1 / value if relative else 1
            x = _to_gmpy(point)
            terms = [x**p for p in powers], [x**p for p in denominator_powers]
            self.samples.append(_Sample(_to_gmpy(value), _to_gmpy(scale), *terms))
        self.sparse = self.samples[:: _POINTS_PER_UNKNOWN // 3]
        self.passes = 6 if denominator_powers else 1  # a quotient is linearised repeatedly

    def denominator(self, unknowns, sample):
        return 1 + _dot(unknowns[self.split :], sample.denominator_terms)

    def errors(self, unknowns):
        return [
            s.weight * (_dot(unknowns, s.numerator_terms) / self.denominator(unknowns, s) - s.value)
            for s in self.samples
        ]

    def linearised(self, unknowns, sample):
        """The weighted error as row . unknowns - right, with Q's value taken from `unknowns`."""
        scale = sample.weight / self.denominator(unknowns, sample)
        row = sample.numerator_terms + [-sample.value * t for t in sample.denominator_terms]
        return [scale * term for term in row], scale * sample.value

    def least_squares(self):
        unknowns = [0] * self.size
        for _ in range(self.passes):
            rows, right = zip(*(self.linearised(unknowns, s) for s in self.sparse))
            unknowns = _solve(_gram(rows), [_dot(column, right) for column in zip(*rows)])
        return unknowns

    def exchange(self, unknowns):
        best, best_error = unknowns, gmpy2.inf()
        for _ in range(30):
            errors = self.errors(unknowns)
            worst = max(map(abs, errors))
            if worst < best_error:
                best, best_error = unknowns, worst
            peaks = _alternating_peaks(errors, self.size + 1)
            if len(peaks) <= self.size or 1000 * min(abs(errors[i]) for i in peaks) > 999 * worst:
                break
            for _ in range(self.passes):
                rows, right = zip(*(self.linearised(unknowns, self.samples[i]) for i in peaks))
                unknowns = _solve([row + [(-1) ** k] for k, row in enumerate(rows)], right)[:-1]
        return best

    def round_in_turn(self, unknowns, roundings):
        assert len(roundings) == self.size
        gram = _gram([self.linearised(unknowns, s)[0] for s in self.sparse])
        unknowns = list(unknowns)
        for k, rounding in enumerate(roundings):
            rounded = _to_gmpy(rounding(_to_mpmath(unknowns[k])))
            change, unknowns[k] = rounded - unknowns[k], rounded
            free = gram[k + 1 :]
            shifts = _solve([row[k + 1 :] for row in free], [-change * row[k] for row in free])
            unknowns[k + 1 :] = [c + shift for c, shift in zip(unknowns[k + 1 :], shifts)]
        return unknowns


# The writer ---------------------------------------------------------------------------------------


def word(value, bits=64):
    """An unsigned integer as a hexadecimal literal of that width."""
    return f"0x{value:0{bits // 4}x}"


def _initialiser(value, number_format):
    if isinstance(value, (list, tuple)):
        return "{" + ", ".join(_initialiser(v, number_format) for v in value) + "}"
    return str(value) if isinstance(value, (str, int)) else number_format.literal(value)


def _wrapped(text, indent, hanging):
    return textwrap.fill(
        text, LINE_WIDTH, initial_indent=indent, subsequent_indent=hanging, break_on_hyphens=False
    )


class Output:
    """A generated source file, written when the `with` block ends.

    In a header, tables are `inline constexpr` in the given namespace.  In a .cpp file they are the
    library's exported data, and `includes` names the header that declares them with VORN_EXPORT.

    A value is a number of `number_format`, a Python int, a string that stands as it is (such as
    FLOAT.literal(x) or word(n) in a row of mixed types), or a list of these for a struct or array.
    """

    def __init__(self, path, namespace=None, includes=()):
        self._path = ROOT / path
        self._namespace = namespace
        self._includes = [name if name.startswith("<") else f'"{name}"' for name in includes]
        self._is_header = self._path.suffix == ".h"
        self._blocks = []

    def code(self, text):
        """C++ as it stands, such as the struct of a table's rows."""
        self._blocks.append(textwrap.dedent(text).strip())

    def constant(self, declaration, value, doc, number_format=DOUBLE):
        """`declaration` is a type and a name: "fp::Pair<double> half_pi"."""
        text = f"{self._storage()} {declaration} = {_initialiser(value, number_format)};"
        self._add(doc, _wrapped(text, "", "    "))

    def table(self, declaration, rows, doc, number_format=DOUBLE, align=None):
        """`declaration` is an element type and a name, with any inner bounds: "double fits[7]"."""
        rows = list(rows)
        name, bracket, inner = declaration.partition("[")
        items = [_initialiser(row, number_format) + "," for row in rows]
        if items[0].startswith("{"):
            body = "\n".join(_wrapped(item, "    ", "     ") for item in items)
        else:
            body = _wrapped(" ".join(items), "    ", "    ")
        head = f"{self._storage(align)} {name}[{len(rows)}]{bracket}{inner}"
        self._add(doc, f"{head} = {{\n{body}\n}};")

    def _storage(self, align=None):
        aligned = f"alignas({align}) " if align else ""
        return aligned + ("inline constexpr" if self._is_header else "const")

    def _add(self, doc, text):
        comment = _wrapped(" ".join(doc.split()), "// ", "// ")
        self._blocks.append(f"{comment}\n{text}" if comment else text)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            return
        generator = Path(sys.argv[0]).resolve().relative_to(ROOT)
        blocks = [f"// Generated by {generator}; do not edit.\n// clang-format off"]
        blocks += ["#pragma once"] * self._is_header
        blocks += ["\n".join(f"#include {name}" for name in self._includes)] * bool(self._includes)
        if self._namespace:
            blocks += [f"namespace {self._namespace} {{", *self._blocks]
            blocks += [f"}}  // namespace {self._namespace}"]
        else:
            blocks += self._blocks
        text = "\n\n".join(blocks) + "\n"
        if not self._path.exists() or self._path.read_text() != text:
            self._path.parent.mkdir(parents=True, exist_ok=True)
            self._path.write_text(text)
