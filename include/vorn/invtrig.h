/* Inverse trigonometric functions. */
#ifndef VORN_INVTRIG_H
#define VORN_INVTRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Arcsine and arccosine */

double asin(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_asin, __libm_asin_ex, __libm_asin_l9, __libm_asin_z0, __bwr_asin,
    *__libm_asin_chosen_core_func;

float asinf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_asinf, __libm_asinf_ex, __libm_asinf_e7, __libm_asinf_l9,
    __libm_asinf_z0, __bwr_asinf, *__libm_asinf_chosen_core_func;

long double asinl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_asinl, __libm_asinl_ex;

double acos(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_acos, __libm_acos_ex, __libm_acos_l9, __libm_acos_z0, __bwr_acos,
    *__libm_acos_chosen_core_func;

float acosf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_acosf, __libm_acosf_ex, __libm_acosf_e7, __libm_acosf_l9,
    __libm_acosf_z0, __bwr_acosf, *__libm_acosf_chosen_core_func;

long double acosl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_acosl, __libm_acosl_ex;

/* The arcsine in degrees, from -90 to 90. */
double asind(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_asind, __libm_asind_ex, __libm_asind_e7, __bwr_asind,
    *__libm_asind_chosen_core_func;

float asindf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_asindf, __libm_asindf_ex, __bwr_asindf;

long double asindl(long double x) VORN_NOTHROW;

/* The arccosine in degrees, from 0 to 180. */
double acosd(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_acosd, __libm_acosd_ex, __libm_acosd_e7, __bwr_acosd,
    *__libm_acosd_chosen_core_func;

float acosdf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_acosdf, __libm_acosdf_ex, __bwr_acosdf;

long double acosdl(long double x) VORN_NOTHROW;

/* asin(x) / pi */
double asinpi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_asinpi, __libm_asinpi_ex, __libm_asinpi_l9, __bwr_asinpi,
    *__libm_asinpi_chosen_core_func;

float asinpif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_asinpif, __libm_asinpif_ex, __libm_asinpif_l9, __bwr_asinpif,
    *__libm_asinpif_chosen_core_func;

/* acos(x) / pi */
double acospi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_acospi, __libm_acospi_ex, __libm_acospi_l9, __bwr_acospi,
    *__libm_acospi_chosen_core_func;

float acospif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_acospif, __libm_acospif_ex, __libm_acospif_l9, __bwr_acospif,
    *__libm_acospif_chosen_core_func;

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
