// Files in code page 936 and fixed-length binary records.
#include <QCoreApplication>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <iterator>

#include "platform/files.h"
#include "platform/tables_qt.h"

namespace platform {

namespace {

// Converts with iconv; `on_bad_input` handles a sequence that cannot be
// converted, returning how many input bytes to skip and what to emit.
template <typename OnBad>
std::string convert(const char* to, const char* from, const std::string& input, OnBad on_bad_input) {
  // When iconv cannot open the conversion, the input comes back unconverted.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  size_t in_left = input.size();
  while (in_left > 0) {
    char* out = buffer;
    size_t out_left = sizeof buffer;
    size_t result = iconv(cd, &in, &in_left, &out, &out_left);
    output.append(buffer, out - buffer);
    // A full buffer (E2BIG) only means another round. A successful call has used up the input, so
    // the loop ends. Any other failure is an invalid or cut sequence, which the handler skips and
    // replaces.
    if (result != size_t(-1) || errno == E2BIG) continue;
    auto [skip, replacement] = on_bad_input(in, in_left);
    output += replacement;
    in += skip;
    in_left -= skip;
  }
  iconv_close(cd);
  return output;
}

// The sequence length read from the lead byte, e.g. 0xE4 gives 3. A stray continuation byte or an
// invalid lead gives 1, so the converter always moves forward.
int utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Replaces the file by what was written to `file` only when all of it
// reached the disc. QSaveFile::commit() reports success after a buffered
// write that failed on a full disc (its error is then WriteError), which
// would put an empty or cut file in place of the old one; so the buffer is
// flushed and the error checked first, and the new file dropped on failure.
bool commit_whole(QSaveFile& file) {
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();  // the temporary file goes with `file`; the old one stays
    return false;
  }
  return file.commit();
}

}  // namespace

// A sequence that has no CP936 form becomes a single "?" in place of its whole UTF-8 sequence. The
// skip is capped at the bytes left, so a sequence cut short at the end does not step past the
// input.
std::string to_cp936(const std::string& utf8) {
  return convert("CP936", "UTF-8", utf8, [](const char* at, size_t left) {
    size_t skip = std::min<size_t>(utf8_sequence_length(static_cast<unsigned char>(*at)), left);
    return std::pair<size_t, std::string>(skip, "?");
  });
}

// Each byte that cannot be converted is skipped alone and replaced by the fixed three-byte UTF-8
// sequence given here.
std::string from_cp936(const std::string& bytes) {
  return convert("UTF-8", "CP936", bytes, [](const char*, size_t) {
    return std::pair<size_t, std::string>(1, "\xEF\xBF\xBD");
  });
}

// Counts every byte that is not a continuation byte, so "a中" (4 bytes) counts 2.
int count_characters(const std::string& utf8) {
  int count = 0;
  for (unsigned char byte : utf8) count += !is_continuation(byte);
  return count;
}

// Works in characters, not bytes. For "a中b" with first 1 and count 1, begin is byte 1 and "b" at
// byte 4 is index 2, so end is 4 and the result is "中". When first + count passes the end, the
// rest of the text is returned.
std::string take_characters(const std::string& utf8, int first, int count) {
  size_t begin = utf8.size();
  size_t end = utf8.size();
  int index = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (is_continuation(static_cast<unsigned char>(utf8[i]))) continue;
    if (index == first) begin = i;
    if (index == first + count) {
      end = i;
      break;
    }
    ++index;
  }
  // A negative first never matches an index, so begin stays at the size. A first past the last
  // character leaves begin equal to end, which also gives "".
  if (first < 0 || count <= 0 || begin >= end) return "";
  return utf8.substr(begin, end - begin);
}

// Splits on '\n' and converts each line from CP936. An empty file gives no lines, and a final
// newline adds no empty line: "a\n\nb\n" gives "a", "", "b".
std::optional<std::vector<std::string>> read_text_lines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    // Accepts CRLF as well as LF endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(from_cp936(line));
    start = end + 1;
  }
  return lines;
}

// Every line, the last one too, ends in CRLF, so read_text_lines gives the same lines back. The
// file is replaced only by commit_whole, so on any failure the old file stays.
bool write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const std::string& line : lines) {
    std::string bytes = to_cp936(line) + "\r\n";
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
      file.cancelWriting();
      return false;
    }
  }
  return commit_whole(file);
}

bool file_readable(const std::string& path) {
  std::error_code error;
  // A folder or a missing path gives false before any open is tried.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  return bool(file);
}

// False when nothing was removed, including when the path did not exist.
bool remove_file(const std::string& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

bool rename_file(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

// Tries, in order, the folder set by use_program_folder, the running application's folder, the
// folder of the executable's /proc link, and ".".
std::string program_folder() {
  if (!tables().program_folder.empty()) return tables().program_folder;
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

void use_program_folder(const std::string& folder) { tables().program_folder = folder; }

std::string program_file(const std::string& name) { return program_folder() + "/" + name; }

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

bool write_file_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The test switch from fail_file_writes makes every write fail before the file is touched.
  if (tables().file_writes_fail) return false;
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = qint64(bytes.size());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    file.cancelWriting();
    return false;
  }
  return commit_whole(file);
}

void fail_file_writes(bool on) { tables().file_writes_fail = on; }

// Records are numbered from 1 and are `length` bytes each; record 3 of length 20 starts at offset
// 40. A record cut short by the end of the file gives no value.
std::optional<std::vector<std::uint8_t>> read_record(const std::string& path, int length,
                                                     int number) {
  if (length <= 0 || number < 1) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(std::streamoff(number - 1) * length);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(length));
  file.read(reinterpret_cast<char*>(bytes.data()), length);
  if (file.gcount() != length) return std::nullopt;
  return bytes;
}

bool write_record(const std::string& path, int length, int number,
                  const std::vector<std::uint8_t>& bytes) {
  if (length <= 0 || number < 1) return false;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  // The file is created only when it cannot be opened for update, so the other records of an
  // existing file are kept.
  if (!file) file = std::fopen(path.c_str(), "w+b");
  if (!file) return false;
  std::vector<std::uint8_t> record(bytes);
  // Shorter input is padded with zero bytes; longer input is cut to `length`.
  record.resize(size_t(length), 0);
  // Seeking past the end leaves a gap that reads as zero bytes.
  bool ok = std::fseek(file, long(number - 1) * length, SEEK_SET) == 0 &&
            std::fwrite(record.data(), 1, record.size(), file) == record.size();
  // The file is closed even after a failed write, and a failed close also counts as failure.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// A trailing partial record is not counted: 45 bytes with length 20 gives 2.
int record_count(const std::string& path, int length) {
  std::error_code error;
  auto size = std::filesystem::file_size(path, error);
  if (error || length <= 0) return 0;
  return int(size / size_t(length));
}

// Keeps the low 8 bits, e.g. 300 is stored as 44.
void put_byte(record_writer& w, int value) { w.bytes.push_back(std::uint8_t(value)); }

// Little-endian, low byte first: 0x1234 is stored as 0x34, 0x12.
void put_int16(record_writer& w, int value) {
  auto v = std::uint16_t(value);
  put_byte(w, v & 0xFF);
  put_byte(w, v >> 8);
}

void put_int32(record_writer& w, std::int32_t value) {
  auto v = std::uint32_t(value);
  for (int i = 0; i < 4; ++i) put_byte(w, (v >> (8 * i)) & 0xFF);
}

// Stores the float's bit pattern as a little-endian 32-bit integer.
void put_float(record_writer& w, float value) {
  std::uint32_t v;
  std::memcpy(&v, &value, sizeof v);
  put_int32(w, std::int32_t(v));
}

void put_double(record_writer& w, double value) {
  std::uint64_t v;
  std::memcpy(&v, &value, sizeof v);
  for (int i = 0; i < 8; ++i) put_byte(w, int((v >> (8 * i)) & 0xFF));
}

// Writes exactly `width` bytes of CP936 text, padded with spaces. A double-byte character is never
// split: with width 3, "中中" (4 bytes) writes the first character and one space. A width of 0 or
// less writes nothing.
void put_text(record_writer& w, const std::string& utf8, int width) {
  std::string bytes = to_cp936(utf8);
  int used = 0;
  for (size_t i = 0; i < bytes.size();) {
    // A byte of 0x81 or more starts a two-byte character when a second byte follows.
    int size = static_cast<unsigned char>(bytes[i]) >= 0x81 && i + 1 < bytes.size() ? 2 : 1;
    if (used + size > width) break;
    for (int k = 0; k < size; ++k) put_byte(w, static_cast<unsigned char>(bytes[i + k]));
    used += size;
    i += size;
  }
  for (; used < width; ++used) put_byte(w, ' ');
}

namespace {
// The next `count` bytes, or nothing (and the reader marked failed).
const std::uint8_t* take(record_reader& r, size_t count) {
  // On failure the position stays where it was and `failed` is set; nothing here clears it.
  if (!r.bytes || r.position + count > r.bytes->size()) {
    r.failed = true;
    return nullptr;
  }
  const std::uint8_t* at = r.bytes->data() + r.position;
  r.position += count;
  return at;
}

// Assembles the bytes low first, and gives 0 when they are not there.
std::uint64_t little_endian(record_reader& r, size_t count) {
  const std::uint8_t* at = take(r, count);
  std::uint64_t v = 0;
  if (!at) return 0;
  for (size_t i = 0; i < count; ++i) v |= std::uint64_t(at[i]) << (8 * i);
  return v;
}
}  // namespace

int get_byte(record_reader& r) { return int(little_endian(r, 1)); }
// The cast sign-extends, so the bytes 0xFF 0xFF read as -1.
int get_int16(record_reader& r) { return std::int16_t(little_endian(r, 2)); }
std::int32_t get_int32(record_reader& r) { return std::int32_t(little_endian(r, 4)); }

float get_float(record_reader& r) {
  auto v = std::uint32_t(little_endian(r, 4));
  float f;
  std::memcpy(&f, &v, sizeof f);
  return f;
}

double get_double(record_reader& r) {
  std::uint64_t v = little_endian(r, 8);
  double d;
  std::memcpy(&d, &v, sizeof d);
  return d;
}

// The padding spaces written by put_text come back as part of the text; nothing is trimmed here.
std::string get_text(record_reader& r, int width) {
  const std::uint8_t* at = take(r, size_t(std::max(width, 0)));
  if (!at) return "";
  return from_cp936(std::string(reinterpret_cast<const char*>(at), size_t(width)));
}

}  // namespace platform
