// Binary128 arithmetic, comparisons and conversions, by the compiler's own soft-float routines.
#include "kolrt.h"

void __addq(__float128* result, const __float128* a, const __float128* b) { *result = *a + *b; }
void __subq(__float128* result, const __float128* a, const __float128* b) { *result = *a - *b; }
void __mulq(__float128* result, const __float128* a, const __float128* b) { *result = *a * *b; }
void __divq(__float128* result, const __float128* a, const __float128* b) { *result = *a / *b; }
void __negq(__float128* result, const __float128* a) { *result = -*a; }

int __eqq(const __float128* a, const __float128* b) { return *a == *b; }
int __neq(const __float128* a, const __float128* b) { return *a != *b; }
int __ltq(const __float128* a, const __float128* b) { return *a < *b; }
int __leq(const __float128* a, const __float128* b) { return *a <= *b; }
int __gtq(const __float128* a, const __float128* b) { return *a > *b; }
int __geq(const __float128* a, const __float128* b) { return *a >= *b; }

// The 80-bit encodings whose integer bit disagrees with their exponent are read as the x87 reads
// them: a pseudo-denormal as the number that its significand gives, an unnormal, pseudo-infinity or
// pseudo-NaN as an invalid operand. A product by 1 does both; the soft-float widening, which takes
// the integer bit from the exponent, would give neither.
void __ltoq(__float128* result, long double x) {
  unsigned short sign_and_exponent = 0;
  unsigned long long significand = 0;
  __builtin_memcpy(&significand, &x, sizeof significand);
  __builtin_memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  const bool integer_bit = significand >> 63 != 0;
  const unsigned exponent = sign_and_exponent & 0x7fffu;
  if (integer_bit == (exponent == 0)) {
    long double one = 1;
    asm volatile("" : "+t"(one));  // so that no compiler takes the product for x itself
    x *= one;
  }
  *result = x;
}
long double __qtol(const __float128* x) { return static_cast<long double>(*x); }
