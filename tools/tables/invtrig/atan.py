"""The tabulated angles that the arctangents reduce their arguments by."""

from mpmath import atan, degrees, mpf, pi

from toolkit import DOUBLE, FLOAT, Output, pow2, split, to_bits, to_grid

FOLDER = "src/invtrig/atan/"
NAMESPACE = "vorn::invtrig"


def pair(angle, number_format=DOUBLE):
    return split(angle, number_format, number_format)


def hexadecimal(*literals):
    return [mpf(float.fromhex(literal)) for literal in literals]


def encodings(values, number_format=DOUBLE):
    return [number_format.encode(value) for value in values]


def cell_points(low, high, cells, position=0.5):
    """A point in each of the equal cells into which the binades from 2^low to 2^high are cut."""
    steps = [1 + mpf(m + position) / cells for m in range(cells)]
    return [pow2(e) * step for e in range(low, high) for step in steps]


def both_half_planes(points, number_format):
    return [[pair(atan(b) - turn, number_format) for b in points] for turn in (0, pi)]


# Radians, double and float

midpoints = [pair(atan(b)) for b in cell_points(-5, 5, 16)]
assert midpoints[0] == hexadecimal("0x1.07e89e3abee7ep-5", "-0x1.487ba8ef8f523p-62")
assert midpoints[-1] == hexadecimal("0x1.89ffe60cd476ep+0", "-0x1.f3ca250b7d564p-55")

fine = both_half_planes(cell_points(-6, 6, 32), DOUBLE)
assert fine[0][0] == [0.015867808719668943, 2.47956793040279e-19]
assert fine[0][-1] == [1.5550495969450278, 3.9219702000521764e-17]
assert fine[1][0] == [-3.1257248448701245, 1.796251616982694e-16]

single = both_half_planes(cell_points(-5, 5, 16), FLOAT)
assert single[0][0] == hexadecimal("0x1.07e89ep-5", "0x1.d5f73ep-32")
assert single[0][16] == [0.06436409801244736, -1.7164387688950455e-09]
assert single[0][-1] == hexadecimal("0x1.89ffe6p+0", "0x1.9a8edcp-29")

edges = [
    split(atan(b), lambda angle: to_grid(angle, -50, "zero"), DOUBLE)
    for b in [*cell_points(-5, 5, 16, position=0), 32]
]
assert encodings(edges[1]) == [0x3FA0FE66DA9B9480, 0x3CCB774D8C4158A7]
assert DOUBLE.encode(edges[-1][0]) == 0x3FF8A205FD55873C
assert abs(edges[-1][1] - DOUBLE.decode(0x3CCD9FBAE7ECADCA)) <= pow2(-103)

half_binades = [split(atan(b), 26, DOUBLE) for b in cell_points(-3, 54, 2)]
assert half_binades[0] == hexadecimal("0x1.3d6eee8p-3", "0x1.8cc4d8b0d1d86p-32")
assert half_binades[1] == hexadecimal("0x1.b90d75p-3", "0x1.493051022f622p-30")
assert half_binades[-1] == hexadecimal("0x1.921fb58p+0", "-0x1.dde9740145fccp-27")

with Output(FOLDER + "radian_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.table(
        "fp::Pair<double> atan_of_midpoints",
        midpoints,
        "atan b for the midpoints b of 16 cells a binade, from 2^-5 to 32.",
        align=16,
    )
    out.table(
        "fp::Pair<double> atan_of_edges",
        edges,
        """atan b for the lower edges b of the same cells, and for 32. hi is a multiple of 2^-50, so
        that its sum with the head of pi is exact.""",
        align=16,
    )
    out.table(
        "fp::Pair<float> atanf_of_midpoints[160]",
        single,
        "atan b, and then atan b - pi, for the midpoints of 16 cells a binade, from 2^-5 to 32.",
        FLOAT,
        align=8,
    )
    out.table(
        "fp::Pair<double> atan_of_fine_midpoints[384]",
        fine,
        "atan b, and then atan b - pi, for the midpoints of 32 cells a binade, from 2^-6 to 64.",
        align=16,
    )
    out.table(
        "fp::Pair<double> atan_of_half_binades",
        half_binades,
        "atan b for the midpoints of 2 cells a binade, from 2^-3 to 2^54. hi has 26 bits.",
        align=16,
    )

# Degrees, double

# In these rows the remainder lies next to a tie, and is rounded the other way.
OTHER_NEIGHBOURS = {
    40: "-0x1.859c1dd4ca99ap-51",
    67: "-0x1.0073a87a53094p-57",
    81: "0x1.780766b724e96p-51",
    92: "-0x1.fc3210ee74284p-52",
}


def degree_row(row):
    if row == 0:
        return [mpf(0), [mpf(0), mpf(0)]]
    b = mpf(2 * (row % 64) + 1) / 64 * 4 ** max(6 - row.bit_length(), 0)
    exact = degrees(atan(b))
    hi, lo = pair(exact)
    if row in OTHER_NEIGHBOURS:
        [lo] = hexadecimal(OTHER_NEIGHBOURS[row])
        assert abs(exact - hi - lo) < 0.54 * DOUBLE.ulp(lo)
    return [b, [hi, lo]]


degree_rows = [degree_row(row) for row in range(96)]
assert degree_rows[2] == [20, hexadecimal("0x1.5c8ce5a4f7cd6p+6", "-0x1.4481bdfc56d6fp-51")]
assert degree_rows[63][1] == hexadecimal("0x1.fa09c6f4b73c1p+5", "0x1.d8bc111c48365p-49")
assert degree_rows[64][1] == hexadecimal("0x1.ca54356330eb5p-1", "0x1.3166fe8a5f0edp-55")

with Output(FOLDER + "degree_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.code("""
        struct DegreeBreakpoint {
          double tangent;
          fp::Pair<double> angle;
        };""")
    out.table(
        "DegreeBreakpoint degree_breakpoints",
        degree_rows,
        """Rows 1 to 63 are the midpoints of 32 / 2^e cells in each binade 2^e from 32 down to 1,
        and rows 64 to 95 those of 32 equal cells below 1.""",
    )

# Half-turns


def sectors(slopes, number_format):
    rows = [[mpf(1), mpf(c), pair(to_bits(atan(c) / pi, 300), number_format)] for c in slopes]
    return rows + [[mpf(0), mpf(1), [mpf(0.5), mpf(0)]]]


double_sectors = sectors([0, 0.5, 1, 1.5], DOUBLE)
assert encodings(double_sectors[1][2]) == [0x3FC2E4051D9DF308, 0x3C6995A23DB6B8D4]
assert encodings(double_sectors[3][2]) == [0x3FD40574872217AF, 0xBC703AC36994C04E]

float_sectors = sectors([0, 0.5, 1, 2], FLOAT)
assert encodings(float_sectors[1][2], FLOAT) == [0x3E172029, 0xB098833E]
assert encodings(float_sectors[3][2], FLOAT) == [0x3EB46FEC, 0xB26CEF98]

with Output(FOLDER + "sector_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    out.code("""
        // A direction (run, rise) in the first quadrant, and its angle in half-turns.
        template <class T>
        struct Sector {
          T run;
          T rise;
          fp::Pair<T> angle;
        };""")
    out.table("Sector<double> atanpi_sectors", double_sectors, "", align=32)
    out.table("Sector<float> atanpif_sectors", float_sectors, "", FLOAT, align=16)

# The exported tables


def half_circle(row):
    """The angle of a point that goes round the upper half of a square in steps of 1/128."""
    quarters = (row + 127) // 256
    return quarters * pi / 2 + atan(mpf(row - 256 * quarters) / 128)


radians_128 = [split(half_circle(row), 31, DOUBLE) for row in range(513)]
assert encodings(radians_128[1]) == [0x3F7FFFD555C00000, 0xBD5115A34BFCEE57]
assert encodings(radians_128[128]) == [0x3FE921FB54400000, 0x3DC0B4611A626331]
assert encodings(radians_128[512]) == [0x400921FB54400000, 0x3DE0B4611A626331]

degrees_128 = [split(to_bits(degrees(half_circle(row)), 300), 32, DOUBLE) for row in range(513)]
assert degrees_128[1] == hexadecimal("0x1.ca5b5e84p-2", "0x1.27dc594e2418dp-36")
assert [degrees_128[row] for row in (128, 256, 512)] == [[45, 0], [90, 0], [180, 0]]

steps_of_32nds = [
    [*split(atan(b), lambda angle: to_bits(angle, 27, "zero"), DOUBLE), b]
    for b in (mpf(k) / 32 for k in range(1, 257))
]
assert steps_of_32nds[0] == hexadecimal("0x1.ffd55b8p-6", "0x1.d4bb12542779dp-33", "0x1p-5")
assert steps_of_32nds[-1] == hexadecimal("0x1.7249fa8p+0", "0x1.4cb510b51983dp-27", "0x1p3")

with Output(FOLDER + "exported_tables.cpp", includes=["invtrig/atan/tables.h"]) as out:
    for name, rows in (("atanl", radians_128), ("atandl", degrees_128)):
        out.table(f"vorn::fp::Pair<double> __libm_{name}_table_128", [*rows, (0, 0)], "", align=16)
    out.table(
        "double __libm_atan_table",
        [value for row in [*steps_of_32nds, pair(pi / 2), (0, 0)] for value in row],
        "",
        align=16,
    )
