// MPC numbers of the references' precision, for the complex functions.
#pragma once

#include "support/real.h"
// MPC must follow MPFR.
#include <mpc.h>

namespace vorn::test {

// A complex value of the references' precision.
class ComplexNumber {
 public:
  ComplexNumber() { mpc_init2(value_, Real::precision); }
  ComplexNumber(const Real& real, const Real& imaginary) : ComplexNumber() {
    mpc_set_fr_fr(value_, real.get(), imaginary.get(), MPC_RNDNN);
  }
  ~ComplexNumber() { mpc_clear(value_); }
  ComplexNumber(const ComplexNumber&) = delete;
  ComplexNumber& operator=(const ComplexNumber&) = delete;

  mpc_ptr get() { return value_; }
  mpc_srcptr get() const { return value_; }

  Real real() const {
    Real part;
    mpfr_set(part.get(), mpc_realref(value_), MPFR_RNDN);
    return part;
  }

  Real imaginary() const {
    Real part;
    mpfr_set(part.get(), mpc_imagref(value_), MPFR_RNDN);
    return part;
  }

  Reals parts() const { return {real(), imaginary()}; }

 private:
  mpc_t value_;
};

}  // namespace vorn::test
