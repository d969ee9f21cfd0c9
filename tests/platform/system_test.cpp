/*
 * Tests system services under the platform reset fixture: starting programs, stored user settings,
 * platform naming and printer listing, and password digests with random salts. Each accepted
 * program start is recorded, and programs_started() lists the records for checking.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {
using System = PlatformTest;
}  // namespace

TEST_F(System, ProgramsStartOnlyFromAnAbsolutePathWithArgumentsAsGiven) {
  // A bare name and a relative path are refused and leave no record.
  EXPECT_FALSE(start_program("mark.exe", {"x"}));
  EXPECT_FALSE(start_program("../mark", {}));
  EXPECT_TRUE(start_program("/opt/corvane/mark.exe", {"token; rm -rf ~", "b c"}));
  ASSERT_EQ(programs_started().size(), 1u);
  // The recorded path drops the .exe ending.
  EXPECT_EQ(programs_started()[0].path, "/opt/corvane/mark");
  // The arguments are recorded one for one, spaces and semicolons kept inside each.
  EXPECT_EQ(programs_started()[0].arguments, (std::vector<std::string>{"token; rm -rf ~", "b c"}));
}

TEST_F(System, UserSettingFallsBackUntilSaved) {
  EXPECT_EQ(user_setting("Corvane", "设置", "显示用法提示小窗口", "1"), "1");
  save_user_setting("Corvane", "设置", "显示用法提示小窗口", "0");
  EXPECT_EQ(user_setting("Corvane", "设置", "显示用法提示小窗口", "1"), "0");
  // Settings are also keyed by the first name, so under another name the fallback is still
  // returned.
  EXPECT_EQ(user_setting("Other", "设置", "显示用法提示小窗口", "1"), "1");
}

TEST_F(System, PlatformIsNamed) {
  EXPECT_FALSE(platform_name().empty());
  EXPECT_FALSE(platform_version().empty());
  printer_names();  // may be empty; must not fail without a print system
}

TEST_F(System, PasswordDigestIsPbkdf2WithSha256) {
  // Published test vectors of PBKDF2-HMAC-SHA256 ("password", "salt").
  EXPECT_EQ(password_digest("password", "salt", 1),
            "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
  EXPECT_EQ(password_digest("password", "salt", 2),
            "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
  EXPECT_EQ(password_digest("password", "salt", 4096),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
  const std::string salt = random_salt();
  // Each random_salt call gives 32 characters, and two calls give different salts.
  EXPECT_EQ(salt.size(), 32u);
  EXPECT_NE(salt, random_salt());
}
