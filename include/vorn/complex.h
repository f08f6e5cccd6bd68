/* Complex functions. */
#ifndef VORN_COMPLEX_H
#define VORN_COMPLEX_H

#include "base.h"

/* Declares complex functions in four formats: a bare name takes double, the suffix f means float
   and l long double, and the binary128 functions are named like __cexpq. The number types come
   from base.h. The BEGIN and END macros give the declarations between them default visibility and,
   in C++, C linkage. A VORN_FORMS line after a function declares further names with its signature;
   a function without one has only its public name here. Double and float functions stand side by
   side, with most long double ones and all the binary128 ones in sections of their own. */
VORN_BEGIN_DECLARATIONS

/* Parts, polar forms and quotients, in float, double and long double */

double creal(vorn_complex_double z) VORN_NOTHROW;
float crealf(vorn_complex_float z) VORN_NOTHROW;
long double creall(vorn_complex_long_double z) VORN_NOTHROW;

double cimag(vorn_complex_double z) VORN_NOTHROW;
float cimagf(vorn_complex_float z) VORN_NOTHROW;
long double cimagl(vorn_complex_long_double z) VORN_NOTHROW;

/* Only the sign of the imaginary part changes, even when that part is zero, so a number on the
   negative real axis moves to the other side of the cut of clog and csqrt. */
vorn_complex_double conj(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float conjf(vorn_complex_float z) VORN_NOTHROW;
vorn_complex_long_double conjl(vorn_complex_long_double z) VORN_NOTHROW;

/* Sends every infinity to one point, +infinity with a zero imaginary part that keeps its sign. A
   number with one infinite part counts as infinite even if the other is a NaN. */
vorn_complex_double cproj(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float cprojf(vorn_complex_float z) VORN_NOTHROW;
vorn_complex_long_double cprojl(vorn_complex_long_double z) VORN_NOTHROW;

/* The modulus can be finite where the sum of squares is not: for 3e200 + 4e200i it is 5e200,
   though both squares exceed the largest double. */
double cabs(vorn_complex_double z) VORN_NOTHROW;
float cabsf(vorn_complex_float z) VORN_NOTHROW;
long double cabsl(vorn_complex_long_double z) VORN_NOTHROW;

/* The angle from the positive real axis, from -pi to pi. On the negative real axis the sign of a
   zero imaginary part decides: -1 + 0i gives pi and -1 - 0i gives -pi. */
double carg(vorn_complex_double z) VORN_NOTHROW;
float cargf(vorn_complex_float z) VORN_NOTHROW;
long double cargl(vorn_complex_long_double z) VORN_NOTHROW;
/* The signature here carries no VORN_NOTHROW, so to a C++ program these names are not noexcept,
   though cargl is. */
VORN_FORMS(long double(vorn_complex_long_double)) __libm_cargl, __libm_cargl_ex;

/* cos t + i sin t */
vorn_complex_double cis(double t) VORN_NOTHROW;
vorn_complex_float cisf(float t) VORN_NOTHROW;
vorn_complex_long_double cisl(long double t) VORN_NOTHROW;

/* The same for t in degrees. */
vorn_complex_double cisd(double t) VORN_NOTHROW;
/* A quarter turn is exact in degrees but not in radians: 90 is a float, while the float nearest
   pi/2 has a cosine of about -4.4e-8. */
vorn_complex_float cisdf(float t) VORN_NOTHROW;
vorn_complex_long_double cisdl(long double t) VORN_NOTHROW;

/* a / b, to a few ulps of its modulus. Both parts are NaNs if b is zero. */
vorn_complex_double cdiv(vorn_complex_double a, vorn_complex_double b) VORN_NOTHROW;
/* For example, (1 + 2i) / (3 + 4i) is (11 + 2i) / 25, or 0.44 + 0.08i. This header declares no
   long double or binary128 quotient. */
vorn_complex_float cdivf(vorn_complex_float a, vorn_complex_float b) VORN_NOTHROW;

/* Powers, in float, double and long double */

vorn_complex_double cpow(vorn_complex_double z, vorn_complex_double w) VORN_NOTHROW;
/* The principal value, e^(w clog z), so the cut of clog along the negative real axis carries over
   to z. For example, i^i is the real number e^(-pi/2), about 0.208. */
vorn_complex_float cpowf(vorn_complex_float z, vorn_complex_float w) VORN_NOTHROW;
vorn_complex_long_double cpowl(vorn_complex_long_double z, vorn_complex_long_double w) VORN_NOTHROW;

/* Float and double */

vorn_complex_double cexp(vorn_complex_double z) VORN_NOTHROW;
/* The one function here with a form beyond _ex. The asterisk belongs to the last name alone, which
   is a pointer to a function of this signature and not a function itself. */
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_cexp, __libm_cexp_ex, __libm_cexp_e9,
    *__libm_cexp_chosen_core_func;
vorn_complex_float cexpf(vorn_complex_float z) VORN_NOTHROW;

/* 2^z */
vorn_complex_double cexp2(vorn_complex_double z) VORN_NOTHROW;
/* For z = x + iy the modulus is 2^x and the angle y ln 2 radians, so y is not itself the angle as
   it is in cexp. */
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_cexp2, __libm_cexp2_ex;
vorn_complex_float cexp2f(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_cexp2f, __libm_cexp2f_ex;

/* 10^z */
vorn_complex_double cexp10(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_cexp10, __libm_cexp10_ex;
vorn_complex_float cexp10f(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_cexp10f, __libm_cexp10f_ex;

/* The real part is ln|z| and the imaginary part is carg(z), so the result jumps by 2 pi i across
   the negative real axis. */
vorn_complex_double clog(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_clog, __libm_clog_ex;
vorn_complex_float clogf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_clogf, __libm_clogf_ex;

/* clog(z) / ln 2 */
vorn_complex_double clog2(vorn_complex_double z) VORN_NOTHROW;
/* The division scales the angle too: -8 + 0i gives 3 + 4.53i, where 4.53 is pi / ln 2. */
vorn_complex_float clog2f(vorn_complex_float z) VORN_NOTHROW;

/* clog(z) / ln 10 */
vorn_complex_double clog10(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float clog10f(vorn_complex_float z) VORN_NOTHROW;

/* Of the two roots, the one whose real part is not negative. The imaginary part takes the sign of
   z's: -4 + 0i gives 2i and -4 - 0i gives -2i. */
vorn_complex_double csqrt(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_csqrt, __libm_csqrt_ex;
vorn_complex_float csqrtf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_csqrtf, __libm_csqrtf_ex;

vorn_complex_double ccosh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_ccosh, __libm_ccosh_ex;
vorn_complex_float ccoshf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_ccoshf, __libm_ccoshf_ex;

vorn_complex_double csinh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_csinh, __libm_csinh_ex;
vorn_complex_float csinhf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_csinhf, __libm_csinhf_ex;

/* Near 1 or -1 once the real part is large, where csinh and ccosh both overflow, so their quotient
   cannot stand in for it. */
vorn_complex_double ctanh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_ctanh, __libm_ctanh_ex;
vorn_complex_float ctanhf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_ctanhf, __libm_ctanhf_ex;

/* Equal to ccosh(iz), where iz is -y + ix for z = x + iy. It therefore grows like e^|y| and can
   overflow, unlike the real cosine. */
vorn_complex_double ccos(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float ccosf(vorn_complex_float z) VORN_NOTHROW;

vorn_complex_double csin(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float csinf(vorn_complex_float z) VORN_NOTHROW;

vorn_complex_double ctan(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float ctanf(vorn_complex_float z) VORN_NOTHROW;

/* The real part is never negative, and the cut runs along the real axis below 1. For example, 0.5
   + 0i gives i pi/3. */
vorn_complex_double cacosh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_cacosh, __libm_cacosh_ex;
vorn_complex_float cacoshf(vorn_complex_float z) VORN_NOTHROW;

vorn_complex_double casinh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_casinh, __libm_casinh_ex;
vorn_complex_float casinhf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_casinhf, __libm_casinhf_ex;

/* Has poles at 1 and -1 and cuts along the real axis beyond them, where a zero imaginary part
   chooses the side: 2 + 0i gives about 0.549 + i pi/2. */
vorn_complex_double catanh(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_catanh, __libm_catanh_ex;
vorn_complex_float catanhf(vorn_complex_float z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_float(vorn_complex_float)) __libm_catanhf, __libm_catanhf_ex;

/* The real part lies from 0 to pi. Past 1 on the real axis the result turns complex: 2 + 0i gives
   about -1.317i. */
vorn_complex_double cacos(vorn_complex_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_double(vorn_complex_double)) __libm_cacos, __libm_cacos_ex;
vorn_complex_float cacosf(vorn_complex_float z) VORN_NOTHROW;

vorn_complex_double casin(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float casinf(vorn_complex_float z) VORN_NOTHROW;

vorn_complex_double catan(vorn_complex_double z) VORN_NOTHROW;
vorn_complex_float catanf(vorn_complex_float z) VORN_NOTHROW;

/* Long double */

vorn_complex_long_double cexpl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_cexpl, __libm_cexpl_ex;

/* 2^z */
vorn_complex_long_double cexp2l(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_cexp2l, __libm_cexp2l_ex;

/* 10^z */
vorn_complex_long_double cexp10l(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_cexp10l, __libm_cexp10l_ex;

vorn_complex_long_double clogl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_clogl, __libm_clogl_ex;

/* clogl(z) / ln 2 */
vorn_complex_long_double clog2l(vorn_complex_long_double z) VORN_NOTHROW;

/* clogl(z) / ln 10 */
vorn_complex_long_double clog10l(vorn_complex_long_double z) VORN_NOTHROW;

/* Unlike csqrt and csqrtf, this has no __libm_ names here. */
vorn_complex_long_double csqrtl(vorn_complex_long_double z) VORN_NOTHROW;

vorn_complex_long_double ccoshl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_ccoshl, __libm_ccoshl_ex;

vorn_complex_long_double csinhl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_csinhl, __libm_csinhl_ex;

vorn_complex_long_double ctanhl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_ctanhl, __libm_ctanhl_ex;

vorn_complex_long_double cacosl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_cacosl, __libm_cacosl_ex;

/* Equal to i or -i times cacosl(z), with the sign that keeps the real part from being negative. */
vorn_complex_long_double cacoshl(vorn_complex_long_double z) VORN_NOTHROW;

vorn_complex_long_double casinhl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_casinhl, __libm_casinhl_ex;

vorn_complex_long_double catanhl(vorn_complex_long_double z) VORN_NOTHROW;
VORN_FORMS(vorn_complex_long_double(vorn_complex_long_double)) __libm_catanhl, __libm_catanhl_ex;

/* Equal to -i casinhl(iz), as catanl(z) is -i catanhl(iz); the cuts turn with the argument, from
   the imaginary axis to the real one for casinl and the reverse for catanl. */
vorn_complex_long_double casinl(vorn_complex_long_double z) VORN_NOTHROW;
vorn_complex_long_double catanl(vorn_complex_long_double z) VORN_NOTHROW;

vorn_complex_long_double ccosl(vorn_complex_long_double z) VORN_NOTHROW;
vorn_complex_long_double csinl(vorn_complex_long_double z) VORN_NOTHROW;
vorn_complex_long_double ctanl(vorn_complex_long_double z) VORN_NOTHROW;

/* Binary128 */

vorn_quad __crealq(vorn_complex_quad z) VORN_NOTHROW;
/* The leading underscores keep these names apart from those of libquadmath, such as cimagq. */
vorn_quad __cimagq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __conjq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __cprojq(vorn_complex_quad z) VORN_NOTHROW;
vorn_quad __cabsq(vorn_complex_quad z) VORN_NOTHROW;
vorn_quad __cargq(vorn_complex_quad z) VORN_NOTHROW;

/* cos t + i sin t, for t in radians and in degrees */
vorn_complex_quad __cisq(vorn_quad t) VORN_NOTHROW;
vorn_complex_quad __cisdq(vorn_quad t) VORN_NOTHROW;

vorn_complex_quad __cexpq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __cexp2q(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __cexp10q(vorn_complex_quad z) VORN_NOTHROW;
/* e^z - 1 */
vorn_complex_quad __cexpm1q(vorn_complex_quad z) VORN_NOTHROW;

vorn_complex_quad __clogq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __clog2q(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __clog10q(vorn_complex_quad z) VORN_NOTHROW;
/* log(1 + z) */
vorn_complex_quad __clog1pq(vorn_complex_quad z) VORN_NOTHROW;

/* z^w */
vorn_complex_quad __cpowq(vorn_complex_quad z, vorn_complex_quad w) VORN_NOTHROW;

/* The same choice of root as csqrt. */
vorn_complex_quad __csqrtq(vorn_complex_quad z) VORN_NOTHROW;

vorn_complex_quad __ccoshq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __csinhq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __ctanhq(vorn_complex_quad z) VORN_NOTHROW;
/* +0 carrying the sign of a times b, for two binary128 values passed as integers. */
__extension__ unsigned __int128 __ctanhq_xorsign(unsigned __int128 a, unsigned __int128 b)
    VORN_NOTHROW;
vorn_complex_quad __ccosq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __csinq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __ctanq(vorn_complex_quad z) VORN_NOTHROW;

vorn_complex_quad __cacoshq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __casinhq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __catanhq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __cacosq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __casinq(vorn_complex_quad z) VORN_NOTHROW;
vorn_complex_quad __catanq(vorn_complex_quad z) VORN_NOTHROW;

/* Ends the visibility and linkage opened above; without it both would reach into whatever the
   including file declares next. */
VORN_END_DECLARATIONS

#endif
