"""What the generators of the error functions share. It writes nothing itself."""

from toolkit import DOUBLE, minimax, to_bits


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
