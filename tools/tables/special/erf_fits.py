"""What the generators of the error functions share. It writes nothing itself."""

from mpmath import erfc, exp, mpf

from toolkit import DOUBLE, minimax, pow2, to_bits


def fit(function, interval, powers, rounding, error, weight="relative"):
    result = minimax(function, interval, powers, weight, rounding)
    assert result.error < error, (float(result.error), interval)
    return result.coefficients


def pair(x, high_bits=53, number_format=DOUBLE):
    """x as hi + lo, with hi cut to `high_bits`."""
    hi = number_format(to_bits(x, high_bits))
    return [hi, number_format(x - hi)]


def as_pair(high_bits=53, number_format=DOUBLE):
    """Rounds as `pair` stores."""
    return lambda x: sum(pair(x, high_bits, number_format))


def scaled_erfc(x):
    return exp(x * x) * erfc(x)


# The blocks of the double tails of erfc, erfcx and cdfnorm.
#
# Block k serves the |x| whose (1 + |x|)^4 has the exponent k. The fit may be needed a little
# beyond the block's ends, where the rounded fourth power errs.

ORIGINS = [0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3, 3, 5, 6, 6, 10, 12, 12, 12, 20, 24, 24, 24]
ORIGINS += [40, 48]
SCALES = [4, 2, 1, 0.5, 1, 1, 0.25, 0.5, 0.5, 0.125, 0.25, 0.25, 0.0625, 0.125, 0.125, 0.125]
SCALES += [0.03125, 0.0625, 0.0625, 0.0625]
MARGIN = pow2(-40)


def block_interval(k, last=None):
    low = max(mpf(2) ** (mpf(k) / 4) - 1 - MARGIN, 0)
    high = mpf(2) ** (mpf(k + 1) / 4) - 1 + MARGIN
    return low, min(high, last) if last else high


def tail_block(function, k, degree, scale=1, last=None, error=2**-62):
    """A row of double pairs c0 to c5 with hi cut to 26 bits, then doubles, in t = scale (x - x0)."""
    origin = mpf(ORIGINS[k])
    low, high = block_interval(k, last)
    ends = [scale * (low - origin), scale * (high - origin)]
    rounding = [as_pair(26)] * 6 + [DOUBLE] * (degree - 5)
    c = fit(lambda t: function(t / scale + origin), ends, degree, rounding, error)
    return [scale, -scale * origin, [pair(x, 26) for x in c[:6]], c[6:]]


def erfc_inverse(v):
    """The y with erfc(y) = v, for 0 < v <= 1/4, by Newton's method on ln erfc."""
    from mpmath import erfc, log, pi, sqrt

    target = log(v)
    y = sqrt(-target)  # erfc(y) ~ e^(-y^2)
    for _ in range(100):
        value = erfc(y)
        step = (log(value) - target) * value / (2 / sqrt(pi) * exp(-y * y))
        y += step
        if abs(step) < mpf(2) ** -380 * y:
            return y
    raise ArithmeticError(f"no convergence at {v}")
