// The user's settings as "regist.dat" in the program folder stores them:
// one 471-byte record of little-endian fields. The record is read once at
// start-up and written whole when a settings box changes, when a reset finds
// no stored pen width, and at exit. The live drawing attributes (settings.h)
// are kept apart and copied into the record at every write.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace statement {

constexpr int settings_record_length = 471;
constexpr const char* settings_file_name = "regist.dat";
// Rule flag elements -10 to 200 are stored; only -5 to 180 mean rules.
constexpr int first_rule_flag = -10;
constexpr int last_rule_flag = 200;
constexpr int settings_switch_on = -1;
// The guardian password field: none, or one in force.
inline constexpr const char* no_guardian_password = "58214";
constexpr const char* guardian_password_in_force = "*****";

struct stored_settings_rec {
  int learning_progress = 0;  // textbook entry 1..105; 0 none
  std::array<int, last_rule_flag - first_rule_flag + 1> rule_flags{};
  int show_toolbar = settings_switch_on;
  int projector_mode = 0;
  int keep_statement_fixed = 0;
  int show_info_tree = 0;
  int guardian_password_on = 0;
  int show_tip_window = settings_switch_on;
  std::uint8_t pen_width = 0;  // 0: no width was ever stored
  std::uint8_t condition_colour = 0;
  std::uint8_t conclusion_colour = 0;
  std::uint8_t auxiliary_colour = 0;
  std::array<std::uint8_t, 15> reserved_text{};  // carried through as read
  std::array<std::uint8_t, 2> reserved_value{};
  // "58214" none; "*****" a password is in force, its digest kept per user.
  std::string guardian_password = no_guardian_password;
  std::array<std::uint8_t, 8> reserved_code{};
  std::uint8_t proof_method = 0;
  std::vector<std::uint8_t> bytes_after_record;  // whatever followed the record
};

extern stored_settings_rec stored_settings;

int& rule_flag(int r);  // first_rule_flag <= r <= last_rule_flag

}  // namespace statement
