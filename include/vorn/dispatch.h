/* The processor's feature level, from which each function chooses its implementation. */
#ifndef VORN_DISPATCH_H
#define VORN_DISPATCH_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* 0 until known. Then 4 for SSE2, 5 and 6 for SSE3, 7 to 9 for SSE4.1, and 10 and 11 for AVX2 with
 * FMA and BMI2. A level that the program stores before a function's first call is obeyed. */
extern int __libm_feature_flag;

/* Taken by the one call that computes the level, and never released. */
extern int __libm_feature_lock;

/* Computes the level, unless that has been done or begun. */
void __libm_feature_flag_init(void) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
