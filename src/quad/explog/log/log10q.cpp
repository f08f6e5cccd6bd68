// log10 x = e * log10 2 - log10(g1 * g2 * g3) + log10(1 + r), as reduction.h has it, or next to 1 a
// series. The powers of ten that binary128 holds are looked up, and raise nothing.
#include <vorn/quad_exp_log.h>

#include <algorithm>
#include <array>

#include "quad/explog/log/classes.h"
#include "quad/explog/log/series.h"

namespace vorn::quad::logarithm {
namespace {

// log10q first splits off what takes_tables refuses: arguments near 1 get one of two series, and
// zeros, negatives, infinities and NaNs their special results. Any other x is compared with the
// one power of ten that could equal it, found from its exponent. If it differs, x is reduced, and
// the exponent, the table logarithms and a short series are summed as a pair and rounded once.
constexpr Pair log10_of_2 = {0x1.34413509f79fef32p-2L, -0x1.c1da994fd20dba2p-67L};

// The coefficient of the k-th power is close to that of the natural logarithm divided by ln 10:
// 0.4343, -0.2171, 0.1448 and so on. The leading ones are pairs, and the later ones, which matter
// less, single words.
constexpr Coefficients<3, 3> reduced_fit = {
    {{0x1.bcb7b1526e50e32ap-2L, 0x1.aadd557d699ee1a4p-68L},
     {-0x1.bcb7b1526e50e32ap-3L, -0x1.aadd557d61300caap-69L},
     {0x1.287a7636f435ecc6p-3L, 0x1.e39e348499da13ccp-68L}},
    {-0x1.bcb7b1526e50e33ap-4L, 0x1.63c6277526e845c4p-4L, -0x1.287a6a1e4b7b2528p-4L}};

constexpr Coefficients<7, 5> outer_fit = {
    {{0x1.bcb7b1526e50e32ap-2L, 0x1.aadd557d699ee18ap-68L},
     {-0x1.bcb7b1526e50e32ap-3L, -0x1.aadd557d699ee13p-69L},
     {0x1.287a7636f435ecc6p-3L, 0x1.e39f1c7f348b7b98p-68L},
     {-0x1.bcb7b1526e50e32ap-4L, -0x1.aadd557e04c566p-70L},
     {0x1.63c62775250d8288p-4L, 0x1.5567645a46c140bcp-70L},
     {-0x1.287a7636f435ecc6p-4L, -0x1.e38d9e5c94894fc8p-69L},
     {0x1.fc3fa615105c72aap-5L, 0x1.0fcd98fac7f06afap-77L}},
    {-0x1.bcb7b1526e50e4dap-5L, 0x1.8b4df2f3de03ee18p-5L, -0x1.63c6277510e7e8dcp-5L,
     0x1.436ec5df35c5665cp-5L, -0x1.287ae9a96ca65364p-5L}};

// For arguments within inner_reach of 1, where nine terms do instead of the twelve of outer_fit.
constexpr Coefficients<5, 4> inner_fit = {{{0x1.bcb7b1526e50e32ap-2L, 0x1.aadd557d699ee192p-68L},
                                           {-0x1.bcb7b1526e50e32ap-3L, -0x1.aadd557d69925f9ap-69L},
                                           {0x1.287a7636f435ecc6p-3L, 0x1.e39f1c7f232634ap-68L},
                                           {-0x1.bcb7b1526e50e32ap-4L, -0x1.aae28ba4759640a8p-70L},
                                           {0x1.63c62775250d8288p-4L, 0x1.55857008c91f5b2ep-70L}},
                                          {-0x1.287a7636f435da04p-4L, 0x1.fc3fa615105c4628p-5L,
                                           -0x1.bcb7b21a8dc6e714p-5L, 0x1.8b4df3bbfc2e223p-5L}};

struct PowerOfTen {
  Quad power;
  Quad logarithm;
};

// 10^n has the odd factor 5^n. 5^48 takes 112 bits and fits the 113 of binary128, but 5^49 takes
// 114, so a larger power would be rounded and its logarithm no longer be exact.
constexpr int largest_exact_power = 48;
constexpr unsigned last_slot = 54;

// Powers of ten lie more than three binades apart, so a third of the exponent tells them apart.
VORN_INLINE constexpr unsigned slot_of(Quad x) {
  // 1000 has exponent 9 and slot 3, and 10^48 has exponent 159 and slot 53. A negative exponent
  // turns into a huge unsigned number, so every x below 1 lands in the last slot, as do those from
  // 2^162 on. That slot holds no power.
  return std::min(static_cast<unsigned>(fp::exponent(x)) / 3, last_slot);
}

// A slot without a power holds zero, which is never looked up.
constexpr auto pow10_table = []() consteval {
  std::array<PowerOfTen, last_slot + 1> table = {};
  Quad power = 1;
  for (int n = 1; n <= largest_exact_power; ++n) {
    // Each product is exact up to the largest power, so the later comparison of bits is reliable.
    power *= 10;
    table[slot_of(power)] = {power, static_cast<Quad>(n)};
  }
  return table;
}();

Quad log10q(Rounding direction, Quad x) {
  // 1 is also handled here, which is why the table can start at 10.
  if (!takes_tables(x)) [[unlikely]]
    return without_tables<outer_series<outer_fit>, inner_series<inner_fit>, Error::log10_pole,
                          Error::log10_domain>(direction, x);

  const PowerOfTen& candidate = pow10_table[slot_of(x)];
  // 2000 shares slot 3 with 1000 but differs in its bits, and so goes on to the reduction.
  if (fp::bits(x) == fp::bits(candidate.power)) [[unlikely]]
    return candidate.logarithm;

  // Subnormal arguments get this far, so the variant of decompose that normalises them is needed.
  const Reduced reduced = reduce(decompose_any(x));
  const Pair series = reduced_series(reduced.r, reduced_fit);
  const Short exponent = {static_cast<long double>(reduced.exponent)};
  const Pair steps = pair::fma(log10_of_2, exponent, table_sum(reduced, __libm128_logq_hlgz_table));
  return to_quad(pair::add_lesser(steps, series), direction);
}

}  // namespace

VORN_EXPORT Quad __libm___log10q_ex(Quad x) { return in_frame<log10q>(x); }
VORN_ALIAS(__libm___log10q_e7, __libm___log10q_ex);

}  // namespace vorn::quad::logarithm
