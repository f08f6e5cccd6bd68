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

void __ltoq(__float128* result, long double x) { *result = x; }
long double __qtol(const __float128* x) { return static_cast<long double>(*x); }
