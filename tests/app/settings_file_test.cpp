/*
 * Checks the 471-byte settings record that the main window reads at start-up and writes at exit.
 * The cases are first-run defaults, a byte-exact round trip, a failed write, short and damaged
 * files, and the guardian password rules. Values are little-endian 16-bit, and rule r sits at byte
 * 2r+22, so 16-bit values run from byte 0 to 423. Single bytes start at 436, a five-character
 * field sits at 457 and a last byte at 470.
 */
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <string>

#include "app/windows/main_window.h"
#include "figure/paint.h"
#include "resources/theorem_selection.h"
#include "shell_fixture.h"

namespace {

using bytes = std::vector<std::uint8_t>;

// The low byte goes first, so -1 becomes 0xFF at both at and at+1, which int16_at reads back as
// -1.
void put16(bytes& b, int at, int value) {
  b[at] = std::uint8_t(value & 0xFF);
  b[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// For example, rule -4 sits at byte 14, rule 164 at 350 and rule 180 at 382.
int rule_byte(int r) { return 2 * r + 22; }

bool contains(const bytes& b, const std::string& text) {
  return std::search(b.begin(), b.end(), text.begin(), text.end()) != b.end();
}

// Chooses the file menu's exit item of the real window.
void choose_exit(app::main_window& window) {
  for (QAction* action : window.menu("File")->actions())
    if (action->objectName() == "Exit") action->trigger();
}

// There is no start() here, so each test can write or remove the settings file before the window
// loads.
class SettingsFile : public ShellTest {};

TEST_F(SettingsFile, FirstRunWritesTheDefaultRecordAtExit) {
  {
    app::main_window window("");
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvelle:《Corvane》1.2版—传统证明方法");
    EXPECT_FALSE(platform::timer_enabled("MDIForm1.Timer1"));
    // The file is removed after the window has loaded, so what is checked below can only come from
    // the exit.
    std::filesystem::remove(settings_path());
    choose_exit(window);
  }
  const bytes file = settings_bytes();
  ASSERT_EQ(file.size(), 471u);
  bytes expected(471, 0);
  // A first run selects every rule from -4 to 164 except 0 and 153 to 158. Every other byte stays
  // zero apart from those set below.
  for (int r = -4; r <= 164; ++r) {
    const bool selected = r != 0 && !(r >= 153 && r <= 158);
    if (selected) expected[rule_byte(r)] = 1;
  }
  put16(expected, 424, -1);
  put16(expected, 434, -1);
  expected[436] = 1;
  expected[437] = 3;
  expected[438] = 12;
  expected[439] = 7;
  std::copy_n("58214", 5, expected.begin() + 457);
  for (size_t at = 0; at < expected.size(); ++at)
    ASSERT_EQ(file[at], expected[at]) << "byte " << at;
}

bytes stored_record() {
  bytes b(471, 0);
  put16(b, 0, 41);
  for (int at = 2; at <= 11; ++at) b[at] = std::uint8_t(0x30 + at);  // elements -10..-6
  for (int r = -4; r <= 180; ++r) put16(b, rule_byte(r), r % 3 == 0 ? 1 : 0);
  // The record stores approximate computation as selected, yet the loaded window shows it
  // unselected, while the file written at exit still equals this record.
  put16(b, rule_byte(resources::rule_approximate_computation), 1);
  for (int at = 384; at <= 423; ++at) b[at] = 0x5A;  // elements 181..200
  put16(b, 424, -1);
  put16(b, 428, -1);
  b[436] = 2;
  b[437] = 1;
  b[438] = 4;
  b[439] = 9;
  const std::uint8_t reserved[] = {0xFF, 0x80, 0x01, 0x7F, 0xFE};
  for (int at = 440; at <= 456; ++at) b[at] = reserved[at % 5];
  std::copy_n("58214", 5, b.begin() + 457);
  for (int at = 462; at <= 469; ++at) b[at] = std::uint8_t(0xA0 + at % 16);
  b[470] = 1;
  return b;
}

TEST_F(SettingsFile, StoredRecordComesBackByteForByte) {
  bytes record = stored_record();
  // A byte past the end of the 471-byte record must also survive the exit's write.
  record.push_back(0x42);  // whatever follows the record stays
  write_settings(record);
  {
    app::main_window window("");
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvelle:《Corvane》1.2版—向量法");
    EXPECT_EQ(resources::rule(resources::rule_approximate_computation).selected, 0);
    EXPECT_EQ(resources::rule(resources::rule_trapezoid_area).selected, 1);
    EXPECT_EQ(resources::rule(resources::rule_circle_area).selected, 0);
    EXPECT_EQ(platform::pen_width(figure::board()), 2);
    EXPECT_TRUE(platform::is_checked("set_form.Check6"));
    EXPECT_TRUE(platform::is_checked("set_form.Check8"));
    choose_exit(window);
  }
  EXPECT_EQ(settings_bytes(), record);
}

TEST_F(SettingsFile, FailedWriteLeavesTheFileAndReportsAtExit) {
  write_settings(stored_record());
  start();
  platform::fail_file_writes(true);
  // One setting is changed while writes fail. As a result, unload_main_window returns false, the
  // file keeps the old record, and exactly one question carries the not-saved message.
  app::set_settings_check(app::settings_keep_statement, false);
  EXPECT_FALSE(app::unload_main_window());
  EXPECT_EQ(settings_bytes(), stored_record());
  ASSERT_EQ(platform::questions_asked().size(), 1u);
  EXPECT_EQ(platform::questions_asked()[0].text, app::settings_not_saved_message);
  // The settings in memory stay as changed.
  EXPECT_EQ(statement::stored_settings.keep_statement_fixed, 0);
}

TEST_F(SettingsFile, ShortOrMissingFileGivesDefaults) {
  // 100 bytes is shorter than the record, so every value takes its default and start-up writes a
  // full 471-byte file.
  write_settings(bytes(100, 0xFF));
  start();
  EXPECT_EQ(statement::stored_settings.learning_progress, 0);
  EXPECT_EQ(statement::stored_settings.show_toolbar, -1);
  EXPECT_EQ(statement::stored_settings.show_tip_window, -1);
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).selected, 1);
  EXPECT_EQ(figure::settings.pen_width, 1);
  EXPECT_EQ(settings_bytes().size(), 471u);
}

TEST_F(SettingsFile, DamagedValuesAreReadAsSoundOnes) {
  bytes record = stored_record();
  record[436] = 9;   // no such pen width: as if none was stored
  record[437] = 16;  // no such colour: the default
  record[439] = 200;
  put16(record, rule_byte(resources::rule_isosceles_base_angles), 7);  // any non-zero flag selects
  write_settings(record);
  start();
  EXPECT_EQ(figure::settings.pen_width, 1);
  EXPECT_EQ(figure::settings.condition_colour, 3);
  EXPECT_EQ(figure::settings.conclusion_colour, 12);
  EXPECT_EQ(figure::settings.auxiliary_colour, 7);
  EXPECT_EQ(resources::rule(resources::rule_isosceles_base_angles).selected, 1);
}

TEST_F(SettingsFile, PlainPasswordOfAnOlderFileIsHashedAtOnce) {
  bytes record = stored_record();
  // Flag -1 at 432 with plain characters at 457 is taken as a plain password. Start-up replaces
  // the characters with five asterisks at once. Matching ignores letter case and accepts a longer
  // entry whose first five letters agree.
  put16(record, 432, -1);
  std::copy_n("abcde", 5, record.begin() + 457);
  write_settings(record);
  start();
  const bytes file = settings_bytes();
  EXPECT_EQ(std::string(file.begin() + 457, file.begin() + 462), "*****");
  EXPECT_FALSE(contains(file, "abcde"));
  EXPECT_TRUE(platform::is_checked("set_form.Check4"));
  EXPECT_TRUE(app::guardian_password_matches("abcde"));
  EXPECT_TRUE(app::guardian_password_matches("ABCDE"));
  EXPECT_TRUE(app::guardian_password_matches("abcdexyz"));
  EXPECT_FALSE(app::guardian_password_matches("abcdf"));
  app::unload_main_window();
  EXPECT_FALSE(contains(settings_bytes(), "abcde"));
  EXPECT_EQ(int16_at(settings_bytes(), 432), -1);
}

TEST_F(SettingsFile, PasswordMarkWithoutStoredDigestLocksNothing) {
  bytes record = stored_record();
  // Here the asterisks have no password behind them. The exit writes 0 at 432 and restores the
  // default five characters, and the asterisks themselves match nothing.
  put16(record, 432, -1);
  std::copy_n("*****", 5, record.begin() + 457);
  write_settings(record);
  start();
  app::unload_main_window();
  const bytes file = settings_bytes();
  EXPECT_EQ(int16_at(file, 432), 0);
  EXPECT_EQ(std::string(file.begin() + 457, file.begin() + 462), "58214");
  EXPECT_FALSE(app::guardian_password_matches("*****"));
}

TEST_F(SettingsFile, LockWithoutAnyPasswordIsSwitchedOff) {
  bytes record = stored_record();
  // The flag is set but the default characters stay at 457, so there is no password and start-up
  // clears both the check box and the flag.
  put16(record, 432, -1);
  write_settings(record);
  start();
  EXPECT_FALSE(platform::is_checked("set_form.Check4"));
  EXPECT_EQ(int16_at(settings_bytes(), 432), 0);
}

TEST_F(SettingsFile, PlainPasswordWithTheLockOffIsDropped) {
  bytes record = stored_record();
  // Plain characters while 432 holds 0 are dropped at start-up and replaced by the default five
  // characters.
  std::copy_n("qwert", 5, record.begin() + 457);
  write_settings(record);
  start();
  const bytes file = settings_bytes();
  EXPECT_FALSE(contains(file, "qwert"));
  EXPECT_EQ(std::string(file.begin() + 457, file.begin() + 462), "58214");
  EXPECT_FALSE(app::guardian_password_matches("qwert"));
}

}  // namespace
