"""The fits and constants of the binary128 engine's elementary kernels."""

import mpmath
from mpmath import atan, atanh, cos, cosh, exp, ln, mpf, nint, pi, sin, sinh, sqrt

from fixed_point import fit_block, fit_rational, unpacked, value
from toolkit import DOUBLE, FLOAT, Output, minimax, pow2, word, worst_error

HALF = 2**127  # as a fraction; it stands for 1 in a block of exponent 1
MARGIN = 1 + pow2(-20)  # the reductions choose their integers from 64 bits of the argument
INCLUDES = ["quad/engine/polynomial.h"]


def header(name):
    return Output(f"src/quad/engine/kernels/{name}_tables.h", "vorn::quad::engine", INCLUDES)


def of_square(function):
    """The function of z = x^2, or of z = -x^2."""
    return lambda z: function(sqrt(abs(z)))


def accurate(fit):
    assert fit.bits > 128, f"the fit reaches only {fit.bits} bits"
    return fit


def exponentials():
    reach = ln(2) / 2 * MARGIN
    fixed = {0: HALF, 1: HALF, 2: HALF // 2 - 2, 22: 0x0219C7290393A749}
    exp_fit = accurate(fit_block(exp, (-reach, reach), 22, 1, fixed=fixed))
    squares = (0, reach**2)
    sinh_fit = fit_block(of_square(lambda r: sinh(r) / r), squares, 10, 1, fixed={0: HALF})
    cosh_fit = fit_block(of_square(cosh), squares, 11, 1, fixed={0: HALF, 1: HALF // 2 + 1})

    inverse, head = int(nint(2**63 / ln(2))), int(nint(2**64 * ln(2)))
    tail = ln(2) - head * pow2(-64)
    assert (inverse, head) == (0xB8AA3B295C17F0BC, 0xB17217F7D1CF79AC)
    assert unpacked(tail) == (-66, 0xD871319FF0342542FC32F366359D2749)

    with header("exp") as out:
        out.constant("uint64_t inverse_ln2_word", word(inverse), "2^63 / ln 2")
        out.constant("Value ln2_head", value(head * pow2(-64)), "ln 2 as 64 bits and the rest.")
        out.constant("Value ln2_tail", value(tail), "")
        exp_fit.write(out, "exp_fit", "e^r, for |r| <= ln2/2.")
        accurate(sinh_fit).write(out, "sinh_fit", "sinh(r) / r in r^2.")
        accurate(cosh_fit).write(out, "cosh_fit", "cosh r in r^2.")


LOG_REACH = (3 - 2 * sqrt(2)) * MARGIN  # of (m - 1) / (m + 1), for m from sqrt(1/2) to sqrt(2)


def logarithm():
    fixed = {0: 0xB8AA3B295C17F0BBBE87FED0691D3E89, 17: 0x06CC4D0D2A1966CD4DD4772F4B36F55C}
    quotient = of_square(lambda s: 2 * atanh(s) / ln(2) / s)
    fit = accurate(fit_block(quotient, (0, LOG_REACH**2), 17, 2, fixed=fixed))
    with header("log") as out:
        fit.write(out, "log2_fit", "log2((1 + s) / (1 - s)) / s in s^2, for |s| <= 3 - 2 sqrt(2).")


def power():
    # The error counts relative to the whole logarithm, of which the fit is only the tail.
    tail = of_square(lambda w: (2 * atanh(w * ln(2) / 2) / ln(2) - w) / w**3)
    squares = (0, (LOG_REACH * 2 / ln(2)) ** 2)
    fixed = {0: 0xA3FE9FFD641DA3825079024EDD11FEE3, 17: 0x0116846F0CDB9C4E0C98}
    log_fit = accurate(fit_block(tail, squares, 17, -4, lambda z: z, fixed))

    fixed = {
        0: HALF,
        1: 0x58B90BFBE8E7BCD5E4F1D9CC01F97B59,
        2: 0x1EBFBDFF82C58EA86F16B06EC9735FBE,
        22: 0x2B4C151832AB,
    }
    exp_fit = fit_block(lambda f: 2**f, (-MARGIN / 2, MARGIN / 2), 22, 1, fixed=fixed)

    shortfall = 1 - int(ln(2) * 2**64) * pow2(-64) / ln(2)
    assert unpacked(2 / ln(2)) == (2, 0xB8AA3B295C17F0BBBE87FED0691D3E88)
    assert unpacked(shortfall) == (-63, 0x91A1E8F29E45C2C0B3DC7E64505AD73A)

    with header("pow") as out:
        out.constant("Value two_over_ln2", value(2 / ln(2)), "")
        out.constant(
            "Value ln2_shortfall", value(shortfall), "The share of ln 2 that its high word lacks."
        )
        log_fit.write(
            out, "log2_tail_fit", "(log2 m - w) / w^3 in w^2, where w = (2/ln2) (m - 1) / (m + 1)."
        )
        accurate(exp_fit).write(out, "exp2_fit", "2^f, for |f| <= 1/2.")


def sine_and_cosine():
    squares = (-((pi / 4 * MARGIN) ** 2), 0)
    fixed = {0: HALF, 1: HALF // 6, 13: 0x39E634562}
    sin_fit = fit_block(of_square(lambda r: sin(r) / r), squares, 13, 1, fixed=fixed)
    fixed = {0: HALF, 1: HALF // 2 - 4, 13: 0x61A9FB87E2}
    cos_fit = fit_block(of_square(cos), squares, 13, 1, fixed=fixed)
    assert unpacked(pi / 180) == (-5, 0x8EFA351294E9C8AE0EC5F66E9485C4D9)

    with header("sincos") as out:
        out.constant("Value radians_per_degree", value(pi / 180), "")
        accurate(sin_fit).write(out, "sin_fit", "sin(r) / r in -r^2, for |r| <= pi/4.")
        accurate(cos_fit).write(out, "cos_fit", "cos r in -r^2.")


def four_over_pi():
    count, units_place = 263, 138
    with mpmath.workprec(64 * count + 64):
        number = int(mpmath.ldexp(4 / pi, 64 * count - 1 - units_place))
    words = [number >> 64 * (count - 1 - k) & 2**64 - 1 for k in range(count)] + [0]
    assert words[:5] == [0, 0, 0x0028BE60DB939105, 0x4A7F09D5F47D4D37, 0x7036D8A5664F10E4]
    assert words[262] == 0x6BA9D2CE3F133AAC

    path = "src/quad/engine/kernels/reduction_tables.cpp"
    with Output(path, includes=["quad/engine/kernel_exports.h"]) as out:
        out.table("std::uint64_t vorn::quad::engine::__four_over_pi", map(word, words), "")


def arctangent():
    fixed = (
        {0: HALF, 1: 0x9C53EDB8B65E0E57A67DE44D68DB7EF7},
        {1: 0xA6FE98636108B90251288EF813862999},
    )
    quotient = of_square(lambda w: atan(w / 2) / w)
    fit = accurate(fit_rational(quotient, (0, 1), (10, 11), (0, 1), fixed=fixed))
    assert unpacked(3 * pi / 4) == (2, 0x96CBE3F9990E91A79394C9E8A0A5159C)
    assert unpacked(180 / pi) == (6, 0xE52EE0D31E0FBDC30A97537F40D257D7)

    with header("atan2") as out:
        out.constant("Value three_quarters_pi", value(3 * pi / 4), "")
        out.constant("Value degrees_per_radian", value(180 / pi), "")
        out.constant("Value one_third", value(mpf(1) / 3), "")
        fit.write(out, "atan_fit", "atan(w/2) / w in w^2, for |w| < 1.")


def square_root_seed(index, known):
    """1/sqrt(d) for an odd exponent, and 1/sqrt(2d) for an even one."""
    even, step = divmod(index, 128)
    interval = (mpf(128 + step) / 256, mpf(129 + step) / 256)
    fit = minimax(
        lambda d: 1 / sqrt(d * (1 + even)), interval, [2, 1, 0], rounding=[FLOAT, FLOAT, DOUBLE]
    )
    a, b, c = fit.coefficients
    if known:  # its constant term differs from the fit's by far less than the fit's error
        assert (a, b) == known[:2] and abs(c - known[2]) < pow2(-36)
        c = mpf(known[2])
    error = worst_error(lambda d: ((a * d + b) * d + c) * sqrt(d * (1 + even)) - 1, interval, 40)
    assert error < 2 ** mpf("-27.6")
    return FLOAT.literal(a), FLOAT.literal(b), c


def square_root():
    known = {
        0: (2.1007673740386963, -3.51495099067688, 2.6464972078561098),
        127: (0.376838356256485, -1.253674030303955, 1.8768356746052304),
        128: (1.4854669570922852, -2.485445737838745, 1.8713561250718382),
        255: (0.2664649486541748, -0.8864814043045044, 1.3271232372059094),
    }
    rows = [square_root_seed(index, known.get(index)) for index in range(256)]
    path = "src/quad/engine/kernels/sqrt_tables.cpp"
    with Output(path, includes=["quad/engine/kernel_exports.h"]) as out:
        out.table("vorn::quad::engine::RootSeed vorn::quad::engine::__sqrt_t_table", rows, "", align=16)


exponentials()
logarithm()
power()
sine_and_cosine()
four_over_pi()
arctangent()
square_root()
