// Reading and writing "regist.dat", the file of the user's settings record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "statement/data/stored_settings.h"

namespace app {

// The record as the file holds it, and back. Bytes short of a whole record
// give the defaults of a missing file.
std::vector<std::uint8_t> settings_file_bytes(const statement::stored_settings_rec& record);
statement::stored_settings_rec settings_from_file_bytes(const std::vector<std::uint8_t>& bytes);

std::string settings_file_path();

// Copies the live drawing attributes into the record and replaces the file
// by it. On failure the old file stays as it was; false then.
bool write_regist_file();

// Reads the file once at start-up and applies it: the theorem selection, the
// drawing attributes, the toolbar, then the settings dialog's boxes.
void read_regist_file();

// Brings the settings dialog's boxes into line with the record; a box that
// changes carries out its action. Settles the guardian password.
void show_settings();

}  // namespace app
