#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {
using System = PlatformTest;
}  // namespace

TEST_F(System, ProgramsStartOnlyFromAnAbsolutePathWithArgumentsAsGiven) {
  EXPECT_FALSE(start_program("mark.exe", {"x"}));
  EXPECT_FALSE(start_program("../mark", {}));
  EXPECT_TRUE(start_program("/opt/corvane/mark.exe", {"token; rm -rf ~", "b c"}));
  ASSERT_EQ(programs_started().size(), 1u);
  EXPECT_EQ(programs_started()[0].path, "/opt/corvane/mark");
  EXPECT_EQ(programs_started()[0].arguments, (std::vector<std::string>{"token; rm -rf ~", "b c"}));
}

TEST_F(System, UserSettingFallsBackUntilSaved) {
  EXPECT_EQ(user_setting("Corvane", "设置", "显示用法提示小窗口", "1"), "1");
  save_user_setting("Corvane", "设置", "显示用法提示小窗口", "0");
  EXPECT_EQ(user_setting("Corvane", "设置", "显示用法提示小窗口", "1"), "0");
  EXPECT_EQ(user_setting("Other", "设置", "显示用法提示小窗口", "1"), "1");
}

TEST_F(System, PlatformIsNamed) {
  EXPECT_FALSE(platform_name().empty());
  EXPECT_FALSE(platform_version().empty());
  printer_names();  // may be empty; must not fail without a print system
}
