// log2 x = e - log2(g1 * g2 * g3) + log2(1 + r), as reduction.h has it, or next to 1 a series.
// A power of two gives its exponent, and raises nothing.
#include <vorn/quad_exp_log.h>

#include "quad/explog/log/classes.h"
#include "quad/explog/log/series.h"

namespace vorn::quad::logarithm {
namespace {

// For the r left by reduce, at most about 2^-18 in size, so six terms do. The trailing values are
// fitted to that range: c4 ends in 186 here and in 178 in outer_fit, so the sets are not
// interchangeable.
constexpr Coefficients<3, 3> reduced_fit = {
    {{0x1.71547652b82fe178p0L, -0x1.05e004be5b8b05d4p-65L},
     {-0x1.71547652b82fe178p-1L, 0x1.05e004be5f0b7556p-66L},
     {0x1.ec709dc3a03fd74ap-2L, -0x1.f5b73dd83faee1cap-73L}},
    {-0x1.71547652b82fe186p-2L, 0x1.2776c50efb4a2fbap-2L, -0x1.ec7089ac2fc133fp-3L}};

// Twelve terms, since f reaches 1.5 * 2^-10: a term in f^13 would be about 2^-116 of the first.
constexpr Coefficients<7, 5> outer_fit = {
    {{0x1.71547652b82fe178p0L, -0x1.05e004be5b8b05ep-65L},
     {-0x1.71547652b82fe178p-1L, 0x1.05e004be5b8b0604p-66L},
     {0x1.ec709dc3a03fd74ap-2L, -0x1.f556ea17509e2556p-73L},
     {-0x1.71547652b82fe178p-2L, 0x1.05e004be1b1e43fep-67L},
     {0x1.2776c50ef9bfe792p-2L, 0x1.94dd0d75489d75bp-67L},
     {-0x1.ec709dc3a03fd74ap-3L, 0x1.fc9a6b7a22be75fp-74L},
     {0x1.a61762a7aded9512p-3L, -0x1.237d526d5f14c1d8p-68L}},
    {-0x1.71547652b82fe2dep-3L, 0x1.484b13d7b0ff4074p-3L, -0x1.2776c50ee9049c3ap-3L,
     0x1.0c9ae47b9224ebdcp-3L, -0x1.ec715d8489f29774p-4L}};

constexpr Coefficients<5, 4> inner_fit = {{{0x1.71547652b82fe178p0L, -0x1.05e004be5b8b05dcp-65L},
                                           {-0x1.71547652b82fe178p-1L, 0x1.05e004be5b903772p-66L},
                                           {0x1.ec709dc3a03fd74ap-2L, -0x1.f556ea1e89cd150ap-73L},
                                           {-0x1.71547652b82fe178p-2L, 0x1.05dddabfad615318p-67L},
                                           {0x1.2776c50ef9bfe792p-2L, 0x1.94e9875c1d4548dap-67L}},
                                          {-0x1.ec709dc3a03fb82p-3L, 0x1.a61762a7aded701cp-3L,
                                           -0x1.715476f8eafe93b4p-3L, 0x1.484b147de2ba626p-3L}};

// Of a finite x other than zero.
VORN_INLINE bool is_power_of_two(Quad x) {
  // A normal number keeps its leading bit outside the fraction, a subnormal one inside it. There,
  // 8 & 7 = 0 passes and 6 & 5 = 4 fails. Zero would pass too, hence the precondition.
  const uint128_t fraction = fp::fraction(x);
  return fp::biased_exponent(x) != 0 ? fraction == 0 : (fraction & (fraction - 1)) == 0;
}

Quad log2q(Rounding direction, Quad x) {
  if (!takes_tables(x)) [[unlikely]]
    return without_tables<outer_series<outer_fit>, inner_series<inner_fit>, Error::log2_pole,
                          Error::log2_domain>(direction, x);

  const Argument argument = decompose_any(x);
  // The tables would not give this exactly: g3 is below 1 even in its first row, so y = 1 still
  // leaves a nonzero r.
  if (is_power_of_two(x)) [[unlikely]]
    return to_quad({static_cast<long double>(argument.exponent), 0}, direction);

  // From here on, only the exponent in reduced counts. For x = 0.75, the -1 becomes 0 and coarse
  // moves from row 32 to 96.
  const Reduced reduced = reduce(argument);
  const Pair series = reduced_series(reduced.r, reduced_fit);
  // The table's sum stays below 2, so it is the lesser beside any exponent.
  const Pair steps =
      pair::add_lesser(reduced.exponent, table_sum(reduced, __libm128_logq_hl2z_table));
  // The series, below 2^-17, comes last as the least term.
  return to_quad(pair::add_lesser(steps, series), direction);
}

}  // namespace

// in_frame supplies the rounding direction that log2q takes.
VORN_EXPORT Quad __libm___log2q_ex(Quad x) { return in_frame<log2q>(x); }
VORN_ALIAS(__libm___log2q_e7, __libm___log2q_ex);

}  // namespace vorn::quad::logarithm
