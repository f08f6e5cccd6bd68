"""The tabulated roots and fractional powers of cbrt, pow2o3 and pow3o2."""

from mpmath import cbrt, mpf, sqrt

from toolkit import DOUBLE, FLOAT, Output, split, to_grid

FOLDER = "src/explog/root/"
NAMESPACE = "vorn::explog"
FORMATS = [("double", "", DOUBLE), ("float", "f", FLOAT)]

midpoints = [1 + mpf(2 * k + 1) / 64 for k in range(32)]


def encodings(values, number_format=DOUBLE):
    return [number_format.encode(value) for value in values]


def scaled_midpoints(binades):
    return [2**r * c for r in range(binades) for c in midpoints]


def cube_roots(rounding):
    return [split(cbrt(x), lambda v: rounding(v, "zero"), rounding) for x in scaled_midpoints(3)]


def inverse_cube_roots(rounding):
    exact = [cbrt(mpf(2 ** (8 - j // 32)) / (32 + j % 32)) for j in range(97)]
    return [(rounding(v), rounding(v / rounding(v) - 1)) for v in exact]


def two_thirds_powers(rounding):
    return [split(cbrt(x * x), rounding, rounding) for x in scaled_midpoints(3)]


def three_halves_powers(rounding):
    return [split(x * sqrt(x), rounding, rounding) for x in scaled_midpoints(2)]


assert DOUBLE.encode(DOUBLE(1 / midpoints[0])) == 0x3FEF81F81F81F820
assert DOUBLE.encode(cube_roots(DOUBLE)[0][0]) == 0x3FF01539221D4C97
assert abs(cube_roots(DOUBLE)[0][1] - 1.9889060768381057e-17) < 3e-4 * DOUBLE.ulp(1)
assert FLOAT.encode(cube_roots(FLOAT)[0][0]) == 0x3F80A9C9

rows = inverse_cube_roots(DOUBLE)
assert rows[0] == (2, 0) and rows[96] == (1, 0)
assert rows[32] == (DOUBLE.decode(0x3FF965FEA53D6E3D), -6.84704610767485e-17)
assert DOUBLE.encode(rows[64][0]) == 0x3FF428A2F98D728B

rows = two_thirds_powers(DOUBLE)
assert encodings(rows[0]) == [0x3FF02A8E6B002971, 0xBC91C7FD26CAA230]
assert encodings(rows[32]) == [0x3FF9A98C74BD82B8, 0x3C9AAA0B64FBC6B9]
assert encodings(rows[95]) == [0x400FD5470FBE9B1B, 0xBCAC51E8E73CD6D8]

rows = three_halves_powers(DOUBLE)
assert encodings(rows[0]) == [0x3FF0605FC05F41BC, 0xBC9CF0D581DCD522]
assert encodings(rows[32]) == [0x400728E986A0DB37, 0x3C65B3F98F1A5162]
assert encodings(rows[63]) == [0x401FA030100C0C0E, 0x3C9218E3F5F3640D]
assert encodings(three_halves_powers(FLOAT)[63], FLOAT) == [0x40FD0181, 0xB47F3F3F]


def write_both_formats(out, declaration, rows_of, doc):
    """`declaration` has {} for the element's format. The float table's name ends in _f."""
    for c_type, suffix, number_format in FORMATS:
        name = declaration.format(c_type) + "_f" * bool(suffix)
        out.table(name, rows_of(number_format), "" if suffix else doc, number_format, align=16)


with Output(FOLDER + "midpoint_tables.h", NAMESPACE) as out:
    write_both_formats(
        out,
        "{} midpoint_reciprocals",
        lambda rounding: [rounding(1 / c) for c in midpoints],
        "1/c for the midpoints c = 1 + (2k + 1)/64.",
    )

with Output(FOLDER + "cbrt_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    write_both_formats(
        out,
        "fp::Pair<{}> midpoint_cube_roots",
        cube_roots,
        "Row 32r + k is cbrt(2^r * c) for the kth midpoint c. hi is rounded toward zero.",
    )
    out.code("""
        // The value head * (1 + excess).
        template <class T>
        struct CubeRoot {
          T head;
          T excess;
        };""")
    write_both_formats(
        out,
        "CubeRoot<{}> inverse_cube_roots",
        inverse_cube_roots,
        "Row 32 * (2 - r) + k is cbrt(2^r / v) for v = (32 + k)/64, with k from 0 to 32.",
    )

with Output(FOLDER + "pow2o3_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    write_both_formats(
        out,
        "fp::Pair<{}> two_thirds_powers",
        two_thirds_powers,
        "Row 32r + k is (2^r * c)^(2/3) for the kth midpoint c.",
    )

with Output(FOLDER + "pow3o2_tables.h", NAMESPACE, ["fp/pair.h"]) as out:
    write_both_formats(
        out,
        "fp::Pair<{}> three_halves_powers",
        three_halves_powers,
        "Row 32r + k is (2^r * c)^(3/2) for the kth midpoint c.",
    )

reciprocals = [to_grid(1 / (1 + mpf(2 * i + 1) / 512), -11) for i in range(256)]
rows = [split(cbrt(1 / r), lambda v: to_grid(v, -27), DOUBLE) for r in reciprocals]
assert encodings(rows[0]) == [0x3FF002AB8E000000, 0x3E2230DD20D8688C]
assert encodings(rows[255]) == [0x3FF426F534000000, 0xBE1A1603BFA6486B]

with Output(FOLDER + "cbrtl_tables.cpp", includes=["explog/root/kernels.h"]) as out:
    out.table(
        "vorn::fp::Pair<double> __libm_cbrtl_table_256",
        rows,
        "cbrt(1 / __libm_rcp_table_256[i]), as a multiple of 2^-27 and the rest.",
        align=16,
    )
