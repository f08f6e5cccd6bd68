// Runs the tables of cases, the files named *.cases. CONTRIBUTING.md describes their notation.
#include <gtest/gtest.h>
#include <vorn/errors.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "frame/report.h"
#include "suites.h"
#include "support/accuracy.h"
#include "support/machine.h"

namespace vorn::test {
namespace {

using Words = std::vector<std::string>;

// One vocabulary serves the expected flags, the "after_" modes and the failure messages.
const std::map<std::string, uint32_t> flag_names = {
    {"invalid", fp::flag::invalid},
    {"denormal", fp::flag::denormal},
    {"divide_by_zero", fp::flag::divide_by_zero},
    {"overflow", fp::flag::overflow},
    {"underflow", fp::flag::underflow},
    {"inexact", fp::flag::inexact},
};

// Each entry of errors.def becomes a pair of its own spelling and its enumerator, so a table names
// an error exactly as that list spells it.
const std::map<std::string, Error> error_names = {
#define VORN_ERROR(error, ...) {#error, Error::error},
#include "frame/errors.def"
#undef VORN_ERROR
};

// In the order of frame::Precision.
const Words format_names = {"float", "double", "long_double", "quad"};
// Parallel to format_names: parse_report finds an index in either list and uses it here and as the
// column of frame::error_codes, so the two must keep one order.
const std::vector<Kind> format_kinds = {kind_of<float>, kind_of<double>, kind_of<long double>,
                                        kind_of<Quad>};

struct Report {
  libm_error_code code;
  Kind kind;
};

// One parsed line of a table. The initial values are what a line expects when nothing follows its
// outputs: no flags, errno 0 and no report, with only the denormal flag left unchecked.
struct Case {
  std::vector<Rounding> directions;
  Modes modes;
  Values inputs;
  Words outputs;
  uint32_t flags = 0;
  uint32_t unchecked_flags = fp::flag::denormal;
  // Empty means that errno is not compared, which differs from 0, where it must be 0.
  std::optional<int> error_number = 0;
  std::optional<Report> report;
  bool checks_report = true;
};

// Returns true if the word was a mode and has been stored. The first word that is none ends the
// modes, and parse_case reads it as the first argument.
bool parse_mode(const std::string& word, Case& test) {
  const size_t known = test.directions.size();
  for (const Rounding direction : all_directions)
    if (word == name_of(direction) || word == "always") test.directions.push_back(direction);
  if (word == "daz") return test.modes.denormals_are_zero = true;
  if (word == "ftz") return test.modes.flush_to_zero = true;
  if (word == "short") return test.modes.short_precision = true;
  // "after_inexact" sets the inexact flag before the call; run_case then demands that it survives.
  if (word.starts_with("after_") && flag_names.contains(word.substr(6))) {
    test.modes.flags |= flag_names.at(word.substr(6));
    return true;
  }
  // A direction was recognised if the list has grown.
  return test.directions.size() != known;
}

// "exp_overflow" in the format of the first floating-point argument, or "exp_overflow:double".
Report parse_report(const std::string& word, const std::vector<Kind>& inputs) {
  const size_t colon = word.find(':');
  const auto error = error_names.find(word.substr(0, colon));
  if (error == error_names.end()) throw std::runtime_error("unknown word " + word);

  // Without a colon the format is that of the first input that is no integer, so such a word needs
  // a signature that has one.
  const size_t format =
      colon == std::string::npos
          ? std::ranges::find(format_kinds, *std::ranges::find_if_not(inputs, &Kind::is_integer)) -
                format_kinds.begin()
          : std::ranges::find(format_names, word.substr(colon + 1)) - format_names.begin();
  // An unknown format name gives the index 4, one past the end. at() throws on it before it can
  // index error_codes.
  const Kind kind = format_kinds.at(format);
  const libm_error_code code = frame::error_codes[static_cast<int>(error->second)][format];
  if (code == frame::none) throw std::runtime_error(word + " has no code in this format");
  return {code, kind};
}

// Effects apply from left to right, and later ones override: "flags? inexact" checks inexact
// alone, while "inexact flags?" checks no flag. A report does not imply an errno, so a line that
// expects both names both.
void parse_effect(const std::string& word, const Signature& signature, Case& test) {
  const std::string stem = word.substr(0, word.find('?'));
  if (flag_names.contains(word)) {
    test.flags |= flag_names.at(word);
    test.unchecked_flags &= ~flag_names.at(word);
  } else if (flag_names.contains(stem)) {
    test.unchecked_flags |= flag_names.at(stem);
  } else if (word == "flags?") {
    test.unchecked_flags = fp::flag::all;
  } else if (word == "EDOM" || word == "ERANGE") {
    test.error_number = word == "EDOM" ? EDOM : ERANGE;
  } else if (word == "errno?") {
    test.error_number.reset();
  } else if (word == "report?") {
    test.checks_report = false;
  } else {
    // Whatever is left must name an error; parse_report throws on anything else, so a misspelt
    // effect fails the line.
    test.report = parse_report(word, signature.inputs);
  }
}

// Reads modes, arguments, "->", outputs and effects, in that order. For a function of one
// argument, "ftz 1 -> = inexact" gives the mode ftz, the default direction, the input 1, one
// output "=" and one flag. A line that ends too early makes at() throw, which run_table reports.
Case parse_case(const Words& words, const Signature& signature) {
  Case test;
  size_t at = 0;
  while (parse_mode(words.at(at), test)) ++at;
  if (test.directions.empty()) test.directions = {Rounding::nearest};
  for (const Kind kind : signature.inputs)
    test.inputs.push_back(Value::parse(words.at(at++), kind));
  if (words.at(at++) != "->") throw std::runtime_error("expected -> after the arguments");
  while (test.outputs.size() < signature.outputs.size()) test.outputs.push_back(words.at(at++));
  while (at < words.size()) parse_effect(words[at++], signature, test);
  return test;
}

// Global because the hooks are plain function pointers and can carry no state. observe clears it
// before each use.
std::string hook_calls;

// A template because the three setters take hooks for different record types; each picks its own
// instance.
template <class Record>
int recording_hook(Record* record) {
  hook_calls += std::string(record->name) + ":" + std::to_string(record->type) + " ";
  return _LIB_VERSIONVORN == 0;  // stops the message
}

// What a program can see of a report in one error mode, beside the result. `action` returns errno.
template <class Action>
std::string observe(int mode, Action action) {
  hook_calls.clear();
  _LIB_VERSIONVORN = mode;
  __libm_setusermatherrf(recording_hook);
  __libm_setusermatherr(recording_hook);
  __libm_setusermatherrl(recording_hook);
  const int error_number = action();
  __libm_setusermatherrf(nullptr);
  __libm_setusermatherr(nullptr);
  __libm_setusermatherrl(nullptr);
  // Leaves mode 3 for whatever runs next, such as run_case's plain call in the next direction, and
  // not the mode just tried.
  _LIB_VERSIONVORN = 3;
  return hook_calls + "errno " + std::to_string(error_number);
}

// The code itself cannot be seen from outside. So in every error mode the function must have the
// effects that the reporter has when it is given the expected code.
void check_report(const Function& function, const Form& form, const Case& test, const Modes& modes,
                  const Values& plain_outputs) {
  for (int mode = 0; mode <= 3; ++mode) {
    Values outputs;
    const std::string seen = observe(mode, [&] {
      const Outcome outcome = call(form.address, function.signature, test.inputs, modes);
      outputs = outcome.outputs;
      return outcome.error_number;
    });

    // Starts from what the plain call gave, since the reporter is handed only the first output and
    // may replace it.
    Values expected_outputs = plain_outputs;
    const std::string expected = observe(mode, [&] {
      // Without a report the expected text holds no hook call, so a report that the function makes
      // unasked shows as a difference.
      if (!test.report) return test.error_number.value_or(0);  // set by the function itself
      const auto [code, kind] = *test.report;
      const auto first = std::ranges::find_if_not(test.inputs, &Kind::is_integer, &Value::kind);
      // The reporter reads its operands in the format of the code, which "exp_overflow:double" can
      // make another than the function's own.
      const Value argument = first->kind == kind ? *first : Value::rounded(first->real(), kind);
      Value& output = expected_outputs.front();
      Value result = output.kind == kind ? output : Value::rounded(output.real(), kind);
      const Value before = result;
      // Cleared so that the value read after the call can come only from the reporter.
      errno = 0;
      __libm_error_support(&argument.bits, &argument.bits, &result.bits, code);
      const int error_number = errno;
      // Written back only if the reporter changed it: a trip through a narrower format would
      // otherwise round an output that should stay as it was.
      if (result != before)
        output = output.kind == kind ? result : Value::rounded(result.real(), output.kind);
      return error_number;
    });

    EXPECT_EQ(seen, expected) << "in error mode " << mode;
    EXPECT_EQ(to_string(outputs), to_string(expected_outputs)) << "in error mode " << mode;
  }
}

// An expected output is "_" for anything, "nan" for any quiet NaN, "+-x" for either sign, "=" for
// the correctly rounded result, "~" for the function's own bound, "~2.5" for a bound of 2.5 ulps,
// or else a literal that must match.
bool matches(const Function& function, const Form& form, const Case& test, Rounding direction,
             size_t index, const Value& output) {
  const std::string& expected = test.outputs[index];
  if (expected == "_") return true;
  if (expected == "nan") return output.is_nan() && !output.is_signalling();
  // "+-inf" is tried as "inf", from the third character, and as "-inf", from the second.
  if (expected.starts_with("+-"))
    return output == Value::parse(expected.substr(2), output.kind) ||
           output == Value::parse(expected.substr(1), output.kind);
  if (expected != "=" && !expected.starts_with('~'))
    return output == Value::parse(expected, output.kind);

  const Reals inputs = reals_of(test.inputs);
  const Reals exact = function.reference(inputs, direction);
  const double bound = expected == "="   ? correctly_rounded
                       : expected == "~" ? function.bound_for(form, direction, nullptr)
                                         : std::stod(expected.substr(1));
  // Also taken for "~" where the function's own bound is correctly_rounded, which marks an exact
  // comparison and is not a number of ulps to measure against.
  if (bound == correctly_rounded)
    return output == Value::rounded(exact.at(index), output.kind, direction);
  return ulp_error(output, exact.at(index), function.scale ? function.scale(inputs, exact) : 0) <=
         bound;
}

// Failures then show names in place of bits, and the map's fixed order gives equal sets equal
// strings.
std::string names_of(uint32_t flags) {
  std::string names;
  for (const auto& [name, flag] : flag_names)
    if (flags & flag) names += name + " ";
  return names;
}

void run_case(const Function& function, const Form& form, const Case& test) {
  for (const Rounding direction : test.directions) {
    SCOPED_TRACE(form.name + ", " + name_of(direction));
    Modes modes = test.modes;
    modes.sse = modes.x87 = direction;
    const Outcome outcome = call(form.address, function.signature, test.inputs, modes);

    for (size_t i = 0; i < outcome.outputs.size(); ++i)
      EXPECT_TRUE(matches(function, form, test, direction, i, outcome.outputs[i]))
          << "gave " << to_string(outcome.outputs);
    // Unchecked flags are masked out of both sides, so they can neither fail a case nor hide a
    // difference in another flag.
    EXPECT_EQ(names_of(outcome.flags & ~test.unchecked_flags),
              names_of(test.flags & ~test.unchecked_flags));
    EXPECT_EQ(names_of(outcome.flags_kept & test.modes.flags), names_of(test.modes.flags))
        << "flags raised before the call were cleared";
    // With "errno?" the value is compared with itself, which always holds.
    EXPECT_EQ(outcome.error_number, test.error_number.value_or(outcome.error_number));
    EXPECT_TRUE(outcome.modes_intact);
    if (test.checks_report) check_report(function, form, test, modes, outcome.outputs);
  }
}

// The function is held by pointer, so it must outlive the table's run; the form is a copy.
struct Subject {
  const Function* function;
  Form form;
};

// "[exp expf]" is every form of both functions; "[exp expf: l9 z0]" those of these variants.
std::vector<Subject> parse_heading(const std::string& line) {
  const std::string inside = line.substr(1, line.find(']') - 1);
  const size_t colon = inside.find(':');
  const Words variants = colon == std::string::npos ? Words{} : words_of(inside.substr(colon + 1));

  std::vector<Subject> subjects;
  // Variants that no function has claimed yet. A variant needs to exist for only one of the
  // functions named; one that is left at the end is an error, so that a misspelling cannot
  // silently select nothing.
  Words unused = variants;
  for (const std::string& name : words_of(inside.substr(0, colon))) {
    const Function& function = function_named(name);
    std::erase_if(unused, [&](const auto& v) { return v == "public" || function.has_variant(v); });
    for (const Form& form : function.forms())
      if (variants.empty() ||
          std::ranges::count(variants, form.variant.empty() ? "public" : form.variant))
        subjects.push_back({&function, form});
  }
  if (!unused.empty()) throw std::runtime_error("no such variant: " + unused.front());
  return subjects;
}

void run_table(const std::filesystem::path& path) {
  std::ifstream file(path);
  // Stays in force from one heading to the next.
  std::vector<Subject> subjects;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    const testing::ScopedTrace trace(path.c_str(), ++number, line);
    const Words words = words_of(line.substr(0, line.find("//")));
    // Caught line by line, so that one unreadable line fails the test and those after it still
    // run.
    try {
      if (line.starts_with('[')) {
        subjects = parse_heading(line);
      } else if (!words.empty()) {
        // Parsed anew for each form, since the signature decides the formats: under "[exp expf]"
        // the same word is read as a double and then as a float.
        for (const auto& [function, form] : subjects)
          run_case(*function, form, parse_case(words, function->signature));
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << "cannot read the line: " << error.what();
    }
  }
}

}  // namespace

void add_case_tables() {
  std::vector<std::filesystem::path> tables;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_TESTS_DIRECTORY))
    if (entry.path().extension() == ".cases") tables.push_back(entry.path());
  // A directory is iterated in no specified order; sorting registers the tests in the same order
  // everywhere.
  std::ranges::sort(tables);
  // The path is captured by value because the list is gone once this function returns. The table
  // is opened only when its test runs.
  for (const auto& path : tables) add_test("Cases", path.stem(), [path] { run_table(path); });
}

}  // namespace vorn::test
