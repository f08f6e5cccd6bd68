"""The tables of tan(pi x): polynomials about the points j/256 (double) and j/128 (float), and the
tangents of the multiples of pi/16 and pi/32.

About a point a = pi j/n, tan(a + R) is a polynomial in R, except near the pole at a distance
d = pi (1/2 - j/n): there the row holds cot(d - R) - 1/(d - R), and the pole term 1/(d - R) is
added by the code.  Each polynomial is the Taylor series to a few degrees more, economised by
Chebyshev polynomials over |R| <= pi/(2n); about 0, that of tan R / R.
"""

import mpmath
from mpmath import bernoulli, factorial, mpf, pi

from toolkit import DOUBLE, FLOAT, Output, split, to_bits

TAN_TERMS = 16


def tan_series():
    """tan R = sum t_k R^k, from the Bernoulli numbers."""
    terms = [mpf(0)] * TAN_TERMS
    for k in range(1, TAN_TERMS // 2 + 1):
        b = bernoulli(2 * k)
        terms[2 * k - 1] = (-1) ** (k - 1) * 2 ** (2 * k) * (2 ** (2 * k) - 1) * b / factorial(2 * k)
    return terms


def times(a, b):
    return [sum(a[i] * b[k - i] for i in range(k + 1)) for k in range(len(a))]


def inverse(a):
    result = [1 / a[0]]
    for k in range(1, len(a)):
        result.append(-sum(a[i] * result[k - i] for i in range(1, k + 1)) / a[0])
    return result


def pole_free_cotangent():
    """1/R - cot R = sum c_k R^k."""
    terms = [mpf(0)] * TAN_TERMS
    for k in range(1, TAN_TERMS // 2 + 1):
        b = bernoulli(2 * k)
        terms[2 * k - 1] = -((-1) ** k) * 2 ** (2 * k) * b / factorial(2 * k)
    return terms


def series(j, n):
    """The Taylor series about the point j/n, and whether the pole term is taken out."""
    a = pi * mpf(j) / n
    distance = pi * (mpf(1) / 2 - mpf(j) / n)
    near_pole = n // 4 <= j < 3 * n // 4
    if j == n // 2:
        return pole_free_cotangent(), distance, True
    t = mpmath.tan(a)
    tan_r = tan_series()
    numerator = [t] + tan_r[1:]
    denominator = [mpf(1)] + [-t * c for c in tan_r[1:]]
    terms = times(numerator, inverse(denominator))
    if near_pole:
        terms = [c - 1 / distance ** (k + 1) for k, c in enumerate(terms)]
    return terms, distance, near_pole


def chebyshev(n):
    """The integer coefficients of T_n, lowest power first."""
    previous, current = [1], [0, 1]
    for _ in range(n - 1):
        following = [0] + [2 * c for c in current]
        for k, c in enumerate(previous):
            following[k] -= c
        previous, current = current, following
    return current if n else previous


def economised(terms, degree, half_width, extra=3):
    """The series to `degree`, with the next `extra` terms folded in, from the highest down, by
    the Chebyshev polynomials of their degrees."""
    c = list(terms[: degree + extra + 1])
    for top in range(degree + extra, degree, -1):
        t = chebyshev(top)
        for k in range(top):
            c[k] -= c[top] * t[k] / t[top] * half_width ** (top - k)
    return c[: degree + 1]


def worst_error(coefficients, terms, distance, near_pole, half_width):
    worst = mpf(0)
    for i in range(-20, 21):
        r = half_width * i / 20
        exact = sum(c * r**k for k, c in enumerate(terms))
        fitted = sum(c * r**k for k, c in enumerate(coefficients))
        whole = exact + (1 / (distance - r) if near_pole and distance != r else 0)
        if whole != 0 and not (near_pole and distance == r):
            worst = max(worst, abs(fitted - exact) / abs(whole))
    return worst


def row(j, n, degree, number):
    terms, distance, near_pole = series(j, n)
    half_width = pi / (2 * n)
    if j == 0 and degree >= 7:  # the slope stays 1, and only the terms from R^3 on change
        c = terms[:3] + economised(terms[3:], degree - 3, half_width)
    elif j == 0:  # tan R / R, so that the error is relative near 0 too
        c = [mpf(0)] + economised(terms[1:], degree - 1, half_width, extra=4)
    else:
        c = economised(terms, degree, half_width)
    error = worst_error(c, terms, distance, near_pole, half_width)
    slope_head = to_bits(c[1], 1)
    return (
        [*split(distance, number, number), mpf(near_pole), *split(c[0], number, number),
         slope_head, number(c[1] - slope_head), [number(x) for x in c[2:]]],
        error,
    )


def table(n, degree, number, bound):
    rows, worst = [], mpf(0)
    for j in range(n):
        values, error = row(j, n, degree, number)
        rows.append(values)
        worst = max(worst, error)
    assert worst < bound, float(mpmath.log(worst, 2))
    return rows


double_rows = table(256, 7, DOUBLE, mpf(2) ** -60)
float_rows = table(128, 4, FLOAT, mpf(2) ** -31)


def digits(x):
    return float(mpmath.nstr(x, 6))


assert [digits(x) for x in double_rows[1][:4]] == [1.55852, 1.91206e-17, 0, 0.0122725]
assert [digits(x) for x in double_rows[64][:4]] == [0.785398, 3.06162e-17, 1, -0.27324]
assert [digits(x) for x in double_rows[128][:7]] == [0, 0, 1, 0, 0, 0.25, 0.0833333]
assert double_rows[128][7][0] == 0
assert [digits(x) for x in double_rows[192][:4]] == [-0.785398, -3.06162e-17, 0, -1]
assert double_rows[192][5] == 2 and double_rows[64][5] == 0.5 and double_rows[1][5] == 1
assert [digits(x) for x in float_rows[96][:4]] == [-0.785398, 2.18557e-08, 0, -1]
assert [digits(x) for x in double_rows[0][:7] + double_rows[0][7][:5]] == [
    1.5708, 6.12323e-17, 0, 0, 0, 1, 0, 0, 0.333333, 0, 0.133333, 0]
assert abs(double_rows[0][7][5] - mpf(17) / 315) < 1e-5  # near the Taylor coefficient


def tangents(count, number):
    """tan(2 pi k/count) as head and tail, for two periods. The pole is the largest finite
    number with a tail that keeps it finite, and the zeros carry the sign of tan at pi k/count
    approached from below."""
    largest = number.decode(2 ** (number.exponent_bits + number.digits - 1) - 2 ** (number.digits - 1) - 1)
    pole_tail = -number.ulp(largest)
    entries = []
    for k in range(count):
        if k == 0:
            entries.append(["0.0" + number.suffix, "-0.0" + number.suffix])
        elif k == count // 2:
            entries.append(["-0.0" + number.suffix, "-0.0" + number.suffix])
        elif k in (count // 4, 3 * count // 4):
            sign = 1 if k == count // 4 else -1
            entries.append([number.literal(sign * largest), number.literal(pole_tail)])
        else:
            head, tail = split(mpmath.tan(2 * pi * mpf(k) / count), number, number)
            entries.append([number.literal(head), number.literal(tail)])
    return entries


with Output("src/trig/pi_scaled/tanpi_tables.h", "vorn::trig", ["fp/pair.h"]) as out:
    out.code("""
        // tan(pi j/n + R) = pole / (distance - R) + constant + slope R + c[0] R^2 + ...
        template <class T, int terms>
        struct TangentRow {
          T distance;  // pi (1/2 - j/n), from the pole
          T distance_tail;
          T pole;  // 1 where the pole term is taken out, else 0
          T constant;
          T constant_tail;
          T slope;  // a power of two
          T slope_rest;
          T c[terms];
        };""")
    out.table("TangentRow<double, 6> pi256_tangent_rows", double_rows,
              "About the points j/256 of a period, to 2^-60.", align=64)
    out.table("TangentRow<float, 3> pi128_tangent_rows", float_rows,
              "About the points j/128 of a period, to 2^-31.", number_format=FLOAT, align=64)
    out.table("fp::Pair<double> pi16_tangents", tangents(32, DOUBLE),
              "tan(pi k/16). The poles are the largest finite double.")
    out.table("fp::Pair<float> pi32_tangents", tangents(64, FLOAT),
              "tan(pi k/32). The poles are the largest finite float.")
