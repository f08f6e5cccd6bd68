/*
 * Calls the library's error reporting directly, with a chosen code, mode and computed result, and
 * checks what comes out: the result, errno, the text on stderr and the record handed to the user's
 * hook. The fixture installs a recording hook for the three formats, which leaves its record as
 * text in `seen`, and `reported` sets the mode and makes the call. Mode, hooks and errno outlive a
 * call, so they are reset around each test or call. Catalog lookups depend on the environment, so
 * they run in a child process.
 */
#include <gtest/gtest.h>
#include <vorn.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fp/bits.h"

namespace vorn::test {
namespace {

constexpr double inf = fp::infinity<double>;
constexpr double max = fp::max_finite<double>;

std::string seen;
int hook_result = 0;

template <class Record>
int hook(Record* record) {
  seen = (testing::Message() << record->name << " " << record->type << " " << record->arg1 << " "
                             << record->arg2 << " " << record->retval)
             .GetString();
  record->retval = 42;  // never read back
  return hook_result;
}

class Report : public testing::Test {
  void SetUp() override {
    seen.clear();
    hook_result = 0;
    __libm_setusermatherr(hook);
    __libm_setusermatherrf(hook);
    __libm_setusermatherrl(hook);
  }

  void TearDown() override {
    _LIB_VERSIONVORN = 3;
    __libm_setusermatherr(nullptr);
    __libm_setusermatherrf(nullptr);
    __libm_setusermatherrl(nullptr);
  }
};

template <class T>
T reported(int mode, int code, T result, T argument) {
  const T second = 7;
  _LIB_VERSIONVORN = mode;
  errno = 0;
  __libm_error_support(&argument, &second, &result, code);
  return result;
}

TEST_F(Report, EachModeHasItsEffects) {
  constexpr struct {
    int mode, code;
    // `computed` goes in and `result` must come out, so a 5 that stays 5 shows an untouched
    // result. Code 15 tells two modes apart: with 0x1p-1040 computed, mode 3 keeps it and leaves
    // errno at 0, while mode 1 turns it into 0 and sets ERANGE.
    double argument, computed, result;
    int error_number;
    const char* hook;
    const char* message;
  } rows[] = {
      {3, 2, 0, -inf, -inf, ERANGE, "", ""},
      {2, 2, 0, 5, -inf, ERANGE, "", ""},
      {1, 2, 0, 5, -inf, EDOM, "log 2 0 7 -inf", ""},
      {0, 2, 0, 5, -max, EDOM, "log 2 0 7 -1.7976931348623157e+308", "\rlog: SING error\n"},
      {3, 15, -800, 0, 0, ERANGE, "", ""},
      {3, 15, -720, 0x1p-1040, 0x1p-1040, 0, "", ""},
      {1, 15, -720, 0x1p-1040, 0, ERANGE, "exp 4 -720 7 0", ""},
      {1, 26, 0, 5, 1, 0, "", ""},
      {0, 26, 0, 1, 0, EDOM, "pow 1 0 7 0", "\rpow(0,0): DOMAIN error\n"},
      {0, 27, 0, inf, 0, EDOM, "pow 1 0 7 0", "\rpow(0,negative): DOMAIN error\n"},
      {0, 28, -2, 5, 0, EDOM, "pow 1 -2 7 0", "\rpow(negative,non-integer): DOMAIN error\n"},
      {1, 24, 2, -max, -inf, ERANGE, "pow 3 2 7 -inf", ""},
      {1, 29, 3, 1, 3, EDOM, "pow 1 3 7 3", ""},
      {2, 54, -3, 5, -0.0, ERANGE, "", ""},
      {2, 127, 800, 5, inf, ERANGE, "", ""},
      {2, 127, 0, 5, -inf, ERANGE, "", ""},
      {0, 71, 3, 5, 0, ERANGE, "y0 5 3 7 0", "\ry0: TLOSS error\n"},
      {0, 276, 1, inf, inf, 0, "erfinv 2 1 7 inf", "\rerfinv: SING error\n"},
      {2, 196, 1, inf, inf, 0, "", ""},
      {0, 312, 1, 5, 5, EDOM, "", ""},
      {1, 313, 1, 5, 5, ERANGE, "", ""},
      {2, 354, 1, 5, 5, ERANGE, "", ""},
      {3, 355, 1, 5, 5, 0, "", ""},
      {-1, 2, 0, 5, 5, 0, "", ""},
      {4, 2, 0, 5, 5, 0, "", ""},
      {0, 404, 0, 5, 5, 0, "", ""},
  };
  // With LANG set, a catalog's text or a complaint about a missing one could replace or precede
  // the messages expected here.
  unsetenv("LANG");
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", code " << row.code);
    seen.clear();
    testing::internal::CaptureStderr();
    const double result = reported(row.mode, row.code, row.computed, row.argument);
    // errno is read first, since fetching the captured text works on files and may change it.
    EXPECT_EQ(errno, row.error_number);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.message);
    // Comparing bits tells -0.0 from 0, which the row with code 54 needs.
    EXPECT_EQ(fp::bits(result), fp::bits(row.result));
    EXPECT_EQ(seen, row.hook);
  }
}

TEST_F(Report, EachFormatHasItsOwnHookAndValues) {
  hook_result = 1;
  EXPECT_EQ(reported(0, 128, 5.0f, -99.0f), -fp::max_finite<float>);
  EXPECT_TRUE(seen.starts_with("sinhf 3 -99 7 -3.40"));
  EXPECT_EQ(reported(0, 12, 5.0L, 99.0L), fp::max_finite<long double>);
  EXPECT_TRUE(seen.starts_with("expl 3 99 7 1.18"));
  EXPECT_EQ(errno, 0);

  seen.clear();
  __libm_setusermatherrl(nullptr);
  EXPECT_EQ(__libm_pmatherrl, __libm_matherrl);
  EXPECT_EQ(reported(1, 12, 5.0L, 99.0L), fp::infinity<long double>);
  EXPECT_EQ(seen, "");
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(matherr(nullptr) + matherrf(nullptr) + matherrl(nullptr), 3);
  EXPECT_EQ(__libm_matherr(nullptr) + __libm_matherrf(nullptr) + __libm_matherrl(nullptr), 3);
}

TEST_F(Report, RegisterFormsTakeTheCodeAsBits) {
  _LIB_VERSIONVORN = 2;
  EXPECT_EQ(__libm_error_support_wrapper_x64(5, 1, 1, fp::from_bits(0xabcd00000000 + 14)), inf);
  EXPECT_EQ(__libm_error_support_wrapper_x64f(5, 1, 1, fp::from_bits<float>(4)), -inf);

  // A float code touches only the low half of a double.
  const double mixed = __libm_error_support_wrapper_x64(2, 1, 1, fp::from_bits(16));
  // 2.0 is 0x40000000'00000000. Code 16 writes a float infinity, 0x7f800000, over the lower four
  // bytes, and the upper four stay.
  EXPECT_EQ(fp::bits(mixed), 0x40000000'7f800000);
}

TEST_F(Report, CopyValueCountsUnits) {
  char text[] = "............";
  __libm_copy_value(text, "abcdefghijkl", -1);
  EXPECT_STREQ(text, "............");
  // A unit is two bytes: 5 units copy ten characters and leave the last two dots.
  __libm_copy_value(text, "abcdefghijkl", 5);
  EXPECT_STREQ(text, "abcdefghij..");
}

// Writes two messages in a new process, whose only catalog, for the language "xx", has this text.
void expect_messages(const char* lang, const char* catalog_text, const std::string& expected) {
  const auto write = [=] {
    const std::filesystem::path folder = testing::TempDir() + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // The catalog holds message 1 alone, so the first report takes its text from there and the
    // second falls back to the built-in one.
    std::ofstream(folder / "source") << "$set 1\n1 " << catalog_text << "\n";
    const std::string gencat = "cd " + folder.string() + " && gencat xx-libm.cat source";
    if (std::system(gencat.c_str()) != 0) std::exit(1);
    // %L stands for the whole of LANG and %N for the catalog's name, so LANG=xx leads to
    // xx-libm.cat. For "xx.UTF-8" to lead there too, LANG has to be cut at the dot first.
    setenv("NLSPATH", (folder / "%L-%N").c_str(), 1);
    setenv("LANG", lang, 1);

    reported(0, 4, 1.0f, 0.0f);
    reported(0, 26, 1.0, 0.0);
    // Shows what the library left in LANG: "xx.UTF-8" is expected back as "xx".
    std::fputs(std::getenv("LANG"), stderr);
    std::filesystem::remove_all(folder);
    std::exit(0);
  };
  EXPECT_EXIT(write(), testing::ExitedWithCode(0), testing::Eq(expected));
}

TEST_F(Report, CatalogIsUsedOnlyIfFoundAndSafe) {
  const std::string first = "\rlogf: SING error\n";
  const std::string second = "\rpow(0,0): DOMAIN error\n";
  expect_messages("xx", "100%% %s|%s|%s", "100% log|f|SING" + second + "xx");
  expect_messages("xx.UTF-8", "%s!", "log!" + second + "xx");
  expect_messages("yy", "%s!", first + second + "yy");
  expect_messages("yy.UTF-8", "%s!",
                  "Cannot open message catalog libm.cat\n" + first + second + "yy");
  // Only the first 512 characters of LANG are searched for a '.'.
  const std::string last_seen = std::string(511, 'y') + ".UTF-8";
  // After 511 letters the dot is the 512th character and is found; after 512 it is the 513th, and
  // LANG stays whole.
  expect_messages(
      last_seen.c_str(), "%s!",
      "Cannot open message catalog libm.cat\n" + first + second + last_seen.substr(0, 511));
  const std::string first_unseen = std::string(512, 'y') + ".UTF-8";
  expect_messages(first_unseen.c_str(), "%s!", first + second + first_unseen);
  // Formats that must be turned down in favour of the built-in text: a fourth string where three
  // are passed, a %n, a huge width, and a lone % at the end.
  for (const char* hostile : {"%s%s%s%s", "%n", "%99999s", "%s%"})
    expect_messages("xx", hostile, first + second + "xx");
}

}  // namespace
}  // namespace vorn::test
