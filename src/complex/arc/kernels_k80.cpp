// The kernels of kernels.h. Each quantity whose direct form would cancel is a product and a
// quotient of sums of positive terms:
//
//   A - 1 = (R + S + 2) N / (2 (R + X + 1) D),   1 - B = (R + S + 2X) N' / ((R + S) D' (R + X +
//   1)),
//
// with N = Y^2, D = S + (1 - X), N' = S + (1 - X), D' = 1 for X < 1, and N = S + (X - 1), D = 1,
// N' = Y^2, D' = S + (X - 1) otherwise; both follow from R - (X + 1) = Y^2 / (R + X + 1) and
// S^2 - (X - 1)^2 = Y^2. Then acosh A = ln(1 + (A - 1) + sqrt((A - 1)(A + 1))), and the angle is
// asin B below B = 1/2 and 2 asin(sqrt((1 - B)/2)) above it.
#include "complex/arc/kernels.h"

#include "complex/arc/arcsine_tables.h"
#include "complex/parts.h"
#include "complex/scaled.h"
#include "explog/kernels.h"
#include "invtrig/kernels.h"

namespace vorn::complex::arc {
namespace {

// The records that the prepare step fills.
struct Quantities {
  Record& x;            // X
  Record& y;            // Y
  Record& x_minus_one;  // X - 1, signed
  Record& x_plus_one;   // X + 1
  Record& y_squared;    // Y^2
  Record& r;            // R = sqrt((X + 1)^2 + Y^2)
  Record& s;            // S = sqrt((X - 1)^2 + Y^2)
  Record& r_plus_s;     // R + S = 2A
};

constexpr int unit_exponent = fp::Format<long double>::bias;

VORN_INLINE Record one() { return {1, 0, 0}; }
VORN_INLINE Record two() { return {2, 0, 0}; }
VORN_INLINE Record half_pi_times(int power) {
  constexpr libm_k80_pair half_pi = invtrig::half_pi<long double>;
  return {half_pi.hi, half_pi.lo, power};
}

VORN_INLINE bool is_below_one(const long double& x) {
  return fp::biased_exponent(x) < unit_exponent;
}

// Below 2^-40, asin v = v to far beyond the pair.
VORN_INLINE bool is_negligibly_small(const Record& v) {
  return effective_exponent(v) < unit_exponent - 40;
}

// asin v = v + c0 v^3 + ... + c17 v^37 for v <= 1/2, with an exponent of 0.
VORN_INLINE Record arcsine(const Record& v) {
  const long double factor = power_of_two(v.exponent);
  const libm_k80_pair x = {v.hi * factor, v.lo * factor};
  const long double z = x.hi * x.hi;
  const long double w = z * z;

  const auto& c = tail_coefficients;
  const long double odd =
      ((((((c[13] * w + c[11]) * w + c[9]) * w + c[7]) * w + c[5]) * w + c[3]) * w + c[1]) * w;
  const long double even =
      z * ((((((c[12] * w + c[10]) * w + c[8]) * w + c[6]) * w + c[4]) * w + c[2]) * w + c[0]);

  const libm_k80_pair square = pair_sqr(x);
  libm_k80_pair p = {odd + even, 0};
  for (int k = 3; k >= 0; --k)
    p = pair_mul(pair_add(p, {leading_heads[k], leading_tails[k]}), square);
  return record(pair_add(pair_mul(p, x), x), 0);
}

VORN_INLINE Record asinpoly(const Record& v) { return is_negligibly_small(v) ? v : arcsine(v); }

// 2 asin(sqrt(v/2)) = acos(1 - v), for 0 < v <= 1/2.
VORN_INLINE Record acossqrt(Record v) {
  v.exponent -= 1;
  Record root = scaled_sqrt(v);
  if (is_negligibly_small(root)) {
    root.exponent += 1;
    return root;
  }
  Record angle = arcsine(root);
  angle.exponent = 1;
  return angle;
}

VORN_INLINE long double rounded(const Record& r) { return scaled_sum(r.hi, r.lo, r.exponent); }

// B = X / A, and whether it is below 1/2.
VORN_INLINE Record ratio(Quantities& w) { return scaled_div(w.x, w.r_plus_s, 1); }

VORN_INLINE bool is_below_half(const Record& b) {
  return effective_exponent(b) < unit_exponent - 1;
}

// 1 - B, times 2^extra.
VORN_INLINE Record complement_of_ratio(const long double& x, Quantities& w, int extra) {
  Record unit = one();
  Record numerator = w.y_squared;
  Record denominator = unit;
  if (is_below_one(x))
    numerator = scaled_sub(w.s, w.x_minus_one);
  else
    denominator = scaled_add(w.s, w.x_minus_one);

  w.x.exponent += 1;  // 2X
  Record sum = scaled_add(w.x, w.r_plus_s);
  w.x.exponent -= 1;

  Record upper = scaled_mul(sum, numerator);
  Record lower = scaled_mul(w.r_plus_s, denominator);
  Record distance = scaled_add(w.r, w.x_plus_one);
  Record product = scaled_mul(lower, distance);
  return scaled_div(upper, product, extra);
}

// 2 asin(sqrt(v/2)) for 0 < v <= 1/2, taken from pi/2 * 2^power.
VORN_INLINE Record complementary_angle(Record v, int power) {
  v.exponent -= 1;
  Record angle = asinpoly(scaled_sqrt(v));
  angle.exponent += 1;
  Record whole = half_pi_times(power);
  return scaled_sub(whole, angle);
}

VORN_INLINE void prepare(const long double& x, const long double& y, Quantities w) {
  Record unit = one();
  w.x = {fp::abs(x), 0, 0};
  normalise(w.x);
  w.y = {fp::abs(y), 0, 0};
  normalise(w.y);
  w.y_squared = scaled_sqr<Window::skipped>(w.y);

  w.x_plus_one = scaled_add(w.x, unit);
  Record square = scaled_sqr(w.x_plus_one);
  w.r = scaled_sqrt(scaled_add(square, w.y_squared));

  w.x_minus_one = scaled_sub(w.x, unit);
  square = scaled_sqr(w.x_minus_one);
  w.s = scaled_sqrt(scaled_add(square, w.y_squared));

  w.r_plus_s = scaled_add(w.r, w.s);
}

// acosh A
VORN_INLINE long double hyperbolic_magnitude(const long double& x, Quantities w) {
  Record numerator = w.y_squared;
  Record denominator = one();
  if (is_below_one(x))
    denominator = scaled_sub(w.s, w.x_minus_one);
  else
    numerator = scaled_add(w.s, w.x_minus_one);

  Record offset = two();
  Record sum = scaled_add(w.r_plus_s, offset);
  Record upper = scaled_mul(sum, numerator);
  Record distance = scaled_add(w.r, w.x_plus_one);
  Record lower = scaled_mul(distance, denominator);
  Record excess = scaled_div(upper, lower, -1);  // A - 1

  Record a_plus_one = scaled_add(excess, offset);
  Record product = scaled_mul(excess, a_plus_one);  // A^2 - 1
  Record root = scaled_sqrt(product);
  Record argument = scaled_add(excess, root);
  Record log;
  __libm_log1p_k80(&log, &argument);
  return rounded(log);
}

// acos(sign(x) B)
VORN_INLINE long double angle_of_cosine(const long double& x, Quantities w) {
  Record b = ratio(w);
  Record angle;
  if (is_below_half(b)) {
    Record arcsine_of_b = asinpoly(b);
    const long double sign = sign_of(x);
    arcsine_of_b.hi *= sign;
    arcsine_of_b.lo *= sign;
    Record quarter = half_pi_times(0);
    angle = scaled_sub(quarter, arcsine_of_b);
  } else {
    const Record complement = complement_of_ratio(x, w, 0);
    angle = fp::sign_bit(x) ? complementary_angle(complement, 1) : acossqrt(complement);
  }
  return rounded(angle);
}

// sign(x) asin B
VORN_INLINE long double angle_of_sine(const long double& x, Quantities w) {
  Record b = ratio(w);
  const Record angle =
      is_below_half(b) ? asinpoly(b) : complementary_angle(complement_of_ratio(x, w, 0), 0);
  return rounded(angle) * sign_of(x);
}

}  // namespace

VORN_EXPORT void __libm_carctrigprepare_k80(const long double* x, const long double* y, Record* w0,
                                            Record* w1, Record* w2, Record* w3, Record* w4,
                                            Record* w5, Record* w6, Record* w7) {
  prepare(*x, *y, {*w0, *w1, *w2, *w3, *w4, *w5, *w6, *w7});
}

VORN_EXPORT long double __libm_recacosl_k80(const long double* x, const long double*, Record* w0,
                                            Record* w1, Record* w2, Record* w3, Record* w4,
                                            Record* w5, Record* w6, Record* w7) {
  return angle_of_cosine(*x, {*w0, *w1, *w2, *w3, *w4, *w5, *w6, *w7});
}

VORN_EXPORT long double __libm_recacoshl_k80(const long double* x, const long double*, Record* w0,
                                             Record* w1, Record* w2, Record* w3, Record* w4,
                                             Record* w5, Record* w6, Record* w7) {
  return hyperbolic_magnitude(*x, {*w0, *w1, *w2, *w3, *w4, *w5, *w6, *w7});
}

VORN_EXPORT long double __libm_recasinl_k80(const long double* x, const long double*, Record* w0,
                                            Record* w1, Record* w2, Record* w3, Record* w4,
                                            Record* w5, Record* w6, Record* w7) {
  return angle_of_sine(*x, {*w0, *w1, *w2, *w3, *w4, *w5, *w6, *w7});
}

}  // namespace vorn::complex::arc
