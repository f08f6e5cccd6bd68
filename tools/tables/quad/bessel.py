"""The pieces and the asymptotic fits of the binary128 Bessel functions of order 0 and 1."""

from dataclasses import dataclass

import mpmath
from mpmath import cos, findroot, ln, mpf, pi, sin, sqrt

from bessel_shared import J, Y
from fixed_point import Block, Rational, fit_block, fit_packed, unpacked, value
from toolkit import Output, exponent_of, minimax, pow2, rational_minimax, to_bits, word

BOUND_UNIT = pow2(-59)
HALF = 2**127  # as a fraction; it stands for 1 in a block of exponent 1


def regular_function(order):
    """What Y lacks of its logarithm and its pole: an entire function."""
    return lambda x: 2 / pi * (ln(x) * J[order](x) - order / x) - Y[order](x)


def agrees(x, digits):
    """Whether x starts with these decimal digits, but for the rounding of the last."""
    return abs(x - mpf(digits)) < mpf(10) ** -len(digits.partition(".")[2])


def accurate(fit, bits):
    assert fit.bits > bits, f"the fit reaches only {fit.bits} bits"
    return fit


def block_of(coefficients, interval):
    return Block.of(coefficients, exponent_of(max(coefficients)) + 1, interval)


def braced(field):
    return "{" + ", ".join(map(braced, field)) + "}" if isinstance(field, list) else str(field)


def centre_of(centre):
    """The initialiser of a bessel::Centre."""
    head = to_bits(centre, 128, "zero")
    exponent = exponent_of(head) + 1
    tail = int(mpmath.ldexp(centre - head, 256 - exponent))
    tail = [0, exponent - 128, word(tail >> 64), word(tail % 2**64)]
    return f"{{{braced(value(head))},\n{' ' * 16}{braced(tail)}}}"


def zero_near(function, digits):
    zero = findroot(function, (mpf(digits), mpf(digits) + pow2(-40)))
    assert agrees(zero, digits)
    return zero


# Each kind of piece fits itself, writes its coefficients, and returns its fields of bessel::Interval.


@dataclass
class AboutOrigin:
    """v * even(-v^2), where v = x/2."""

    exponent: int
    slope: str
    fixed: dict = None

    def write(self, out, name, function, interval):
        squares = (-((interval[1] / 2) ** 2), 0)

        def quotient(z):
            return function(2 * sqrt(-z)) / sqrt(-z)

        fit = accurate(fit_block(quotient, squares, 14, self.exponent, fixed=self.fixed), 114.5)
        assert agrees(fit(0), self.slope)
        even = fit.write_coefficients(out, name)
        return {"form": "Form::about_origin", "scale": -1, "even": even}


@dataclass
class Split:
    """+-v * (even(-v^2) +- v * odd(-v^2)), where v = (x - zero) * 2^scale.

    The degree is that of the sum in v.
    """

    zero: str
    degree: int = 29
    scale: int = -1

    def write(self, out, name, function, interval):
        zero = zero_near(function, self.zero)
        reach = [(end - zero) * pow2(self.scale) for end in interval]
        fit = minimax(lambda v: function(zero + v * pow2(-self.scale)) / v, reach, self.degree)
        accurate(fit, 117.9)
        signs = [mpmath.sign(c) for c in fit.coefficients[:2]]
        squares = (-max(v * v for v in reach), 0)
        even, odd = (
            block_of([sign * (-1) ** i * c for i, c in enumerate(fit.coefficients[k::2])], squares)
            for k, sign in enumerate(signs)
        )
        return {
            "form": "Form::even_plus_odd" if signs[0] == signs[1] else "Form::even_minus_odd",
            "centre": centre_of(zero),
            "scale": self.scale,
            "negated": "true" if signs[0] < 0 else "false",
            "even": even.write_coefficients(out, f"{name}_even"),
            "odd": odd.write_coefficients(out, f"{name}_odd"),
        }


@dataclass
class AboutZero:
    """v * packed(v), where v = x - zero."""

    zero: str
    degree: int
    mask: int
    bias: int

    def write(self, out, name, function, interval):
        zero = zero_near(function, self.zero)
        reach = [end - zero for end in interval]
        fit = fit_packed(lambda v: function(zero + v) / v, reach, self.degree, self.mask, self.bias)
        packed = accurate(fit, 114).write_coefficients(out, name)
        return {"form": "Form::packed_about_zero", "centre": centre_of(zero), "packed": packed}


@dataclass
class AboutMiddle:
    """packed(v), where v = x - middle."""

    middle: str
    degree: int
    mask: int
    bias: int

    def write(self, out, name, function, interval):
        middle = mpf(self.middle)
        assert abs(sum(interval) / 2 - middle) < 2 * BOUND_UNIT
        reach = [end - middle for end in interval]
        fit = fit_packed(
            lambda v: function(middle + v), reach, self.degree, self.mask, self.bias, "absolute"
        )
        packed = accurate(fit, 121.5).write_coefficients(out, name)
        return {"form": "Form::packed_about_middle", "centre": centre_of(middle), "packed": packed}


@dataclass
class Regular:
    """A piece that fits the regular function of Y, and not Y itself."""

    order: int
    piece: object

    def write(self, out, name, _, interval):
        fields = self.piece.write(out, name, regular_function(self.order), interval)
        return {**fields, "regular_function": "true"}


# The upper end of each piece, in units of 2^-59, and its fit.  Away from the singularity of Y, a
# piece runs from one extremum to the next.
J0_PIECES = {
    0x1EA75575AF6F08A7: Split("2.404825557695772768621631879326", degree=31, scale=-2),
    0x381FEBE768E49FC9: Split("5.520078110286310649596604112813"),
    0x51634342F7F0A502: Split("8.653727912911012216954198712660"),
    0x6A96EBCC43968895: Split("11.79153443901428161374304491192"),
    0x83C3D9B02846245A: Split("14.93091770848778594776259399738"),
    0x9CED473A0B651DBC: Split("18.07106396791092254314788297561"),
    0xB614A71EA6C55EE4: Split("21.21163662987925895907839335052"),
}
J1_PIECES = {
    0x0EBABE8FF6451D02: AboutOrigin(1, "1.0000000000000000", fixed={0: HALF, 1: HALF // 2}),
    0x2AA6CB780648CE57: Split("3.831705970207512315614435886308"),
    0x444A603C2E2283A7: Split("7.015586669815618753537049981476"),
    0x5DA5E5E5FB96B19A: Split("10.17346813506272207718571177677"),
    0x76E8A1285EB16296: Split("13.32369193631422303239368412694"),
    0x901FCD12732937BF: Split("16.47063005087763281255246047098"),
    0xA950A1250D4FD3D5: Split("19.61585851046824202112506588413"),
    0xC27D98EF70B1A769: Split("22.76008438059277189805300515218"),
}
Y0_PIECES = {
    0x06EC4664BD7794FF: Regular(0, Split("0.657430267682518819380532645829", degree=21, scale=0)),
    0x07787135752085E1: AboutZero("0.893576966279167521584887102058", 19, mask=3, bias=1),
    0x1193BED4DFF242E4: Regular(0, AboutMiddle("1.565475502358071040850563959579", 23, 31, 11)),
    0x2B6FFC9D0F605CEF: AboutZero("3.957678419314857868375677186917", 49, mask=15, bias=7),
    0x44C49EB985A6D0A3: AboutZero("7.086051060301772697623624596820", 34, mask=7, bias=5),
    0x5DFE44E350C81810: AboutZero("10.22234504349641701899204227634", 29, mask=15, bias=7),
    0x772DF6237A122AA1: Split("13.36109747387276347826769458571"),
    0x9058E34AF8F1D4BC: Split("16.50092244152809075342114366648"),
    0xA9812A490C466A72: Split("19.64130970088793977377604547228"),
    0xC2A7D181C10650A9: Split("22.78202804729155931693208196839"),
}
Y1_PIECES = {
    0x0E75B0F59186A95A: Regular(1, AboutOrigin(-1, "0.39211418129247790")),
    0x13222CFAC240B737: AboutZero("2.197141326031017035149033562698", 29, mask=7, bias=3),
    0x1D76D4AFFBA17502: Regular(1, AboutMiddle("3.037355105361835556207961362874", 23, 15, 8)),
    0x37883120B10AA65E: AboutZero("5.429681040794135132772005190852", 41, mask=15, bias=7),
    0x50FCBB947A31F98F: AboutZero("8.596005868331168926429606180163", 32, mask=7, bias=6),
    # The singularity would give the term of degree 29 the wrong sign.
    0x6A493B928F94AF82: Split("11.74915483083988124339942193992", degree=28),
    0x83853D21ED573107: Split("14.89744212833672537884481915642"),
    0x9CB8D0AB8B9AD571: Split("18.04340227672785556430455550788"),
    0xB5E77EBEF43D16EA: Split("21.18806893414221301614248152868"),
}

FIELDS = ["bound", "form", "regular_function", "centre", "scale", "negated", "even", "odd", "packed"]


def write_pieces(out, name, function, pieces):
    rows, start = [], 0
    for index, (bound, piece) in enumerate(pieces.items()):
        end = (bound + 1) * BOUND_UNIT
        fields = piece.write(out, f"{name}_{index}", function, (start, end))
        fields["bound"] = word(bound)
        lines = [f".{key} = {braced(fields[key])}" for key in FIELDS if key in fields]
        rows.append("    {" + ",\n     ".join(lines) + "},\n")
        start = end
    out.code(f"inline constexpr Interval {name}_pieces[{len(rows)}] = {{\n{''.join(rows)}}};")


def hankel(order, w):
    """The factors of the cosine and of the sine in the asymptotic form, over sqrt(w)."""
    x = 16 / w
    phase = x - (2 * order + 1) * pi / 4
    j, y = J[order](x) / sqrt(w), Y[order](x) / sqrt(w)
    return j * cos(phase) + y * sin(phase), abs(y * cos(phase) - j * sin(phase))


def write_rational(out, name, function, interval, degree, limit):
    fit = accurate(rational_minimax(function, interval, degree, degree), 119)
    assert abs(fit.coefficients[0] / limit - 1) < pow2(-119)
    blocks = (block_of(c, interval) for c in (fit.coefficients, fit.denominator))
    Rational(*blocks).write(out, name, "")


def write_asymptotic(out, order, start, q_degree):
    def p(z):
        return hankel(order, sqrt(z))[0]

    def q(z):
        return hankel(order, sqrt(z))[1] / sqrt(z)

    squares = (0, (16 / (start * BOUND_UNIT)) ** 2)
    amplitude = sqrt(2 / pi) / 4
    write_rational(out, f"hankel_p{order}", p, squares, 9, amplitude)
    write_rational(out, f"hankel_q{order}", q, squares, q_degree, amplitude * (2 * order + 1) / 128)


assert unpacked(2 / pi) == (0, 0xA2F9836E4E441529FC2757D1F534DDC0)
assert unpacked(2 / pi * ln(2)) == (-1, 0xE1EE4C7BF4B4DDD96C10B05CABFDE7BB)

HEADER = "src/quad/special/bessel_tables.h"
with Output(HEADER, "vorn::quad::special::bessel", ["quad/special/bessel_interval.h"]) as out:
    out.constant("engine::Value two_over_pi", value(2 / pi), "")
    out.constant("engine::Value two_ln2_over_pi", value(2 / pi * ln(2)), "")
    write_pieces(out, "j0", J[0], J0_PIECES)
    write_pieces(out, "j1", J[1], J1_PIECES)
    write_pieces(out, "y0", Y[0], Y0_PIECES)
    write_pieces(out, "y1", Y[1], Y1_PIECES)
    write_asymptotic(out, 0, min(max(J0_PIECES), max(Y0_PIECES)), q_degree=10)
    write_asymptotic(out, 1, min(max(J1_PIECES), max(Y1_PIECES)), q_degree=9)
