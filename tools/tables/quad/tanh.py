"""The three polynomials of the binary128 tanh."""

import mpmath

from toolkit import EXTENDED, Output, minimax, pow2, split


def excess(square):
    """(tanh x - x) / x^3"""
    x = mpmath.sqrt(square)
    with mpmath.workprec(600):
        return (mpmath.tanh(x) - x) / x**3


def share_of_result(square):
    return square / (1 + square * excess(square))


def as_pair(x):
    return split(x, EXTENDED, EXTENDED)


def write_series(out, name, low, high, pairs, singles):
    """A fit for 2^low <= |x| <= 2^high, whose lower coefficients are pairs."""
    rounding = [lambda c: sum(as_pair(c))] * pairs + [EXTENDED] * singles
    interval = pow2(2 * low), pow2(2 * high)
    fit = minimax(excess, interval, pairs + singles - 1, share_of_result, rounding)
    assert fit.bits > 126, fit.bits
    assert abs(3 * fit.coefficients[0] + 1) < pow2(-100)
    out.constant(
        f"Series<{pairs}, {singles}> {name}_tanh_series",
        [[as_pair(c) for c in fit.coefficients[:pairs]], fit.coefficients[pairs:]],
        f"""(tanh x - x) / x^3 in x^2, for 2^{low} <= |x| <= 2^{high}. It leaves a relative error
        below 2^-{int(fit.bits)} in tanh x.""",
        EXTENDED,
    )


with Output("src/quad/explog/exp/tanhq_tables.h", "vorn::quad", ["quad/series.h"]) as header:
    write_series(header, "long", -6, -3, pairs=8, singles=5)
    write_series(header, "medium", -12, -6, pairs=4, singles=4)
    write_series(header, "short", -57, -12, pairs=2, singles=2)
