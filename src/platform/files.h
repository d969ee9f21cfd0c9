// Files: text in code page 936 with CR LF line ends (problem documents),
// fixed-length binary records with little-endian numbers (the example
// library, the settings file), and the program folder. Text in the program
// is UTF-8; the conversion happens here, at the file boundary.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Code page 936 conversions. A character that the code page lacks becomes
// "?"; bytes that are no valid code page 936 text become U+FFFD.
std::string to_cp936(const std::string& utf8);
std::string from_cp936(const std::string& bytes);

// Widths in files are counted in characters, not bytes.
int count_characters(const std::string& utf8);
// `count` characters from character `first` (0-based), cut at the end.
std::string take_characters(const std::string& utf8, int first, int count);

// The lines of a text file, converted to UTF-8; CR LF or LF ends a line.
// No value when the file cannot be read.
std::optional<std::vector<std::string>> read_text_lines(const std::string& path);
// Writes the lines in code page 936, each ended by CR LF. The old file is
// replaced only once the new one is complete. False on failure.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines);

// True when a file of that name exists and can be opened for reading.
bool file_readable(const std::string& path);
bool remove_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);

// The folder that holds the running program, without a trailing "/".
std::string program_folder();
// Test hook: the program folder is `folder` until the platform is reset;
// empty gives the running program's folder again.
void use_program_folder(const std::string& folder);
// A file in the program folder.
std::string program_file(const std::string& name);

// The whole file as bytes; no value when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::string& path);
// Replaces the whole file by `bytes`. The bytes go to a temporary file beside
// it that is then renamed over it, so that a failed write leaves the old file
// as it was. False on failure.
bool write_file_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Test hook: while on, write_file_bytes fails as on a full disc.
void fail_file_writes(bool on);

// Fixed-length records, numbered from 1. Reading a record beyond the end
// of the file gives no value.
std::optional<std::vector<std::uint8_t>> read_record(const std::string& path, int length,
                                                     int number);
// Writes record `number`, creating the file; a gap before it is filled with
// zero bytes. `bytes` is cut or zero-padded to `length`.
bool write_record(const std::string& path, int length, int number,
                  const std::vector<std::uint8_t>& bytes);
// The number of whole records in the file; 0 when it cannot be read.
int record_count(const std::string& path, int length);

// Building and reading a record field by field.
struct record_writer {
  std::vector<std::uint8_t> bytes;
};
void put_byte(record_writer& w, int value);
void put_int16(record_writer& w, int value);
void put_int32(record_writer& w, std::int32_t value);
void put_float(record_writer& w, float value);
void put_double(record_writer& w, double value);
// A fixed text field of `width` bytes in code page 936, padded with spaces;
// a double-byte character that does not fit whole is left out.
void put_text(record_writer& w, const std::string& utf8, int width);

struct record_reader {
  const std::vector<std::uint8_t>* bytes = nullptr;
  size_t position = 0;
  bool failed = false;  // set when a field ran past the end; it then reads 0
};
int get_byte(record_reader& r);
int get_int16(record_reader& r);
std::int32_t get_int32(record_reader& r);
float get_float(record_reader& r);
double get_double(record_reader& r);
// A fixed text field of `width` bytes, converted to UTF-8 as it stands
// (padding included).
std::string get_text(record_reader& r, int width);

}  // namespace platform
