// A few thousand seeded random events over the real windows, every control
// checked against the walk's model after each one.
#include <gtest/gtest.h>

#include "RandomWalk.h"

namespace {

class RandomWalkTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomWalkTest, EveryEventKeepsRangesFieldsOverlaysAndMessagesRight) {
  RandomWalk walk(GetParam());
  const std::string atStart = walk.Check();
  ASSERT_TRUE(atStart.empty()) << "at start: " << atStart;
  while (walk.Events() < 1500) {
    const std::string failure = walk.Step();
    ASSERT_TRUE(failure.empty()) << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalkTest, testing::Values(1u, 20240611u, 987654321u));

}  // namespace
