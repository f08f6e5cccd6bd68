"""The powers of two that the exponentials scale their polynomials by."""

from mpmath import ln, mpf

from toolkit import DOUBLE, FLOAT, Output, pow2, split, to_bits, word


def root_of_two(numerator, denominator):
    return 2 ** (mpf(numerator) / denominator)


def roots_of_two(count):
    return [root_of_two(j, count) for j in range(count)]


def fraction_of(head, number_format=DOUBLE):
    return number_format.encode(head) % 2 ** (number_format.digits - 1)


def double_step(j):
    exact = root_of_two(j, 64)
    head = DOUBLE(exact, "zero")
    excess = DOUBLE(ln(exact / head))
    if j == 22:  # the one row whose excess lies a unit above the nearest double
        excess += DOUBLE.ulp(excess)
    return fraction_of(head), excess


def truncated(bits):
    return lambda x: to_bits(x, bits, "zero")


def encodings(values):
    return [DOUBLE.encode(value) for value in values]


steps = [double_step(j) for j in range(64)]
assert steps[1] == (0x2C9A3E778060, DOUBLE.decode(0x3CAD7BBF0E03754D))
assert steps[22][1] == DOUBLE.decode(0x3C4363ED60C2AC12)
assert steps[63] == (0xFA7C1819E90D8, DOUBLE.decode(0x3C77893B4D91CD9D))

with Output("src/explog/exp/exp_tables.h", "vorn::explog", ["fp/bits.h"]) as out:
    out.code("""
        // A root of two as head * e^excess, which is head * (1 + excess) to twice the precision.
        template <class T>
        struct ExpStep {
          fp::Bits<T> fraction;  // the fraction field of head
          T excess;
        };

        // A root of two as head + tail.
        struct AdditiveStep {
          uint64_t fraction;  // the fraction field of head
          double tail;
        };""")
    out.table(
        "ExpStep<double> exp_steps",
        [(word(f), excess) for f, excess in steps],
        "2^(j/64), whose head is rounded toward zero.",
        align=16,
    )


def with_tail(exact, head, direction="nearest"):
    """A row for exact = head + tail."""
    return fraction_of(head), DOUBLE(exact - head, direction)


def with_excess(exact, number_format):
    """A row for exact = head * (1 + excess)."""
    head = number_format(exact)
    return [fraction_of(head, number_format), number_format(exact / head - 1)]


by_128ths = [with_tail(x, DOUBLE(x), "zero") for x in roots_of_two(128)]
assert by_128ths[1] == (0x163DA9FB3335, DOUBLE.decode(0x3C9B61299AB8CDB7))
assert by_128ths[64] == (0x6A09E667F3BCD, DOUBLE.decode(0xBC9BDD3413B26455))
assert by_128ths[127] == (0xFD3C22B8F71F1, DOUBLE.decode(0x3C62EB74966579E7))

by_64ths = [with_excess(x, DOUBLE) for x in roots_of_two(64)]
for j in (1, 22):  # as in exp's table, these lie a unit above the nearest double
    by_64ths[j][1] += DOUBLE.ulp(by_64ths[j][1])
assert by_64ths[1] == [0x2C9A3E778061, DOUBLE.decode(0xBC7160139CD8DC5C)]
assert by_64ths[32] == [0x6A09E667F3BCD, DOUBLE.decode(0xBC93B3EFBF5E2228)]
assert by_64ths[63] == [0xFA7C1819E90D8, DOUBLE.decode(0x3C77893B4D91CD9D)]

by_32nds = [with_excess(x, FLOAT) for x in roots_of_two(32)]
assert by_32nds[1] == [0x2CD87, FLOAT.decode(0xB34A3A0A)]
assert by_32nds[16] == [0x3504F3, FLOAT.decode(0x329302AE)]
assert by_32nds[31] == [0x7A83B3, FLOAT.decode(0xB2156AFC)]

with Output("src/explog/exp/exp2_tables.h", "vorn::explog", ["explog/exp/exp_tables.h"]) as out:
    out.table(
        "AdditiveStep exp2_steps_by_128ths",
        [(word(f), tail) for f, tail in by_128ths],
        "2^(j/128), whose head is rounded to nearest.",
        align=16,
    )
    out.table(
        "ExpStep<double> exp2_steps_by_64ths",
        [(word(f), excess) for f, excess in by_64ths],
        "2^(j/64), whose head is rounded to nearest.",
        align=16,
    )
    out.table(
        "ExpStep<float> exp2f_steps",
        [(word(f, 32), excess) for f, excess in by_32nds],
        "2^(j/32), whose head is rounded to nearest.",
        FLOAT,
        align=8,
    )

short = [with_tail(x, to_bits(x, 30, "zero")) for x in roots_of_two(64)]
assert short[1] == (0x2C9A3E000000, DOUBLE.decode(0x3E1DE0183B9BDF2B))
assert short[32] == (0x6A09E66000000, DOUBLE.decode(0x3E1FCEF32422CBEC))
assert short[63] == (0xFA7C181800000, DOUBLE.decode(0x3DFE90D82E90A7E7))

with Output("src/explog/exp/expm1_tables.h", "vorn::explog", ["explog/exp/exp_tables.h"]) as out:
    out.table(
        "AdditiveStep expm1_steps",
        [(word(f), tail) for f, tail in short],
        "2^(j/64), whose head is cut to 30 bits.",
        align=16,
    )

fine = [DOUBLE(x) for x in roots_of_two(256)]
coarse = fine[::8]
assert encodings([fine[1], fine[255]]) == [0x3FF00B1AFA5ABCBF, 0x3FFFE9D96B2A23D9]
assert encodings([coarse[1], coarse[31]]) == [0x3FF059B0D3158574, 0x3FFF50765B6E4540]

with Output("src/explog/exp/expf_tables.h", "vorn::explog") as out:
    out.table("double exp2_of_256ths", fine, "2^(j/256), rounded to nearest.")
    out.table("double exp2_of_32nds", coarse, "2^(j/32), rounded to nearest.")


def extended_step(j):
    exact = root_of_two(j, 256)
    head = to_bits(exact, 32, "up")
    if j == 127:  # the one head that lies a unit further up
        head += pow2(-31)
    return head, DOUBLE(exact - head)


pairs = {j: extended_step(j) for j in range(-128, 129)}
assert encodings(pairs[-128]) == [0x3FE6A09E66800000, 0xBD98866DEE9A09D9]
assert encodings(pairs[-1]) == [0x3FEFE9D96B400000, 0xBDE5DC26EB59FC8C]
assert encodings(pairs[1]) == [0x3FF00B1AFA600000, 0xBDD50D04A7B5953B]
assert encodings(pairs[127]) == [0x3FF690F4B1C00000, 0xBE00B563E7FB4265]
assert pairs[0] == (1, 0) and pairs[128] == tuple(2 * part for part in pairs[-128])

cut = {j: split(root_of_two(j, 128), truncated(32), DOUBLE) for j in range(-64, 65)}
assert encodings(cut[-64]) == [0x3FE6A09E66600000, 0x3DEF3BCC908B2FB1]
assert encodings(cut[-1]) == [0x3FEFD3C22B800000, 0x3DDEE3E212EB7496]
assert encodings(cut[1]) == [0x3FF0163DA9E00000, 0x3DFB33356D84A66B]
assert encodings(cut[63]) == [0x3FF68155D4400000, 0x3DE952E61038AE45]

centred = {j: DOUBLE(root_of_two(j, 64)) for j in range(-32, 33)}
assert encodings([centred[-32], centred[-1]]) == [0x3FE6A09E667F3BCD, 0x3FEFA7C1819E90D8]
assert encodings([centred[1], centred[32]]) == [0x3FF02C9A3E778061, 0x3FF6A09E667F3BCD]

with Output("src/explog/exp/shared_tables.cpp", includes=["explog/exp/tables.h"]) as out:
    out.table(
        "double __libm_expf_table_64",
        [*centred.values(), 0, 0, 0],
        "2^(j/64) for j from -32 to 32, rounded to nearest.",
        align=16,
    )
    out.table(
        "vorn::explog::LowFirst __libm_exp_table_128",
        [*((lo, hi) for hi, lo in cut.values()), (0, 0)],
        "2^(j/128) for j from -64 to 64, as the rest and a head cut to 32 bits.",
        align=16,
    )
    out.table(
        "vorn::fp::Pair<double> __libm_expl_table_256",
        [*pairs.values(), (0, 0)],
        "2^(j/256) for j from -128 to 128, as a head rounded up to 32 bits and the rest.",
        align=16,
    )
