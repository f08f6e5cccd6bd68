// ln(1 + x) as a triple, without ever rounding 1 + x. An approximation of that sum chooses the seed
// c of logarithm.h, and the reduced argument is put together from exact pieces:
//
//   r = (1 + x) * c - 1 = (c - 1) + x * c
#include "quad/explog/power/interest.h"

#include "quad/explog/power/logarithm.h"

namespace vorn::quad::power {
namespace {

constexpr double tiny_limit = 0x1p-145;  // below it, ln(1 + x) is taken to be x
constexpr double huge_limit = 0x1p141;   // from here on, the 1 is dropped

constexpr Series<5, 6> log_series = {
    {{0x1.999999999999999ap-3L, -0x1.999999999999feb4p-69L},
     {-0x1.5555555555555556p-3L, 0x1.5555554ff085541ep-68L},
     {0x1.2492492492492492p-3L, 0x1.249249400d8104c6p-69L},
     {-0x1p-3L, 0x1.9000a99f4f7d6068p-77L},
     {0x1.c71c71c71c71c71cp-4L, 0x1.c2131862924ea5eap-70L}},
    {-0x1.999999999999a456p-4L, 0x1.745d1745d1746ae8p-4L, -0x1.555555550fbe1e48p-4L,
     0x1.3b13b13ac5e7a3fap-4L, -0x1.24932047165fb7b2p-4L, 0x1.1111eb02030d09a4p-4L}};

VORN_INLINE LogArgument reduce_one_plus(Pair x) {
  const long double sum = (1 + x.hi) + x.lo;
  const int exponent = fp::exponent(sum);
  const unsigned row = seed_row(sum);
  const Short scaled_seed = {seed(row).value * fp::pow2(-exponent)};

  const Triple product = triple::mul(pair::resplit(x), scaled_seed);
  const Pair offset = pair::sub(scaled_seed.value, 1);
  const Pair heads = pair::add(offset.hi, product.hi);
  const Pair tails = pair::add(offset.lo, product.mid);
  const Pair middle = pair::add(tails.hi, heads.lo);
  const Pair r = pair::add_lesser(heads.hi, middle.hi);
  return {finished(r.hi, r.lo + ((tails.lo + product.lo) + middle.lo)), exponent, row};
}

VORN_INLINE LogArgument reduce_huge(Quad x) {
  const unsigned row = seed_row(x);
  const Triple product = triple::mul(split_significand(x), seed(row));
  return {pair::add_lesser(product.hi - 1, tail(product)), fp::exponent(x), row};
}

VORN_INLINE Triple log1p_triple(Quad x) {
  if (fp::magnitude_below<series_reach>(x)) return log1p_near_zero(split(x));
  return log_by_table(
      log_series, fp::magnitude_below<huge_limit>(x) ? reduce_one_plus(split(x)) : reduce_huge(x));
}

}  // namespace

ScaledTriple log1p_normalised(Quad x) {
  if (fp::magnitude_below<tiny_limit>(x)) [[unlikely]] {
    fp::raise_inexact();
    const auto [magnitude, exponent] = split_normalised(x);
    const auto [hi, mid] = fp::sign_bit(x) ? -magnitude : magnitude;
    return {{hi, mid, 0}, exponent};
  }
  const Triple log = log1p_triple(x);
  const int exponent = fp::exponent(log.hi);
  return {triple::scale(log, fp::pow2(-exponent)), exponent};
}

}  // namespace vorn::quad::power
