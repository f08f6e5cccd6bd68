/* The power helpers that compiled Fortran calls. A Fortran program declares the interfaces that it
 * uses, with bind(C) and, for arguments by value, the value attribute. */
#ifndef VORN_FORTRAN_H
#define VORN_FORTRAN_H

#include <stdint.h>

#include "base.h"

/* Declares power functions for integer, real and complex operands, plus complex logarithm and
   square root variants, in a form that Fortran can bind to. Many appear twice with the same
   signature, once plain and once with a __libm_ prefix. The main thing to get right is how
   operands travel: some functions take values and return the result, some take pointers, and some
   write through a result pointer that comes first. An interface that gets this wrong still links,
   then reads an address as a number or a number as an address. */
VORN_BEGIN_DECLARATIONS

/* Integer powers, which wrap modulo their width. 0 to a negative power is the most negative
 * value. */
int32_t __powi4i4(int32_t b, int32_t n) VORN_NOTHROW;
/* The wider result only postpones wrapping. 3^20 is 3486784401, which fits here, while the 32-bit
   form wraps it to 3486784401 - 2^32 = -808182895. */
int64_t __powi8i8(int64_t b, int64_t n) VORN_NOTHROW;
int32_t __libm_f_powii(int32_t b, int32_t n) VORN_NOTHROW;
int32_t f_powii(int32_t b, int32_t n) VORN_NOTHROW;
int32_t __libm_pow_ii_val(int32_t b, int32_t n) VORN_NOTHROW;
int32_t pow_ii_val(int32_t b, int32_t n) VORN_NOTHROW;
/* The base and the result have 64 bits but the exponent has 32, so the Fortran interface needs two
   different integer kinds. */
int64_t __libm_f_powi8i4(int64_t b, int32_t n) VORN_NOTHROW;
int64_t f_powi8i4(int64_t b, int32_t n) VORN_NOTHROW;
int64_t __libm_f_powji(int64_t b, int32_t n) VORN_NOTHROW;
int64_t f_powji(int64_t b, int32_t n) VORN_NOTHROW;
int64_t __libm_f_powi8i8(int64_t b, int64_t n) VORN_NOTHROW;
int64_t f_powi8i8(int64_t b, int64_t n) VORN_NOTHROW;
/* 2^n; the first argument is not read. */
int32_t __libm_f_pow2i(int32_t ignored, int32_t n) VORN_NOTHROW;
/* The unread argument still has to be passed, because it holds the first position and n is taken
   from the second: f_pow2i(0, 10) is 1024. */
int32_t f_pow2i(int32_t ignored, int32_t n) VORN_NOTHROW;
/* The 32-bit power of two int8 or int16 operands, by reference. */
int32_t __libm_pow_bb(const int8_t* b, const int8_t* n) VORN_NOTHROW;
/* The operands are narrow but the result is not: 100 squared is 10000, beyond int8 yet well inside
   32 bits. Both pointers must refer to readable operands of exactly the declared width, since a
   wider integer would be read only in part. */
int32_t pow_bb(const int8_t* b, const int8_t* n) VORN_NOTHROW;
int32_t __libm_pow_hh(const int16_t* b, const int16_t* n) VORN_NOTHROW;
int32_t pow_hh(const int16_t* b, const int16_t* n) VORN_NOTHROW;

/* Real bases. The __pow forms and pow_di_val take the reciprocal first and round once; the f_pow
 * forms screen the special bases and take the reciprocal of the power. */
float __powr4i4(float x, int32_t n) VORN_NOTHROW;
/* In this group the digits follow the types: r4, r8, r10 and r16 go with float, double, long
   double and vorn_quad, and i4 and i8 with 32-bit and 64-bit exponents. */
float __powr4i8(float x, int64_t n) VORN_NOTHROW;
double __powr8i4(double x, int32_t n) VORN_NOTHROW;
double __powr8i8(double x, int64_t n) VORN_NOTHROW;
long double __powr10i4(long double x, int32_t n) VORN_NOTHROW;
long double __powr10i8(long double x, int64_t n) VORN_NOTHROW;
vorn_quad __powr16i4(vorn_quad x, int32_t n) VORN_NOTHROW;
vorn_quad __powr16i8(vorn_quad x, int64_t n) VORN_NOTHROW;
double __libm_pow_di_val(double x, int32_t n) VORN_NOTHROW;
double pow_di_val(double x, int32_t n) VORN_NOTHROW;
/* The two routes are not interchangeable to the last bit. For x = 3 and n = -2, pow_di_val starts
   from 1/3 and squares it, while this one squares 3 and inverts 9. */
double __libm_f_powdi(double x, int32_t n) VORN_NOTHROW;
double f_powdi(double x, int32_t n) VORN_NOTHROW;
float __libm_pow_ri_val(float x, int32_t n) VORN_NOTHROW;
float pow_ri_val(float x, int32_t n) VORN_NOTHROW;
float __libm_f_powri(float x, int32_t n) VORN_NOTHROW;
float f_powri(float x, int32_t n) VORN_NOTHROW;
float __libm_f_powr4i8(float x, int64_t n) VORN_NOTHROW;
float f_powr4i8(float x, int64_t n) VORN_NOTHROW;
double __libm_f_powr8i8(double x, int64_t n) VORN_NOTHROW;
double f_powr8i8(double x, int64_t n) VORN_NOTHROW;
/* Mixed passing: the result and the base go by address, the exponent by value. In a Fortran
   interface only n takes the value attribute, and the function is a subroutine, because it returns
   nothing. */
void __libm_f_powr16i8(vorn_quad* result, const vorn_quad* x, int64_t n) VORN_NOTHROW;
void f_powr16i8(vorn_quad* result, const vorn_quad* x, int64_t n) VORN_NOTHROW;

/* Real exponents: pow and powf. */
double __libm_f_powdd(double x, double y) VORN_NOTHROW;
/* The exponent may have a fraction here, so a negative x gives NaN unless y is integral, as with
   pow. */
double f_powdd(double x, double y) VORN_NOTHROW;
float __libm_f_powrr(float x, float y) VORN_NOTHROW;
float f_powrr(float x, float y) VORN_NOTHROW;
/* Same operands as f_powdd, but by address, which is what Fortran passes when the value attribute
   is absent. */
double __libm_pow_dd(const double* x, const double* y) VORN_NOTHROW;
double pow_dd(const double* x, const double* y) VORN_NOTHROW;

/* Complex bases, integer exponents. c8, c16 and c32 count the bytes of the whole value. */
vorn_complex_float __powc8i4(vorn_complex_float z, int32_t n) VORN_NOTHROW;
/* Takes and returns whole complex values. As an example of the operation, 1 + i squared is 2i. */
vorn_complex_float __powc8i8(vorn_complex_float z, int64_t n) VORN_NOTHROW;
vorn_complex_double __powc16i4(vorn_complex_double z, int32_t n) VORN_NOTHROW;
vorn_complex_double __powc16i8(vorn_complex_double z, int64_t n) VORN_NOTHROW;
vorn_complex_quad __powc32i4(vorn_complex_quad z, int32_t n) VORN_NOTHROW;
vorn_complex_quad __powc32i8(vorn_complex_quad z, int64_t n) VORN_NOTHROW;
/* The exponent is by value although both complex operands are by address, and the result pointer
   must refer to storage supplied by the caller. */
void __libm_f_powc8i8(vorn_complex_float* result, const vorn_complex_float* z, int64_t n)
    VORN_NOTHROW;
void f_powc8i8(vorn_complex_float* result, const vorn_complex_float* z, int64_t n) VORN_NOTHROW;
void __libm_f_powc16i8(vorn_complex_double* result, const vorn_complex_double* z, int64_t n)
    VORN_NOTHROW;
void f_powc16i8(vorn_complex_double* result, const vorn_complex_double* z, int64_t n) VORN_NOTHROW;
void __libm_f_powc32i8(vorn_complex_quad* result, const vorn_complex_quad* z, int64_t n)
    VORN_NOTHROW;
void f_powc32i8(vorn_complex_quad* result, const vorn_complex_quad* z, int64_t n) VORN_NOTHROW;
vorn_complex_double __libm_pow_zi_val(vorn_complex_double z, int32_t n) VORN_NOTHROW;
vorn_complex_double pow_zi_val(vorn_complex_double z, int32_t n) VORN_NOTHROW;
vorn_complex_float __libm_pow_ci_val(vorn_complex_float z, int32_t n) VORN_NOTHROW;
vorn_complex_float pow_ci_val(vorn_complex_float z, int32_t n) VORN_NOTHROW;
/* Unlike pow_ci_val, it reads both operands through pointers, yet it still returns the result by
   value, unlike f_powci, which stores it. */
vorn_complex_float __libm_pow_ci(const vorn_complex_float* z, const int32_t* n) VORN_NOTHROW;
vorn_complex_float pow_ci(const vorn_complex_float* z, const int32_t* n) VORN_NOTHROW;
void __libm_f_powci(vorn_complex_float* result, const vorn_complex_float* z, int32_t n)
    VORN_NOTHROW;
void f_powci(vorn_complex_float* result, const vorn_complex_float* z, int32_t n) VORN_NOTHROW;
void __libm_f_powzi(vorn_complex_double* result, const vorn_complex_double* z, int32_t n)
    VORN_NOTHROW;
void f_powzi(vorn_complex_double* result, const vorn_complex_double* z, int32_t n) VORN_NOTHROW;

/* Complex and real exponents: a^b = e^(b log a), in double. */
vorn_complex_double __libm_pow_zz_val(vorn_complex_double a, vorn_complex_double b) VORN_NOTHROW;
/* Worked example: for a = b = i, log a is i * pi/2, b log a is -pi/2, and the power is the real
   number e^(-pi/2), about 0.2079. */
vorn_complex_double pow_zz_val(vorn_complex_double a, vorn_complex_double b) VORN_NOTHROW;
/* The base is complex and the exponent real; __libm_pow_dz_val has them the other way round. The
   order of the parameters is always base, then exponent. */
vorn_complex_double __libm_pow_zd_val(vorn_complex_double z, double p) VORN_NOTHROW;
vorn_complex_double pow_zd_val(vorn_complex_double z, double p) VORN_NOTHROW;
vorn_complex_double __libm_pow_dz_val(double x, vorn_complex_double b) VORN_NOTHROW;
vorn_complex_double pow_dz_val(double x, vorn_complex_double b) VORN_NOTHROW;
/* Operands and result are float, while the work in between is done in double, so the result is
   rounded to float at the end. */
vorn_complex_float __libm_pow_cc_val(vorn_complex_float a, vorn_complex_float b) VORN_NOTHROW;
vorn_complex_float pow_cc_val(vorn_complex_float a, vorn_complex_float b) VORN_NOTHROW;
vorn_complex_float __libm_pow_cr_val(vorn_complex_float z, float r) VORN_NOTHROW;
vorn_complex_float pow_cr_val(vorn_complex_float z, float r) VORN_NOTHROW;
vorn_complex_float __libm_pow_rc_val(float r, vorn_complex_float z) VORN_NOTHROW;
vorn_complex_float pow_rc_val(float r, vorn_complex_float z) VORN_NOTHROW;
/* The result pointer comes before both operands. All three parameters have compatible types, so
   the compiler cannot catch a wrong order beyond the const on the operands. */
void __libm_f_powcc(vorn_complex_float* result, const vorn_complex_float* a,
                    const vorn_complex_float* b) VORN_NOTHROW;
void f_powcc(vorn_complex_float* result, const vorn_complex_float* a, const vorn_complex_float* b)
    VORN_NOTHROW;
void __libm_f_powzz(vorn_complex_double* result, const vorn_complex_double* a,
                    const vorn_complex_double* b) VORN_NOTHROW;
void f_powzz(vorn_complex_double* result, const vorn_complex_double* a,
             const vorn_complex_double* b) VORN_NOTHROW;

/* clog and csqrt with an imaginary part of -0 taken as +0. */
vorn_complex_double __clog_f90(vorn_complex_double z) VORN_NOTHROW;
/* The sign of a zero imaginary part picks the side of the branch cut along the negative real axis.
   For -1 - 0i, clogf gives an imaginary part of -pi, while this one gives +pi, the same as for -1
   + 0i. */
vorn_complex_float __clogf_f90(vorn_complex_float z) VORN_NOTHROW;
vorn_complex_quad __clogq_f90(vorn_complex_quad z) VORN_NOTHROW;
/* For -4 - 0i, csqrt gives -2i, while this one gives +2i. Code ported between C and Fortran can
   change sign here. */
vorn_complex_double __csqrt_f90(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float __csqrtf_f90(vorn_complex_float z) VORN_NOTHROW;
vorn_complex_quad __csqrtq_f90(vorn_complex_quad z) VORN_NOTHROW;

VORN_END_DECLARATIONS

#endif
