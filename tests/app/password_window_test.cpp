// The guardian-password window: setting a password from the settings box,
// keeping it across a start, and revoking it only with its characters.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/password_window.h"
#include "app/settings_form.h"
#include "platform/platform.h"
#include "shell_fixture.h"

namespace {

// Each test starts with the program started, and its message boxes are answered by the test
// responder, whose questions_asked records them.
class PasswordWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    platform::use_responder(true);
  }
  static void type(const std::string& text) { platform::set_caption("password.Text1", text); }
  // back() needs at least one recorded message, so this is only called after a command that shows
  // one.
  static std::string last_message() { return platform::questions_asked().back().text; }
  std::string password_field() const {
    const auto bytes = settings_bytes();
    // The stored password is the five bytes at offsets 457 to 461 of the settings file.
    return std::string(bytes.begin() + 457, bytes.begin() + 462);
  }
  // The program closes and starts again with the same user's settings.
  void restart() {
    // Unloading must succeed, as it writes the settings that the next start reads back.
    ASSERT_TRUE(app::unload_main_window());
    statement::stored_settings = {};
    figure::settings = {};
    app::shell = {};
    app::guardian_lock = {};
    // Every settings box from 1 to settings_check_count is cleared along with the state above, so
    // any box found checked after start comes only from the stored settings.
    for (int box = 1; box <= app::settings_check_count; ++box)
      platform::set_checked(app::settings_check_name(box), false);
    start();
  }
};

TEST_F(PasswordWindowTest, APasswordIsSetKeptAcrossAStartAndRevokedOnlyWithItsCharacters) {
  app::set_settings_check(app::settings_guardian, true);
  EXPECT_TRUE(platform::is_visible("password"));
  EXPECT_EQ(platform::caption_of("password"), "输入监护密码");
  EXPECT_EQ(platform::caption_of("password.Text1"), "*****");

  // "58214" is refused like a string containing '*'; it is also what the field holds once the
  // password is revoked.
  for (const char* refused : {"ab*de", "58214"}) {
    type(refused);
    app::password_command1();
    EXPECT_EQ(last_message(), "设置监护密码错误，请重试!");
    EXPECT_TRUE(platform::is_visible("password"));
  }
  // Seven characters are accepted, and "abcde" then matches, so only the first five count and case
  // does not matter.
  type("ABCDEFG");
  app::password_command1();
  EXPECT_FALSE(platform::is_visible("password"));
  EXPECT_TRUE(app::guardian_password_matches("abcde"));

  restart();
  // After a start the 16-bit value at 432 is -1, the field reads "*****" and the window opens at
  // once.
  EXPECT_EQ(int16_at(settings_bytes(), 432), -1);
  EXPECT_EQ(password_field(), "*****");
  EXPECT_TRUE(platform::is_visible("password"));
  app::password_command2();  // "退出" at start-up keeps the lock
  EXPECT_TRUE(platform::is_checked("set_form.Check4"));
  EXPECT_EQ(statement::stored_settings.guardian_password_on, -1);

  // A wrong password while revoking is refused under the title 撤消监护密码; the right five characters
  // in any case clear Check4.
  type("abcdx");
  app::password_command1();
  EXPECT_EQ(last_message(), "监护密码错误，请重试!");
  EXPECT_EQ(platform::questions_asked().back().title, "撤消监护密码");
  type("ABCDE");
  app::password_command1();
  EXPECT_FALSE(platform::is_checked("set_form.Check4"));
  EXPECT_FALSE(platform::is_visible("password"));
  ASSERT_TRUE(app::unload_main_window());
  // After the unload, the value at 432 reads 0 and the field holds "58214" again.
  EXPECT_EQ(int16_at(settings_bytes(), 432), 0);
  EXPECT_EQ(password_field(), "58214");
}

TEST_F(PasswordWindowTest, ExitUndoesTheClickThatOpenedTheWindow) {
  app::set_settings_check(app::settings_guardian, true);
  // Exiting right after the box was checked clears it again and leaves guardian_password_on at 0.
  app::password_command2();
  EXPECT_FALSE(platform::is_checked("set_form.Check4"));
  EXPECT_FALSE(platform::is_visible("password"));
  EXPECT_EQ(statement::stored_settings.guardian_password_on, 0);
}

}  // namespace
