/* Trigonometric functions. */
#ifndef VORN_TRIG_H
#define VORN_TRIG_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Radians, in float and double */

double sin(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_sin, __libm_sin_ex, __libm_sin_e7, __libm_sin_y8, __libm_sin_l9,
    __libm_sin_z0, __bwr_sin, *__libm_sin_chosen_core_func;

float sinf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_sinf, __libm_sinf_ex, __libm_sinf_e7, __libm_sinf_l9,
    __libm_sinf_z0, __bwr_sinf, *__libm_sinf_chosen_core_func;

double cos(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cos, __libm_cos_ex, __libm_cos_e7, __libm_cos_y8, __libm_cos_l9,
    __libm_cos_z0, __bwr_cos, *__libm_cos_chosen_core_func;

float cosf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cosf, __libm_cosf_ex, __libm_cosf_e7, __libm_cosf_l9,
    __libm_cosf_z0, __bwr_cosf, *__libm_cosf_chosen_core_func;

/* The sine and the cosine of one angle. */
void sincos(double x, double* sine, double* cosine) VORN_NOTHROW;
VORN_FORMS(void(double, double*, double*)) __libm_sincos, __libm_sincos_ex, __libm_sincos_e7,
    __bwr_sincos, *__libm_sincos_chosen_core_func;

void sincosf(float x, float* sine, float* cosine) VORN_NOTHROW;
VORN_FORMS(void(float, float*, float*)) __libm_sincosf, __libm_sincosf_ex, __libm_sincosf_e7,
    __bwr_sincosf, *__libm_sincosf_chosen_core_func;

double tan(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_tan, __libm_tan_ex, __libm_tan_e7, __libm_tan_l9, __libm_tan_z0,
    __bwr_tan, *__libm_tan_chosen_core_func;

float tanf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_tanf, __libm_tanf_ex, __libm_tanf_e7, __libm_tanf_l9,
    __libm_tanf_z0, __bwr_tanf, *__libm_tanf_chosen_core_func;

/* The cotangent, 1 / tan(x). */
double cot(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cot, __libm_cot_ex, __bwr_cot;

float cotf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cotf, __libm_cotf_ex, __bwr_cotf;

/* For an x of any size, bit 0 of mode stores cos(x) in out[0], and bit 1 stores sin(x) in out[1].
 */
void __libm_sincos_huge(double out[2], int mode, double x);
void __libm_sincosf_huge(float out[2], int mode, float x);

/* Likewise, bit 1 of mode stores tan(x) in out[0], and bit 0 stores cot(x) in out[1]. */
void __libm_tancot_huge(double out[2], int mode, double x);
void __libm_tancotf_huge(float out[2], int mode, float x);

/* Degrees and multiples of pi, in float and double */

/* sin(pi x), cos(pi x) and both at once. They are exact at the multiples of 1/2. */
double sinpi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_sinpi, __libm_sinpi_ex, __libm_sinpi_l9, __bwr_sinpi,
    *__libm_sinpi_chosen_core_func;

float sinpif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_sinpif, __libm_sinpif_ex, __libm_sinpif_l9, __bwr_sinpif,
    *__libm_sinpif_chosen_core_func;

double cospi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cospi, __libm_cospi_ex, __libm_cospi_l9, __bwr_cospi,
    *__libm_cospi_chosen_core_func;

float cospif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cospif, __libm_cospif_ex, __libm_cospif_l9, __bwr_cospif,
    *__libm_cospif_chosen_core_func;

void sincospi(double x, double* sine, double* cosine) VORN_NOTHROW;
VORN_FORMS(void(double, double*, double*)) __libm_sincospi, __libm_sincospi_ex, __libm_sincospi_l9,
    __bwr_sincospi, *__libm_sincospi_chosen_core_func;

void sincospif(float x, float* sine, float* cosine) VORN_NOTHROW;
VORN_FORMS(void(float, float*, float*)) __libm_sincospif, __libm_sincospif_ex, __libm_sincospif_l9,
    __bwr_sincospif, *__libm_sincospif_chosen_core_func;

/* tan(pi x), with zeros at the integers and infinities at the halves, which are not reported. */
double tanpi(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_tanpi, __libm_tanpi_ex, __libm_tanpi_l9, __bwr_tanpi,
    *__libm_tanpi_chosen_core_func;

float tanpif(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_tanpif, __libm_tanpif_ex, __libm_tanpif_l9, __bwr_tanpif,
    *__libm_tanpif_chosen_core_func;

/* The same for an angle in degrees. */
double sind(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_sind, __libm_sind_ex, __libm_sind_e7, __bwr_sind,
    *__libm_sind_chosen_core_func;

float sindf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_sindf, __libm_sindf_ex, __libm_sindf_e7, __bwr_sindf,
    *__libm_sindf_chosen_core_func;

double cosd(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cosd, __libm_cosd_ex, __libm_cosd_e7, __bwr_cosd,
    *__libm_cosd_chosen_core_func;

float cosdf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cosdf, __libm_cosdf_ex, __libm_cosdf_e7, __bwr_cosdf,
    *__libm_cosdf_chosen_core_func;

/* __libm_sincosd_ex stores the results of __libm_sind and __libm_cosd. */
void sincosd(double x, double* sine, double* cosine) VORN_NOTHROW;
VORN_FORMS(void(double, double*, double*)) __libm_sincosd, __libm_sincosd_ex, __libm_sincosd_e7,
    __bwr_sincosd, *__libm_sincosd_chosen_core_func;

void sincosdf(float x, float* sine, float* cosine) VORN_NOTHROW;
VORN_FORMS(void(float, float*, float*)) __libm_sincosdf, __libm_sincosdf_ex, __libm_sincosdf_e7,
    __bwr_sincosdf, *__libm_sincosdf_chosen_core_func;

/* Poles are reported: those of tand at odd multiples of 90, those of cotd at multiples of 180. */
double tand(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_tand, __libm_tand_ex, __libm_tand_e7, __bwr_tand,
    *__libm_tand_chosen_core_func;

float tandf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_tandf, __libm_tandf_ex, __libm_tandf_e7, __bwr_tandf,
    *__libm_tandf_chosen_core_func;

double cotd(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cotd, __libm_cotd_ex, __libm_cotd_e7, __bwr_cotd,
    *__libm_cotd_chosen_core_func;

float cotdf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cotdf, __libm_cotdf_ex, __libm_cotdf_e7, __bwr_cotdf,
    *__libm_cotdf_chosen_core_func;

/* Long double */

long double sinl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_sinl, __libm_sinl_ex;

long double cosl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_cosl, __libm_cosl_ex;

/* The sine and the cosine of one angle. */
void sincosl(long double x, long double* sine, long double* cosine) VORN_NOTHROW;
VORN_FORMS(void(long double, long double*, long double*)) __libm_sincosl, __libm_sincosl_ex;

long double tanl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_tanl, __libm_tanl_ex;

/* The cotangent. */
long double cotl(long double x) VORN_NOTHROW;

/* The same five for an angle in degrees. They round to nearest in every mode. */

long double sindl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_sindl, __libm_sindl_ex;

long double cosdl(long double x) VORN_NOTHROW;
VORN_FORMS(long double(long double)) __libm_cosdl, __libm_cosdl_ex;

void sincosdl(long double x, long double* sine, long double* cosine) VORN_NOTHROW;
VORN_FORMS(void(long double, long double*, long double*)) __libm_sincosdl, __libm_sincosdl_ex;

long double tandl(long double x) VORN_NOTHROW;
long double cotdl(long double x) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
