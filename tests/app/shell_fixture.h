// Every shell test starts from fresh platform records, a program folder of
// its own (so "regist.dat" is the test's), and the shell's state as a new
// run finds it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/platform.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_platform();
    folder = std::filesystem::temp_directory_path() /
             ("corvane_shell_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::use_program_folder(folder.string());
    statement::stored_settings = {};
    figure::settings = {};
    app::shell = {};
    app::guardian_lock = {};
    // Nobody types or clicks unless a test queues it: a command that waits
    // for the user returns at once.
    platform::script_input("test.nobody", {});
  }
  void TearDown() override {
    platform::reset_platform();
    std::filesystem::remove_all(folder);
  }

  std::string settings_path() const { return (folder / "regist.dat").string(); }
  std::vector<std::uint8_t> settings_bytes() const {
    return platform::read_file_bytes(settings_path()).value_or(std::vector<std::uint8_t>{});
  }
  void write_settings(const std::vector<std::uint8_t>& bytes) const {
    ASSERT_TRUE(platform::write_file_bytes(settings_path(), bytes));
  }
  // The start-up without windows: the load of the main window on an empty command line.
  void start() {
    app::set_design_state();
    app::load_main_window("", 9420, 6432);
  }

  std::filesystem::path folder;
};

// The little-endian 16-bit value at byte `at`.
inline int int16_at(const std::vector<std::uint8_t>& bytes, int at) {
  return std::int16_t(bytes[at] | (bytes[at + 1] << 8));
}
