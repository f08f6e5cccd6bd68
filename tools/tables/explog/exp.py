"""The powers of two that the exponentials scale their polynomials by."""

from mpmath import ln, mpf

from toolkit import DOUBLE, Output, pow2, split, to_bits, word


def root_of_two(numerator, denominator):
    return 2 ** (mpf(numerator) / denominator)


def double_step(j):
    exact = root_of_two(j, 64)
    head = DOUBLE(exact, "zero")
    excess = DOUBLE(ln(exact / head))
    if j == 22:  # the one row whose excess lies a unit above the nearest double
        excess += DOUBLE.ulp(excess)
    return DOUBLE.encode(head) % 2**52, excess


def truncated(bits):
    return lambda x: to_bits(x, bits, "zero")


def encodings(values):
    return [DOUBLE.encode(value) for value in values]


steps = [double_step(j) for j in range(64)]
assert steps[1] == (0x2C9A3E778060, DOUBLE.decode(0x3CAD7BBF0E03754D))
assert steps[22][1] == DOUBLE.decode(0x3C4363ED60C2AC12)
assert steps[63] == (0xFA7C1819E90D8, DOUBLE.decode(0x3C77893B4D91CD9D))

with Output("src/explog/exp/exp_tables.h", "vorn::explog", ["<cstdint>"]) as out:
    out.code("""
        // 2^(j/64) = head * e^excess to about 105 bits, where head is 2^(j/64) rounded toward zero.
        struct ExpStep {
          std::uint64_t fraction;  // the fraction field of head
          double excess;
        };""")
    out.table("ExpStep exp_steps", [(word(f), e) for f, e in steps], "", align=16)

fine = [DOUBLE(root_of_two(j, 256)) for j in range(256)]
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

halves = {j: split(root_of_two(j, 128), truncated(32), DOUBLE) for j in range(-64, 65)}
assert encodings(halves[-64]) == [0x3FE6A09E66600000, 0x3DEF3BCC908B2FB1]
assert encodings(halves[-1]) == [0x3FEFD3C22B800000, 0x3DDEE3E212EB7496]
assert encodings(halves[1]) == [0x3FF0163DA9E00000, 0x3DFB33356D84A66B]
assert encodings(halves[63]) == [0x3FF68155D4400000, 0x3DE952E61038AE45]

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
        [*((lo, hi) for hi, lo in halves.values()), (0, 0)],
        "2^(j/128) for j from -64 to 64, as the rest and a head cut to 32 bits.",
        align=16,
    )
    out.table(
        "vorn::fp::Pair<double> __libm_expl_table_256",
        [*pairs.values(), (0, 0)],
        "2^(j/256) for j from -128 to 128, as a head rounded up to 32 bits and the rest.",
        align=16,
    )
