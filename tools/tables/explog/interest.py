"""The base-2 logarithms and powers of compound and annuity."""

from mpmath import log, mpf

from toolkit import DOUBLE, Output, split

logarithms = [split(-log(1 + mpf(2 * i + 1) / 256, 2), DOUBLE, DOUBLE) for i in range(128)]
assert logarithms[0] == [-0.005624549193878107, -2.536035019311236e-19]
assert logarithms[127][0] == -0.9971794809376213

powers = [split(2 ** (mpf(j) / 64), DOUBLE, DOUBLE) for j in range(64)]
assert powers[0] == [1, 0]
assert powers[32] == [1.4142135623730951, -9.667293313452913e-17]

PATH = "src/explog/interest/base2_tables.h"
with Output(PATH, "vorn::explog::interest", ["fp/pair.h"]) as out:
    out.table("fp::Pair<double> log2_table", logarithms, "-log2(1 + (2i + 1)/256)", align=16)
    out.table("fp::Pair<double> exp2_table", powers, "2^(j/64)", align=16)
