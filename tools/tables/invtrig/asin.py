"""The tabulated points and the piecewise fits of the arcsines and arccosines."""

from mpmath import asin, mpf, pi, sqrt

from toolkit import DOUBLE, Output, minimax, pow2, split, to_bits, to_grid

FOLDER = "src/invtrig/asin/"
NAMESPACE = "vorn::invtrig::asin"


def doubles(text):
    return [mpf(float.fromhex(literal)) for literal in text.split()]


def cosine(sine):
    return DOUBLE(sqrt(1 - sine**2))


def asind(x):
    return asin(x) * 180 / pi


def on_grid(exponent):
    return lambda x: to_grid(x, exponent)


def truncated(bits):
    return lambda x: to_bits(x, bits, "zero")


# Midpoints of 64 intervals in each binade ---------------------------------------------------------

midpoints = [pow2(e) * (1 + mpf(2 * m + 1) / 128) for e in range(-5, 0) for m in range(64)]
cosines = [cosine(t) for t in midpoints]
radians = [split(asin(t), truncated(45), DOUBLE) for t in midpoints]
degrees = [split(asind(t), on_grid(-45), DOUBLE) for t in midpoints]

assert cosines[:2] == doubles("0x1.ffbefadf194c2p-1 0x1.ffbcf29bff3d1p-1")
assert cosines[64:66] == doubles("0x1.fefbb9d85b0fdp-1 0x1.fef395a448f23p-1")
assert [cosines[264], cosines[319]] == doubles("0x1.a5f3dddaa0225p-1 0x1.69af589b35963p-4")
assert radians[64] == doubles("0x1.022bc0ae53100p-4 0x1.4facce3dda158p-49")
assert radians[65] == doubles("0x1.062dd26afc300p-4 0x1.53bfc86f52717p-51")
assert radians[264] == doubles("0x1.344b82f859a00p-1 0x1.bdde431bc8275p-46")
assert radians[303] == doubles("0x1.0eb367c3fd600p+0 0x1.8054c158610dep-48")
assert degrees[0] == doubles("0x1.ce060c205b380p+0 -0x1.05a1f890782a4p-47")
assert degrees[1] == doubles("0x1.d5306fbc94580p+0 0x1.0d7a18a20580cp-47")
assert degrees[64] == doubles("0x1.ce40d3e781440p+1 0x1.f3b12031b7429p-47")
assert degrees[65] == doubles("0x1.d56dff6ba2fc0p+1 0x1.4bc6bdf4eb944p-49")
assert degrees[319] == doubles("0x1.53bc7d0a6ec1cp+6 0x1.c489edd6bc55ep-47")

with Output(FOLDER + "midpoint_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.code("// Row 64i + j belongs to the midpoint t = 2^(i - 5) * (1 + (j + 1/2)/64).")
    out.table("double midpoint_cosines", cosines, "sqrt(1 - t^2), rounded to nearest.")
    out.table(
        "fp::Pair<double> midpoint_radians",
        radians[:304],
        "asin t for t < 0.875. hi is cut to 45 bits.",
        align=16,
    )
    out.table(
        "fp::Pair<double> midpoint_degrees",
        degrees,
        "asin t in degrees. hi is a multiple of 2^-45, so its sum with 90 or 180 is exact.",
        align=16,
    )

# Midpoints of 64 equal intervals ------------------------------------------------------------------

even_midpoints = [mpf(2 * j + 1) / 128 for j in range(64)]
points = [[t, cosine(t), DOUBLE(asin(t))] for t in even_midpoints]

assert points[0][1:] == doubles("0x1.fffbfffbfff80p-1 0x1.0000aaabdde0cp-7")
assert points[1][1:] == doubles("0x1.ffdbfebbe9360p-1 0x1.80090091d9024p-6")
assert points[63][1:] == doubles("0x1.feffbfdfebf1fp-4 0x1.721a5d8718655p+0")

with Output(FOLDER + "midpointf_tables.h", NAMESPACE) as out:
    out.code("""
        struct CirclePoint {
          double sine;
          double cosine;
          double angle;
        };""")
    out.table("CirclePoint circle_points", points, "The points whose sines are (j + 1/2)/64.")

# Taylor expansions of the arcsine in degrees ------------------------------------------------------


def expansion(centre):
    """The centre, the slope in two parts, and the coefficients of the powers 2 to 7."""
    # y = asin x satisfies (1 - x^2) y'' = x y', which gives each coefficient from the two before.
    c = [asind(centre), 180 / pi / sqrt(1 - centre**2)]
    for n in range(6):
        numerator = (n + 1) * (2 * n + 1) * centre * c[n + 1] + n**2 * c[n]
        c.append(numerator / ((n + 1) * (n + 2) * (1 - centre**2)))
    return [centre, split(c[1], 24, DOUBLE), [DOUBLE(term) for term in c[2:]]]


centres = [mpf(0)] + [mpf(2 * j + 1) / 256 for j in range(1, 65)]
expansions = [expansion(t) for t in centres]
for_asind = [split(asind(t), lambda angle: 45 - DOUBLE(45 - angle), DOUBLE) for t in centres]
for_acosd = [split(asind(t), on_grid(-46), DOUBLE) for t in centres]

assert expansions[0][1] == doubles("0x1.ca5dc2p+5 -0x1.670f8211e7ab4p-21")
assert expansions[1][1] == doubles("0x1.ca65dp+5 0x1.051006ac9138ep-20")
assert expansions[1][2] == doubles("""
    0x1.57d872fdf0f00p-2 0x1.31c431dce33f7p+3 0x1.01fa84d8311a2p-2
    0x1.137dfadde3dfdp+2 0x1.ae33576b1751ep-3 0x1.4881cdf5f6627p+1""")
assert expansions[64][1] == doubles("0x1.09551cp+6 -0x1.6226aaf8a2658p-19")
assert expansions[64][2] == doubles("""
    0x1.666a1d66be366p+4 0x1.df2a8d6e46385p+4 0x1.1a56174557cc1p+5
    0x1.9b7951e903d12p+5 0x1.355915f8d6c6fp+6 0x1.ec780e8fe3bc8p+6""")
assert for_asind[1] == doubles("0x1.57c854ee4f8c0p-1 0x1.6c21ba1a20d23p-50")
assert for_asind[64] == doubles("0x1.e423efe0175f5p+4 0x1.e2c053fdc9ce0p-54")
assert for_acosd[1] == doubles("0x1.57c854ee4f900p-1 -0x1.a4f7917977cb7p-48")

with Output(FOLDER + "taylor_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.code("""
        // asind(centre + r) = asind(centre) + slope * r + r^2 * (curve[0] + curve[1] * r + ...)
        struct Expansion {
          double centre;
          fp::Pair<double> slope;  // hi has 24 bits
          double curve[6];
        };""")
    out.table("Expansion expansions", expansions, "At 0, and at (j + 1/2)/128 from j = 1 on.")
    out.table(
        "fp::Pair<double> centre_angles_for_asind",
        for_asind,
        "asind(centre), split so that 45 - hi is exact.",
    )
    out.table(
        "fp::Pair<double> centre_angles_for_acosd",
        for_acosd,
        "asind(centre), split so that 90 - hi and 90 + hi are exact.",
    )

# Fits of asin(t)/t around the multiples of 1/64 ---------------------------------------------------

CELLS = 46
REACH = mpf(1) / 128


def cell_fit(i, degree, bits):
    def ratio(r):
        t = mpf(i) / 64 + r
        return asin(t) / t

    if i == 0:  # the function is even
        fit = minimax(ratio, (0, REACH), range(0, degree + 1, 2), "absolute")
        coefficients = [0 if p % 2 else fit.coefficients[p // 2] for p in range(degree + 1)]
    else:
        fit = minimax(ratio, (-REACH, REACH), degree, "absolute")
        coefficients = fit.coefficients
    assert fit.bits > bits, (i, fit.bits)
    return [mpf(c) for c in coefficients]


def cell_row(fit, head):
    return [split(fit[0], head, DOUBLE), [DOUBLE(c) for c in fit[1:]]]


def assert_near(values, known, digits):
    for value, decimal in zip(values, known.split(), strict=True):
        assert abs(value - mpf(decimal)) <= abs(value) / 10**digits, (value, decimal)


fits = [cell_fit(i, 8, 62) for i in range(CELLS)]
radian_cells = [cell_row(fit, DOUBLE) for fit in fits]
half_turn_cells = [cell_row([c / pi for c in fit], truncated(26)) for fit in fits]
cubics = [[DOUBLE(c) for c in cell_fit(i, 3, 29)] for i in range(CELLS)]

assert radian_cells[0][0][0] == 1 and radian_cells[45][0][0] == 1.1090244422831126
assert_near(radian_cells[0][1][1::2], "0.16666666667 0.075 0.04464285696 0.03038535844", 9)
assert_near(radian_cells[45][0][1:], "6.72055e-17", 5)
assert_near(radian_cells[45][1][:3], "0.42284692855728884 0.7893379502401031 1.47067127881138", 14)
assert_near(radian_cells[45][1][3:], "3.3331124 8.1289429 21.005792 56.504317 156.40617", 7)
assert half_turn_cells[0][0] == [DOUBLE.decode(0x3FD45F3068000000), 5.390696036528002e-09]
assert half_turn_cells[45][0][0] == DOUBLE.decode(0x3FD697C5B0000000)
assert_near(half_turn_cells[45][0][1:], "3.031573375902403e-09", 13)
assert_near(half_turn_cells[45][1][:2], "0.13459635770223607 0.25125407310147385", 15)
assert_near(cubics[0][::2], "0.9999999999650735 0.16667124446969994", 8)
assert_near(cubics[45], "1.1090244407302563 0.42284691340554786 0.78954146094369 1.4714158867", 6)

with Output(FOLDER + "grid_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.code("""
        // Row i gives f(i/64 + r) = value + r * (slope[0] + slope[1] * r + ...) for |r| <= 1/128.
        struct CellFit {
          fp::Pair<double> value;
          double slope[8];
        };""")
    out.table("CellFit asin_fits", radian_cells, "f(t) = asin(t)/t, to 62 bits.", align=16)
    out.table(
        "CellFit asinpi_fits",
        half_turn_cells,
        "f(t) = asin(t)/(pi t). value.hi is cut to 26 bits.",
        align=16,
    )
    out.table(
        "double asinf_fits[4]",
        cubics,
        "Row i gives asin(t)/t at t = i/64 + r to 29 bits, as a cubic in r.",
        align=32,
    )
