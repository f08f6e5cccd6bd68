/* Error functions, the normal distribution and the gamma functions. */
#ifndef VORN_ERROR_GAMMA_H
#define VORN_ERROR_GAMMA_H

#include "base.h"

VORN_BEGIN_DECLARATIONS

/* Error functions and the normal distribution */

double erf(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_erf, __libm_erf_ex, __bwr_erf;
float erff(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_erff, __libm_erff_ex, __bwr_erff;
long double erfl(long double x) VORN_NOTHROW;

double erfc(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_erfc, __libm_erfc_ex, __bwr_erfc;
float erfcf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_erfcf, __libm_erfcf_ex, __bwr_erfcf;
long double erfcl(long double x) VORN_NOTHROW;

/* e^(x^2) erfc(x) */
double erfcx(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_erfcx, __libm_erfcx_ex, __bwr_erfcx;
float erfcxf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_erfcxf, __libm_erfcxf_ex, __bwr_erfcxf;

/* The normal distribution function */
double cdfnorm(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cdfnorm, __libm_cdfnorm_ex;
float cdfnormf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cdfnormf, __libm_cdfnormf_ex;

/* The inverses */

/* erfinvf reports through erfinv, with the codes of the double function. */
double erfinv(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_erfinv, __libm_erfinv_ex, __bwr_erfinv;
float erfinvf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_erfinvf, __libm_erfinvf_ex, __bwr_erfinvf;

long double erfinvl(long double x) VORN_NOTHROW;

double erfcinv(double x) VORN_NOTHROW;
float erfcinvf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_erfcinvf, __libm_erfcinvf_ex;

/* The inverse of the normal distribution function */
double cdfnorminv(double p) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_cdfnorminv, __libm_cdfnorminv_ex, __bwr_cdfnorminv;
float cdfnorminvf(float p) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_cdfnorminvf, __libm_cdfnorminvf_ex, __bwr_cdfnorminvf;

/* Log-gamma */

/* gamma is another name for lgamma: both are ln|Gamma(x)|. The _r forms also store the sign of
 * Gamma(x), as 1 or -1; the long double ones store 0 for a NaN. Nothing writes signgam. */
extern int signgam;

double lgamma(double x) VORN_NOTHROW;
double gamma(double x) VORN_NOTHROW;
double lgamma_r(double x, int* sign) VORN_NOTHROW;
double gamma_r(double x, int* sign) VORN_NOTHROW;
VORN_FORMS(double(double)) __bwr_lgamma, __bwr_gamma;
VORN_FORMS(double(double, int*)) __bwr_lgamma_r, __bwr_gamma_r;

float lgammaf(float x) VORN_NOTHROW;
float gammaf(float x) VORN_NOTHROW;
float lgammaf_r(float x, int* sign) VORN_NOTHROW;
float gammaf_r(float x, int* sign) VORN_NOTHROW;
VORN_FORMS(float(float)) __bwr_lgammaf, __bwr_gammaf;
VORN_FORMS(float(float, int*)) __bwr_lgammaf_r, __bwr_gammaf_r;

long double lgammal(long double x) VORN_NOTHROW;
long double gammal(long double x) VORN_NOTHROW;
long double lgammal_r(long double x, int* sign) VORN_NOTHROW;
long double gammal_r(long double x, int* sign) VORN_NOTHROW;

/* Gamma */

double tgamma(double x) VORN_NOTHROW;
VORN_FORMS(double(double)) __libm_tgamma, __libm_tgamma_ex, __bwr_tgamma;

float tgammaf(float x) VORN_NOTHROW;
VORN_FORMS(float(float)) __libm_tgammaf, __libm_tgammaf_ex, __bwr_tgammaf;

long double tgammal(long double x) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
