// The list of all functions, which the accuracy, entry and hostile-input tests, the case tables and
// the benchmark walk. Each family adds its rows from a file named *_rows.cpp.
#pragma once

#include "support/real.h"
// MPC must follow MPFR.
#include <mpc.h>

#include <functional>
#include <string>
#include <vector>

#include "support/sampling.h"
#include "support/signature.h"

namespace vorn::test {

// The true outputs of a function: an MPFR or MPC function, or a lambda over Real.
class Reference {
 public:
  Reference() = default;  // none: the function has only cases
  Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t));
  Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t));
  Reference(int (*function)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t));
  Reference(int (*function)(mpc_ptr, mpc_srcptr, mpc_rnd_t));
  Reference(int (*function)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t));
  Reference(Real (*function)(const Real&));
  Reference(Real (*function)(const Real&, const Real&));
  Reference(Reals (*function)(const Reals&));
  Reference(Reals (*function)(const Reals&, mpfr_rnd_t));  // one that depends on the direction

  template <class Lambda>
    requires std::is_empty_v<Lambda>
  Reference(Lambda lambda) : Reference(+lambda) {}

  explicit operator bool() const { return bool(function_); }
  bool depends_on_direction() const { return depends_on_direction_; }
  Reals operator()(const Reals& inputs, Rounding direction = Rounding::nearest) const;

 private:
  std::function<Reals(const Reals&, mpfr_rnd_t)> function_;
  bool depends_on_direction_ = false;
};

// As a bound: every output is the true one rounded once, in all four directions.
inline constexpr double correctly_rounded = 0;

// A magnitude in whose last place errors are measured wherever an output is smaller, and what the
// report calls it: "the modulus of the complex result".
struct Scale {
  Real (*magnitude)(const Reals& inputs, const Reals& exact) = nullptr;
  const char* description = nullptr;

  explicit operator bool() const { return magnitude != nullptr; }
  Real operator()(const Reals& inputs, const Reals& exact) const {
    return magnitude(inputs, exact);
  }
};

extern const Scale against_modulus;

// sqrt(2 / (pi |x|)), the size of a Bessel function where it oscillates, x being the last input.
// It is 0 unless |x| exceeds both `from` and the order, the first of two inputs.
Real bessel_amplitude(const Reals& inputs, double from);

// x * 2^n, as scalb has it: a NaN for a count that is no integer, x * inf or x * 0 for an infinite
// one.
Real scaled_by(const Real& x, const Real& n);

// J and Y of integer order, by the reflection J(-n, x) = (-1)^n J(n, x) and the same for Y.
Real bessel_jn(const Real& order, const Real& x);
Real bessel_yn(const Real& order, const Real& x);

// Bounds for some variants that differ from their function's by design.
struct VariantBound {
  std::string variants;
  double bound;
  double directed_bound;
};

// What every function must do beyond its accuracy, checked in all four directions.
enum class Property : uint8_t {
  thresholds,     // beyond the largest finite value or below the smallest subnormal, as IEEE rounds
  range,          // no result outside the function's mathematical range
  nans,           // a quiet NaN from a NaN, with invalid raised for a signalling one only
  underflow,      // raised for an inexact subnormal result, and for no other
  exact,          // a value that is a number of the format comes out exactly
  annex_g,        // a complex function's special values and flags, as C's Annex G has them
  special_parts,  // the special values and flags of a complex function's double form
  overflow_errno,  // ERANGE in the default error mode wherever a result overflows
  // an 80-bit operand that the x87 rejects (an unnormal or a pseudo-infinity) gives what a quiet
  // NaN in its place gives, with invalid
  invalid_operands,
};

const char* name_of(Property property);

// A property that some forms of a function lack by design, and why.
struct Exception {
  Property property;
  std::string variants;  // as in the case tables: "public", "ex", "bwr" ...; empty for all
  std::string reason;
  bool only_directed = false;  // holds to nearest
};

// A fault that the property test still finds: see support/unmended.h.
struct Unmended;

// One exported name of a function.
struct Form {
  std::string variant;  // empty for the public name
  std::string name;
  void* address;
};

struct Function {
  std::string name;
  Signature signature;
  // Suffixes such as "ex e7 l9", "bwr" for __bwr_<name>, and any other exported names in full; by
  // default, the forms that the function's line in the entry lists names.
  std::string variants = {};
  Reference reference = {};
  std::vector<Region> regions = {};
  // In ulps: the worst errors measured, with a small margin.
  double bound = correctly_rounded;
  double directed_bound = correctly_rounded;
  std::vector<VariantBound> variant_bounds = {};
  Scale scale = {};
  std::vector<Range> timed = {};  // the benchmark's arguments; [-10, 10] if empty
  int samples = 1000;             // from each region
  int64_t largest_order = 0;      // limits integer arguments, if the time grows with them
  // Where every result lies, each end as rounded in the caller's direction.
  std::vector<Real> range = {};
  // Arguments at which each value that the format holds must come out exactly.
  std::vector<Region> exact = {};
  std::vector<Exception> exceptions = {};
  // Where the method gives +0 by its convention in place of a value below the normal numbers, in
  // every direction: there a result must be +0, and elsewhere it is measured as usual.
  bool (*zero_by_convention)(const Reals& inputs) = nullptr;
  // Where the method gives one part a zero by its convention, in place of a value beside or below
  // the smallest normal number: whether output `part` must be that zero, with the value's sign.
  bool (*zero_part_by_convention)(const Reals& inputs, size_t part) = nullptr;
  // A complex function whose parts stay within the range wherever its argument is finite, which
  // the search for overflowing parts passes by: far out, some references take minutes.
  bool bounded_parts = false;
  // A wider complex function whose parts, like those of every float and double one, must lie in
  // [-1, 1] wherever their values lie inside (-1, 1).
  bool unit_parts = false;

  // The variants that this processor can run, and the public name unless it only leads to them.
  std::vector<Form> forms() const;
  bool has_variant(const std::string& variant) const;
  std::string name_of(const std::string& variant) const;

  const char* format() const;  // "float", "double", "long double", "binary128" or "integer"

  // Whether a part whose value lies inside (-1, 1) must come out in [-1, 1].
  bool keeps_unit_parts() const;

  // Arguments that are mostly hostile, and sometimes from one of the regions.
  Values any_inputs(Random& random) const;

  // `region` may be null.
  double bound_for(const Form& form, Rounding direction, const Region* region) const;

  bool excepts(Property property, const Form& form, Rounding direction) const;

  // The line of tests/support/unmended.cpp that excuses a property of a form, or null.
  const Unmended* listed_fault(Property property, const Form& form, Rounding direction) const;
};

// The lowest feature level that can run a variant.
int level_of(const std::string& variant);

std::vector<std::string> words_of(const std::string& text);

// The forms that a function's line in the entry lists names, as `variants` has them; empty for a
// function that has no line.
std::string listed_variants(const std::string& name);

// A row with the range of its results, for rows made by a helper.
Function with_range(Function function, std::vector<Real> range);
Function with_exact(Function function, std::vector<Region> exact);
Function with_exceptions(Function function, std::vector<Exception> exceptions);
Function with_zero_by_convention(Function function, bool (*zero_by_convention)(const Reals&));
Function with_bounded_parts(Function function);
Function with_unit_parts(Function function);

struct Rows {
  Rows(std::initializer_list<Function> functions);
};

const std::vector<Function>& registry();
const Function& function_named(const std::string& name);

}  // namespace vorn::test
