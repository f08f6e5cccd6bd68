// The exported instances of multi-word arithmetic, and the operations that only they offer.
#include "quad/multiword/routines.h"

#include <vorn/power.h>

#include "quad/multiword/slots.h"
#include "quad/support.h"

namespace vorn::quad {
namespace {

// Turns a parameter as passed into an operand. Pairs and triples are copied out before the result
// is stored, so the result may overwrite them. A Short arrives as a plain long double and regains
// its type here, which selects the product that does not split it.
template <class Kind>
VORN_INLINE Kind load(Passed<Kind> operand) {
  if constexpr (Multiword<Kind>)
    return *operand;
  else
    return Kind{operand};
}

VORN_INLINE Single rounded_product(Single a, Single b) { return a * b; }

// Sums that keep no rounding errors.
VORN_INLINE Pair add_words(Pair a, Pair b) { return {a.hi + b.hi, a.lo + b.lo}; }
VORN_INLINE Pair sub_words(Pair a, Pair b) { return {a.hi - b.hi, a.lo - b.lo}; }
VORN_INLINE Pair add_to_head(Pair a, Single b) { return {a.hi + b, a.lo}; }
VORN_INLINE Pair add_to_tail(Pair a, Single b) { return {a.hi, a.lo + b}; }
VORN_INLINE Pair sub_from_head(Pair a, Single b) { return {a.hi - b, a.lo}; }
VORN_INLINE Pair sub_from_tail(Pair a, Single b) { return {a.hi, a.lo - b}; }
VORN_INLINE Triple sub_from_head(Triple a, Single b) { return {a.hi - b, a.mid, a.lo}; }
// The heads are summed first, so that a.lo survives when b cancels a.hi. For a = {1, 2^-70} and b
// = -1 the result is 2^-70, where a.hi + a.lo would have rounded to 1 and left 0.
VORN_INLINE Single add_and_collapse(Pair a, Single b) { return (a.hi + b) + a.lo; }
VORN_INLINE Single sub_and_collapse(Pair a, Single b) { return (a.hi - b) + a.lo; }
VORN_INLINE Single add_and_collapse(Triple a, Single b) { return ((a.hi + b) + a.mid) + a.lo; }

// The 80-bit root of a.hi alone becomes hi unchanged. The step puts into lo the correction for
// both that root's error and a.lo. cube_root() works alike.
VORN_INLINE Pair reciprocal_root(Pair a) { return pair::rsqrt_step(a, __libm_invsqrtl(a.hi)); }
VORN_INLINE Pair cube_root(Pair a) { return pair::cbrt_step(a, __libm_cbrtl(a.hi)); }

// The index counts modulo 256: -1 reads entry 255.
VORN_INLINE Single reciprocal_entry(int64_t i) {
  return __libm128_rcpq_table_256f[static_cast<uint8_t>(i)];
}

}  // namespace

// routines.def is expanded twice, to declarations in routines.h and to definitions here, so a
// change to a macro's parameters or signature must be made in both places.
#define VORN_UNARY(name, operation, Result, A) \
  VORN_EXPORT void name(Result* out, Passed<A> a) { store(out, operation(load<A>(a))); }
#define VORN_BINARY(name, operation, Result, A, B)               \
  VORN_EXPORT void name(Result* out, Passed<A> a, Passed<B> b) { \
    store(out, operation(load<A>(a), load<B>(b)));               \
  }
#define VORN_TERNARY(name, operation, Result, A, B, C)                        \
  VORN_EXPORT void name(Result* out, Passed<A> a, Passed<B> b, Passed<C> c) { \
    store(out, operation(load<A>(a), load<B>(b), load<C>(c)));                \
  }
// The first operand is also the destination. store() runs only once the operation has its result.
#define VORN_UPDATE(name, operation, A, B) \
  VORN_EXPORT void name(A* a, Passed<B> b) { store(a, operation(*a, load<B>(b))); }
#include "quad/multiword/routines.def"

VORN_EXPORT void __libm128_x_resplit_x(Pair* a) { store(a, pair::resplit(*a)); }
VORN_EXPORT void __libm128_y_resplit_y(Triple* a) { store(a, triple::resplit(*a)); }
// Folds the third word into lo with a rounding, so unlike the two above it can lose digits.
VORN_EXPORT void __libm128_y_resplit_hm_y2x(Pair* out, const Triple* a) {
  store(out, triple::to_pair(*a));
}

VORN_EXPORT void __libm128_l_qadd2_l(Single* hi, Single* lo, Single a, Single b) {
  store(hi, lo, pair::add_lesser(a, b));
}

VORN_EXPORT void __libm128_l_qsub2_l(Single* hi, Single* lo, Single a, Single b) {
  store(hi, lo, pair::sub_lesser(a, b));
}

VORN_EXPORT void __libm128_l_fadd2_l(Single* hi, Single* lo, Single a, Single b) {
  store(hi, lo, pair::add(a, b));
}

VORN_EXPORT void __libm128_l_fsub2_l(Single* hi, Single* lo, Single a, Single b) {
  store(hi, lo, pair::sub(a, b));
}

// These halves serve as the a_hi and a_lo of the products below, so a factor used repeatedly need
// be split only once.
VORN_EXPORT void __libm128_l_fsplit_l_hi(Single* hi, Single* lo, Single a) noexcept {
  store(hi, lo, halves(a));
}
VORN_ALIAS(__libm128_l_fsplit_l_mi, __libm128_l_fsplit_l_hi);

// The error is exact only if a_hi + a_lo equals a, b_hi + b_lo equals b, and the products of
// halves fit in 64 bits. Nothing here checks that.
VORN_EXPORT void __libm128_l_fmul2_l(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo,
                                     Single b, Single b_hi, Single b_lo) {
  store(hi, lo, {a * b, product_error(a * b, {a_hi, a_lo}, Pair{b_hi, b_lo})});
}

VORN_EXPORT void __libm128_l_fmul2_s(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo,
                                     Single s) {
  store(hi, lo, {a * s, product_error(a * s, {a_hi, a_lo}, Short{s})});
}

VORN_EXPORT void __libm128_l_fsqr2_l(Single* hi, Single* lo, Single a, Single a_hi, Single a_lo) {
  store(hi, lo, {a * a, product_error(a * a, {a_hi, a_lo}, Pair{a_hi, a_lo})});
}

VORN_EXPORT void __libm128_l_frcpa_l(Single* out, int64_t i) { store(out, reciprocal_entry(i)); }

VORN_EXPORT void __libm128_l_frcpa_scaled_ll(Single* out, int64_t e, int64_t i, Single* scale) {
  // The unsigned subtraction cannot overflow, and the mask keeps the sign bit clear: e = 3 gives
  // 16380, the field of 2^-3.
  const uint16_t field = (fp::Format<Single>::bias - static_cast<uint64_t>(e)) & 0x7fff;
  // Only the significand of *scale is kept. This must precede the product, which reads the new
  // value back.
  store(scale, fp::from_fields(field, fp::fields(*scale).significand));
  store(out, reciprocal_entry(i) * *scale);
}

VORN_EXPORT void __libm128_l_frcpa_scaled_ls(Single* out, int64_t e, int64_t i) {
  // e = 3 picks entry 124, which holds 2^-3. The range from -127 to 126 maps to entries 254 down
  // to 1; outside it the byte wraps, so 259 acts as 3.
  const uint8_t entry = 127 - static_cast<uint8_t>(e);
  store(out, reciprocal_entry(i) * __libm128_scaleq_table_256x[entry]);
}

}  // namespace vorn::quad
