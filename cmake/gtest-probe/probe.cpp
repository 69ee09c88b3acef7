/*
 * Links only if GoogleTest is found and something linked in supplies main.
 */
#include <gtest/gtest.h>

TEST(Probe, Links) {
  EXPECT_TRUE(true);
}
