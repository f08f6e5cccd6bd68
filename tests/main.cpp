/*
 * Turns the function registry into GoogleTest cases at run time and runs them. Each check is held
 * as a closure, which a factory wraps in a fixture object once RUN_ALL_TESTS reaches it. Two
 * environment variables scale sample counts and vary the names that seed random draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "suites.h"

namespace vorn::test {
namespace {

class RunTimeTest : public testing::Test {
 public:
  explicit RunTimeTest(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

void add_registry_tests() {
  for (const Function& function : registry()) {
    // The body runs long after this loop and holds the function by reference, so the registry's
    // elements must outlive the run.
    if (function.reference) add_test("Accuracy", function.name, [&] { check_accuracy(function); });
    if (function.has_variant("ex"))
      add_test("Entries", function.name, [&] { check_entries(function); });
    add_test("Hostile", function.name, [&] { check_hostile_inputs(function); });
    add_test("Properties", function.name, [&] { check_properties(function); });
    if (has_fast_forms(function))
      add_test("FormReports", function.name, [&] { check_fast_form_reports(function); });
  }
  for (const Function& kernel : exported_kernels())
    add_test("Hostile", kernel.name, [&] { check_hostile_inputs(kernel); });
}

}  // namespace

void add_test(const char* suite, const std::string& name, const std::function<void()>& body) {
  testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                        [body] { return new RunTimeTest(body); });
}

int with_effort(int samples) {
  const char* effort = std::getenv("VORN_EFFORT");
  // The added 1 keeps one sample at effort 0; effort 0.5 turns 300 into 151.
  return effort ? 1 + static_cast<int>(samples * std::strtod(effort, nullptr)) : samples;
}

std::string seeded(const std::string& name) {
  const char* seed = std::getenv("VORN_SEED");
  if (!seed) return name;
  char* end = nullptr;
  const long long number = std::strtoll(seed, &end, 10);
  // An empty string leaves nothing at end, hence its own test; "12x" stops at x.
  if (!*seed || *end) throw std::invalid_argument("VORN_SEED is not an integer");
  return name + " seed " + std::to_string(number);
}

}  // namespace vorn::test

int main(int argc, char** argv) {
  // A death test gets a new process, in which no function is bound yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Parsed after the style is set, so a command-line flag can still override it.
  testing::InitGoogleTest(&argc, argv);
  vorn::test::add_registry_tests();
  vorn::test::add_case_tables();
  return RUN_ALL_TESTS();
}
