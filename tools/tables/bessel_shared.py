"""What the Bessel functions' generators share: the functions themselves, and their zeros."""

import gmpy2
import mpmath
from mpmath import mpf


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
