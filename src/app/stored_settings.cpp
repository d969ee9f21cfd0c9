/*
 * Converts the settings record to and from the fixed layout of its file, and applies a record that
 * was read to the running program. The writer and the reader take the fields in one shared order.
 * read_regist_file starts from defaults that keep the theorem table's rule flags and takes the
 * file's record only when the file holds a whole record. It then mends out-of-range drawing values
 * and settles the password field, rewriting the file when that changed the field. Finally it
 * pushes the flags, colours, pen width and toolbar visibility into live state. show_settings
 * matches the settings dialog's boxes to the record and brings the in-memory guardian password
 * into line with it.
 */
#include "app/stored_settings.h"

#include "app/guardian_password.h"
#include "app/settings_form.h"
#include "figure/data/settings.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "resources/theorem_selection.h"

namespace app {

namespace {

// Width in bytes of the password field. A shorter text is padded with spaces and only the first
// five bytes of a longer one are written.
constexpr int guardian_password_width = 5;
// A pen width above 5 falls back to 0; a colour above 15 falls back to its default below.
constexpr int largest_pen_width = 5;
constexpr int largest_colour = 15;
constexpr std::uint8_t default_condition_colour = 3;
constexpr std::uint8_t default_conclusion_colour = 12;
constexpr std::uint8_t default_auxiliary_colour = 7;

// Reserved fields are copied byte for byte, so bytes read from a file are written back unchanged.
template <size_t n>
void put_raw(platform::record_writer& w, const std::array<std::uint8_t, n>& bytes) {
  for (std::uint8_t b : bytes) platform::put_byte(w, b);
}

template <size_t n>
void get_raw(platform::record_reader& r, std::array<std::uint8_t, n>& bytes) {
  for (std::uint8_t& b : bytes) b = std::uint8_t(platform::get_byte(r));
}

// The password field holds ASCII markers or an older file's plain password:
// its bytes go through as they are, never through a code page.
std::string get_bytes_text(platform::record_reader& r, int width) {
  std::string text;
  for (int i = 0; i < width; ++i) text += char(platform::get_byte(r));
  return text;
}

// "ab" written with width 5 gives a, b and three spaces. Reading that field gives "ab" followed by
// the three spaces, because padding is not stripped.
void put_bytes_text(platform::record_writer& w, const std::string& text, int width) {
  for (int i = 0; i < width; ++i)
    platform::put_byte(w, i < int(text.size()) ? static_cast<unsigned char>(text[i]) : ' ');
}

// Values the program never writes are read as the nearest sound ones.
void mend_damaged_values(statement::stored_settings_rec& record) {
  // For example, a pen width of 9 reads as 0 and a conclusion colour of 20 reads as 12.
  if (record.pen_width > largest_pen_width) record.pen_width = 0;
  if (record.condition_colour > largest_colour) record.condition_colour = default_condition_colour;
  if (record.conclusion_colour > largest_colour)
    record.conclusion_colour = default_conclusion_colour;
  if (record.auxiliary_colour > largest_colour) record.auxiliary_colour = default_auxiliary_colour;
}

// The password field must never hold a password: an older file's plain
// password becomes a stored digest when the lock is on, and is dropped
// otherwise. "*****" without a digest locks nothing. True when the file
// must be written again at once.
bool settle_stored_password(statement::stored_settings_rec& record) {
  // The field holds exactly the bytes the file had, padding included. Only an exact match with one
  // of the two markers counts as a marker; anything else is taken as a plain password.
  const std::string field = record.guardian_password;
  if (field == statement::no_guardian_password) return false;
  if (field == statement::guardian_password_in_force) {
    if (!guardian_password_stored()) record.guardian_password = statement::no_guardian_password;
    return false;
  }
  if (record.guardian_password_on != 0) {
    store_guardian_password(field);
    record.guardian_password = statement::guardian_password_in_force;
  } else {
    record.guardian_password = statement::no_guardian_password;
  }
  // Both branches above changed the field, so the caller writes the file again.
  return true;
}

}  // namespace

// Writes the fields in file order. First come the 16-bit values: the progress, each rule flag and
// then the six switches. Next come single bytes for the pen and the three colours, then the
// reserved blocks, the password field and the method byte. Last come any bytes that followed the
// record in the file, so that they survive a rewrite.
std::vector<std::uint8_t> settings_file_bytes(const statement::stored_settings_rec& record) {
  platform::record_writer w;
  platform::put_int16(w, record.learning_progress);
  for (int flag : record.rule_flags) platform::put_int16(w, flag);
  platform::put_int16(w, record.show_toolbar);
  platform::put_int16(w, record.projector_mode);
  platform::put_int16(w, record.keep_statement_fixed);
  platform::put_int16(w, record.show_info_tree);
  platform::put_int16(w, record.guardian_password_on);
  platform::put_int16(w, record.show_tip_window);
  platform::put_byte(w, record.pen_width);
  platform::put_byte(w, record.condition_colour);
  platform::put_byte(w, record.conclusion_colour);
  platform::put_byte(w, record.auxiliary_colour);
  put_raw(w, record.reserved_text);
  put_raw(w, record.reserved_value);
  put_bytes_text(w, record.guardian_password, guardian_password_width);
  put_raw(w, record.reserved_code);
  platform::put_byte(w, record.proof_method);
  w.bytes.insert(w.bytes.end(), record.bytes_after_record.begin(), record.bytes_after_record.end());
  return w.bytes;
}

statement::stored_settings_rec settings_from_file_bytes(const std::vector<std::uint8_t>& bytes) {
  statement::stored_settings_rec record;
  // A short input gives a default record. Trailing bytes are copied from offset
  // settings_record_length onward, whatever the fields above consumed.
  if (bytes.size() < size_t(statement::settings_record_length)) return record;
  platform::record_reader r{&bytes};
  record.learning_progress = platform::get_int16(r);
  for (int& flag : record.rule_flags) flag = platform::get_int16(r);
  record.show_toolbar = platform::get_int16(r);
  record.projector_mode = platform::get_int16(r);
  record.keep_statement_fixed = platform::get_int16(r);
  record.show_info_tree = platform::get_int16(r);
  record.guardian_password_on = platform::get_int16(r);
  record.show_tip_window = platform::get_int16(r);
  record.pen_width = std::uint8_t(platform::get_byte(r));
  record.condition_colour = std::uint8_t(platform::get_byte(r));
  record.conclusion_colour = std::uint8_t(platform::get_byte(r));
  record.auxiliary_colour = std::uint8_t(platform::get_byte(r));
  get_raw(r, record.reserved_text);
  get_raw(r, record.reserved_value);
  record.guardian_password = get_bytes_text(r, guardian_password_width);
  get_raw(r, record.reserved_code);
  record.proof_method = std::uint8_t(platform::get_byte(r));
  record.bytes_after_record.assign(bytes.begin() + statement::settings_record_length, bytes.end());
  return record;
}

std::string settings_file_path() { return platform::program_file(statement::settings_file_name); }

// The live drawing attributes go into the record first, so the file holds them as they stand now,
// not as they were last read.
bool write_regist_file() {
  statement::stored_settings.pen_width = figure::settings.pen_width;
  statement::stored_settings.condition_colour = figure::settings.condition_colour;
  statement::stored_settings.conclusion_colour = figure::settings.conclusion_colour;
  statement::stored_settings.auxiliary_colour = figure::settings.auxiliary_colour;
  return platform::write_file_bytes(settings_file_path(), settings_file_bytes(statement::stored_settings));
}

void read_regist_file() {
  // The theorem table's defaults stand in the record before the file is read.
  statement::stored_settings_rec defaults;
  // Only the rule flags carry over from the current record; every other field keeps the record
  // type's default.
  defaults.rule_flags = statement::stored_settings.rule_flags;
  const auto bytes = platform::read_file_bytes(settings_file_path());
  // A file that is missing, unreadable or shorter than a record gives these defaults.
  statement::stored_settings =
      bytes && bytes->size() >= size_t(statement::settings_record_length) ? settings_from_file_bytes(*bytes) : defaults;
  mend_damaged_values(statement::stored_settings);
  // The rest of start-up applies the settled record in memory, whatever the rewrite returns.
  if (settle_stored_password(statement::stored_settings)) write_regist_file();

  // A rule is selected exactly when its stored flag is non-zero; any non-zero value becomes 1.
  for (int r = resources::first_rule; r <= resources::last_rule; ++r)
    resources::rule(r).selected = statement::rule_flag(r) != 0 ? 1 : 0;
  figure::settings.condition_colour = statement::stored_settings.condition_colour;
  figure::settings.conclusion_colour = statement::stored_settings.conclusion_colour;
  figure::settings.auxiliary_colour = statement::stored_settings.auxiliary_colour;
  figure::settings.pen_width = statement::stored_settings.pen_width;
  platform::set_visible("Toolbar1", statement::stored_settings.show_toolbar != 0);
  show_settings();
}

void show_settings() {
  statement::stored_settings_rec& s = statement::stored_settings;
  set_settings_check(settings_toolbar, s.show_toolbar != 0);
  set_settings_check(settings_projector, s.projector_mode != 0);
  set_settings_check(settings_keep_statement, s.keep_statement_fixed != 0);
  set_settings_check(settings_info_tree, s.show_info_tree != 0);
  set_settings_check(settings_tip_window, s.show_tip_window != 0);

  // in_memory refers to the guardian lock's own password, so the branches below change that copy
  // directly.
  std::string& in_memory = guardian_lock.guardian_password;
  // With the lock off, both copies are cleared. With the lock on, a password in memory makes the
  // record follow memory, and otherwise the record's password makes memory follow the record. With
  // the lock on and neither copy set, the lock is turned off.
  if (s.guardian_password_on == 0) {
    set_settings_check(settings_guardian, false);
    s.guardian_password = statement::no_guardian_password;
    in_memory = statement::no_guardian_password;
  } else if (in_memory != statement::no_guardian_password) {
    set_settings_check(settings_guardian, true);
    s.guardian_password = in_memory;
  } else if (s.guardian_password != statement::no_guardian_password) {
    in_memory = s.guardian_password;
    set_settings_check(settings_guardian, true);
  } else {
    set_settings_check(settings_guardian, false);
    s.guardian_password_on = 0;
  }

  // A proof_method that is neither of the two values leaves both boxes as they were.
  if (s.proof_method == figure::proof_method_traditional) {
    set_settings_check(settings_traditional, true);
    set_settings_check(settings_vector, false);
  } else if (s.proof_method == figure::proof_method_vector) {
    set_settings_check(settings_traditional, false);
    set_settings_check(settings_vector, true);
  }
}

}  // namespace app
