/* Classification and comparison. No predicate raises a flag for a NaN.
 *
 * The suffixes f, d and l name the format. Each predicate that <math.h> has as a macro or an
 * overload is declared here under its __ name only, though the library exports both. */
#ifndef VORN_PREDICATES_H
#define VORN_PREDICATES_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* FP_NAN, FP_INFINITE, FP_ZERO, FP_SUBNORMAL or FP_NORMAL. */
int __fpclassifyf(float x) VORN_NOTHROW;
int fpclassifyf(float x) VORN_NOTHROW;
int __fpclassifyd(double x) VORN_NOTHROW;
int fpclassifyd(double x) VORN_NOTHROW;
int __fpclassify(double x) VORN_NOTHROW;
int __fpclassifyl(long double x) VORN_NOTHROW;
int fpclassifyl(long double x) VORN_NOTHROW;

/* 1 if x is neither infinite nor a NaN. */
int __isfinitef(float x) VORN_NOTHROW;
int isfinitef(float x) VORN_NOTHROW;
int __isfinited(double x) VORN_NOTHROW;
int isfinited(double x) VORN_NOTHROW;
int __isfinitel(long double x) VORN_NOTHROW;
int isfinitel(long double x) VORN_NOTHROW;
int __isfinite(long double x) VORN_NOTHROW;
int __finitef(float x) VORN_NOTHROW;
int finitef(float x) VORN_NOTHROW;
int __finited(double x) VORN_NOTHROW;
int finited(double x) VORN_NOTHROW;
int __finite(double x) VORN_NOTHROW;
int finite(double x) VORN_NOTHROW;
int __finitel(long double x) VORN_NOTHROW;
int finitel(long double x) VORN_NOTHROW;

/* 1 for +infinity and -1 for -infinity. */
int __isinff(float x) VORN_NOTHROW;
int isinff(float x) VORN_NOTHROW;
int __isinfd(double x) VORN_NOTHROW;
int isinfd(double x) VORN_NOTHROW;
int __isinf(double x) VORN_NOTHROW;
int __isinfl(long double x) VORN_NOTHROW;
int isinfl(long double x) VORN_NOTHROW;

/* 1 for a NaN. */
int __isnanf(float x) VORN_NOTHROW;
int isnanf(float x) VORN_NOTHROW;
int __isnand(double x) VORN_NOTHROW;
int isnand(double x) VORN_NOTHROW;
int __isnan(double x) VORN_NOTHROW;
int __isnanl(long double x) VORN_NOTHROW;
int isnanl(long double x) VORN_NOTHROW;

/* 1 for a normal number. */
int __isnormalf(float x) VORN_NOTHROW;
int isnormalf(float x) VORN_NOTHROW;
int __isnormald(double x) VORN_NOTHROW;
int isnormald(double x) VORN_NOTHROW;
int __isnormall(long double x) VORN_NOTHROW;
int isnormall(long double x) VORN_NOTHROW;
int __isnormal(long double x) VORN_NOTHROW;

/* The sign bit, as 0 or 1. */
int __signbitf(float x) VORN_NOTHROW;
int signbitf(float x) VORN_NOTHROW;
int __signbitd(double x) VORN_NOTHROW;
int signbitd(double x) VORN_NOTHROW;
int __signbit(double x) VORN_NOTHROW;
int __signbitl(long double x) VORN_NOTHROW;
int signbitl(long double x) VORN_NOTHROW;

/* 1 if x > y. */
int __isgreaterf(float x, float y) VORN_NOTHROW;
int isgreaterf(float x, float y) VORN_NOTHROW;
int __isgreater(double x, double y) VORN_NOTHROW;
int __isgreaterl(long double x, long double y) VORN_NOTHROW;
int isgreaterl(long double x, long double y) VORN_NOTHROW;

/* 1 if x >= y. */
int __isgreaterequalf(float x, float y) VORN_NOTHROW;
int isgreaterequalf(float x, float y) VORN_NOTHROW;
int __isgreaterequal(double x, double y) VORN_NOTHROW;
int __isgreaterequall(long double x, long double y) VORN_NOTHROW;
int isgreaterequall(long double x, long double y) VORN_NOTHROW;

/* 1 if x < y. */
int __islessf(float x, float y) VORN_NOTHROW;
int islessf(float x, float y) VORN_NOTHROW;
int __isless(double x, double y) VORN_NOTHROW;
int __islessl(long double x, long double y) VORN_NOTHROW;
int islessl(long double x, long double y) VORN_NOTHROW;

/* 1 if x <= y. */
int __islessequalf(float x, float y) VORN_NOTHROW;
int islessequalf(float x, float y) VORN_NOTHROW;
int __islessequal(double x, double y) VORN_NOTHROW;
int __islessequall(long double x, long double y) VORN_NOTHROW;
int islessequall(long double x, long double y) VORN_NOTHROW;

/* 1 if x < y or x > y. */
int __islessgreaterf(float x, float y) VORN_NOTHROW;
int islessgreaterf(float x, float y) VORN_NOTHROW;
int __islessgreater(double x, double y) VORN_NOTHROW;
int __islessgreaterl(long double x, long double y) VORN_NOTHROW;
int islessgreaterl(long double x, long double y) VORN_NOTHROW;

/* 1 if x or y is a NaN. */
int __isunorderedf(float x, float y) VORN_NOTHROW;
int isunorderedf(float x, float y) VORN_NOTHROW;
int __isunordered(double x, double y) VORN_NOTHROW;
int __isunorderedl(long double x, long double y) VORN_NOTHROW;
int isunorderedl(long double x, long double y) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
