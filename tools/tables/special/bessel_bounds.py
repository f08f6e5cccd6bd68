"""The bounds below which the Bessel functions of high order leave the range of their format.

For x < n, Debye's expansion gives

  J(n, n sech a) ~ e^-n(a - tanh a) / sqrt(2 pi n tanh a) * (1 + u1/n + u2/n^2 + u3/n^3),
  Y(n, n sech a) ~ -e^n(a - tanh a) / sqrt(pi n tanh a / 2) * (1 - u1/n + u2/n^2 - u3/n^3),

with u_k polynomials in coth a. Each bound is found in the logarithm and rounded down.
"""

import mpmath
from mpmath import acosh, coth, floor, ln, mpf, pi, sqrt, tanh

from toolkit import DOUBLE, FLOAT, Output

NAMESPACE = "vorn::special::bessel"
HEADER = "src/special/bessel/bounds_tables.h"


def corrections(t):
    return [
        mpf(1),
        (3 * t - 5 * t**3) / 24,
        (81 * t**2 - 462 * t**4 + 385 * t**6) / 1152,
        (30375 * t**3 - 369603 * t**5 + 765765 * t**7 - 425425 * t**9) / 414720,
    ]


def log_magnitude(kind, n, x):
    """ln |J(n, x)| or ln |Y(n, x)|, for 0 < x < n."""
    a = acosh(n / x)
    u = corrections(coth(a))
    sign = 1 if kind == "j" else -1
    series = sum(sign**k * c / mpf(n) ** k for k, c in enumerate(u))
    scale = 2 * pi * n * tanh(a) if kind == "j" else pi * n * tanh(a) / 2
    return -sign * n * (a - tanh(a)) - ln(scale) / 2 + ln(series)


def crossing(kind, n, level):
    """The x at which |J| falls to, or |Y| rises to, e^level."""
    low, high = mpf(n) * mpf(10) ** -8, mpf(n) * 0.999
    for _ in range(70):
        middle = (low + high) / 2
        below = log_magnitude(kind, n, middle) < level
        low, high = (middle, high) if below == (kind == "j") else (low, middle)
    return low


def bounds(kind, count, orders, level, tenths_to, first):
    rows = []
    for k in range(count):
        if k < first:
            rows.append(mpf(0))
            continue
        point = crossing(kind, orders(k), level)
        unit = mpf("0.1") if k <= tenths_to else mpf(1)
        rows.append(floor(point / unit) * unit)
    return rows


mpmath.mp.prec = 120
DOUBLE_TINY = ln(mpf(2)) * -1022
DOUBLE_HUGE = ln(DOUBLE.decode(0x7FEFFFFFFFFFFFFF))
FLOAT_TINY = ln(mpf(2)) * -126
FLOAT_HUGE = ln(FLOAT.decode(0x7F7FFFFF))

jn_zero = bounds("j", 161, lambda k: 32 * k, DOUBLE_TINY, 53, 4)
yn_overflow = bounds("y", 161, lambda k: 32 * k, DOUBLE_HUGE, 17, 4)
jnf_zero = bounds("j", 321, lambda k: 8 * k - 16, FLOAT_TINY, 42, 5)
ynf_overflow = bounds("y", 321, lambda k: 8 * k, FLOAT_HUGE, 291, 3)

for table, rows in (
    (jn_zero, {4: "0.3", 5: "1.4", 6: "3.5", 7: "7.0", 8: "12.0", 16: "96.0", 32: "393.3", 128: "2906"}),
    (yn_overflow, {4: "0.3", 5: "1.3", 6: "3.4", 7: "6.8", 8: "11.6", 16: "94.3", 32: "389", 160: "3808"}),
    (jnf_zero, {5: "0.5", 6: "1.6", 7: "3.5", 8: "6.1", 16: "40.1", 32: "135.3", 64: "353", 320: "2282"}),
    (ynf_overflow, {3: "0.4", 4: "1.3", 5: "3.0", 6: "5.3", 8: "11.4", 16: "47.8", 128: "823.5", 256: "1788.7", 320: "2278"}),
):
    for k, known in rows.items():
        assert DOUBLE(table[k]) == DOUBLE(mpf(known)), (k, table[k], known)

with Output(HEADER, NAMESPACE) as out:
    text = (
        "Entry k is the x below which {} for every order from {} k to {} k + {}, rounded down to "
        "tenths and then to whole numbers."
    )
    out.table("double jn_zero_bounds", [DOUBLE(x) for x in jn_zero],
              text.format("J is below 2^-1022", 32, 32, 31))
    out.table("double yn_overflow_bounds", [DOUBLE(x) for x in yn_overflow],
              text.format("|Y| exceeds the largest double", 32, 32, 31))
    out.table("float jnf_zero_bounds", [FLOAT(x) for x in jnf_zero],
              text.format("J of the order 16 lower is below 2^-126", 8, 8, 7), FLOAT)
    out.table("float ynf_overflow_bounds", [FLOAT(x) for x in ynf_overflow],
              text.format("|Y| exceeds the largest float", 8, 8, 7), FLOAT)
