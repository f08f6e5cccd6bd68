// 10^x in binary128, by the reduction and the tables of core.h. An underflow is not reported.
#include <vorn/quad_exp_log.h>

#include <iterator>

#include "quad/explog/exp/core.h"
#include "quad/explog/exp/exp10q_tables.h"
#include "quad/explog/exp/range.h"

namespace vorn::quad {
namespace {

constexpr double underflow_limit = 0x1.3657d621f4e9p12;  // log10 2^16495

constexpr ExpStep decimal_step = {0x1.a934f0979a3715fcp15L, 0x1.3441350ap-16, -0x1.0c0219dc2p-53,
                                  0x1.2b35816f922f04d6p-92L};

// (10^r - 1) / r, for |r| <= log10(2) / 2^15
constexpr Series<3, 3> series = {
    {{0x1.26bb1bbb5551582ep1L, -0x1.5a929d47d272638p-66L},
     {0x1.53524c73cea68876p1L, -0x1.fd598c6b4abac33cp-64L},
     {0x1.0470591de2ca4608p1L, 0x1.a73d73b7c969a8e2p-64L}},
    {0x1.2bd7609fd98c44c8p0L, 0x1.1429ffd1eaf48e1ap-1L, 0x1.a7ed70846843774ep-3L}};

Quad exp10q(Rounding direction, Quad x) {
  if (!in_window<0x1p-116, underflow_limit>(x)) [[unlikely]]
    return exp_rare(direction, x, Error::exp10_overflow, std::nullopt);

  if (const int n = small_integer_or_zero(x); n >= 1 && n <= std::ssize(exact_powers_of_ten))
    return exact_powers_of_ten[n - 1];

  const auto [steps, r] = reduce_exp(x, decimal_step);
  const auto [power, exponent] = reconstruct_exp(steps, pair::mul(sum_series(series, r), r));
  const Rounded result = round_pair(power, direction, false, exponent);
  if (result.range == Range::tiny) [[unlikely]]
    fp::raise_underflow();
  return check_overflow(result, Error::exp10_overflow, x);
}

}  // namespace

VORN_EXPORT Quad __libm___exp10q_ex(Quad x) { return in_frame<exp10q>(x); }
VORN_ALIAS(__libm___exp10q_e7, __libm___exp10q_ex);

}  // namespace vorn::quad
