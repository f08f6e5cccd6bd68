"""The piecewise polynomials of the tangent."""

from functools import cache

from mpmath import cot, mpf, nint, pi, tan, zeta

from toolkit import DOUBLE, Output, minimax, pow2, split, word


def literals(row):
    return " ".join(map(DOUBLE.literal, row))


def agree(row, known, bits):
    return all(abs(v / float.fromhex(k) - 1) < pow2(-bits) for v, k in zip(row, known.split()))


# Taylor series at the multiples of pi/32 ----------------------------------------------------------


def near_pole(j):
    return 9 <= j <= 23


def taylor_series(j):
    """Sixteen terms of tan(j * pi/32 + r), less the pole at pi/2 if that is near."""
    if j == 16:  # 1/r - cot r
        return [2 * zeta(n + 1) / pi ** (n + 1) if n % 2 else mpf(0) for n in range(16)]
    series = [tan(j * pi / 32)]
    for n in range(15):  # tan' = 1 + tan^2
        series.append(((n == 0) + sum(series[i] * series[n - i] for i in range(n + 1))) / (n + 1))
    to_pole = (16 - j) * pi / 32
    return [c - near_pole(j) / to_pole ** (n + 1) for n, c in enumerate(series)]


def double_row(j):
    series = taylor_series(j)
    higher = [DOUBLE(0)] * 2 + [DOUBLE(c) for c in series[2:]]
    if j in (15, 17):  # the two rows whose last terms are not the nearest doubles
        last = [(j - 16) * DOUBLE.decode(0x3E625A8A576BF12B), DOUBLE.decode(0x3E5B1C2C110384DD)]
        assert all(abs(given / exact - 1) < pow2(-44) for given, exact in zip(last, series[14:]))
        higher[14:] = last
    pole = near_pole(j)
    return (
        split(series[0], 40 if pole else DOUBLE, DOUBLE),
        split(series[1], (lambda _: mpf(0)) if pole else nint, DOUBLE),
        higher[:8],
        higher[8:],
        mpf(pole),
        word(pole * (2**64 - 2**35)),
    )


rows = [double_row(j) for j in range(32)]
values, slopes, middle, high = zip(*(row[:4] for row in rows))
assert DOUBLE.literal(values[1][0]) == "0x1.936bb8c5b2da2p-4"
assert agree(values[1][1:], "0x1.87d054e88f7a5p-58", 27)
assert literals(values[9]) == "-0x1.e49ce5af9ep-3 0x1.eb8608c743719p-46"
assert literals(slopes[1] + slopes[9]) == "0x1p0 0x1.3dde2a8935dd9p-7 0.0 0x1.782941b4863cfp-2"
assert literals([middle[0][7], high[0][7]]) == "0x1.ba1ba1ba1ba1cp-5 0x1.7da36452b75e3p-10"
assert literals([middle[1][2], high[1][0]]) == "0x1.97558dc230b9bp-4 0x1.53f834e435f9bp-6"
assert literals([middle[16][3], high[16][7]]) == "0x1.6c16c16c16c17p-6 0x1.7da4e1f79955cp-26"

float_rows = [([DOUBLE(c) for c in taylor_series(j)[:8]], mpf(near_pole(j))) for j in range(32)]
assert literals(float_rows[1][0][:2]) == "0x1.936bb8c5b2da2p-4 0x1.027bbc55126bcp0"

with Output("src/trig/radians/tan_tables.h", "vorn::trig", ["<cstdint>", "fp/pair.h"]) as out:
    out.code("""
        // The Taylor series of tan(t + r) + pole / (t + r - pi/2).
        struct TangentSeries {
          fp::Pair<double> value;  // near the pole, the head has 40 bits
          fp::Pair<double> slope;  // the head is 0, 1 or 2
          double middle[8];        // the terms up to degree 7, with zeros for those two
          double high[8];          // those of degree 8 to 15
          double pole;             // 1 within 7 * pi/32 of the pole, else 0
          std::uint64_t pole_mask;  // keeps 18 bits of a double near the pole, else none
        };""")
    out.table("TangentSeries tangent_series", rows, "At t = j * pi/32.")
    out.code("""
        // The same series, as far as a float needs it.
        struct ShortTangentSeries {
          double terms[8];
          double pole;
        };""")
    out.table("ShortTangentSeries short_tangent_series", float_rows, "At t = j * pi/32.")

# Fits of the factors that are left when a zero or a pole is taken out -----------------------------


def beside_zero(u):
    return tan(u) / u if u else mpf(1)


def beside_pole(u):
    return -u * cot(u) if u else mpf(-1)


def place_of(j, count):
    """The factor that serves node j of `count` in a half turn, and the nodes from its centre."""
    if count // 4 <= j < 3 * count // 4:
        return beside_pole, j - count // 2
    return beside_zero, j if j < count // 4 else j - count


def mirrored(coefficients, nodes):
    """Both factors are even, so the fits at negative offsets come from those at positive ones."""
    return [-c if nodes < 0 and n % 2 else c for n, c in enumerate(coefficients)]


@cache
def double_fit(factor, nodes):
    """The factor's value, and the polynomial for its change, lowest power first."""
    offset, interval = nodes * pi / 128, (-pi / 256, pi / 256)
    value = split(factor(offset), DOUBLE, DOUBLE)
    if factor is beside_pole:
        base, powers, weight = value[0], range(8), lambda r: 1 / factor(offset + r)
    else:
        base, powers, weight = sum(value), range(1, 9), lambda r: r / abs(r) / factor(offset + r)
    fit = minimax(lambda r: factor(offset + r) - base, interval, powers, weight, DOUBLE)
    change = [0] * powers[0] + fit.coefficients
    assert fit.bits > 60, (nodes, fit.bits)
    return value, change


def double_fit_row(j):
    factor, nodes = place_of(j, 128)
    value, change = double_fit(factor, abs(nodes))
    return split(nodes * pi / 128, DOUBLE, DOUBLE), value, mirrored(change, nodes)[-8:]


@cache
def float_fit(factor, nodes):
    degree = 4 if factor is beside_pole else 5
    offset, interval = nodes * pi / 32, (-pi / 64, pi / 64)
    fit = minimax(lambda r: factor(offset + r), interval, degree, rounding=DOUBLE)
    assert fit.bits > 29, (nodes, fit.bits)
    return fit.coefficients


def float_fit_row(j):
    factor, nodes = place_of(j, 32)
    terms = [mpf(0)] + mirrored(float_fit(factor, abs(nodes)), nodes)
    return DOUBLE(nodes * pi / 32), terms[-6:]


fits = [double_fit_row(j) for j in range(128)]
assert literals(fits[1][0]) == "0x1.921fb54442d18p-6 0x1.1a62633145c07p-60"
assert agree(fits[1][1], "0x1.000d29a30c7cfp0 0x1.b3686b7f13918p-58", 16)
at_zero, at_pole = fits[0][2][1::2], fits[64][2][2::2]
assert agree(at_zero, "0x1.5555555555555p-2 0x1.1111111111465p-3 0x1.ba1ba17daa182p-5", 22)
assert agree(at_pole, "0x1.5555555555559p-2 0x1.6c16c16a7088bp-6 0x1.1568cf5478c46p-9", 14)

float_fits = [float_fit_row(j) for j in range(32)]
at_zero, at_pole = float_fits[0][1][::2], float_fits[16][1][1::2]
assert agree(at_zero, "0x1.0000000019fe3p0 0x1.5555497c5e4fcp-2 0x1.117774925bc5fp-3", 14)
assert agree(at_pole, "-0x1.fffffffffdf6ep-1 0x1.555554de8a10dp-2 0x1.6c36d95489d5cp-6", 14)

with Output("src/trig/radians/tan_fit_tables.h", "vorn::trig", ["fp/pair.h"]) as out:
    out.code("""
        // At u = offset + r from the nearest zero, tan(u) / u = value + r * change(r).
        // At u = offset + r from the nearest pole, -u * cot(u) = value.hi + change(r).
        struct TangentFit {
          fp::Pair<double> offset;
          fp::Pair<double> value;
          double change[8];
        };""")
    out.table(
        "TangentFit tangent_fits",
        fits,
        "Around j * pi/128, to a relative 2^-60. Rows 32 to 95 belong to the pole.",
        align=32,
    )
    out.code("""
        // At u = offset + r from the nearest zero, tan(u) / u = terms(r).
        // At u = offset + r from the nearest pole, -u * cot(u) = terms(r) / r.
        struct alignas(64) ShortTangentFit {
          double offset;
          double terms[6];
        };""")
    out.table(
        "ShortTangentFit short_tangent_fits",
        float_fits,
        "Around j * pi/32, to a relative 2^-29. Rows 8 to 23 belong to the pole.",
    )
