/*
 * Holds the table of functions under test and the logic that turns a row into callable forms,
 * reference values, arguments and error bounds. Rows objects append to one shared vector, filling
 * in missing variants from the entry lists. From a row, forms() resolves the addresses that this
 * processor can run, and bound_for() and excepts() decide what is demanded of each of them. The
 * Reference constructors wrap MPFR, MPC and Real functions of different shapes into one signature
 * over vectors of Real.
 */
#include "support/registry.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "support/complex.h"
#include "support/machine.h"
#include "support/unmended.h"

namespace vorn::test {
namespace {

const std::map<std::string, int> suffix_levels = {{"ex", 4}, {"e7", 5},  {"y8", 7},
                                                  {"e9", 9}, {"l9", 10}, {"z0", 10}};

// Each function's forms as its line in the entry lists names them, separated by commas. The rows
// of other files need it while they are built.
const std::map<std::string, std::string>& listed_forms() {
  // Each entry line expands to a pair of strings, the name and the text of its remaining
  // arguments, commas included.
  static const std::map<std::string, std::string> forms = {
#define VORN_LISTED(name, Signature, ...) {#name, #__VA_ARGS__},
#define VORN_DISPATCHED VORN_LISTED
#define VORN_DISPATCHED_ALONE VORN_LISTED
#define VORN_FORWARDED VORN_LISTED
#define VORN_DIRECT VORN_LISTED
#include "frame/entries/bessel.def"
#include "frame/entries/complex.def"
#include "frame/entries/error_gamma.def"
#include "frame/entries/exact.def"
#include "frame/entries/exp_log.def"
#include "frame/entries/frame.def"
#include "frame/entries/hyperbolic.def"
#include "frame/entries/invtrig.def"
#include "frame/entries/power.def"
#include "frame/entries/quad_exp_log.def"
#include "frame/entries/quad_trig.def"
#include "frame/entries/trig.def"
#undef VORN_LISTED
#undef VORN_DISPATCHED
#undef VORN_DISPATCHED_ALONE
#undef VORN_FORWARDED
#undef VORN_DIRECT
  };
  return forms;
}

// A static local, so that the vector exists whichever file's rows are built first.
std::vector<Function>& rows() {
  static std::vector<Function> all;
  return all;
}

bool lists(const std::string& text, const std::string& word) {
  return std::ranges::count(words_of(text), word) != 0;
}

}  // namespace

// The direction is ignored here: compute() rounds to odd, so its result can still be rounded
// correctly in any direction.
Reference::Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
    : function_([=](const Reals& x, mpfr_rnd_t) { return Reals{compute(function, x[0])}; }) {}

Reference::Reference(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t))
    : function_([=](const Reals& x, mpfr_rnd_t) { return Reals{compute(function, x[0], x[1])}; }) {}

// For functions such as mpfr_jn, whose order is a long: the first input is the order, the second
// the argument.
Reference::Reference(int (*function)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t))
    : function_([=](const Reals& x, mpfr_rnd_t) {
        return Reals{compute(function, x[0].to_integer(), x[1])};
      }) {}

// The inputs are the real and the imaginary part, and the two outputs come in the same order.
Reference::Reference(int (*function)(mpc_ptr, mpc_srcptr, mpc_rnd_t))
    : function_([=](const Reals& x, mpfr_rnd_t) {
        ComplexNumber result;
        function(result.get(), ComplexNumber(x[0], x[1]).get(), MPC_RNDNN);
        return result.parts();
      }) {}

// Inputs 0 and 1 form the first operand, 2 and 3 the second.
Reference::Reference(int (*function)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t))
    : function_([=](const Reals& x, mpfr_rnd_t) {
        ComplexNumber result;
        function(result.get(), ComplexNumber(x[0], x[1]).get(), ComplexNumber(x[2], x[3]).get(),
                 MPC_RNDNN);
        return result.parts();
      }) {}

Reference::Reference(Real (*function)(const Real&))
    : function_([=](const Reals& x, mpfr_rnd_t) { return Reals{function(x[0])}; }) {}

Reference::Reference(Real (*function)(const Real&, const Real&))
    : function_([=](const Reals& x, mpfr_rnd_t) { return Reals{function(x[0], x[1])}; }) {}

Reference::Reference(Reals (*function)(const Reals&))
    : function_([=](const Reals& x, mpfr_rnd_t) { return function(x); }) {}

// The one constructor that sets depends_on_direction_: such a result holds for the direction
// passed in, and has to be computed again for another.
Reference::Reference(Reals (*function)(const Reals&, mpfr_rnd_t))
    : function_(function), depends_on_direction_(true) {}

// A default-constructed Reference holds no function, and calling it throws std::bad_function_call;
// test it with operator bool first.
Reals Reference::operator()(const Reals& inputs, Rounding direction) const {
  return function_(inputs, to_mpfr(direction));
}

const Scale against_modulus = {
    [](const Reals&, const Reals& exact) { return compute(mpfr_hypot, exact[0], exact[1]); },
    "the modulus of the complex result"};

// For x = 200 and a smaller order the result is sqrt(2 / 628.3), about 0.056. Where it is 0, it
// has no effect as a scale, as errors are then measured in the output's own last place.
Real bessel_amplitude(const Reals& inputs, double from) {
  const Real x = abs(inputs.back());
  const bool oscillating = x > from && (inputs.size() < 2 || x > abs(inputs.front()));
  return oscillating ? compute(mpfr_sqrt, 2 / (pi() * x)) : Real(0);
}

Real scaled_by(const Real& x, const Real& n) {
  // x * 0 rather than a plain zero keeps the sign of x and gives a NaN for an infinite x; likewise
  // x * n is a NaN for a zero x.
  if (n.is_infinite()) return n.sign_bit() ? x * 0 : x * n;
  // Infinity times 0 makes this a NaN for every x. A NaN count comes here too, since it is not an
  // integer.
  if (!mpfr_integer_p(n.get())) return x * Real(fp::infinity<double>) * 0;
  return scaled(x, n.to_integer());
}

namespace {

// In C++ the remainder of a negative odd n is -1, so the test is against 0, not 1. Order -3
// changes the sign, -2 does not.
Real reflect(long n, const Real& value) { return n < 0 && n % 2 != 0 ? -value : value; }

}  // namespace

// mpfr_jn itself can run out of memory for a negative order and a large x, and takes long for x
// far beyond the order. There the recurrence upward is stable.
Real bessel_jn(const Real& order, const Real& x) {
  const long n = order.to_integer();
  if (abs(x) <= 2 * std::labs(n) + 100) return reflect(n, compute(mpfr_jn, std::labs(n), x));
  Real term = compute(mpfr_j0, x);
  Real next = compute(mpfr_j1, x);
  // Before step k, term is J(k-1) and next is J(k); the step moves both up by one order. For n =
  // 2, term goes from J0 to J1 to J2. Order 0 skips the loop and returns J0.
  for (long k = 1; k <= std::labs(n); ++k) term = std::exchange(next, 2 * k * next / x - term);
  return reflect(n, term);
}

// mpfr_yn is too slow at high orders. The recurrence is stable.
Real bessel_yn(const Real& order, const Real& x) {
  const long n = order.to_integer();
  Real term = compute(mpfr_y0, x);
  Real next = compute(mpfr_y1, x);
  // The same walk as in bessel_jn, used here at every x, so the time grows with the order.
  for (long k = 1; k <= std::labs(n); ++k) term = std::exchange(next, 2 * k * next / x - term);
  return reflect(n, term);
}

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Names without a suffix level, such as "bwr", a full export name or the empty variant of the
// public name, count as "ex", level 4.
int level_of(const std::string& variant) {
  return suffix_levels.contains(variant) ? suffix_levels.at(variant) : suffix_levels.at("ex");
}

bool Function::has_variant(const std::string& variant) const { return lists(variants, variant); }

// For a function exp, "e7" gives __libm_exp_e7 and "bwr" gives __bwr_exp; a full name is returned
// as it is.
std::string Function::name_of(const std::string& variant) const {
  if (variant == "bwr") return "__bwr_" + name;
  return suffix_levels.contains(variant) ? "__libm_" + name + "_" + variant : variant;
}

std::vector<Form> Function::forms() const {
  std::vector<Form> runnable;
  if (!has_variant("ex")) runnable.push_back({"", name, symbol(name)});
  for (const std::string& variant : words_of(variants)) {
    // The symbol is looked up before the level is checked, so a listed form that the library does
    // not export throws even on a processor that could not run it.
    const Form form{variant, name_of(variant), symbol(name_of(variant))};
    if (level_of(variant) <= feature_level()) runnable.push_back(form);
  }
  return runnable;
}

// The first match wins: a function of a double and a long double is "double", and one of a float
// and an integer is "float".
const char* Function::format() const {
  const auto has = [&](Kind kind) { return std::ranges::count(signature.inputs, kind) != 0; };
  if (has(kind_of<float>)) return "float";
  if (has(kind_of<double>)) return "double";
  if (has(kind_of<long double>)) return "long double";
  return has(kind_of<Quad>) ? "binary128" : "integer";
}

bool Function::keeps_unit_parts() const {
  const std::string_view kind = format();
  return signature.is_complex && (unit_parts || kind == "float" || kind == "double");
}

Values Function::any_inputs(Random& random) const {
  // About a quarter of the draws come from a region. The test for emptiness comes first, as it
  // guards the remainder by size().
  if (!regions.empty() && random.next() % 4 == 0)
    return regions[random.next() % regions.size()].draw(random, signature.inputs);
  Values inputs;
  for (const Kind kind : signature.inputs) {
    Value value = hostile_value(random, kind);
    // The remainder keeps the sign, so orders fall in [-largest_order, largest_order]: with a
    // limit of 10, -25 becomes -3.
    if (kind.is_integer() && largest_order != 0)
      value = Value::rounded(value.real().to_integer() % (largest_order + 1), kind);
    inputs.push_back(value);
  }
  return inputs;
}

double Function::bound_for(const Form& form, Rounding direction, const Region* region) const {
  if (region && region->is_rounded_once) return correctly_rounded;
  // Starts from the function's own bounds; where several entries list the variant, the last one
  // wins. The public form's empty variant matches no word, so it keeps the function's bounds.
  VariantBound own{"", bound, directed_bound};
  for (const VariantBound& other : variant_bounds)
    if (lists(other.variants, form.variant)) own = other;

  // An allowance raises both bounds by the same amount, unless it names its own directed one.
  const double bound = direction == Rounding::nearest ? own.bound : own.directed_bound;
  // An allowance that names its variants does not reach the public form, for the same reason.
  const bool allowed =
      region && (region->allowed_variants.empty() || lists(region->allowed_variants, form.variant));
  if (!allowed) return bound;
  if (direction != Rounding::nearest && region->directed_allowance != 0)
    return std::max(region->directed_allowance, bound);
  // With bounds 0.5 and 1 and an allowance of 2, both rise by 1.5, to 2 and 2.5. An allowance
  // below the bound to nearest changes nothing.
  return bound + std::max(region->allowance - own.bound, 0.0);
}

namespace {

bool covers(Property excepted, const std::string& variants, bool only_directed, Property property,
            const Form& form, Rounding direction) {
  // The empty variant is spelled "public" here, so that an exception can name it. An empty list
  // covers every form.
  const std::string variant = form.variant.empty() ? "public" : form.variant;
  return excepted == property && (variants.empty() || lists(variants, variant)) &&
         !(only_directed && direction == Rounding::nearest);
}

}  // namespace

// A property is excused either by the row's own exceptions or by a line of the unmended list.
bool Function::excepts(Property property, const Form& form, Rounding direction) const {
  return std::ranges::any_of(exceptions,
                             [&](const Exception& exception) {
                               return covers(exception.property, exception.variants,
                                             exception.only_directed, property, form, direction);
                             }) ||
         listed_fault(property, form, direction) != nullptr;
}

const Unmended* Function::listed_fault(Property property, const Form& form,
                                       Rounding direction) const {
  for (const Unmended& fault : unmended())
    if (fault.function == name &&
        covers(fault.property, fault.variants, fault.only_directed, property, form, direction))
      return &fault;
  return nullptr;
}

const char* name_of(Property property) {
  // Indexed by the enumerator's value, so the names must stay in the order of Property, and a new
  // property needs its name at the same place.
  constexpr const char* names[] = {"thresholds",    "range",  "nans",
                                   "underflow",     "exact",  "Annex G",
                                   "special parts", "ERANGE", "invalid operands"};
  return names[static_cast<int>(property)];
}

// This and the helpers below take the row by value and return the changed copy, so that they can
// be nested. A list that the row already had is replaced, not extended.
Function with_range(Function function, std::vector<Real> range) {
  function.range = std::move(range);
  return function;
}

Function with_exact(Function function, std::vector<Region> exact) {
  function.exact = std::move(exact);
  return function;
}

Function with_exceptions(Function function, std::vector<Exception> exceptions) {
  function.exceptions = std::move(exceptions);
  return function;
}

Function with_zero_by_convention(Function function, bool (*zero_by_convention)(const Reals&)) {
  function.zero_by_convention = zero_by_convention;
  return function;
}

Function with_bounded_parts(Function function) {
  function.bounded_parts = true;
  return function;
}

Function with_unit_parts(Function function) {
  function.unit_parts = true;
  return function;
}

std::string listed_variants(const std::string& name) {
  const auto found = listed_forms().find(name);
  if (found == listed_forms().end()) return {};
  std::string variants = found->second;
  // Spaces, because words_of() splits at white space and would leave the commas attached to the
  // suffixes.
  std::ranges::replace(variants, ',', ' ');
  return variants;
}

// A row that names no variants gets those of the entry lists.
Rows::Rows(std::initializer_list<Function> functions) {
  // The elements of an initializer_list are const, so each is copied before its variants are
  // filled in.
  for (Function function : functions) {
    if (function.variants.empty()) function.variants = listed_variants(function.name);
    rows().push_back(std::move(function));
  }
}

const std::vector<Function>& registry() { return rows(); }

// Names are matched in full, and the first of equal ones is returned. The reference points into
// the shared vector, so rows added later may invalidate it.
const Function& function_named(const std::string& name) {
  const auto found = std::ranges::find(rows(), name, &Function::name);
  if (found == rows().end()) throw std::runtime_error("the registry has no " + name);
  return *found;
}

}  // namespace vorn::test
