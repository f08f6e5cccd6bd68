/* Build with: cc -fno-builtin -Iinclude examples/example.c -Lbuild -lvorn -Wl,-rpath,$PWD/build */
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <vorn.h>

/* Prints e in three formats and the feature level, then exits with 0 if exp(1000) reported its
   overflow. */
int main(void) {
  printf("expf(1) = %.8f\n", expf(1));
  printf("exp(1)  = %.16f\n", exp(1));
  printf("expl(1) = %.19Lf\n", expl(1));
  printf("This processor has feature level %d.\n", __libm_feature_flag);

  /* Cleared first, so a stale ERANGE cannot pass for this one. */
  errno = 0;
  const double huge = exp(1000);
  printf("exp(1000) = %g: %s\n", huge, strerror(errno));
  return errno == ERANGE ? 0 : 1;
}
