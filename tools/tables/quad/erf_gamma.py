"""The fits and constants of the binary128 error functions and of the logarithm of gamma."""

import mpmath
from mpmath import erf, erfc, exp, ln, loggamma, mpf, pi, sqrt

from fixed_point import FRACTION_BITS, fit_packed_rational, fit_rational, value
from toolkit import Output


def header(name):
    return Output(f"src/quad/special/{name}_tables.h", "vorn::quad::special", ["quad/engine/polynomial.h"])


def accurate(fit, bits):
    assert fit.bits > bits, f"the fit reaches only {fit.bits} bits"
    return fit


def rational(function, interval, degrees, exponents, start):
    """The closest Rational that is `start` at 0."""
    fraction = int(mpmath.nint(mpmath.ldexp(start, FRACTION_BITS - exponents[0])))
    return fit_rational(function, interval, degrees, exponents, fixed=({0: fraction}, None))


def odd_rational(function, reach, degree, exponents, slope):
    """The same for function(t) / t in t^2, where 0 < t < reach."""
    squares, degrees = (0, reach**2), (degree, degree)
    return rational(lambda z: function(sqrt(z)) / sqrt(z), squares, degrees, exponents, slope)


def erfcx(x):
    return exp(x * x) * erfc(x)


def error_functions():
    seam = mpf("8.75")
    small = odd_rational(erf, 1, 10, (1, 1), 2 / sqrt(pi))
    numerator, denominator = fit_packed_rational(erfcx, (1, seam), (16, 17), 7, (6, 5), start=1)
    assert min(numerator.coefficients + denominator.coefficients) > 0
    large = odd_rational(lambda t: erfcx(8 / t), 8 / seam, 10, (-3, 1), 1 / (8 * sqrt(pi)))

    with header("erf") as out:
        accurate(small, 126).write(out, "erf_fit", "erf(x) / x in x^2, for x < 1.")
        accurate(numerator, 120).write(out, "erfcx_numerator", "erfcx(x), for 1 <= x < 8.75.")
        denominator.write(out, "erfcx_denominator", "")
        accurate(large, 126).write(out, "erfcx_tail_fit", "erfcx(8/t) / t in t^2, for 8/t >= 8.75.")


def stirling_remainder(a):
    return loggamma(a) - ((a - mpf(1) / 2) * ln(a) - a + ln(2 * pi) / 2)


def log_gamma():
    def without_zeros(z):
        return loggamma((z + 3) / 2) / (z * z - 1)

    central = rational(without_zeros, (-1, 1), (13, 14), (-1, 2), without_zeros(mpf(0)))
    stirling = odd_rational(lambda t: stirling_remainder(8 / t), 0.5, 7, (-6, 1), mpf(1) / 96)

    with header("gamma") as out:
        out.constant("engine::Value half_log_two_pi", value(ln(2 * pi) / 2), "")
        out.constant("engine::Value half_log_two_over_pi", value(ln(2 / pi) / 2), "")
        accurate(central, 123).write(
            out, "log_gamma_fit", "ln gamma(y) / (z^2 - 1) in z = 2y - 3, for 1 <= y <= 2."
        )
        accurate(stirling, 126).write(
            out,
            "stirling_fit",
            """(ln gamma(a) - (a - 1/2) ln a + a - ln(2 pi)/2) / t in t^2, where t = 8/a and
            a >= 16.""",
        )


error_functions()
log_gamma()
