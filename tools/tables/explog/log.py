"""The private tables of the float and double logarithms, one header for each base."""

from mpmath import e, log, mpf

from toolkit import DOUBLE, Output, to_bits, to_grid

PAIR = "fp::Pair<double>"

# mpmath has no signed zero, and the writer prints a string as it stands.
NEGATIVE_ZERO = "-0.0"


def flat(row):
    return [x for part in row for x in flat(part)] if isinstance(row, tuple) else [row]


def check(rows, known):
    """`known` gives, for some rows, the encodings of their leading fields."""
    for i, encodings in known.items():
        assert [DOUBLE.encode(x) for x in flat(rows[i])][: len(flat(encodings))] == flat(encodings)
    return rows


def pair(exact, place=None):
    """A head, on the grid of 2^place if that is given, and the rest."""
    head = DOUBLE(exact) if place is None else to_grid(exact, place)
    return head, DOUBLE(exact - head)


def decoded(*encodings):
    return tuple(map(DOUBLE.decode, encodings))


def grid(fraction_bits, numerator=1):
    """The numbers with that many fraction bits from numerator/2 to numerator."""
    points = [mpf(numerator) / 2]
    while points[-1] < numerator:
        points.append(to_bits(points[-1] * (1 + mpf(2) ** -30), fraction_bits + 1, "up"))
    assert len(points) == 2**fraction_bits + 1
    return points


def sse2_grid(base, numerator, place):
    return [pair(log(numerator / r, base), place) for r in grid(7, numerator)]


def float_grid(base):
    """The rounded natural logarithms, divided by the rounded logarithm of the base. The row of
    r = 1 is +0 in base e and -0 in the others, as the known tables have it."""
    rows = [DOUBLE(DOUBLE(-log(r)) / DOUBLE(log(base))) for r in grid(8)]
    assert rows[-1] == 0
    return rows if base == e else rows[:-1] + [NEGATIVE_ZERO]


def negative_tail_at_one(rows):
    """The row of r = n holds (+0, -0), as the known tables have it."""
    assert rows[-1] == (0, 0)
    return rows[:-1] + [(rows[-1][0], NEGATIVE_ZERO)]


def reproducible_rows(base, bits, log_of_two):
    reciprocals = [to_bits(1 / (2 + mpf(j) / 128), bits) for j in range(256)]
    last = (mpf(0.25), tuple(-mpf(part) if part else NEGATIVE_ZERO for part in log_of_two))
    return [(r, pair(log(2 * r, base))) for r in reciprocals] + [last]


def write_reproducible(out, name, bits, rows):
    rule = f"""r = 1/(2 + j/128) to {bits} bits, and {name} 2r. The last row holds the very
        constant that multiplies the exponent, so that the two cancel just below 1."""
    out.table(f"ReproducibleRow reproducible_{name}_rows", rows, rule)


def natural_tables(out):
    rows = negative_tail_at_one(sse2_grid(e, 1, -43))
    check(rows, {0: (0x3FE62E42FEFA3800, 0x3D2EF35793C76730)})
    check(rows, {64: (0x3FD269621134D800, 0x3D2C93C1DF5BB3B6)})
    check(rows, {127: (0x3F70080559580000, 0x3D2166AFCB31C67B)})
    rule = "-ln r for r = 1/2 + j/256. hi is a multiple of 2^-43."
    out.table(f"{PAIR} sse2_ln_grid", rows, rule, align=16)

    ln2 = decoded(0x3FE62E42FEFA4000, 0xBD48432A13AAA9C4)
    excess = sum(ln2) - log(2)
    rows = [pair(-log(r) + (excess if r < 1 else 0), -41) for r in grid(7)]
    assert rows[0] == ln2 and 0 < excess < 4e-21
    for j, known in (
        (64, decoded(0x3FD269621134E000, 0xBD31B61F01879388)),
        (127, decoded(0x3F70080559580000, 0x3D2166AFE8C758F0)),
    ):
        assert rows[j][0] == known[0] and abs(rows[j][1] - known[1]) < 4e-24
    rule = """The same, with hi a multiple of 2^-41. Every row but the last is too large by 3e-21, as
        row 0 is, which serves as ln 2: below 1 the two errors cancel."""
    out.table(f"{PAIR} avx_ln_grid", rows, rule, align=16)

    rows = float_grid(e)
    check(rows, {0: 0x3FE62E42FEFA39EF, 128: 0x3FD269621134DB92, 255: 0x3F60040155D5889E})
    out.table("double float_ln_grid", rows, "-ln r for r = 1/2 + j/512.")

    rows = [DOUBLE(log(1 + mpf(j) / 512, 2) - 127) for j in range(512)]
    check(rows, {1: 0xC05FBFD1E0F801EB, 256: 0xC05F9A8FF971810A, 511: 0xC05F8017182A894B})
    out.table("double unbiasing_log2", rows, "log2(1 + j/512) - 127")

    out.code("""
        struct ReproducibleRow {
          double r;
          fp::Pair<double> log_of_2r;
        };""")
    rows = reproducible_rows(e, 26, decoded(0x3FE62E42FEFA3800, 0x3D2EF35793C76800))
    check(rows, {1: 0x3FDFE01FE0000000, 2: 0x3FDFC07F00000000, 3: 0x3FDFA11CA8000000})
    assert rows[1][1] == (-0.0038986406484879665, -1.525216446993946e-19)
    assert rows[2][1] == (-0.007782144167345254, 1.2819161890414368e-20)
    write_reproducible(out, "ln", 26, rows)

    out.code("""
        struct KernelRow {
          double r;
          fp::Pair<double> ln_of_inverse;
        };""")
    reciprocals = [to_grid(mpf(64) / (64 + j), -11) for j in range(65)]
    rows = [(r, pair(-log(r), -42)) for r in reciprocals]
    check(rows, {1: 0x3FEF800000000000, 32: 0x3FE5540000000000})
    check(rows, {63: (0x3FE0200000000000, 0x3FE5EE82AA241800, 0x3D2202380CDA46BE)})
    check(rows, {64: (0x3FE0000000000000, 0x3FE62E42FEFA3800, 0x3D2EF35793C76730)})
    rule = "r = 1/(1 + j/64) as a multiple of 2^-11, and -ln r with hi a multiple of 2^-42."
    out.table("KernelRow kernel_rows", rows, rule)


def centred_reciprocals(position):
    """To 8 bits, at that position in each row's interval. From row 106 on, m is halved."""
    return [to_bits((1 if i < 106 else 2) / (1 + (i + mpf(position)) / 256), 8) for i in range(256)]


def base_2_tables(out):
    rows = negative_tail_at_one(sse2_grid(2, mpf(185) / 128, -41))
    check(rows, {1: (0x3FEFC049B6B1E000, 0x3D3D36E839C421F2)})
    check(rows, {71: (0x3FE10113B153D000, 0xBD4C56138C894641)})
    check(rows, {127: (0x3F8003AC1F640000, 0xBD2BBDD6579A42BB)})
    rule = "log2(n/r) for the 8-bit r from n/2 to n = 185/128. hi is a multiple of 2^-41."
    out.table(f"{PAIR} sse2_log2_grid", rows, rule, align=16)

    rows = centred_reciprocals(0.5)
    assert [256 * rows[i] for i in (0, 1, 105, 106, 254, 255)] == [256, 255, 181, 362, 256, 256]
    rule = """r = 1/m to 8 bits, for m in the middle of those numbers in [0.707, 1.414) whose leading
        fraction bits are i."""
    out.table("double centred_reciprocals", rows, rule)
    rows = [pair(log(r, 2)) for r in rows]
    check(rows, {1: (0xBF7720D9C06A835F, 0x3C164439C1A2068A)})
    check(rows, {106: (0x3FDFFD799A83FF9B, 0xBC718CE032F41D1E)})
    out.table(f"{PAIR} centred_log2_of_reciprocals", rows, "log2 r", align=16)

    out.code("""
        struct CentredRow {
          double r;
          double log2_r;
        };""")
    rows = [(r, DOUBLE(log(r, 2))) for r in centred_reciprocals(0)]
    assert rows[105] == (0.7109375, DOUBLE.decode(0xBFDF804AE8D0CD02))
    assert rows[106] == (1.4140625, DOUBLE.decode(0x3FDFFD799A83FF9B))
    out.table("CentredRow centred_float_rows", rows, "The same for the least such m.", align=16)

    rows = float_grid(2)
    check(rows, {1: 0x3FEFD1EC77250AA7, 128: 0x3FDA8FF971810A5E, 255: 0x3F671B0EA42E5FDB})
    out.table("double float_log2_grid", rows, "-log2 r for r = 1/2 + j/512.")

    rows = check(reproducible_rows(2, 24, (1, 0)), {3: 0x3FDFA11CA0000000})
    write_reproducible(out, "log2", 24, rows)


def base_10_tables(out):
    rows = sse2_grid(10, mpf(111) / 256, -44)
    check(rows, {0: (0x3FD34413509F7800, 0x3D1FEF311F12B358)})
    check(rows, {34: (0x3FCE9C3CEC58F800, 0x3CAC8260163CAD59)})
    check(rows, {127: (0x3F600FE3354A0000, 0xBD19D71CC0FF520A)})
    rule = "log10(n/r) for the 8-bit r from n/2 to n = 111/256. hi is a multiple of 2^-44."
    out.table(f"{PAIR} sse2_log10_grid", rows, rule, align=16)

    two_hi, two_lo = two = decoded(0x3FD34413509F0000, 0x3D7E7FBCC47C0000)
    rule = "log10 2, in parts so short that their products with an exponent are exact."
    out.constant(f"{PAIR} avx_log10_2", two, rule)
    unbiased = [two] + [pair(-log(r, 10), -42) for r in grid(7)[1:]]
    rows = [(hi - 1023 * two_hi, DOUBLE(lo - 1023 * two_lo)) for hi, lo in unbiased]
    check(rows, {0: (0xC0733A7146F6B080, 0xBE1E707CE619C200)})
    check(rows, {128: (0xC0733F424BCAD840, 0xBE1E781CD54AE100)})
    known_hi, known_lo = decoded(0xC0733A7F1EE0E974, 0xBE1E77BA8AE67A24)
    assert rows[1][0] == known_hi and abs(rows[1][1] - known_lo) <= DOUBLE.ulp(known_lo)
    rule = "-log10 r - 1023 * avx_log10_2 for r = 1/2 + j/256. hi is a multiple of 2^-42."
    out.table(f"{PAIR} avx_log10_grid", rows, rule, align=16)

    rows = [DOUBLE(x - 127 * two_hi) for x in [two_hi] + [-log(r, 10) for r in grid(7)[1:]]]
    check(rows, {0: 0xC042F703035C8400, 64: 0xC0430D8D2BE7E3C4, 128: 0xC0431D8B29FDC200})
    out.table("double avx_float_log10_grid", rows, "-log10 r - 127 * avx_log10_2.hi")

    rows = float_grid(10)
    check(rows, {0: 0x3FD34413509F79FE, 128: 0x3FBFFBFC2BBC7802, 255: 0x3F4BD27045BFD024})
    out.table("double float_log10_grid", rows, "-log10 r for r = 1/2 + j/512.")

    rows = reproducible_rows(10, 26, decoded(0x3FD34413509F7800, 0x3D1FEF311F12B000))
    write_reproducible(out, "log10", 26, rows)


for stem, include, write in (
    ("log", "fp/pair.h", natural_tables),
    ("log2", "explog/log/log_tables.h", base_2_tables),
    ("log10", "explog/log/log_tables.h", base_10_tables),
):
    with Output(f"src/explog/log/{stem}_tables.h", "vorn::explog", [include]) as output:
        write(output)
