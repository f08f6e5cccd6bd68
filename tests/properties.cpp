// What every function of the registry must do in each of the four directions, whatever its
// accuracy: overflow and underflow where the exact value lies beyond the format, results inside the
// function's range, quiet NaNs from NaNs, the underflow flag with every inexact subnormal result,
// exact results where the value is a number of the format, a NaN's result with invalid for an
// 80-bit operand that the x87 rejects, and, for the complex functions, the special values and flags
// of C's Annex G.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <map>
#include <optional>
#include <set>

#include "suites.h"
#include "support/machine.h"
#include "support/unmended.h"

namespace vorn::test {
namespace {

namespace flag = fp::flag;

// The denormal flag says only that an operand was subnormal.
constexpr uint32_t flags_checked = flag::all & ~flag::denormal;

std::string flag_names(uint32_t flags) {
  constexpr std::pair<uint32_t, const char*> names[] = {{flag::invalid, "invalid"},
                                                        {flag::divide_by_zero, "divide_by_zero"},
                                                        {flag::overflow, "overflow"},
                                                        {flag::underflow, "underflow"},
                                                        {flag::inexact, "inexact"}};
  std::string text;
  for (const auto& [bit, name] : names)
    if (flags & bit) text += std::string(text.empty() ? "" : " ") + name;
  return text.empty() ? "no flags" : text;
}

std::string describe(const Values& inputs, const Outcome& outcome) {
  return to_string(inputs) + " -> " + to_string(outcome.outputs) + " " +
         flag_names(outcome.flags & flags_checked);
}

// The failures of one function, a few of each property and form in full, and then a count.
class Failures {
 public:
  explicit Failures(const Function& function) : function_(function) {}
  Failures(const Failures&) = delete;
  Failures& operator=(const Failures&) = delete;
  ~Failures() {
    for (const auto& [key, count] : counts_)
      if (count > shown)
        ADD_FAILURE() << key.second << ": " << count - shown << " more without "
                      << name_of(key.first);
  }

  // Whether a check has met a listed fault since this began.
  bool met(const Unmended& fault) const { return met_.contains(&fault); }

  void add(Property property, const Form& form, Rounding direction, const std::string& call,
           const std::string& due) {
    if (const Unmended* fault = function_.listed_fault(property, form, direction)) {
      met_.insert(fault);
      return;
    }
    if (function_.excepts(property, form, direction)) return;
    if (++counts_[{property, form.name}] <= shown)
      ADD_FAILURE() << form.name << " without " << name_of(property) << ", " << name_of(direction)
                    << " " << call << "; due: " << due;
  }

 private:
  static constexpr int shown = 3;
  const Function& function_;
  std::map<std::pair<Property, std::string>, int> counts_;
  std::set<const Unmended*> met_;
};

// MPFR's own exponent range would make infinities of values that are merely far beyond every
// format.
class WideExponents {
 public:
  WideExponents() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
  ~WideExponents() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  WideExponents(const WideExponents&) = delete;
  WideExponents& operator=(const WideExponents&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

// Unnormals and their kin are not numbers of the format, and a NaN has no reference.
bool is_number(const Value& value) {
  return !value.is_nan() && Value::rounded(value.real(), value.kind) == value;
}

bool holds(const Real& x, Kind kind) {
  return x.is_finite() && Value::rounded(x, kind).real() == x;
}

struct Limits {
  Real tiny;
  Real min;
  Real max;
};

Limits limits_of(Kind kind) {
  return {Value::parse("tiny", kind).real(), Value::parse("min", kind).real(),
          Value::parse("max", kind).real()};
}

// Where an exact value lies against the format; the order is that of magnitude.
enum class Size : uint8_t { none, below_subnormals, subnormal, normal, beyond_largest };

Size size_of(const Real& exact, Kind kind) {
  if (!exact.is_finite() || exact.is_zero()) return Size::none;
  const Limits limits = limits_of(kind);
  const Real magnitude = abs(exact);
  if (magnitude > limits.max) return Size::beyond_largest;
  if (magnitude >= limits.min) return Size::normal;
  return magnitude >= limits.tiny ? Size::subnormal : Size::below_subnormals;
}

// Whether the value, rounded to the format's precision with no limit on its exponent, lies beyond
// the largest finite value: IEEE's overflow.
bool overflows(const Real& exact, Kind kind, Rounding direction) {
  mpfr_t rounded;
  mpfr_init2(rounded, kind.digits);
  mpfr_set(rounded, exact.get(), to_mpfr(direction));
  const bool beyond = mpfr_cmpabs(rounded, limits_of(kind).max.get()) > 0;
  mpfr_clear(rounded);
  return beyond;
}

bool is_subnormal(const Value& value) {
  return is_number(value) && !value.real().is_zero() &&
         abs(value.real()) < limits_of(value.kind).min;
}

// Overflow, underflow and the underflow flag at one argument, in every direction and form.
void check_sizes(const Function& function, const std::vector<Form>& forms, const Values& inputs,
                 Failures& failures) {
  // The value at an infinite argument is a limit, which neither overflows nor underflows.
  const auto finite = [](const Value& value) {
    return is_number(value) && value.real().is_finite();
  };
  if (!std::ranges::all_of(inputs, finite)) return;
  Reals exact = function.reference(reals_of(inputs));
  for (const Rounding direction : all_directions) {
    if (function.reference.depends_on_direction())
      exact = function.reference(reals_of(inputs), direction);
    for (const Form& form : forms) {
      const Outcome outcome = call(form.address, function.signature, inputs, {direction});
      const std::string text = describe(inputs, outcome);
      bool tiny_result = false;
      bool inexact_tiny_result = false;
      bool overflow_due = false;
      for (size_t i = 0; i < std::min(outcome.outputs.size(), exact.size()); ++i) {
        const Value& output = outcome.outputs[i];
        if (output.kind.is_integer()) continue;
        const Size size = size_of(exact[i], output.kind);
        const Value due = Value::rounded(exact[i], output.kind, direction);
        const bool overflow =
            size == Size::beyond_largest && overflows(exact[i], output.kind, direction);
        if (size == Size::beyond_largest || size == Size::below_subnormals) {
          const uint32_t raised = flag::inexact | (overflow ? flag::overflow : 0) |
                                  (size == Size::below_subnormals ? flag::underflow : 0);
          // Toward zero, a value between the largest finite number and the next power of two
          // rounds to the former, with or without overflow.
          const bool either = size == Size::beyond_largest && !overflow;
          const uint32_t watched = raised | (either ? 0 : flag::overflow);
          if (output != due || (outcome.flags & watched) != raised)
            failures.add(Property::thresholds, form, direction, text,
                         to_string(due) + " with " + flag_names(raised));
        }
        overflow_due |= overflow;
        tiny_result |=
            size == Size::subnormal || size == Size::below_subnormals || is_subnormal(output);
        inexact_tiny_result |= is_subnormal(output) && !holds(exact[i], output.kind);
      }
      if (inexact_tiny_result && !(outcome.flags & flag::underflow))
        failures.add(Property::underflow, form, direction, text, "underflow");
      if (!tiny_result && (outcome.flags & flag::underflow))
        failures.add(Property::underflow, form, direction, text, "no underflow");
      const bool saturated = std::ranges::any_of(outcome.outputs, [](const Value& output) {
        return !output.kind.is_integer() && abs(output.real()) >= limits_of(output.kind).max;
      });
      if (!overflow_due && !saturated && (outcome.flags & flag::overflow))
        failures.add(Property::thresholds, form, direction, text, "no overflow");
      // C's range error: in the default error mode every overflow of a finite value sets errno,
      // in any direction. A pole's infinity is no overflow, whatever flag it raises.
      if (overflow_due && saturated && (outcome.flags & flag::overflow) &&
          outcome.error_number != ERANGE)
        failures.add(Property::overflow_errno, form, direction, text,
                     "errno ERANGE, not " + std::to_string(outcome.error_number));
    }
  }
}

// The encodings of the non-negative numbers of a format, in order, without gaps: the 80-bit format
// stores its leading bit, which the ordinals leave out.
uint128_t ordinal_of(const Value& value) {
  if (!value.kind.stores_leading_bit()) return value.bits;
  const uint128_t exponent = value.bits >> 64;
  const uint128_t fraction = value.bits & ((uint128_t{1} << 63) - 1);
  return exponent << 63 | fraction;
}

Value of_ordinal(uint128_t ordinal, Kind kind, bool negative) {
  uint128_t bits = ordinal;
  if (kind.stores_leading_bit()) {
    const uint128_t exponent = ordinal >> 63;
    bits = exponent << 64 | (ordinal & ((uint128_t{1} << 63) - 1));
    if (exponent != 0) bits |= uint128_t{1} << 63;
  }
  if (negative) bits |= uint128_t{1} << (kind.width() - 1);
  return {kind, bits};
}

// The points of a coarse grid over the non-negative numbers of a format, as ordinals: the smallest
// subnormal, the largest finite number, and a number in each of some fifty binades between.
std::vector<uint128_t> coarse_grid(Kind kind) {
  std::vector<uint128_t> grid = {1, ordinal_of(Value::parse("max", kind))};
  const int low = kind.min_exponent() - kind.digits + 2;
  const int step = std::max(1, (kind.max_exponent() - low) / 48);
  for (int exponent = low; exponent <= kind.max_exponent(); exponent += step)
    grid.push_back(ordinal_of(Value::rounded(scaled(Real(1.5), exponent), kind)));
  std::ranges::sort(grid);
  return grid;
}

// A run of ordinals along one argument where the first result has one size.
struct Run {
  uint128_t first;
  Size size;
};

// The runs that the first result makes as an argument runs over the coarse grid, found on the
// reference: between two points of the grid whose sizes differ, each change of size in turn, up to
// four, by bisection. A run narrower than the grid's steps may hide between two points of one size.
template <class SizeAt>
std::vector<Run> size_runs(const std::vector<uint128_t>& grid, const SizeAt& size_at) {
  std::vector<Run> runs = {{grid[0], size_at(grid[0])}};
  for (size_t i = 1; i < grid.size(); ++i) {
    const Size end = size_at(grid[i]);
    for (int changes = 0; runs.back().size != end && changes < 4; ++changes) {
      const Size from = runs.back().size;
      uint128_t below = std::max(runs.back().first, grid[i - 1]);
      uint128_t above = grid[i];
      Size beyond = end;
      while (above - below > 1) {
        const uint128_t middle = below + (above - below) / 2;
        const Size size = size_at(middle);
        if (size == from) {
          below = middle;
        } else {
          above = middle;
          beyond = size;
        }
      }
      runs.push_back({above, beyond});
    }
  }
  return runs;
}

// A line along argument `place`, from `base` and with one sign, and on it a stretch of ordinals,
// both ends included: for the dense check, one in which the first result is subnormal.
struct Stretch {
  Values base;
  size_t place;
  bool negative;
  uint128_t low;
  uint128_t high;

  Values at(uint128_t ordinal) const {
    Values inputs = base;
    inputs[place] = of_ordinal(ordinal, base[place].kind, negative);
    return inputs;
  }
};

// Arguments on both sides of each place where the first result crosses the largest finite value,
// the smallest normal or the smallest subnormal, as argument `place` runs over its format from
// `base`. The places are found on the reference, never on the library.
std::vector<Values> threshold_arguments(const Function& function, const Values& base,
                                        size_t place) {
  const Kind kind = function.signature.inputs[place];
  const Kind result = function.signature.outputs.at(0);
  if (kind.is_integer() || result.is_integer()) return {};

  std::vector<Values> found;
  for (const bool negative : {false, true}) {
    const Stretch line = {base, place, negative, 0, 0};
    const auto size_at = [&](uint128_t ordinal) {
      return size_of(function.reference(reals_of(line.at(ordinal)))[0], result);
    };

    const std::vector<uint128_t> grid = coarse_grid(kind);
    const std::vector<Run> runs = size_runs(grid, size_at);
    int crossings = 0;
    for (size_t i = 1; i < runs.size() && crossings < 8; ++i) {
      if (runs[i - 1].size == Size::none || runs[i].size == Size::none) continue;
      const uint128_t above = runs[i].first;
      for (uint128_t ordinal = above - std::min<uint128_t>(above, 3);
           ordinal <= std::min(above + 2, grid.back()); ++ordinal)
        found.push_back(line.at(ordinal));
      ++crossings;
    }
  }
  return found;
}

}  // namespace

std::vector<Values> arguments_beside_thresholds(const Function& function, Random& random) {
  std::vector<Values> arguments;
  if (!function.reference || function.regions.empty()) return arguments;
  const WideExponents wide;
  for (const Region* region : {&function.regions.front(), &function.regions.back()}) {
    Values base;
    do base = region->draw(random, function.signature.inputs);
    while (!std::ranges::all_of(base, is_number));
    for (size_t place = 0; place < base.size(); ++place)
      for (Values& inputs : threshold_arguments(function, base, place))
        arguments.push_back(std::move(inputs));
  }
  return arguments;
}

namespace {

void check_thresholds(const Function& function, const std::vector<Form>& forms, Random& random,
                      Failures& failures) {
  for (const Values& inputs : arguments_beside_thresholds(function, random))
    check_sizes(function, forms, inputs, failures);
}

// The stretches in which the first result is subnormal as argument `place` runs over its format.
// They are found on the reference: between two points of the grid whose sizes differ, each change
// of size in turn by bisection. A stretch narrower than the grid's steps may hide between two
// points of one size.
std::vector<Stretch> subnormal_stretches(const Function& function, const Values& base,
                                         size_t place) {
  const Kind kind = function.signature.inputs[place];
  const Kind result = function.signature.outputs.at(0);
  if (kind.is_integer() || result.is_integer()) return {};

  std::vector<Stretch> found;
  const std::vector<uint128_t> grid = coarse_grid(kind);
  for (const bool negative : {false, true}) {
    const Stretch line = {base, place, negative, 0, 0};
    const auto size_at = [&](uint128_t ordinal) {
      return size_of(function.reference(reals_of(line.at(ordinal)))[0], result);
    };
    const std::vector<Run> runs = size_runs(grid, size_at);
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i].size == Size::subnormal)
        found.push_back({base, place, negative, runs[i].first,
                         i + 1 < runs.size() ? runs[i + 1].first - 1 : grid.back()});
  }
  return found;
}

uint128_t random_below(Random& random, uint128_t bound) {
  const uint128_t draw = uint128_t{random.next()} << 64 | random.next();
  return bound == 0 ? 0 : draw % bound;
}

// An ordinal of a stretch: spread evenly, or as often a power of two from either end, which
// reaches the ends' few-digit results where the function is steep there.
uint128_t ordinal_in(const Stretch& stretch, Random& random) {
  const uint128_t width = stretch.high - stretch.low;
  if (random.coin()) return stretch.low + random_below(random, width + 1);
  const auto high_word = uint64_t(width >> 64);
  const int length =
      high_word != 0 ? 128 - std::countl_zero(high_word) : 64 - std::countl_zero(uint64_t(width));
  const int bits = int(random.between(0, length));
  const uint128_t offset =
      std::min(width, random_below(random, uint128_t{1} << std::min(bits, 127)));
  return random.coin() ? stretch.low + offset : stretch.high - offset;
}

Real nearest_integer(const Real& x) {
  Real rounded;
  mpfr_rint(rounded.get(), x.get(), MPFR_RNDN);
  return rounded;
}

// The convergents p/q of alpha, as q and q alpha - p, for q up to `reach`. The errors alternate in
// sign and fall in magnitude.
struct Convergent {
  int64_t q;
  Real error;
};

std::vector<Convergent> convergents_of(const Real& alpha, int64_t reach) {
  Real whole;
  mpfr_floor(whole.get(), alpha.get());
  std::vector<Convergent> found = {{0, Real(-1)}, {1, alpha - whole}};
  while (!found.back().error.is_zero()) {
    const Convergent& before = found[found.size() - 2];
    const Convergent& last = found.back();
    const Real ratio = abs(before.error / last.error);
    mpfr_floor(whole.get(), ratio.get());
    if (whole > Real(reach)) break;
    const __int128 q = before.q + static_cast<__int128>(whole.to_integer()) * last.q;
    if (q > reach) break;
    found.push_back({static_cast<int64_t>(q), before.error + whole * last.error});
  }
  found.erase(found.begin());
  return found;
}

// An offset k, -below <= k <= above, that brings beta + k alpha near an integer: the greedy
// expansion of the distance over the errors of the convergents of alpha, which leaves about half
// the error of the last convergent within reach, near 1/q.
int64_t toward_integer(const std::vector<Convergent>& convergents, const Real& beta, int64_t below,
                       int64_t above) {
  Real rest = beta - nearest_integer(beta);
  int64_t offset = 0;
  for (const auto& [q, error] : convergents) {
    // The count need not be the nearest integer to the quotient, so the quotient is rough.
    const double quotient = -double(rest) / double(error);
    if (!(quotient > -0x1p62 && quotient < 0x1p62)) break;
    const auto count = static_cast<int64_t>(quotient < 0 ? quotient - 0.5 : quotient + 0.5);
    const __int128 next = offset + static_cast<__int128>(count) * q;
    if (next > above || next < -below) break;
    offset = static_cast<int64_t>(next);
    rest = rest + Real(count) * error;
  }
  return offset;
}

// Arguments of a stretch whose results lie beside a subnormal number, where a rounding before the
// last may leave the last exact. From an ordinal and its successor on the reference, the results
// of the ordinals about them are taken as on a line, whose slope and height in units of the
// smallest subnormal give the offset to an ordinal whose result lies nearest a number; it goes in
// with its neighbours.
void add_beside_numbers(const Function& function, const Stretch& stretch, Random& random,
                        std::vector<Values>& arguments) {
  if (stretch.high == stretch.low) return;
  const Kind result = function.signature.outputs[0];
  const uint128_t start = stretch.low + random_below(random, stretch.high - stretch.low);
  const Real here = function.reference(reals_of(stretch.at(start)))[0];
  const Real step = function.reference(reals_of(stretch.at(start + 1)))[0] - here;
  if (step.is_zero() || !step.is_finite()) return;
  const Real spacing = Value::parse("tiny", result).real();
  // The line serves neighbourhoods at random distances, each searched within a power of two that
  // is random, so that a pair of calls of the reference gives many arguments.
  const Real slope = step / spacing;
  const std::vector<Convergent> convergents = convergents_of(slope, int64_t{1} << 62);
  std::set<uint128_t> chosen;
  for (int count = 0; count < 32; ++count) {
    const uint128_t distance = uint128_t{1} << random.between(0, 62);
    const uint128_t centre =
        random.coin() ? start + std::min(stretch.high - start, random_below(random, distance))
                      : start - std::min(start - stretch.low, random_below(random, distance));
    const Real height = (here / spacing) + Real(static_cast<__int128>(centre - start)) * slope;
    const uint128_t limit = uint128_t{1} << random.between(0, 62);
    const auto below = static_cast<int64_t>(std::min(centre - stretch.low, limit));
    const auto above = static_cast<int64_t>(std::min(stretch.high - centre, limit));
    const __int128 offset = toward_integer(convergents, height, below, above);
    for (const __int128 beside : {offset - 1, offset, offset + 1}) {
      const __int128 ordinal = static_cast<__int128>(centre) + beside;
      if (ordinal >= static_cast<__int128>(stretch.low) &&
          ordinal <= static_cast<__int128>(stretch.high))
        chosen.insert(static_cast<uint128_t>(ordinal));
    }
  }
  for (const uint128_t ordinal : chosen) arguments.push_back(stretch.at(ordinal));
}

bool has_subnormal_bits(const Value& value) {
  if (value.kind.is_integer()) return false;
  const int fraction_bits = value.kind.field_bits();
  const uint128_t exponent =
      value.bits >> fraction_bits & ((uint128_t{1} << value.kind.exponent_bits) - 1);
  return exponent == 0 && (value.bits & ((uint128_t{1} << fraction_bits) - 1)) != 0;
}

bool has_smallest_normal_bits(const Value& value) {
  if (value.kind.is_integer()) return false;
  const int fraction_bits = value.kind.field_bits();
  const uint128_t exponent =
      value.bits >> fraction_bits & ((uint128_t{1} << value.kind.exponent_bits) - 1);
  return exponent == 1 && (value.bits & ((uint128_t{1} << (value.kind.digits - 1)) - 1)) == 0;
}

// A result of the smallest normal magnitude that is inexact without underflow, where the value
// rounds to a subnormal in the caller's direction: that subnormal is due, with underflow.
void check_smallest_normal(const Function& function, const Form& form, Rounding direction,
                           const Values& inputs, const Outcome& outcome, Failures& failures) {
  const Reals exact = function.reference(reals_of(inputs), direction);
  for (size_t i = 0; i < std::min(outcome.outputs.size(), exact.size()); ++i) {
    const Value& output = outcome.outputs[i];
    if (!has_smallest_normal_bits(output) || !exact[i].is_finite()) continue;
    const Value due = Value::rounded(exact[i], output.kind, direction);
    if (has_subnormal_bits(due))
      failures.add(Property::underflow, form, direction, describe(inputs, outcome),
                   to_string(due) + " with underflow");
  }
}

// The underflow flag, densely where results are subnormal: many arguments in each stretch of
// subnormal results, for each argument from two drawn bases, and for a base with its other
// arguments made integers, where powers take their own paths. The flags alone pick the suspects,
// a subnormal result that is inexact without underflow, and only those go to the reference.
void check_dense_underflow(const Function& function, const std::vector<Form>& forms, Random& random,
                           Failures& failures) {
  if (function.regions.empty()) return;
  std::vector<Stretch> stretches;
  for (int draw = 0; draw < (function.samples < 1000 ? 1 : 2); ++draw) {
    const Region& region = function.regions[random.next() % function.regions.size()];
    Values base;
    do base = region.draw(random, function.signature.inputs);
    while (!std::ranges::all_of(base, is_number));
    for (size_t place = 0; place < base.size(); ++place) {
      Values whole = base;
      for (size_t other = 0; other < base.size(); ++other)
        if (other != place && !base[other].kind.is_integer())
          whole[other] = Value::rounded(Real(base[other].real().to_integer()), base[other].kind);
      std::vector<Values> bases = {base};
      if (draw != 0 && whole != base) bases.push_back(whole);
      for (const Values& from : bases)
        for (Stretch& stretch : subnormal_stretches(function, from, place))
          stretches.push_back(std::move(stretch));
    }
  }
  if (stretches.empty()) return;

  const size_t each = with_effort(100000) / stretches.size() + 1;
  int suspects = 0;
  for (const Stretch& stretch : stretches) {
    std::vector<Values> arguments;
    if (stretch.high - stretch.low < each)
      for (uint128_t ordinal = stretch.low; ordinal <= stretch.high; ++ordinal)
        arguments.push_back(stretch.at(ordinal));
    // The reference is slow, so it is asked for a few lines only, and fewer where the row's own
    // samples are fewer.
    for (size_t lines = each / 512 * function.samples / 1000 + 1; lines > 0; --lines)
      add_beside_numbers(function, stretch, random, arguments);
    while (arguments.size() < each) arguments.push_back(stretch.at(ordinal_in(stretch, random)));
    for (const Values& inputs : arguments) {
      bool suspect = false;
      for (const Rounding direction : all_directions) {
        for (const Form& form : forms) {
          const Outcome outcome = call(form.address, function.signature, inputs, {direction});
          if ((outcome.flags & (flag::inexact | flag::underflow)) != flag::inexact) continue;
          suspect |= std::ranges::any_of(outcome.outputs, has_subnormal_bits);
          if (std::ranges::any_of(outcome.outputs, has_smallest_normal_bits) && suspects < 64)
            check_smallest_normal(function, form, direction, inputs, outcome, failures);
        }
      }
      if (suspect && ++suspects <= 64) check_sizes(function, forms, inputs, failures);
    }
  }
}

void check_range(const Function& function, const std::vector<Form>& forms,
                 const std::vector<Values>& arguments, Failures& failures) {
  if (function.range.empty()) return;
  for (const Values& inputs : arguments) {
    for (const Rounding direction : all_directions) {
      for (const Form& form : forms) {
        const Outcome outcome = call(form.address, function.signature, inputs, {direction});
        for (const Value& output : outcome.outputs) {
          if (output.kind.is_integer() || output.is_nan()) continue;
          const Value low = Value::rounded(function.range.front(), output.kind, direction);
          const Value high = Value::rounded(function.range.back(), output.kind, direction);
          if (output.real() < low.real() || output.real() > high.real())
            failures.add(Property::range, form, direction, describe(inputs, outcome),
                         "[" + to_string(low) + ", " + to_string(high) + "]");
        }
      }
    }
  }
}

// Arguments of which some are NaNs.
void check_nan_arguments(const Function& function, const std::vector<Form>& forms,
                         const Values& inputs, Failures& failures) {
  const bool signalling = std::ranges::any_of(inputs, &Value::is_signalling);
  const uint32_t due = signalling ? flag::invalid : 0;
  for (const Rounding direction : all_directions) {
    for (const Form& form : forms) {
      const Outcome outcome = call(form.address, function.signature, inputs, {direction});
      const bool quiet = std::ranges::all_of(outcome.outputs, [](const Value& output) {
        return output.kind.is_integer() || (output.is_nan() && !output.is_signalling());
      });
      // The inexact flag on an exact result is left alone.
      if (!quiet || (outcome.flags & flags_checked & ~flag::inexact) != due)
        failures.add(Property::nans, form, direction, describe(inputs, outcome),
                     "a quiet NaN with " + flag_names(due));
    }
  }
}

// Each argument a NaN in turn, the others ordinary.
void check_nans(const Function& function, const std::vector<Form>& forms, Random& random,
                Failures& failures) {
  for (int draw = 0; draw < 3; ++draw) {
    Values base;
    for (const Kind kind : function.signature.inputs)
      base.push_back(Value::parse(kind.is_integer() ? "3" : "0.75", kind));
    if (!function.regions.empty() && draw != 0) {
      const Region& region = function.regions[random.next() % function.regions.size()];
      base = region.draw(random, function.signature.inputs);
    }
    for (size_t place = 0; place < base.size(); ++place) {
      if (base[place].kind.is_integer()) continue;
      for (const char* nan : {"nan", "-nan", "snan", "-snan"}) {
        Values inputs = base;
        inputs[place] = Value::parse(nan, base[place].kind);
        check_nan_arguments(function, forms, inputs, failures);
      }
    }
  }
}

void check_exact_points(const Function& function, const std::vector<Form>& forms, Random& random,
                        Failures& failures) {
  for (const Region& region : function.exact) {
    for (int count = with_effort(region.samples != 0 ? region.samples : 100); count > 0; --count) {
      const Values inputs = region.draw(random, function.signature.inputs);
      const Reals exact = function.reference(reals_of(inputs));
      bool all_held = true;
      for (size_t i = 0; i < exact.size(); ++i)
        all_held &= function.signature.outputs[i].is_integer() ||
                    holds(exact[i], function.signature.outputs[i]);
      if (!all_held) continue;
      for (const Rounding direction : all_directions) {
        for (const Form& form : forms) {
          const Outcome outcome = call(form.address, function.signature, inputs, {direction});
          for (size_t i = 0; i < exact.size(); ++i) {
            if (outcome.outputs[i].kind.is_integer() || outcome.outputs[i].real() == exact[i])
              continue;
            failures.add(Property::exact, form, direction, describe(inputs, outcome),
                         to_string(Value::rounded(exact[i], outcome.outputs[i].kind)));
          }
        }
      }
    }
  }
}

// The special parts of the grid, and the integers that go with them.
const std::vector<std::string> special_parts = {"0",   "-0",   "tiny", "-tiny", "1",  "-1",
                                                "max", "-max", "inf",  "-inf",  "nan"};
const std::vector<std::string> special_integers = {"0", "1", "-1", "2", "-3", "max", "min"};

bool is_simple(const std::string& word) {
  return !word.ends_with("tiny") && !word.ends_with("max");
}

// What the parts of a result must share with those of another form: NaN or not, and for the
// simple arguments also infinite, zero or finite and the sign. C leaves the sign open where the
// other part is a NaN, and where the argument has a NaN or two infinite parts.
std::string differences(const Values& got, const Values& due, bool simple, bool signs) {
  std::string text;
  for (size_t i = 0; i < std::min(got.size(), due.size()); ++i) {
    if (got[i].kind.is_integer()) continue;
    const Real a = got[i].real();
    const Real b = due[i].real();
    bool same = a.is_nan() == b.is_nan();
    if (simple && same && !a.is_nan()) {
      const bool other_nan = got.size() == 2 && (got[1 - i].is_nan() || due[1 - i].is_nan());
      same = a.is_infinite() == b.is_infinite() && a.is_zero() == b.is_zero() &&
             (other_nan || !signs || a.sign_bit() == b.sign_bit());
    }
    if (!same) text += " part " + std::to_string(i);
  }
  return text;
}

// The double form of a complex function of another format: csinf, csinl and __csinq have csin.
const Function* double_form(const Function& function) {
  std::string name = function.name;
  if (name.starts_with("__c") && name.ends_with('q'))
    name = name.substr(2, name.size() - 3);
  else if (name.ends_with('f') || name.ends_with('l'))
    name.pop_back();
  if (name == function.name) return nullptr;
  const auto& all = registry();
  const auto found = std::ranges::find(all, name, &Function::name);
  return found != all.end() && found->signature.is_complex ? &*found : nullptr;
}

void check_special_parts(const Function& function, const std::vector<Form>& forms,
                         Failures& failures) {
  const Function* twin = double_form(function);
  if (twin && twin->signature.inputs.size() != function.signature.inputs.size()) twin = nullptr;
  const std::vector<Kind>& kinds = function.signature.inputs;

  std::vector<size_t> choice(kinds.size(), 0);
  const auto words_for = [&](size_t i) -> const std::vector<std::string>& {
    return kinds[i].is_integer() ? special_integers : special_parts;
  };
  for (bool more = true; more;) {
    Values inputs;
    Values twin_inputs;
    bool simple = true;
    bool finite = true;
    bool any_nan = false;
    int infinite_parts = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
      const std::string& word = words_for(i)[choice[i]];
      inputs.push_back(Value::parse(word, kinds[i]));
      if (twin) twin_inputs.push_back(Value::parse(word, twin->signature.inputs[i]));
      simple &= is_simple(word) || kinds[i].is_integer();
      finite &= !word.ends_with("inf") && word != "nan";
      any_nan |= word == "nan";
      infinite_parts += word.ends_with("inf");
    }
    const bool signs = !any_nan && infinite_parts < 2;

    Values annex;
    bool annex_nan = false;
    bool annex_infinite = false;
    // The double form's reference, where there is one, is MPC's own function, which follows C's
    // Annex G; some wider forms have references that are exact only for finite parts.
    const Reference& oracle = twin && twin->reference ? twin->reference : function.reference;
    if (oracle && simple) {
      for (const Real& part : oracle(reals_of(inputs))) {
        annex.push_back(Value::rounded(part, function.signature.outputs[annex.size()]));
        annex_nan |= part.is_nan();
        annex_infinite |= part.is_infinite();
      }
    }

    for (const Rounding direction : all_directions) {
      Outcome paired;
      if (twin)
        paired = call(twin->forms().front().address, twin->signature, twin_inputs, {direction});
      for (const Form& form : forms) {
        const Outcome outcome = call(form.address, function.signature, inputs, {direction});
        const std::string text = describe(inputs, outcome);
        const uint32_t flags = outcome.flags & (flag::invalid | flag::divide_by_zero);
        if (!annex.empty()) {
          const std::string wrong = differences(outcome.outputs, annex, true, signs);
          if (!wrong.empty())
            failures.add(Property::annex_g, form, direction, text,
                         to_string(annex) + " (" + wrong.substr(1) + ")");
          const bool invalid_due = !any_nan && annex_nan;
          if (!any_nan && bool(flags & flag::invalid) != invalid_due)
            failures.add(Property::annex_g, form, direction, text,
                         invalid_due ? "invalid" : "no invalid");
          const bool pole = finite && annex_infinite;
          if (bool(flags & flag::divide_by_zero) != pole)
            failures.add(Property::annex_g, form, direction, text,
                         pole ? "divide_by_zero" : "no divide_by_zero");
        }
        if (twin) {
          const std::string wrong = differences(outcome.outputs, paired.outputs, simple, signs);
          const uint32_t twin_flags = paired.flags & (flag::invalid | flag::divide_by_zero);
          if (!wrong.empty() || flags != twin_flags)
            failures.add(Property::special_parts, form, direction, text,
                         "as " + twin->name + ": " + to_string(paired.outputs) + " " +
                             flag_names(twin_flags));
        }
      }
    }

    more = false;
    for (size_t i = 0; i < choice.size() && !more; ++i) {
      more = ++choice[i] < words_for(i).size();
      if (!more) choice[i] = 0;
    }
  }
}

// A binary128 part where the parts of a complex result, or the steps that form them, are tiny:
// subnormal, barely normal, small enough that a product of two or three is subnormal, or where
// e^x or e^2x is near the ends of the range, or zero. Half have four significant bits, so that a
// last product of rounded factors can be exact where the part is not. Two parts below 2^-16000 give
// a part some 2^-32000 beside one of about 1, which the reference takes long to round; one such
// pair in eight is drawn.
Value tiny_prone_part(Random& random, Kind kind, bool after_tiny) {
  const Real sign = random.coin() ? -1 : 1;
  const Real fraction = 1 + (random.coin() ? random.fraction() : Real(random.between(0, 15)) / 16);
  const bool tiny_allowed = !after_tiny || random.between(0, 7) == 0;
  Real part;
  switch (random.between(tiny_allowed ? 0 : 2, 8)) {
    case 0:
      part = scaled(fraction,
                    random.between(kind.min_exponent() - kind.digits + 1, kind.min_exponent() - 1));
      break;
    case 1:
      part = scaled(fraction, random.between(kind.min_exponent(), kind.min_exponent() + 120));
      break;
    case 2:
      part = scaled(fraction, random.between(-240, -1));
      break;
    case 3:
      part = 3 * random.fraction();
      break;
    case 4:
      part = 11340 + 80 * random.fraction();
      break;
    case 5:
      part = 5650 + 50 * random.fraction();
      break;
    case 6:
      part = scaled(fraction, random.between(-8200, -5400));
      break;
    case 7:
      part = 1000 + 4000 * random.fraction();
      break;
    default:
      part = 0;
  }
  return Value::rounded(sign * part, kind);
}

// The underflow flag of a binary128 complex function: raised where a part is tiny and inexact,
// and not where every part is normal, or zero exactly, whatever the steps that formed them raised.
void check_tiny_parts(const Function& function, const std::vector<Form>& forms,
                      Failures& failures) {
  const Kind quad = kind_of<Quad>;
  const auto of_quads = [&](const std::vector<Kind>& kinds) {
    return !kinds.empty() && std::ranges::all_of(kinds, [&](Kind kind) { return kind == quad; });
  };
  if (!function.reference || !of_quads(function.signature.inputs) ||
      !of_quads(function.signature.outputs))
    return;

  const WideExponents wide;
  Random random(seeded(function.name + " tiny parts"));
  for (int count = with_effort(120); count > 0; --count) {
    Values inputs;
    bool tiny_before = false;
    for (const Kind kind : function.signature.inputs) {
      inputs.push_back(tiny_prone_part(random, kind, tiny_before));
      tiny_before |= !inputs.back().real().is_zero() &&
                     abs(inputs.back().real()) < scaled(1, kind.min_exponent() + 400);
    }
    const Reals exact = function.reference(reals_of(inputs));
    for (const Rounding direction : all_directions) {
      for (const Form& form : forms) {
        const Outcome outcome = call(form.address, function.signature, inputs, {direction});
        bool tiny = false;
        bool due = false;
        for (size_t i = 0; i < std::min(outcome.outputs.size(), exact.size()); ++i) {
          const Value& output = outcome.outputs[i];
          const Size size = size_of(exact[i], quad);
          const bool tiny_value = size == Size::subnormal || size == Size::below_subnormals;
          const bool below_normal = output.real().is_zero() || is_subnormal(output);
          tiny |= tiny_value || is_subnormal(output);
          due |= tiny_value && below_normal && !holds(exact[i], quad);
        }
        const bool raised = outcome.flags & flag::underflow;
        if (due && !raised)
          failures.add(Property::underflow, form, direction, describe(inputs, outcome),
                       "underflow");
        if (!tiny && raised)
          failures.add(Property::underflow, form, direction, describe(inputs, outcome),
                       "no underflow");
      }
    }
  }
}

// Complex parts beyond the range. Along each part of the argument, from a few bases, each place
// where a part of the value crosses the largest finite value is found on the reference, and the
// arguments on both sides of it and some way beyond it are checked: there an overflowed part is
// +-max or +-inf as the caller's direction has it, with overflow, on every path of the function.

// MPC takes up to a second a call where a part lies far outside the range of the doubles, so the
// parts stay within 2^+-1100. That leaves out only long double parts, beyond where the long double
// functions take their last paths.
constexpr int part_exponent_limit = 1100;

Value smallest_part(Kind kind) {
  return Value::rounded(std::max(limits_of(kind).tiny, scaled(Real(1), -part_exponent_limit)),
                        kind);
}

Value largest_part(Kind kind) {
  return Value::rounded(std::min(limits_of(kind).max, scaled(Real(1), part_exponent_limit)), kind);
}

// The other parts of the argument: angles in every quadrant, the axes, the smallest part and a
// small normal one, and parts of both signs beyond where an exponential of any format overflows,
// on both sides of where the long double functions take another path.
const std::vector<std::string> overflow_bases = {"0.75", "2.5",     "-0.75", "-2.5",   "0",
                                                 "tiny", "-1e-300", "1.2e4", "-1.2e4", "4e4"};

Value overflow_base(const std::string& word, Kind kind) {
  return word == "tiny" ? smallest_part(kind) : Value::parse(word, kind);
}

// Beyond a crossing: the path of a function often changes some way past it.
constexpr double overflow_steps[] = {1.25, 2, 4, 16, 1024};

// For each part of the value, whether it lies beyond the largest finite value; none where the
// reference has no finite value there.
std::vector<std::optional<bool>> parts_beyond(const Function& function, const Values& inputs) {
  std::vector<std::optional<bool>> beyond;
  const Reals exact = function.reference(reals_of(inputs));
  for (size_t i = 0; i < exact.size(); ++i) {
    const Kind kind = function.signature.outputs.at(i);
    if (kind.is_integer() || !exact[i].is_finite())
      beyond.emplace_back();
    else
      beyond.emplace_back(size_of(exact[i], kind) == Size::beyond_largest);
  }
  return beyond;
}

// The arguments beside and beyond each crossing, as argument `place` runs over its format from
// `base`, on both sides of zero.
std::vector<Values> overflow_arguments(const Function& function, const Values& base, size_t place) {
  const Kind kind = function.signature.inputs[place];
  std::vector<Values> found;
  for (const bool negative : {false, true}) {
    const auto at = [&](uint128_t ordinal) {
      Values inputs = base;
      inputs[place] = of_ordinal(ordinal, kind, negative);
      return inputs;
    };
    const uint128_t first = ordinal_of(smallest_part(kind));
    std::vector<uint128_t> grid = {first, ordinal_of(largest_part(kind))};
    const int low = std::max(kind.min_exponent() - kind.digits + 2, 1 - part_exponent_limit);
    const int high = std::min(kind.max_exponent(), part_exponent_limit - 1);
    const int step = std::max(1, (high - low) / 48);
    for (int exponent = low; exponent <= high; exponent += step)
      grid.push_back(ordinal_of(Value::rounded(scaled(Real(1.5), exponent), kind)));
    std::ranges::sort(grid);

    int crossings = 0;
    auto low_parts = parts_beyond(function, at(grid[0]));
    for (size_t i = 1; i < grid.size() && crossings < 8; ++i) {
      const auto high_parts = parts_beyond(function, at(grid[i]));
      for (size_t part = 0; part < high_parts.size() && crossings < 8; ++part) {
        const std::optional<bool> low_beyond = low_parts[part];
        if (!low_beyond || !high_parts[part] || *low_beyond == *high_parts[part]) continue;
        uint128_t below = grid[i - 1];
        uint128_t above = grid[i];
        while (above - below > 1) {
          const uint128_t middle = below + (above - below) / 2;
          (parts_beyond(function, at(middle))[part] == low_beyond ? below : above) = middle;
        }
        for (uint128_t ordinal = std::max(below, first + 2) - 2;
             ordinal <= std::min(above + 2, grid.back()); ++ordinal)
          found.push_back(at(ordinal));
        // Further out on the side where the part overflows.
        const Real crossing = at(*low_beyond ? below : above)[place].real();
        for (const double factor : overflow_steps) {
          const Value further =
              Value::rounded(*low_beyond ? crossing / Real(factor) : crossing * Real(factor), kind);
          if (is_number(further) && abs(further.real()) >= smallest_part(kind).real() &&
              abs(further.real()) <= largest_part(kind).real()) {
            Values inputs = base;
            inputs[place] = further;
            found.push_back(inputs);
          }
        }
        ++crossings;
      }
      low_parts = high_parts;
    }
  }
  return found;
}

// Whether no value rounds to this infinity in the direction: downward none to +inf, upward none to
// -inf, and toward zero none to either.
bool is_excluded_infinity(const Value& output, Rounding direction) {
  if (!output.real().is_infinite()) return false;
  switch (direction) {
    case Rounding::downward:
      return !output.real().sign_bit();
    case Rounding::upward:
      return output.real().sign_bit();
    case Rounding::toward_zero:
      return true;
    default:
      return false;
  }
}

void check_overflow_at(const Function& function, const std::vector<Form>& forms,
                       const Values& inputs, Failures& failures) {
  const Reals exact = function.reference(reals_of(inputs));
  const Real scale = function.scale ? function.scale(reals_of(inputs), exact) : Real(0);
  for (const Rounding direction : all_directions) {
    for (const Form& form : forms) {
      const Outcome outcome = call(form.address, function.signature, inputs, {direction});
      for (size_t i = 0; i < std::min(outcome.outputs.size(), exact.size()); ++i) {
        const Value& output = outcome.outputs[i];
        if (output.kind.is_integer() || !exact[i].is_finite() ||
            size_of(exact[i], output.kind) != Size::beyond_largest)
          continue;
        const Value due = Value::rounded(exact[i], output.kind, direction);
        const bool overflow = overflows(exact[i], output.kind, direction);
        const uint32_t raised = flag::inexact | (overflow ? flag::overflow : 0);
        // Toward zero, a value between the largest finite number and the next power of two
        // rounds to the former, with or without overflow.
        const uint32_t watched = raised | (overflow ? 0 : flag::overflow);
        if (output == due && (outcome.flags & watched) == raised) continue;
        // Within the row's bound of the largest finite value, a result may lie on either side of
        // it, but not at an infinity that the direction never gives.
        const Real largest = limits_of(output.kind).max;
        const long place = std::max(largest, abs(scale)).exponent() - output.kind.digits + 1;
        const Real allowance = scaled(Real(function.bound_for(form, direction, nullptr)), place);
        if (abs(exact[i]) - largest <= allowance && !is_excluded_infinity(output, direction))
          continue;
        failures.add(
            Property::thresholds, form, direction, describe(inputs, outcome),
            to_string(due) + " in part " + std::to_string(i) + " with " + flag_names(raised));
      }
    }
  }
}

void check_complex_overflow(const Function& function, const std::vector<Form>& forms,
                            Failures& failures) {
  // The binary128 functions round to nearest in every direction, their overflow included.
  if (!function.reference || function.bounded_parts ||
      std::string_view(function.format()) == "binary128")
    return;
  const WideExponents wide;
  const std::vector<Kind>& kinds = function.signature.inputs;
  for (size_t place = 0; place < kinds.size(); ++place) {
    if (kinds[place].is_integer()) continue;
    for (size_t first = 0; first < overflow_bases.size(); ++first) {
      Values base;
      for (size_t i = 0; i < kinds.size(); ++i)
        base.push_back(
            kinds[i].is_integer()
                ? Value::parse("3", kinds[i])
                : overflow_base(overflow_bases[(first + i) % overflow_bases.size()], kinds[i]));
      for (const Values& inputs : overflow_arguments(function, base, place))
        check_overflow_at(function, forms, inputs, failures);
    }
  }
}

// The 80-bit encodings that the x87 rejects as invalid operands: unnormals, whose stored leading
// bit is clear under the exponent field of a number, of both signs and low and high in the range,
// and the pseudo-infinities of both signs. Each unnormal has a fraction that is not zero: a zero
// significand under such a field, a pseudo-zero, counts as a zero in the complex functions.
std::vector<Value> invalid_operands() {
  const Kind kind = kind_of<long double>;
  std::vector<Value> found;
  for (const uint128_t field : {0x0001, 0x3fff, 0x4100, 0x7ffe}) {
    found.push_back({kind, field << 64 | 0x4000000000000000});
    found.push_back({kind, (field | 0x8000) << 64 | 0x0000000012345678});
  }
  for (const uint128_t field : {0x7fff, 0xffff}) found.push_back({kind, field << 64});
  return found;
}

bool is_invalid_operand(const Value& value) {
  return value.kind == kind_of<long double> && value.bits >> 64 & 0x7fff && !(value.bits >> 63 & 1);
}

// Whether two outcomes give the same outputs, any NaN being the same as any other.
bool same_outputs(const Values& got, const Values& due) {
  if (got.size() != due.size()) return false;
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != due[i] && !(got[i].is_nan() && due[i].is_nan())) return false;
  return true;
}

// Arguments of which some are 80-bit operands that the x87 rejects: every form gives what it gives
// with the default NaN in their places, in outputs and errno, and invalid besides its flags.
void check_invalid_operand_arguments(const Function& function, const std::vector<Form>& forms,
                                     const Values& inputs, Failures& failures) {
  Values screened = inputs;
  for (Value& input : screened)
    if (is_invalid_operand(input)) input = Value::parse("-nan", input.kind);
  for (const Rounding direction : all_directions) {
    for (const Form& form : forms) {
      const Outcome outcome = call(form.address, function.signature, inputs, {direction});
      const Outcome due = call(form.address, function.signature, screened, {direction});
      const uint32_t due_flags = (due.flags & flags_checked) | flag::invalid;
      if (!same_outputs(outcome.outputs, due.outputs) ||
          (outcome.flags & flags_checked) != due_flags || outcome.error_number != due.error_number)
        failures.add(Property::invalid_operands, form, direction,
                     describe(inputs, outcome) + ", errno " + std::to_string(outcome.error_number),
                     to_string(due.outputs) + " " + flag_names(due_flags) + ", errno " +
                         std::to_string(due.error_number) + " as with " + to_string(screened));
    }
  }
}

// The other arguments beside an invalid operand: each of these in every other place.
const std::vector<std::string> beside_invalid = {"1",          "-1",        "2",    "0",   "-0",
                                                 "0x1p-16000", "0x1p16000", "-0.5", "inf", "-inf"};
const std::vector<std::string> integers_beside_invalid = {"1", "-1", "2", "0", "-3"};

// Each 80-bit operand in turn, a part of a complex one too, as each invalid operand, beside every
// choice of special values in the other places.
void check_invalid_operands(const Function& function, const std::vector<Form>& forms,
                            Failures& failures) {
  const std::vector<Kind>& kinds = function.signature.inputs;
  const auto words_for = [&](size_t i) -> const std::vector<std::string>& {
    return kinds[i].is_integer() ? integers_beside_invalid : beside_invalid;
  };
  for (size_t place = 0; place < kinds.size(); ++place) {
    if (kinds[place] != kind_of<long double>) continue;
    std::vector<size_t> choice(kinds.size(), 0);
    for (bool more = true; more;) {
      Values inputs;
      for (size_t i = 0; i < kinds.size(); ++i)
        inputs.push_back(i == place ? Value{} : Value::parse(words_for(i)[choice[i]], kinds[i]));
      for (const Value& odd : invalid_operands()) {
        inputs[place] = odd;
        check_invalid_operand_arguments(function, forms, inputs, failures);
      }
      more = false;
      for (size_t i = 0; i < choice.size() && !more; ++i) {
        if (i == place) continue;
        more = ++choice[i] < words_for(i).size();
        if (!more) choice[i] = 0;
      }
    }
  }
}

// The arguments of the call that a listed fault names, after the name of the form and a direction.
Values arguments_of(const Function& function, const std::vector<std::string>& words) {
  const std::vector<Kind>& kinds = function.signature.inputs;
  Values inputs;
  for (size_t i = 0; i < kinds.size() && 2 + i < words.size(); ++i)
    inputs.push_back(Value::parse(words[2 + i], kinds[i]));
  return inputs;
}

// Whether a name is that of a variant which this processor cannot run.
bool runs_elsewhere(const Function& function, const std::string& name) {
  return std::ranges::any_of(words_of(function.variants), [&](const std::string& variant) {
    return function.name_of(variant) == name && level_of(variant) > feature_level();
  });
}

// A listed fault that neither the checks above met nor its own call still shows is mended, and its
// line must go. The call is checked again because some of the checks draw their arguments.
void check_listed_faults(const Function& function, const std::vector<Form>& forms,
                         Failures& failures) {
  for (const Unmended& fault : unmended()) {
    if (fault.function != function.name || failures.met(fault)) continue;
    const std::vector<std::string> words = words_of(fault.fault);
    const auto form = std::ranges::find(forms, words.at(0), &Form::name);
    if (form == forms.end()) {
      EXPECT_TRUE(runs_elsewhere(function, words[0]))
          << "names no form of " << function.name << ": " << fault.fault;
      continue;
    }
    const Values inputs = arguments_of(function, words);
    ASSERT_EQ(inputs.size(), function.signature.inputs.size()) << fault.fault;
    const std::vector<Form> one = {*form};
    switch (fault.property) {
      case Property::thresholds:
      case Property::underflow:
      case Property::overflow_errno:
        if (function.reference) check_sizes(function, one, inputs, failures);
        break;
      case Property::range:
        check_range(function, one, {inputs}, failures);
        break;
      case Property::nans:
        check_nan_arguments(function, one, inputs, failures);
        break;
      case Property::invalid_operands:
        check_invalid_operand_arguments(function, one, inputs, failures);
        break;
      default:
        break;
    }
    if (!failures.met(fault))
      ADD_FAILURE() << "no longer found, so its line in tests/support/unmended.cpp must go: "
                    << fault.fault;
  }
}

}  // namespace

// A line for a function that the registry lacks would never be checked.
TEST(Unmended, NamesFunctionsOfTheRegistry) {
  for (const Unmended& fault : unmended())
    EXPECT_TRUE(std::ranges::count(registry(), std::string(fault.function), &Function::name) == 1)
        << fault.function;
}

void check_properties(const Function& function) {
  const std::vector<Form> forms = function.forms();
  Failures failures(function);
  if (function.signature.is_complex) {
    check_special_parts(function, forms, failures);
    check_tiny_parts(function, forms, failures);
    check_complex_overflow(function, forms, failures);
    check_invalid_operands(function, forms, failures);
    Random random(seeded(function.name));
    check_exact_points(function, forms, random, failures);
    check_listed_faults(function, forms, failures);
    return;
  }

  const WideExponents wide;
  Random random(seeded(function.name));
  std::vector<Values> arguments;
  for (int count = with_effort(300); count > 0; --count)
    arguments.push_back(function.any_inputs(random));

  check_range(function, forms, arguments, failures);
  check_nans(function, forms, random, failures);
  check_invalid_operands(function, forms, failures);
  if (function.reference) {
    for (const Values& inputs : arguments) check_sizes(function, forms, inputs, failures);
    check_thresholds(function, forms, random, failures);
    Random dense(seeded(function.name + " subnormal"));
    check_dense_underflow(function, forms, dense, failures);
    check_exact_points(function, forms, random, failures);
  }
  check_listed_faults(function, forms, failures);
}

}  // namespace vorn::test
