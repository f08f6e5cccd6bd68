// Exact products on the x87, with its eight registers allotted by hand.
//
// Left to itself, g++ runs the leading words of a long computation first and keeps every half and
// every partial product in memory until it comes to the trailing words. An 80-bit spill costs as
// much as ten operations, and pair arithmetic then takes twice as long.
#pragma once

#include "fp/pair.h"

namespace vorn::fp::x87 {

// x, computed by this point of the program. Unlike opaque(), it leaves x in whichever register it
// is.
VORN_INLINE long double settled(long double x) {
  asm volatile("" : : "f"(x));
  return x;
}

// An 80-bit constant, stored as two doubles: two 64-bit loads and an addition cost a third of one
// 80-bit load. The head keeps the leading 53 bits, so the sum is exact when the x87 is at its full
// precision, in every direction, and raises no flag.
class Wide {
 public:
  consteval Wide(long double x) : head_(clear_low_bits<11>(x)), rest_(x - head_) {}

  // Seen through, the sum would be folded back into an 80-bit load.
  VORN_INLINE operator long double() const {
    const Wide* stored = this;
    asm("" : "+r"(stored));  // g++ cannot see the value, so it loads the two doubles
    return static_cast<long double>(stored->head_) + stored->rest_;
  }

  // The value, formed only once `earlier` is known: it then waits in no register, and cannot move
  // above a change of precision that came before `earlier`.
  VORN_INLINE long double after(long double earlier) const {
    long double sum;
    asm("fldl %1; faddl %2" : "=&t"(sum) : "m"(head_), "m"(rest_), "f"(earlier));
    return sum;
  }

 private:
  double head_;
  double rest_;
};

// How the polynomials of polynomial.h take such a coefficient.
VORN_INLINE long double coefficient_after(const Wide& c, long double earlier) {
  return c.after(earlier);
}

// hi is x * (2^32 + 1) - x * 2^32: x rounded to 32 bits. The rest has at most 32 bits too.
inline constexpr double split_above = 0x1p32 + 1;
inline constexpr float split_below = 0x1p32;

VORN_INLINE Pair<long double> halves(long double x) {
  const long double hi = x * split_above - x * split_below;
  return {hi, x - hi};
}

// a * b exactly, by Dekker's method on the halves ah + al and bh + bl. The comments show the stack.
VORN_INLINE Pair<long double> exact_product(long double a, long double b) {
  long double product, error;
  asm volatile(
      "fld %%st(0); fmull %[above]; fld %%st(1); fmuls %[below]; fsubrp\n\t"  // ah a b
      "fld %%st(2); fmull %[above]; fld %%st(3); fmuls %[below]; fsubrp\n\t"  // bh ah a b
      "fld %%st(2); fmul %%st(4), %%st\n\t"                                   // p bh ah a b
      "fxch %%st(4); fsub %%st(1), %%st\n\t"                                  // bl bh ah a p
      "fxch %%st(3); fsub %%st(2), %%st\n\t"                                  // al bh ah bl p
      "fld %%st(1); fmul %%st(3), %%st; fsub %%st(5), %%st\n\t"               // e = ah * bh - p
      "fxch %%st(3); fmul %%st(4), %%st; faddp %%st, %%st(3)\n\t"             // e += ah * bl
      "fmul %%st, %%st(3); fmulp; faddp\n\t"                                  // e += al * bh
      "faddp"                                                                 // e += al * bl
      : "=t"(error), "=u"(product)
      : "0"(a), "1"(b), [above] "m"(split_above), [below] "m"(split_below)
      : "st(2)", "st(3)", "st(4)", "st(5)");
  return {product, error};
}

}  // namespace vorn::fp::x87
