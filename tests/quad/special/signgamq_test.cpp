/*
 * Checks that signgamq and __signgamq agree, and that __lgammaq_r with a pointer and __tgammaq
 * leave both unchanged.
 */
#include <gtest/gtest.h>
#include <vorn/quad.h>

namespace {

TEST(Signgamq, BothVariablesFollowTheLastCallWithoutAPointer) {
  __lgammaq(-0.5);
  EXPECT_EQ(std::pair(signgamq, __signgamq), std::pair(-1, -1));

  int sign = 0;
  __lgammaq_r(3, &sign);
  __tgammaq(3);
  EXPECT_EQ(std::pair(signgamq, __signgamq), std::pair(-1, -1));

  __gammaq(-1);
  EXPECT_EQ(std::pair(signgamq, __signgamq), std::pair(1, 1));
}

}  // namespace
