// What is asked of every function in the registry.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <type_traits>

#include "explog/records.h"
#include "quad/engine/exports.h"
#include "quad/engine/kernel_exports.h"
#include "quad/multiword/convert.h"
#include "quad/multiword/reduction.h"
#include "quad/multiword/routines.h"
#include "suites.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

struct Worst {
  double error = 0;
  double bound = 0;
  std::string call;
};

// The worst error of a form in a region: to nearest, and in the other directions.
struct Findings {
  Worst nearest;
  Worst directed;
};

// Whether every output is its exact value and a normal number, which no flag need come with.
bool is_exact_and_normal(const Values& outputs, const Reals& exact) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    const Real got = outputs[i].real();
    if (!got.is_finite() || got != exact.at(i) ||
        abs(got) < scaled(1, outputs[i].kind.min_exponent()))
      return false;
  }
  return true;
}

std::vector<Findings> survey(const Function& function, const std::vector<Form>& forms,
                             const Region& region, Random& random) {
  std::vector<Findings> findings(forms.size());
  std::vector<double> bounds[2];
  for (const Form& form : forms) {
    bounds[0].push_back(function.bound_for(form, Rounding::nearest, &region));
    bounds[1].push_back(function.bound_for(form, Rounding::upward, &region));
  }

  const int samples = region.samples != 0 ? region.samples : function.samples;
  for (int count = with_effort(samples); count > 0; --count) {
    const Values inputs = region.draw(random, function.signature.inputs);
    Reals exact;
    for (const Rounding direction : all_directions) {
      const bool directed = direction != Rounding::nearest;
      if (!directed || function.reference.depends_on_direction())
        exact = function.reference(reals_of(inputs), direction);

      for (size_t i = 0; i < forms.size(); ++i) {
        const Outcome outcome = call(forms[i].address, function.signature, inputs, {direction});
        const Values& outputs = outcome.outputs;
        const double bound = bounds[directed][i];
        double error = error_of(function, inputs, outputs, exact, direction, bound);
        if (leaves_unit_interval(function, outputs, exact)) error = fp::infinity<double>;
        if (region.is_rounded_once && (outcome.flags & fp::flag::inexact) != 0 &&
            is_exact_and_normal(outputs, exact))
          error = fp::infinity<double>;
        Worst& worst = directed ? findings[i].directed : findings[i].nearest;
        if (error > worst.error)
          worst = {error, bound,
                   name_of(direction) + (" " + to_string(inputs)) + " -> " + to_string(outputs)};
      }
    }
  }
  return findings;
}

Modes hostile_modes(Random& random) {
  const auto direction = [&] { return all_directions[random.next() % 4]; };
  const auto sometimes = [&] { return random.next() % 4 == 0; };
  const Rounding sse = direction();
  return {sse,         sometimes() ? direction() : sse,  sometimes(), sometimes(),
          sometimes(), random.coin() ? fp::flag::all : 0};
}

// A call that takes longer hangs, even under emulation or the sanitizers.
constexpr int time_limit_seconds = 3;

sigjmp_buf hung_call;

void on_time_limit(int) { siglongjmp(hung_call, 1); }

// While it lasts, each call_in_time() may take at most the time limit.
class TimeLimit {
 public:
  TimeLimit() {
    struct sigaction action = {};
    action.sa_handler = on_time_limit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
  }
  ~TimeLimit() { sigaction(SIGALRM, &previous_, nullptr); }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

  // Empty if the call did not return in time.
  std::optional<Outcome> call_in_time(void* function, const Signature& signature,
                                      const Values& inputs, const Modes& modes) {
    std::optional<Outcome> outcome;
    if (sigsetjmp(hung_call, 1) == 0) {
      set_timer(time_limit_seconds);
      outcome = call(function, signature, inputs, modes);
    } else {
      const ScopedModes reset({});  // the abandoned call's modes may still be set
    }
    set_timer(0);
    return outcome;
  }

 private:
  static void set_timer(int seconds) {
    const itimerval timer = {{0, 0}, {seconds, 0}};
    setitimer(ITIMER_REAL, &timer, nullptr);
  }

  struct sigaction previous_ = {};
};

// The form that the dispatch table gives this processor: the newest that it can run.
std::string expected_choice(const Function& function) {
  std::string choice;
  for (const char* variant : {"ex", "e7", "y8", "e9", "l9"})
    if (function.has_variant(variant) && level_of(variant) <= feature_level()) choice = variant;
  return function.name_of(choice);
}

// Those whose contracts say that they raise no flag: the extended normaliser, under the 64-bit
// x87 precision that its callers set; the engine's arithmetic, its exponential, hyperbolic and
// logarithm kernels and its square root, which work on integers and restore the environment round
// their few floating-point steps; and the rounding of an extended pair to binary128, which leaves
// the flags to its callers.
bool raises_nothing(const Function& function, const Modes& modes) {
  static const std::vector<std::string> quiet = {
      "__libm_normalizel_k80", "__xnum_ffs_and_shift__",      "__xnum_addsub__",
      "__xnum_multiply__",     "__xnum_extended_multiply__",  "__xnum_divide__",
      "__xnum_ux_exp__",       "__xnum_ux_hyperbolic__",      "__xnum_ux_log__",
      "__xnum_ux_log_poly__",  "__xnum_ux_sqrt_evaluation__", "__libm128_convert_80x2to128_chk"};
  if (function.name == "__libm_normalizel_k80" && modes.short_precision) return false;
  return std::ranges::find(quiet, function.name) != quiet.end();
}

// The wrapper through which the hostile test calls a kernel, if it has one.
void* wrapper_of(const std::string& name);

}  // namespace

// With VORN_VERBOSE set, prints the worst errors of each form in each region.
void check_accuracy(const Function& function) {
  ASSERT_FALSE(function.regions.empty());
  const std::vector<Form> forms = function.forms();
  Random random(seeded(function.name));
  for (size_t region = 0; region < function.regions.size(); ++region) {
    const auto findings = survey(function, forms, function.regions[region], random);
    for (size_t i = 0; i < forms.size(); ++i) {
      const auto& [nearest, directed] = findings[i];
      if (std::getenv("VORN_VERBOSE"))
        std::printf("%-24s region %-2zu %9.4f ulp, directed %9.4f (bounds %g, %g)\n",
                    forms[i].name.c_str(), region, nearest.error, directed.error, nearest.bound,
                    directed.bound);
      for (const Worst& worst : {nearest, directed})
        if (worst.error > worst.bound)
          ADD_FAILURE() << forms[i].name << " in region " << region << " is " << worst.error
                        << " ulp off, above " << worst.bound << ": " << worst.call;
    }
  }
}

// The public name and its twin behave as the implementation that this processor should get.
void check_entries(const Function& function) {
  void* implementation = symbol(expected_choice(function));
  std::vector<void*> entries = {symbol(function.name)};
  if (!function.name.starts_with("__")) entries.push_back(symbol("__libm_" + function.name));
  EXPECT_TRUE(entries.size() == 1 || entries[0] != entries[1]);

  Random random(function.name);
  for (int count = 0; count < 100; ++count) {
    const Values inputs = function.any_inputs(random);
    const Outcome expected = call(implementation, function.signature, inputs);
    for (void* entry : entries) {
      const Outcome outcome = call(entry, function.signature, inputs);
      ASSERT_TRUE(outcome.outputs == expected.outputs && outcome.flags == expected.flags &&
                  outcome.error_number == expected.error_number)
          << to_string(inputs);
    }
  }

  if (void* pointer = find_symbol("__libm_" + function.name + "_chosen_core_func"))
    EXPECT_EQ(*static_cast<void**>(pointer), implementation);
  else
    EXPECT_EQ(expected_choice(function), function.name_of("ex"));
}

// Any bit pattern, in any mode, returns in time and leaves the caller's state alone.
void check_hostile_inputs(const Function& function) {
  std::vector<Form> forms = function.forms();
  for (Form& form : forms)
    if (void* wrapper = wrapper_of(form.name)) form.address = wrapper;
  Random random(function.name);
  TimeLimit limit;
  for (int count = with_effort(4000); count > 0; --count) {
    const Values inputs = function.any_inputs(random);
    const Modes modes = hostile_modes(random);
    for (const Form& form : forms) {
      const std::optional<Outcome> returned =
          limit.call_in_time(form.address, function.signature, inputs, modes);
      ASSERT_TRUE(returned) << form.name << " " << to_string(inputs) << " has not returned in "
                            << time_limit_seconds << " s";
      const Outcome& outcome = *returned;
      ASSERT_TRUE(outcome.modes_intact) << form.name << " " << to_string(inputs);
      ASSERT_EQ(outcome.flags_kept & modes.flags, modes.flags)
          << form.name << " " << to_string(inputs);
      if (raises_nothing(function, modes)) {
        ASSERT_EQ(outcome.flags & ~(modes.flags | fp::flag::denormal), 0u)
            << form.name << " " << to_string(inputs) << " raised a flag";
      }
    }
  }
}

// A row that names its variants itself names the forms of its function's entry line, and may add
// other names in full.
TEST(Registry, VariantsAreThoseOfTheEntryLists) {
  for (const Function& function : registry()) {
    const std::vector<std::string> listed = words_of(listed_variants(function.name));
    if (listed.empty()) continue;
    std::vector<std::string> forms;
    for (const std::string& variant : words_of(function.variants))
      if (function.name_of(variant) != variant) forms.push_back(variant);
    EXPECT_TRUE(std::ranges::is_permutation(forms, listed))
        << function.name << " has \"" << function.variants << "\"";
  }
}

// A result rounded in the caller's direction can lie up to an ulp from the value where one rounded
// to nearest lies half an ulp from it, so a directed bound allows at least half an ulp more than
// the nearest one wherever the nearest one allows any error at all.
TEST(Registry, DirectedBoundsAllowHalfAnUlpMore) {
  for (const Function& function : registry()) {
    std::vector<VariantBound> bounds = function.variant_bounds;
    bounds.push_back({"", function.bound, function.directed_bound});
    for (const VariantBound& each : bounds) {
      if (each.bound == correctly_rounded) continue;
      // The bounds are decimal, so that their sum may round a little below the literal.
      EXPECT_GE(each.directed_bound, each.bound + 0.5 - 0x1p-40)
          << function.name << (each.variants.empty() ? "" : " (" + each.variants + ")");
    }
    for (size_t region = 0; region < function.regions.size(); ++region) {
      const Region& allowing = function.regions[region];
      if (allowing.directed_allowance == 0) continue;
      EXPECT_GE(allowing.directed_allowance, allowing.allowance + 0.5 - 0x1p-40)
          << function.name << " in region " << region;
    }
  }
}

// The report finds a function by its name, and says in words what each scaled figure is measured
// in.
TEST(Registry, RowsHaveOneNameEachAndDescribedScales) {
  std::map<std::string, int> rows_named;
  for (const Function& function : registry()) {
    EXPECT_EQ(++rows_named[function.name], 1) << function.name << " has more than one row";
    const char* description = function.scale ? function.scale.description : "none needed";
    EXPECT_TRUE(description && *description) << function.name << "'s scale has no description";
  }
}

namespace {

using Pair = fp::Pair<double>;
using LongPair = fp::Pair<long double>;
using detail::Mutable;

// (hi + lo) * 2^exponent, the extended record with its own exponent.
using Scaled = libm_k80_scaled;

// The working number of the binary128 engine: +-fraction * 2^(exponent - 128), the fraction in two
// words, the high one first.
using EngineValue = quad::engine::Value;

// What an engine kernel asks of the fraction of an operand: that it be normalised, or non-zero, or
// both.
enum class Asks : uint8_t { normalised = 1, non_zero = 2, both = 3 };

template <Asks asks>
struct EngineOperand : EngineValue {};

using Normalised = EngineOperand<Asks::normalised>;
using NonZero = EngineOperand<Asks::non_zero>;
using NormalisedNonZero = EngineOperand<Asks::both>;

// Where an engine routine writes two results.
struct EngineValues {
  EngineValue first;
  EngineValue second;
};

// A sine and a cosine in two registers.
struct SineCosine {
  float sine;
  alignas(8) float cosine;
};

}  // namespace

template <>
struct detail::Parts<quad::Triple> {
  using Part = long double;
  static constexpr int count = 3;
};

template <>
struct detail::Parts<quad::Short> : Parts<long double> {};

template <>
struct detail::Fields<SineCosine> {
  static constexpr std::tuple members = {&SineCosine::sine, &SineCosine::cosine};
};

namespace {

// The exponent of the engine's zero, and that of a value that packs to infinity for certain.
using quad::engine::huge_exponent;
using quad::engine::zero_exponent;

// An exponent drawn beyond `reach` becomes one of the given extremes, as its sign and parity
// choose.
int32_t within(int32_t exponent, int32_t reach, int32_t odd_low, int32_t even_low, int32_t odd_high,
               int32_t even_high) {
  if (exponent < -reach) return exponent & 1 ? odd_low : even_low;
  if (exponent > reach) return exponent & 1 ? odd_high : even_high;
  return exponent;
}

}  // namespace

template <>
struct detail::Fields<Scaled> {
  static constexpr std::tuple members = {&Scaled::hi, &Scaled::lo, &Scaled::exponent};
  // The kernels add the exponents of the parts and small counts to that of the record without
  // checks, so it stays where no format reaches but no sum leaves the int.
  static void settle(Scaled& x) {
    constexpr int32_t reach = 1 << 24;
    x.exponent = within(x.exponent, reach, -reach, -reach + 1, reach, reach - 1);
  }
};

template <>
struct detail::Fields<EngineValue> {
  static constexpr std::tuple members = {&EngineValue::sign, &EngineValue::exponent,
                                         &EngineValue::high, &EngineValue::low};
  // A sign is 0 or its top bit. The engine adds and subtracts exponents without checks, leaving
  // their range to its callers, which keep them near that of binary128; so an exponent far beyond
  // becomes the zero exponent, the exponents of certain overflow and underflow, or the limits of a
  // range wider than those, 2^20.
  static void settle(EngineValue& x) {
    constexpr int32_t reach = 1 << 20;
    x.sign &= quad::engine::minus;
    x.exponent = within(x.exponent, reach, zero_exponent, -reach, huge_exponent, reach);
  }
};

// A zero fraction becomes the zero exponent once normalised, or the top bit where it may not be
// zero.
template <Asks asks>
struct detail::Fields<EngineOperand<asks>> : Fields<EngineValue> {
  static constexpr bool normalised = asks != Asks::non_zero;
  static constexpr bool non_zero = asks != Asks::normalised;

  static void settle(EngineValue& x) {
    Fields<EngineValue>::settle(x);
    if (non_zero && (x.high | x.low) == 0) x.high = quad::engine::top_bit;
    if (!normalised) return;
    if ((x.high | x.low) == 0) {
      x.exponent = zero_exponent;
      return;
    }
    while ((x.high & quad::engine::top_bit) == 0) {
      x.high = x.high << 1 | x.low >> 63;
      x.low <<= 1;
      --x.exponent;
    }
  }
};

template <>
struct detail::Fields<EngineValues> {
  static constexpr std::tuple members = {&EngineValues::first, &EngineValues::second};
};

namespace {

// What the engine reports through, and the value it delivers.
using quad::engine::ExceptionRecord;

// A class-action table as the engine lays one out: the action word of x, the map from the class of
// x to the place of the action word of y, six such words, and the entries that they name.
struct ActionTable {
  uint64_t x_action;
  uint64_t y_map;
  uint64_t y_actions[6];
  uint64_t entries[24];
  uint64_t entry;  // drawn, and spread over the entries
};

constexpr int first_entry = offsetof(ActionTable, entries) / sizeof(uint64_t);
constexpr int constant_count = std::extent_v<decltype(quad::engine::__x_constants__)>;

}  // namespace

template <>
struct detail::Fields<ExceptionRecord> {
  static constexpr std::tuple members = {&ExceptionRecord::code_word, &ExceptionRecord::result};
};

template <>
struct detail::Fields<ActionTable> {
  static constexpr std::tuple members = {&ActionTable::x_action, &ActionTable::y_map,
                                         &ActionTable::entry};

  // The offsets and places are brought within the table, so that every index lands on an entry,
  // and every entry names a constant: an error code below 14 is one too. The words of y are the
  // drawn map and action word of x, moved and turned.
  static void settle(ActionTable& table) {
    constexpr uint64_t offset_shift = 60;
    const auto with_offset = [](uint64_t word) {
      const uint64_t offset = first_entry + (word >> offset_shift) % 8;
      return (word & ~(uint64_t{15} << offset_shift)) | offset << offset_shift;
    };
    uint64_t map = 0;
    for (int kind = 0; kind < 16; ++kind)
      map |= (2 + (table.y_map >> 4 * kind & 15) % 6) << 4 * kind;
    table.x_action = with_offset(table.x_action);
    table.y_map = map;
    for (int i = 0; i < 6; ++i)
      table.y_actions[i] = with_offset(std::rotl(table.x_action ^ table.entry, 7 * i));
    for (int i = 0; i < 24; ++i) table.entries[i] = (table.entry + i) % constant_count;
  }
};

namespace {

namespace engine_entry {

template <class Entry>
Entry* resolved(const char* name) {
  return reinterpret_cast<Entry*>(symbol(name));
}

using quad::engine::Context;

using Unpack = int64_t(const Quad*, const Quad*, EngineValue*, const uint64_t*, Quad*, Context*);
using Unpack2 = int64_t(const Quad*, const Quad*, EngineValue*, EngineValue*, const uint64_t*,
                        Quad*, Context*);
using Pack = void(EngineValue*, Quad*, uint64_t, uint64_t, const Context*);
using PackedPolynomial = void(const EngineValue*, int64_t, const uint64_t*, uint64_t, int64_t,
                              EngineValue*);
using Rational = void(EngineValue*, const uint64_t*, int64_t, uint64_t, EngineValues*);
using Hyperbolic = void(EngineValue*, uint64_t, EngineValues*);

// The engine's entries that read tables and a context, with those laid out from drawn values: y
// is left out when `one_operand` is odd, and a degree is taken modulo the coefficients there are.

int64_t unpack_x_or_y(const Quad* x, const Quad* y, EngineValue* unpacked, const ActionTable* table,
                      Quad* result, uint64_t raise, int one_operand) {
  static Unpack* const unpack = resolved<Unpack>("__xnum_unpack_x_or_y__");
  Context context = {0, raise, 0, nullptr, nullptr};
  return unpack(x, one_operand & 1 ? nullptr : y, unpacked, &table->x_action, result, &context);
}

int64_t unpack2(const Quad* x, const Quad* y, EngineValue* unpacked_x, EngineValue* unpacked_y,
                const ActionTable* table, Quad* result, uint64_t raise, int one_operand) {
  static Unpack2* const unpack = resolved<Unpack2>("__xnum_unpack2__");
  Context context = {0, raise, 0, nullptr, nullptr};
  return unpack(x, one_operand & 1 ? nullptr : y, unpacked_x, unpacked_y, &table->x_action, result,
                &context);
}

void pack(Mutable<EngineValue>* x, Quad* result, uint64_t underflow_code, uint64_t overflow_code,
          uint64_t raise) {
  static Pack* const pack = resolved<Pack>("__xnum_pack__");
  const Context context = {0, raise, 0, nullptr, nullptr};
  pack(x, result, underflow_code, overflow_code, &context);
}

constexpr int coefficient_count = 8;

void packed_polynomial(const EngineValue* x, int64_t degree, uint64_t low, uint64_t high,
                       uint64_t mask, int64_t bias, EngineValue* result) {
  static PackedPolynomial* const evaluate =
      resolved<PackedPolynomial>("__xnum_evaluate_packed_poly__");
  uint64_t coefficients[2 * coefficient_count];
  for (int i = 0; i < coefficient_count; ++i) {
    coefficients[2 * i] = std::rotl(low, 9 * i);
    coefficients[2 * i + 1] = std::rotl(high, 5 * i);
  }
  // The callers' masks and biases are a few bits wide, so that the steps of the exponent stay
  // small.
  evaluate(x, static_cast<uint64_t>(degree) % coefficient_count, coefficients, mask & 0xffff,
           bias % 0x10000, result);
}

// The callers keep z = x, or x^2, below 1 once the flags have scaled x, and a denominator away from
// 0: here its constant term is at least 1/2 and the others together less.
void rational(Mutable<NormalisedNonZero>* x, int64_t degree, uint64_t flags, uint64_t low,
              uint64_t high, int exponent, EngineValues* results) {
  static Rational* const evaluate = resolved<Rational>("__xnum_evaluate_rational__");
  constexpr int scaling_shift = 58;
  const int adjustment = static_cast<int>(static_cast<int64_t>(flags) >> scaling_shift);
  x->exponent = std::min(x->exponent, -std::max(adjustment, 0));

  // Two blocks, of the coefficients and then the exponent.
  constexpr int block_words = 2 * coefficient_count + 1;
  uint64_t table[2 * block_words];
  const int64_t used = static_cast<int64_t>(static_cast<uint64_t>(degree) % coefficient_count);
  for (int block = 0; block < 2; ++block) {
    uint64_t* words = table + block * (2 * used + 3);
    for (int i = 0; i <= used; ++i) {
      words[2 * i] = std::rotl(low, 9 * i + block);
      words[2 * i + 1] = std::rotl(high, 5 * i + block) >> 4;
    }
    words[2 * used + 1] |= uint64_t{1} << 63;
    words[2 * used + 2] = static_cast<uint32_t>(exponent % 0x10000 - block);
  }
  evaluate(x, table, used, flags, results);
}

// One of the functions that the flags can choose, with flags that agree: sinh, cosh, tanh, or sinh
// and cosh.
void hyperbolic(Mutable<Normalised>* x, uint64_t choice, EngineValues* results) {
  static Hyperbolic* const evaluate = resolved<Hyperbolic>("__xnum_ux_hyperbolic__");
  using namespace quad::engine::hyperbolic;
  constexpr uint64_t flags[] = {0x006 | sinh_first, 0x440 | even,
                                0x046 | sinh_first | both | quotient, 0x146 | sinh_first | both};
  evaluate(x, flags[choice % std::size(flags)], results);
}

}  // namespace engine_entry

// Kernels called through a wrapper, by their names.
std::map<std::string, void*>& wrappers() {
  static std::map<std::string, void*> all;
  return all;
}

Function wrapped(const std::string& name, const Signature& signature, void* wrapper) {
  wrappers()[name] = wrapper;
  return {.name = name, .signature = signature};
}

void* wrapper_of(const std::string& name) {
  const auto found = wrappers().find(name);
  return found == wrappers().end() ? nullptr : found->second;
}

template <class Wrapper>
void* address_of(Wrapper* wrapper) {
  return reinterpret_cast<void*>(wrapper);
}

}  // namespace

namespace {

Function kernel(const std::string& name, const Signature& signature) {
  return {.name = name, .signature = signature};
}

}  // namespace

// The exported kernels, with the entries of the binary128 engine and its multi-word arithmetic. The
// registry has no rows for them, since they have no reference of their own and no public name.
const std::vector<Function>& exported_kernels() {
  // The parts of the long double complex arc functions, which share the records of one call.
  static const Signature arc_part_signature = signature<long double(
      const long double*, const long double*, Mutable<Scaled>*, Mutable<Scaled>*, Mutable<Scaled>*,
      Mutable<Scaled>*, Mutable<Scaled>*, Mutable<Scaled>*, Mutable<Scaled>*, Mutable<Scaled>*)>();
  static const std::vector<Function> kernels = {
      kernel("__j0l", signature<long double(long double)>()),
      kernel("__j1l", signature<long double(long double)>()),
      kernel("__y0l", signature<long double(long double)>()),
      kernel("__y1l", signature<long double(long double)>()),
      kernel("__bwr_y0l", signature<long double(long double)>()),
      kernel("__bwr_y1l", signature<long double(long double)>()),
      kernel("__libm_square_root_x87", signature<long double(long double)>()),
      kernel("__libm_fp_absolute_val_x87", signature<long double(long double)>()),
      kernel("__libm_internal_ldexpl", signature<long double(long double, int)>()),
      kernel("__libm_scalbl_k80", signature<long double(long double, long double, int)>()),
      kernel("__libm_exp_k32", signature<double(double)>()),
      kernel("__libm_log_k32", signature<double(double)>()),
      kernel("__libm_exp_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_exp2_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_exp10_k64", signature<void(int*, Pair*, double)>()),
      kernel("__libm_log_k64", signature<void(Pair*, double, double)>()),
      kernel("__libm_hypot2_k64", signature<double(Pair*, double, double)>()),
      kernel("__libm_sinh_k64", signature<int(Pair*, double)>()),
      kernel("__libm_cosh_k64", signature<int(Pair*, double)>()),
      kernel("__libm_sincos_k64", signature<int(Pair*, Pair*, double)>()),
      kernel("__libm_sincosln2_k64", signature<double(Pair*, Pair*, double)>()),
      kernel("__libm_sincosln10_k64", signature<double(Pair*, Pair*, double)>()),
      kernel("__libm_atan2_k64", signature<int(Pair*, const Pair*, const Pair*)>()),
      kernel("__libm_mul_k64", signature<void(int, const Pair*, const Pair*, double*)>()),
      kernel("__libm_sincos_k32", signature<void(double*, double*, int, double)>()),
      kernel("__libm_sincos_pi4", signature<void(double*, double*, int, double)>()),
      kernel("__libm_sincos_pi4l", signature<void(long double*, long double*, int, long double)>()),
      kernel("__libm_expl_k80", signature<long double(LongPair*, const LongPair*)>()),
      kernel("__libm_exp2l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_exp10l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_expm1l_k80", signature<int(LongPair*, const LongPair*)>()),
      kernel("__libm_log1pl_k80", signature<long double(LongPair*, const LongPair*)>()),
      kernel("__libm_logl_k80", signature<long double(LongPair*, long double, long double)>()),
      kernel("__libm_hypot2l_k80", signature<long double(LongPair*, long double, long double)>()),
      kernel("__libm_sinhl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_coshl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosl_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinln2l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosln2l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_sinln10l_k80", signature<long double(LongPair*, long double)>()),
      kernel("__libm_cosln10l_k80", signature<long double(LongPair*, long double)>()),
      // The records with an exponent, which the logarithms may normalise in place.
      kernel("__libm_normalizel_k80", signature<void(Mutable<Scaled>*)>()),
      kernel("__libm_log_k80", signature<void(Scaled*, Mutable<Scaled>*)>()),
      kernel("__libm_log1p_k80", signature<void(Scaled*, Mutable<Scaled>*)>()),
      kernel("__libm_atan2l_k80", signature<void(Scaled*, const Scaled*, const Scaled*)>()),
      kernel("__libm_carctrigprepare_k80",
             signature<void(const long double*, const long double*, Scaled*, Scaled*, Scaled*,
                            Scaled*, Scaled*, Scaled*, Scaled*, Scaled*)>()),
      kernel("__libm_recacosl_k80", arc_part_signature),
      kernel("__libm_recacoshl_k80", arc_part_signature),
      kernel("__libm_recasinl_k80", arc_part_signature),
      // The reductions by pi/2 and pi/4; a remainder of two doubles is written as a pair.
      kernel("__libm_reduce_pio2d", signature<int(Pair*, double)>()),
      kernel("__libm_reduce_pi04d", signature<int(double*, int, double)>()),
      kernel("__libm_reduce_pi04f", signature<int(double*, float)>()),
      kernel("__libm_reduce_pi04l", signature<int(long double, int, Pair*)>()),
      kernel("__libm_reduce_pio2ln2", signature<int(Pair*, double)>()),
      kernel("__libm_reduce_pio2ln10", signature<int(Pair*, double)>()),
      kernel("__libm_reduce_pi04ln2l", signature<int(long double, Pair*)>()),
      kernel("__libm_reduce_pi04ln10l", signature<int(long double, Pair*)>()),
      kernel("__libm128_reduce_pi04q", signature<int(uint64_t, uint64_t, int, int, LongPair*)>()),
      // The binary128 engine's arithmetic and kernels.
      kernel("__xnum_ffs_and_shift__", signature<int64_t(Mutable<EngineValue>*, int64_t)>()),
      kernel("__xnum_addsub__",
             signature<void(const EngineValue*, const EngineValue*, int64_t, EngineValues*)>()),
      kernel("__xnum_multiply__",
             signature<void(const EngineValue*, const EngineValue*, EngineValue*)>()),
      kernel("__xnum_extended_multiply__",
             signature<void(const EngineValue*, const EngineValue*, EngineValue*, EngineValue*)>()),
      kernel("__xnum_divide__",
             signature<void(const Normalised*, Mutable<NonZero>*, int64_t, EngineValue*)>()),
      kernel("__xnum_ux_rnd_to_int__", signature<uint64_t(const EngineValue*, uint64_t,
                                                          EngineValue*, EngineValue*, int64_t*)>()),
      kernel("__xnum_ux_sqrt_evaluation__",
             signature<int64_t(const NormalisedNonZero*, int64_t, EngineValue*)>()),
      kernel("__xnum_ux_hypot__",
             signature<int64_t(const EngineValue*, const EngineValue*, EngineValue*)>()),
      kernel("__xnum_ux_exp__", signature<void(const EngineValue*, EngineValue*)>()),
      wrapped("__xnum_ux_hyperbolic__", signature<decltype(engine_entry::hyperbolic)>(),
              address_of(engine_entry::hyperbolic)),
      kernel("__xnum_ux_log__",
             signature<int64_t(Mutable<EngineValue>*, const EngineValue*, EngineValue*)>()),
      kernel("__xnum_ux_log_poly__", signature<void(const EngineValue*, EngineValue*)>()),
      kernel("__xnum_ux_pow__",
             signature<int64_t(Mutable<EngineValue>*, const EngineValue*, EngineValue*)>()),
      kernel("__xnum_ux_radian_reduce__",
             signature<int64_t(const EngineValue*, int64_t, EngineValue*)>()),
      kernel("__xnum_ux_degree_reduce__",
             signature<uint64_t(Mutable<EngineValue>*, int64_t, EngineValue*)>()),
      kernel("__xnum_ux_sincos",
             signature<int64_t(Mutable<EngineValue>*, int64_t, int64_t, EngineValues*)>()),
      kernel("__xnum_ux_atan2__",
             signature<int64_t(Mutable<Normalised>*, Mutable<NormalisedNonZero>*, uint64_t,
                               EngineValue*)>()),
      kernel("__xnum_tarvo_pow_fixup",
             signature<int64_t(int64_t, Quad*, const Quad*, const EngineValue*, const Quad*,
                               EngineValue*, int64_t)>()),
      kernel("__xnum_tarvo_atan_fixup", signature<void(uint64_t, Quad*, int64_t, int64_t)>()),
      kernel("__xnum_d_tarvo_order_fixup", signature<void()>()),
      kernel("__xnum_exception", signature<const void*(Mutable<ExceptionRecord>*)>()),
      wrapped("__xnum_unpack_x_or_y__", signature<decltype(engine_entry::unpack_x_or_y)>(),
              address_of(engine_entry::unpack_x_or_y)),
      wrapped("__xnum_unpack2__", signature<decltype(engine_entry::unpack2)>(),
              address_of(engine_entry::unpack2)),
      wrapped("__xnum_pack__", signature<decltype(engine_entry::pack)>(),
              address_of(engine_entry::pack)),
      wrapped("__xnum_evaluate_packed_poly__",
              signature<decltype(engine_entry::packed_polynomial)>(),
              address_of(engine_entry::packed_polynomial)),
      wrapped("__xnum_evaluate_rational__", signature<decltype(engine_entry::rational)>(),
              address_of(engine_entry::rational)),
      // The entries of the trigonometric functions for huge arguments; `mode` asks for the results.
      kernel("__libm_sse2_sincosf", signature<SineCosine(float)>()),
      kernel("__libm_sincos_huge", signature<void(Pair*, int, double)>()),
      kernel("__libm_sincosf_huge", signature<void(fp::Pair<float>*, int, float)>()),
      kernel("__libm_tancot_huge", signature<void(Pair*, int, double)>()),
      kernel("__libm_tancotf_huge", signature<void(fp::Pair<float>*, int, float)>()),
      // The multi-word arithmetic and conversions of the binary128 functions.
      kernel("__libm128_convert_128to80x2",
             signature<decltype(quad::__libm128_convert_128to80x2)>()),
      kernel("__libm128_convert_128to80x2_gen",
             signature<decltype(quad::__libm128_convert_128to80x2_gen)>()),
      kernel("__libm128_convert_128to80x2_p4",
             signature<decltype(quad::__libm128_convert_128to80x2_p4)>()),
      kernel("__libm128_convert_80x2to128_chk",
             signature<decltype(quad::__libm128_convert_80x2to128_chk)>()),
#define VORN_KERNEL(name, ...) kernel(#name, signature<decltype(quad::name)>()),
#define VORN_UNARY VORN_KERNEL
#define VORN_BINARY VORN_KERNEL
#define VORN_TERNARY VORN_KERNEL
#define VORN_UPDATE VORN_KERNEL
#include "quad/multiword/routines.def"
#undef VORN_UNARY
#undef VORN_BINARY
#undef VORN_TERNARY
#undef VORN_UPDATE
      // The routines that routines.h declares one by one.
      // clang-format off
      VORN_KERNEL(__libm128_x_resplit_x)
      VORN_KERNEL(__libm128_y_resplit_y)
      VORN_KERNEL(__libm128_y_resplit_hm_y2x)
      VORN_KERNEL(__libm128_l_qadd2_l)
      VORN_KERNEL(__libm128_l_qsub2_l)
      VORN_KERNEL(__libm128_l_fadd2_l)
      VORN_KERNEL(__libm128_l_fsub2_l)
      VORN_KERNEL(__libm128_l_fsplit_l_hi)
      VORN_KERNEL(__libm128_l_fsplit_l_mi)
      VORN_KERNEL(__libm128_l_fmul2_l)
      VORN_KERNEL(__libm128_l_fmul2_s)
      VORN_KERNEL(__libm128_l_fsqr2_l)
      VORN_KERNEL(__libm128_l_frcpa_l)
      VORN_KERNEL(__libm128_l_frcpa_scaled_ll)
      VORN_KERNEL(__libm128_l_frcpa_scaled_ls)
#undef VORN_KERNEL
      // clang-format on
  };
  return kernels;
}

}  // namespace vorn::test
