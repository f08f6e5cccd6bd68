// What the rows of the complex functions share: their references and where their arguments lie.
#pragma once

#include "support/registry.h"

namespace vorn::test::complex {

// A complex value, of the references' precision.
class Complex {
 public:
  Complex() { mpc_init2(value_, Real::precision); }
  Complex(const Real& real, const Real& imaginary) : Complex() {
    mpc_set_fr_fr(value_, real.get(), imaginary.get(), MPC_RNDNN);
  }
  ~Complex() { mpc_clear(value_); }
  Complex(const Complex&) = delete;
  Complex& operator=(const Complex&) = delete;

  mpc_ptr get() { return value_; }
  mpc_srcptr get() const { return value_; }
  Real real() const;
  Real imaginary() const;
  Reals parts() const { return {real(), imaginary()}; }

 private:
  mpc_t value_;
};

// log_b z, from MPC's natural logarithm.
Reals log2_of(const Reals& z);
Reals log10_of(const Reals& z);

// b^z for b = 2 and 10, with all the bits of y ln b.
template <long base>
Reals power_of(const Reals& z);

// The parts of a complex argument, each in [-3, 3]: what the benchmark times.
std::vector<Range> everyday();

// Arguments everywhere in the plane, near both axes, near the unit circle, and of every size.
std::vector<Region> plane(const Real& largest);

// The row of a function of one complex argument, timed on everyday arguments.
template <class Z>
Function unary_row(const std::string& name, const std::string& variants,
                   int (*reference)(mpc_ptr, mpc_srcptr, mpc_rnd_t), std::vector<Region> regions,
                   double bound, double directed_bound) {
  return {.name = name,
          .signature = signature<Z(Z)>(),
          .variants = variants,
          .reference = reference,
          .regions = std::move(regions),
          .bound = bound,
          .directed_bound = directed_bound,
          .timed = everyday()};
}

}  // namespace vorn::test::complex
