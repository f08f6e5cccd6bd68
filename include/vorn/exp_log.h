/* Exponentials and logarithms. */
#ifndef VORN_EXP_LOG_H
#define VORN_EXP_LOG_H

#include "base.h"

/* Declares the exponentials in bases e, 2 and 10, the matching logarithms, and the pair expm1 and
   log1p for arguments near zero. Public names are given for double, float and long double, usually
   followed by a VORN_FORMS list of functions with the same type. The starred name in a list is a
   pointer variable through which one function of that type can be called. */
VORN_BEGIN_DECLARATIONS

/* Exponentials */

double exp(double x) VORN_NOTHROW;
/* The star binds only to the name right after it, so __bwr_exp at the end of the list is a
   function again and not a pointer. */
VORN_FORMS(double(double)) __libm_exp, __libm_exp_ex, __libm_exp_e7, __libm_exp_l9, __libm_exp_z0,
    *__libm_exp_chosen_core_func, __bwr_exp;

/* The range is far narrower than for exp: expf overflows just above 88.72, exp just above 709.78. */
float expf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_expf, __libm_expf_ex, __libm_expf_e7, __libm_expf_l9,
    *__libm_expf_chosen_core_func, __bwr_expf;

long double expl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_expl, __libm_expl_ex;

/* Overflows from x = 1024 on, since the largest double lies just below 2^1024. */
double exp2(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp2, __libm_exp2_ex, __libm_exp2_e7, __libm_exp2_l9,
    __libm_exp2_z0, *__libm_exp2_chosen_core_func, __bwr_exp2;

float exp2f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_exp2f, __libm_exp2f_ex, __libm_exp2f_e7, __libm_exp2f_l9,
    __libm_exp2f_z0, *__libm_exp2f_chosen_core_func, __bwr_exp2f;

long double exp2l(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_exp2l, __libm_exp2l_ex;

/* 10^x. __bwr_exp10 and __bwr_exp10f report neither overflow nor underflow. */
double exp10(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_exp10, __libm_exp10_ex, __libm_exp10_e7,
    *__libm_exp10_chosen_core_func, __bwr_exp10;

/* The largest float is about 3.4e38, so 10^38 still fits and 10^39 overflows. A caller that relies
   on that being reported must not use __bwr_exp10f. */
float exp10f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_exp10f, __libm_exp10f_ex, __libm_exp10f_e7,
    *__libm_exp10f_chosen_core_func, __bwr_exp10f;

long double exp10l(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_exp10l, __libm_exp10l_ex;

/* e^x - 1 without the cancellation of a subtraction: for x = 1e-20, exp(x) rounds to 1 and exp(x)
   - 1 is 0, while expm1(x) is 1e-20. For x towards -infinity it tends to -1. */
double expm1(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_expm1, __libm_expm1_ex, __libm_expm1_e7, __libm_expm1_l9,
    *__libm_expm1_chosen_core_func, __bwr_expm1;

float expm1f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_expm1f, __libm_expm1f_ex, __libm_expm1f_e7,
    *__libm_expm1f_chosen_core_func, __bwr_expm1f;

long double expm1l(long double x) VORN_NOTHROW;

/* Logarithms */

double log(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_log, __libm_log_ex, __libm_log_e7, __libm_log_l9, __libm_log_z0,
    *__libm_log_chosen_core_func, __bwr_log;

/* Zero of either sign gives -infinity and a negative argument gives NaN. The same holds for the
   base 2 and base 10 logarithms. */
float logf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_logf, __libm_logf_ex, __libm_logf_e7, __libm_logf_l9,
    *__libm_logf_chosen_core_func, __bwr_logf;

long double logl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_logl, __libm_logl_ex;

double log2(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_log2, __libm_log2_ex, __libm_log2_e7, __libm_log2_l9,
    *__libm_log2_chosen_core_func, __bwr_log2;

float log2f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_log2f, __libm_log2f_ex, __libm_log2f_e7, __libm_log2f_l9,
    *__libm_log2f_chosen_core_func, __bwr_log2f;

long double log2l(long double x) VORN_NOTHROW;

double log10(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_log10, __libm_log10_ex, __libm_log10_e7, __libm_log10_l9,
    __libm_log10_z0, *__libm_log10_chosen_core_func, __bwr_log10;

float log10f(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_log10f, __libm_log10f_ex, __libm_log10f_e7, __libm_log10f_l9,
    *__libm_log10f_chosen_core_func, __bwr_log10f;

long double log10l(long double x) VORN_NOTHROW;

/* log(1 + x) without forming the sum, which would lose a small x: for 1e-20 the sum rounds to 1
   and its logarithm is 0, while log1p gives 1e-20. The domain starts at -1, where the result is
   -infinity; below it the result is NaN. It undoes expm1. */
double log1p(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_log1p, __libm_log1p_ex, __libm_log1p_e7, __libm_log1p_l9,
    __libm_log1p_z0, *__libm_log1p_chosen_core_func, __bwr_log1p;

float log1pf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_log1pf, __libm_log1pf_ex, __libm_log1pf_e7,
    *__libm_log1pf_chosen_core_func, __bwr_log1pf;

long double log1pl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_log1pl, __libm_log1pl_ex;

VORN_END_DECLARATIONS

#endif
