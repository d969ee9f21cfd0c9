// Every platform test starts and ends with empty platform records, so that
// queued replies, pictures and timers never leak from one case to the next.
#pragma once
#include <gtest/gtest.h>

#include "platform/platform.h"

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_platform(); }
  void TearDown() override { platform::reset_platform(); }
};
