"""The exported tables of 256 reciprocals and of their logarithms."""

from mpmath import e, log, mpf

from toolkit import DOUBLE, FLOAT, Output, exponent_of, pow2, to_bits, to_grid

reciprocals = [to_grid(1 / (1 + mpf(2 * i + 1) / 512), -11) for i in range(256)]
assert all(
    abs(r * (1 + mpf(end) / 256) - 1) < 0.00212
    for i, r in enumerate(reciprocals)
    for end in (i, i + 1)
)


def logarithms(base):
    return [-log(r, base) for r in reciprocals]


def check(rows, first, middle, last):
    """Compares rows 0, 128 and 255 with their known encodings."""
    for i, known in ((0, first), (128, middle), (255, last)):
        assert tuple(map(DOUBLE.encode, rows[i])) == known, i


def short_pairs(base):
    """(lo, hi), where hi is the nearest double cut to 21 bits."""
    rows = []
    for exact in logarithms(base):
        head = to_bits(DOUBLE(exact), 21, "zero")
        rows.append((DOUBLE(exact - head), head))
        assert abs(sum(rows[-1]) / exact - 1) < 5.1e-23
    return rows


def long_pairs(base, finest_place, displaced, bound):
    """(hi, lo), where hi has 40 bits. It is the nearest such number, except in `displaced` rows."""
    rows = []
    for i, exact in enumerate(logarithms(base)):
        place = max(exponent_of(exact) - 39, finest_place)
        head = to_grid(exact, place) + displaced.get(i, 0) * pow2(place)
        rows.append((head, DOUBLE(exact - head)))
        assert abs(sum(rows[-1]) / exact - 1) < bound
    return rows


known_reciprocals = {0: 0x3F7F8000, 1: 0x3F7E8000, 128: 0x3F2A8000, 255: 0x3F002000}
assert all(FLOAT.encode(reciprocals[i]) == known for i, known in known_reciprocals.items())

plain = [DOUBLE(exact, "up" if i == 128 else "nearest") for i, exact in enumerate(logarithms(e))]
check([(x,) for x in plain], (0x3F60040155D5889E,), (0x3FDA0325ED14FDA5,), (0x3FE62643FECF9743,))

short_ln = short_pairs(e)
check(
    short_ln,
    (0x3E0575622779C19C, 0x3F60040100000000),
    (0x3E8DA29FB48F7D3D, 0x3FDA032500000000),
    (0x3E9FD9F2E85E3147, 0x3FE6264300000000),
)
short_log2 = short_pairs(2)
check(
    short_log2,
    (0x3E1485CBFB44C3B7, 0x3F671B0E00000000),
    (0x3E8721082175AFBF, 0x3FE2C38F00000000),
    (0x3E99AC8BC0BABE05, 0x3FEFF47600000000),
)
long_ln = long_pairs(e, -48, {0: 1, 255: 1}, 1.4e-28)
check(
    long_ln,
    (0x3F60040155D5A000, 0xBCE76218F98E1114),
    (0x3FDA0325ED150000, 0xBD22DC20B0D5E095),
    (0x3FE62643FECFC000, 0xBD745E873AE25ED1),
)
long_log2 = long_pairs(2, -47, {255: -1}, 1.2e-28)
check(
    long_log2,
    (0x3F671B0EA42E4000, 0x3CEFDA261DBBD1A5),
    (0x3FE2C38F5C842000, 0x3D10BAD7DFA568F7),
    (0x3FEFF476CD644000, 0x3D6E05D5F02B035E),
)
long_log10 = long_pairs(10, -49, {128: 1}, 1.1e-28)
check(
    long_log10,
    (0x3F4BD27045BFC000, 0x3CC024B0EB5A6902),
    (0x3FC6981005ED4000, 0xBD46B8CBCB5870E8),
    (0x3FD33D2150110000, 0x3D0233630C6B638C),
)

SHORT = "vorn::explog::ShortLogarithm"
LONG = "vorn::fp::Pair<double>"

with Output("src/explog/log/shared_tables.cpp", includes=["explog/log/tables.h"]) as out:
    rule = "r = 1/(1 + (2i + 1)/512), rounded to a multiple of 2^-11."
    out.table("float __libm_rcp_table_256", reciprocals, rule, FLOAT, align=16)
    out.code("""
        // The binary128 functions read the same reciprocals under a name of their own.
        VORN_ALIAS(__libm128_rcpq_table_256f, __libm_rcp_table_256);
    """)
    out.table("double __libm_double_rcp_table_256", reciprocals, "The same r.", align=16)
    out.table("double __libm_logf_table_256", plain, "-ln r", align=16)
    out.table(f"{SHORT} __libm_log_table_256", short_ln, "-ln r, low part first.", align=16)
    out.table(f"{SHORT} __libm_log2_table_256", short_log2, "-log2 r, low part first.", align=16)
    out.table(f"{LONG} __libm_logl_table_256", long_ln, "-ln r", align=16)
    out.table(f"{LONG} __libm_log2l_table_256", long_log2, "-log2 r", align=16)
    out.table(f"{LONG} __libm_log10l_table_256", long_log10, "-log10 r", align=16)

thirds = [FLOAT(exact - sum(pair)) for exact, pair in zip(logarithms(e), long_ln)]
assert FLOAT.encode(thirds[0]) == 0x0ABFCEFE

with Output("src/explog/power/powl_tables.h", "vorn::explog") as out:
    out.table("float logl_third_parts", thirds, "What __libm_logl_table_256 leaves out.", FLOAT)
