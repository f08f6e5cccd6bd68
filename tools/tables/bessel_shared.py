"""What the Bessel functions' generators share: the functions themselves, and their zeros."""

import gmpy2
import mpmath
from mpmath import cos, mpf, pi, sin, sqrt

from toolkit import minimax


def from_mpfr(function):
    """MPFR's Bessel functions, of a positive x, are far faster than mpmath's."""

    def wrapped(x):
        significand, exponent = mpf(x).man_exp
        with gmpy2.local_context(gmpy2.context(precision=mpmath.mp.prec)):
            result = function(gmpy2.mpfr(significand) * gmpy2.exp2(exponent))
        return mpmath.ldexp(*map(int, result.as_mantissa_exp()))

    return wrapped


J = [from_mpfr(gmpy2.j0), from_mpfr(gmpy2.j1)]
Y = [from_mpfr(gmpy2.y0), from_mpfr(gmpy2.y1)]


def zeros(kind, order, count):
    find = mpmath.besseljzero if kind == "j" else mpmath.besselyzero
    return [find(order, k) for k in range(1, count + 1)]


def accurate(fit, bits):
    assert fit.bits > bits, f"the fit reaches only {fit.bits} bits"
    return fit


def asymptotic_parts(order, unit, degree, number_format, bound):
    """P and Q/u of J and Y beyond `unit`, as polynomials in s = u^2 with u = unit/x, where
    J(x) = sqrt(2/(pi x)) (P cos(phase) - Q sin(phase)) and Y likewise."""

    def parts(s):
        x = unit / sqrt(s)
        phase = x - (2 * order + 1) * pi / 4
        scale = sqrt(pi * x / 2)
        j, y = J[order](x), Y[order](x)
        return scale * (j * cos(phase) + y * sin(phase)), scale * (y * cos(phase) - j * sin(phase))

    def p(s):
        return parts(s)[0] if s else mpf(1)

    def q(s):
        return parts(s)[1] / sqrt(s) if s else (4 * order * order - 1) / mpf(8 * unit)

    fits = [minimax(f, (0, 1), degree, "absolute", number_format) for f in (p, q)]
    assert max(fit.error for fit in fits) < mpf(bound), [float(fit.error) for fit in fits]
    return [fit.coefficients for fit in fits]
