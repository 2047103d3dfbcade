/*
 * Checks that the icon resource loads through the separately declared storedIconSize.
 */
#include <gtest/gtest.h>

#include "IconUser.h"

TEST(ResourcesLinkedIndirectly, IconLoadsInALibraryThatLinksThem) {
  EXPECT_EQ(storedIconSize(), QSize(32, 32));
}
