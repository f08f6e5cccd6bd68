/* Inverse trigonometric functions. */
#ifndef VORN_INVTRIG_H
#define VORN_INVTRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Arcsine and arccosine */

/* Arctangent */

double atan(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_atan, __libm_atan_ex, __libm_atan_e7, __libm_atan_l9,
    __libm_atan_z0, __bwr_atan, *__libm_atan_chosen_core_func;

float atanf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_atanf, __libm_atanf_ex, __libm_atanf_e7, __libm_atanf_l9,
    __libm_atanf_z0, __bwr_atanf, *__libm_atanf_chosen_core_func;

long double atanl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_atanl, __libm_atanl_ex;

double atan2(double y, double x) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_atan2, __libm_atan2_ex, __libm_atan2_l9, __libm_atan2_z0,
    __bwr_atan2, *__libm_atan2_chosen_core_func;

float atan2f(float y, float x) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_atan2f, __libm_atan2f_ex, __libm_atan2f_e7, __libm_atan2f_l9,
    __libm_atan2f_z0, __bwr_atan2f, *__libm_atan2f_chosen_core_func;

long double atan2l(long double y, long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double, long double)) __libm_atan2l, __libm_atan2l_ex;

/* atan(x) in degrees. */
double atand(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_atand, __libm_atand_ex, __bwr_atand;

float atandf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_atandf, __libm_atandf_ex, __bwr_atandf;

long double atandl(long double x) VORN_NOTHROW;

/* atan2(y, x) in degrees. */
double atan2d(double y, double x) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_atan2d, __libm_atan2d_ex, __bwr_atan2d;

float atan2df(float y, float x) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_atan2df, __libm_atan2df_ex, __bwr_atan2df;

long double atan2dl(long double y, long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double, long double)) __libm_atan2dl, __libm_atan2dl_ex;

/* Another name for atan2d. */
double atand2(double y, double x) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_atand2, __libm_atand2_ex, __bwr_atand2;

float atand2f(float y, float x) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_atand2f, __libm_atand2f_ex, __bwr_atand2f;

long double atand2l(long double y, long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double, long double)) __libm_atand2l, __libm_atand2l_ex;

/* Arctangent in multiples of pi */

/* atan(x) / pi */
double atanpi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_atanpi, __libm_atanpi_ex, __libm_atanpi_l9, __bwr_atanpi,
    *__libm_atanpi_chosen_core_func;

float atanpif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_atanpif, __libm_atanpif_ex, __libm_atanpif_l9, __bwr_atanpif,
    *__libm_atanpif_chosen_core_func;

/* atan2(y, x) / pi */
double atan2pi(double y, double x) VORN_NOTHROW;
VORN_FORMS(double(double, double)) __libm_atan2pi, __libm_atan2pi_ex, __libm_atan2pi_l9,
    __bwr_atan2pi, *__libm_atan2pi_chosen_core_func;

float atan2pif(float y, float x) VORN_NOTHROW;
VORN_FORMS(float(float, float)) __libm_atan2pif, __libm_atan2pif_ex, __libm_atan2pif_l9,
    __bwr_atan2pif, *__libm_atan2pif_chosen_core_func;

VORN_END_DECLARATIONS

#endif
