/* Bessel functions. */
#ifndef VORN_BESSEL_H
#define VORN_BESSEL_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Of the first kind. The float and double forms report nothing. */
double j0(double x) VORN_NOTHROW;
double j1(double x) VORN_NOTHROW;
double jn(int n, double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_j0, __libm_j0_ex, __bwr_j0, __libm_j1, __libm_j1_ex, __bwr_j1;
VORN_FORMS(double(int, double)) __libm_jn, __libm_jn_ex, __bwr_jn;

float j0f(float x) VORN_NOTHROW;
float j1f(float x) VORN_NOTHROW;
float jnf(int n, float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_j0f, __libm_j0f_ex, __bwr_j0f, __libm_j1f, __libm_j1f_ex, __bwr_j1f;
VORN_FORMS(float(int, float)) __libm_jnf, __libm_jnf_ex, __bwr_jnf;

/* The long double forms are the binary128 functions' results, rounded; they report as those do. */
long double j0l(long double x) VORN_NOTHROW;
long double j1l(long double x) VORN_NOTHROW;
long double jnl(int n, long double x) VORN_NOTHROW;

/* Of the second kind. */
double y0(double x) VORN_NOTHROW;
double y1(double x) VORN_NOTHROW;
double yn(int n, double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_y0, __libm_y0_ex, __bwr_y0, __libm_y1, __libm_y1_ex, __bwr_y1;
VORN_FORMS(double(int, double)) __libm_yn, __libm_yn_ex, __bwr_yn;

float y0f(float x) VORN_NOTHROW;
float y1f(float x) VORN_NOTHROW;
float ynf(int n, float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_y0f, __libm_y0f_ex, __bwr_y0f, __libm_y1f, __libm_y1f_ex, __bwr_y1f;
VORN_FORMS(float(int, float)) __libm_ynf, __libm_ynf_ex, __bwr_ynf;

long double y0l(long double x) VORN_NOTHROW;
long double y1l(long double x) VORN_NOTHROW;
long double ynl(int n, long double x) VORN_NOTHROW;

/* The 80-bit kernels of the double functions: for a finite x >= 0 (J) or x > 0 (Y), under the
 * caller's x87 modes, which should be 64-bit precision. They test nothing and report nothing. */
long double __j0l(long double x) VORN_NOTHROW;
long double __j1l(long double x) VORN_NOTHROW;
long double __y0l(long double x) VORN_NOTHROW;
long double __y1l(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __bwr_y0l, __bwr_y1l;

VORN_END_DECLARATIONS

#endif
