/*
 * Checks how the tag string of a NaN becomes its payload. The parser is called alone first, with
 * tags that are malformed, overflowing or very long, and then nanf, nan and nanl show how much of
 * the payload each format keeps.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "support/machine.h"

namespace vorn::test {
namespace {

// The cast is unchecked, so Result must be the entry's real return type: it decides which register
// the result is read from.
template <class Result>
Result call_with_tag(const char* name, const char* tag) {
  return reinterpret_cast<Result (*)(const char*)>(symbol(name))(tag);
}

uint64_t payload_of(const char* tag) {
  return call_with_tag<uint64_t>("__libm_conv_strtoull", tag);
}

// Each tag ends against a page that cannot be read.
TEST(Nan, ReadsATagOfAnyLengthAndNothingBeyondIt) {
  // One character outside the number's base makes the whole payload 0. Larger values wrap modulo
  // 2^64: 18446744073709551617 is 2^64 + 1 and gives 1, and octal 3 with 21 zeros is 3 * 2^63,
  // which leaves 2^63.
  const std::pair<std::string, uint64_t> tags[] = {
      {"", 0},
      {"0", 0},
      {"0x", 0},
      {"abc", 0},
      {"12a", 0},
      {"+1", 0},
      {" 1", 0},
      {"1 ", 0},
      {"018", 0},
      {"0x1g", 0},
      {"1\xb1", 0},
      {"1", 1},
      {"16", 16},
      {"020", 16},
      {"0x10", 16},
      {"0XfF", 255},
      {"18446744073709551617", 1},
      {"0x123456789abcdef01", 0x23456789abcdef01},
      {"03" + std::string(21, '0'), uint64_t{1} << 63},
      {std::string(3000, '9'), ~uint64_t{0}},  // 10^3000 is a multiple of 2^64
      {"1x" + std::string(3000, '9'), 0},
  };
  const size_t page = sysconf(_SC_PAGESIZE);
  void* memory =
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  char* const end = static_cast<char*>(memory) + page;
  ASSERT_EQ(mprotect(end, page, PROT_NONE), 0);

  // The terminator lands on the last readable byte, so reading one byte more would fault.
  for (const auto& [tag, payload] : tags)
    EXPECT_EQ(payload_of(std::strcpy(end - tag.size() - 1, tag.c_str())), payload) << tag;
  EXPECT_EQ(payload_of(nullptr), 0u);
  munmap(memory, 2 * page);
}

TEST(Nan, IsPositiveAndQuietWhateverThePayload) {
  // Each format keeps the low payload bits that fit below its quiet bit. 4194305 is 2^22 + 1, and
  // a float has 22 such bits, so only the 1 is left there.
  const char* const encodings[][4] = {
      {nullptr, "#7fc00000", "#7ff8000000000000", "#7fffc000000000000000"},
      {"4194305", "#7fc00001", "#7ff8000000400001", "#7fffc000000000400001"},
      {"0xffffffffffffffff", "#7fffffff", "#7fffffffffffffff", "#7fffffffffffffffffff"},
  };
  for (const auto& [tag, in_float, in_double, in_long_double] : encodings) {
    const ScopedModes modes({});
    const Values nans = {Value::of(call_with_tag<float>("nanf", tag)),
                         Value::of(call_with_tag<double>("nan", tag)),
                         Value::of(call_with_tag<long double>("nanl", tag))};
    EXPECT_EQ(ScopedModes::flags(), 0u);
    EXPECT_EQ(to_string(nans[0]), in_float);
    EXPECT_EQ(to_string(nans[1]), in_double);
    EXPECT_EQ(to_string(nans[2]), in_long_double);
  }
}

}  // namespace
}  // namespace vorn::test
