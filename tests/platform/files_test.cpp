/*
 * Tests the platform layer's file and text helpers: UTF-8 text converted to and from code page 936
 * when lines are written and read, counting and taking characters rather than bytes, fixed-length
 * little-endian records, whole-file replacement and the program folder. The Files fixture gives
 * each test its own temporary folder, named from the process id and the test name. It also reads
 * and writes raw bytes, so each test can check exactly what the platform functions put on disk or
 * feed them input they would never write themselves. The tests declared without the fixture create
 * no files of their own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/platform.h"

using namespace platform;

namespace {

// Eight signs, each taking more than one byte in UTF-8; the tests index them by character position
// 0 to 7, so a helper that counted bytes would return fragments.
const std::string signs = "□∠⊙△≌∽√π";

// A fresh folder per test, removed afterwards.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent test runs apart and the test name keeps cases apart.
    folder = std::filesystem::temp_directory_path() /
             ("corvane_files_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Any folder of the same name that is still there is removed first, so every test starts with
    // an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // Reads the whole file in binary mode, so CR LF pairs and high bytes arrive unchanged; for a
  // missing file the stream fails and the result is an empty string.
  std::string bytes_of(const std::string& name) const {
    std::ifstream file(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // Writes the bytes exactly, with no code page conversion and no line ends added, so reading
  // tests can supply line ends the writer never produces.
  void write_bytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // Set anew in SetUp for each test; path() joins names under it.
  std::filesystem::path folder;
};

}  // namespace

TEST_F(Files, Cp936RoundTripKeepsCharactersAndCountsThem) {
  std::string line20;
  // Cycles through the signs with i % 8, giving indices 0 to 7 twice and then 0 to 3: 20
  // characters in all.
  for (int i = 0; i < 20; ++i) line20 += take_characters(signs, i % 8, 1);
  ASSERT_TRUE(write_text_lines(path("doc.tvk"), {"RVK_TAVO", signs, line20}));

  // Two bytes per sign in the file, every line ended by CR LF.
  std::string expected_bytes = "RVK_TAVO\r\n"
                               "\xA1\xF5\xA1\xCF\xA1\xD1\xA1\xF7\xA1\xD5\xA1\xD7\xA1\xCC\xA6\xD0\r\n";
  // Only the first two lines are compared byte for byte; the third is checked by its length alone.
  EXPECT_EQ(bytes_of("doc.tvk").substr(0, expected_bytes.size()), expected_bytes);
  // The third line adds 20 signs at two bytes each, 40 bytes, plus its CR LF, 2 bytes.
  EXPECT_EQ(bytes_of("doc.tvk").size(), expected_bytes.size() + 40 + 2);

  // Reading converts back to UTF-8 and strips the line ends, so each line must equal the text that
  // was written.
  auto lines = read_text_lines(path("doc.tvk"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ((*lines)[0], "RVK_TAVO");
  EXPECT_EQ((*lines)[1], signs);
  EXPECT_EQ((*lines)[2], line20);
  // The count is in characters, so the UTF-8 byte length of these lines, which is larger, must not
  // be what it returns.
  EXPECT_EQ(count_characters((*lines)[2]), 20);
  EXPECT_EQ(count_characters(signs), 8);
}

TEST_F(Files, ReadingTakesLfEndsAndKeepsEmptyLines) {
  // Mixes a bare LF, an empty line, a CR LF and a last line with no end at all; the two bytes
  // after b form one code page character.
  write_bytes("lf.txt", "a\n\nb\xA1\xCF\r\nlast");
  auto lines = read_text_lines(path("lf.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "", "b∠", "last"}));
  // A missing file yields a result that tests false, not an empty list of lines.
  EXPECT_FALSE(read_text_lines(path("missing.txt")));
}

TEST_F(Files, CharactersOutsideTheCodePage) {
  // Each character the code page lacks becomes one question mark, while ASCII passes through
  // unchanged.
  EXPECT_EQ(to_cp936("a€😀b"), "a\x80?b");  // the euro sign is in code page 936
  // A byte that starts no valid code page character is replaced by the three bytes shown instead
  // of being dropped.
  EXPECT_EQ(from_cp936("a\xFF"), "a\xEF\xBF\xBD");
}

TEST(Text, TakeCharactersCountsCharactersNotBytes) {
  struct {
    int first, count;
    const char* expected;
  } cases[] = {{0, 1, "□"}, {2, 3, "⊙△≌"}, {6, 5, "√π"}, {8, 1, ""}, {-1, 2, ""}, {3, 0, ""}};
  for (const auto& test : cases)
    EXPECT_EQ(take_characters(signs, test.first, test.count), test.expected)
        << test.first << "," << test.count;
  // ASCII text is taken the same way: characters 1 and 2 of "0-5A".
  EXPECT_EQ(take_characters("0-5A", 1, 2), "-5");
}

TEST_F(Files, FailedWriteLeavesTheOldFile) {
  // The write fails when the folders on the path do not exist; it does not create them.
  EXPECT_FALSE(write_text_lines(path("no/such/folder/doc.tvk"), {"x"}));
  ASSERT_TRUE(write_text_lines(path("doc.tvk"), {"old"}));
  // Only the folder loses write permission, and the file itself stays writable. The expected
  // failure therefore shows that the write needs to create an entry in the folder.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  bool written = write_text_lines(path("doc.tvk"), {"new"});
  // Permissions are restored before any check, so TearDown's remove_all can still delete the file
  // inside the folder.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_FALSE(written);  // root writes anyway
  }
  // The old content is checked only when the write failed, because a run as root succeeds and
  // replaces it.
  if (!written) {
    EXPECT_EQ(bytes_of("doc.tvk"), "old\r\n");
  }
}

TEST_F(Files, ReadableProbe) {
  write_bytes("there.txt", "x");
  EXPECT_TRUE(file_readable(path("there.txt")));
  EXPECT_FALSE(file_readable(path("missing.txt")));
  EXPECT_FALSE(file_readable(folder.string()));  // a folder is no file
}

TEST_F(Files, RecordsAreFixedLengthAndLittleEndian) {
  // Each put_ call appends its field's bytes to w.bytes in call order.
  record_writer w;
  put_byte(w, 200);
  put_int16(w, -2);
  put_int32(w, 0x01020304);
  put_float(w, 1.5f);
  // A text field of width 6: the text is converted to the code page and padded with spaces up to
  // the width.
  put_text(w, "AB∠C", 6);
  // Records number from 1, so record 3 of 20 bytes starts at byte (3 - 1) * 20 = 40, and the file
  // grows to hold it.
  ASSERT_TRUE(write_record(path("lib.qel"), 20, 3, w.bytes));

  // 60 bytes of 20-byte records give 3 records.
  EXPECT_EQ(record_count(path("lib.qel"), 20), 3);
  std::string bytes = bytes_of("lib.qel");
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_EQ(bytes.substr(0, 40), std::string(40, '\0'));  // the gap before record 3
  // The fields take 1 + 2 + 4 + 4 + 6 = 17 bytes, and the remaining 3 of the 20 stay zero.
  EXPECT_EQ(bytes.substr(40, 17), std::string("\xC8\xFE\xFF\x04\x03\x02\x01\x00\x00\xC0\x3F"
                                               "AB\xA1\xCF" "C ", 17));

  auto record = read_record(path("lib.qel"), 20, 3);
  ASSERT_TRUE(record);
  // The reader walks the record's bytes in the same order the writer used.
  record_reader r{&*record};
  EXPECT_EQ(get_byte(r), 200);
  EXPECT_EQ(get_int16(r), -2);
  EXPECT_EQ(get_int32(r), 0x01020304);
  EXPECT_EQ(get_float(r), 1.5f);
  // get_text returns the padding as well, converted back to UTF-8.
  EXPECT_EQ(get_text(r, 6), "AB∠C ");
  EXPECT_FALSE(r.failed);
  get_double(r);  // only 3 bytes are left
  EXPECT_TRUE(r.failed);

  // Record 4 lies past the end, record 0 lies before the first, and a missing file has no records,
  // so each of these reads fails.
  EXPECT_FALSE(read_record(path("lib.qel"), 20, 4));
  EXPECT_FALSE(read_record(path("lib.qel"), 20, 0));
  EXPECT_FALSE(read_record(path("missing.qel"), 20, 1));

  // Rewriting one record leaves the others alone.
  ASSERT_TRUE(write_record(path("lib.qel"), 20, 1, {1, 2}));
  // A record shorter than the record length is padded with zero bytes.
  EXPECT_EQ(bytes_of("lib.qel").substr(0, 3), std::string("\x01\x02\x00", 3));
  EXPECT_EQ(bytes_of("lib.qel").substr(40), bytes.substr(40));
}

TEST(Records, TextFieldsAreCutWithoutSplittingACharacter) {
  struct {
    const char* text;
    int width;
    std::string expected;
  } cases[] = {
      {"∠∠", 3, "\xA1\xCF "},
      {"ABCDEFG", 4, "ABCD"},
      {"", 2, "  "},
      {"A∠", 3, "A\xA1\xCF"},
  };
  for (const auto& test : cases) {
    record_writer w;
    // Traced for "∠∠" at width 3: each ∠ takes two bytes, so the second does not fit whole and is
    // left out, and the spare byte becomes a space.
    put_text(w, test.text, test.width);
    EXPECT_EQ(std::string(w.bytes.begin(), w.bytes.end()), test.expected) << test.text;
  }
}

TEST(Folders, ProgramFolderHoldsTheRunningProgram) {
  use_program_folder("");  // the running program's own, not the tests' stand-in
  // The test program's own name is looked up, so the folder must be the one that holds the running
  // binary.
  EXPECT_TRUE(std::filesystem::exists(program_file("test_platform")));
  // program_file joins the folder and the name with a slash.
  EXPECT_EQ(program_file("example.qel"), program_folder() + "/example.qel");
}

TEST_F(Files, WholeFileIsReplacedOrLeftAsItWas) {
  write_bytes("regist.dat", "old");
  // The bytes are written as given, a zero byte included, with no line ends added.
  ASSERT_TRUE(write_file_bytes(path("regist.dat"), {'n', 'e', 'w', 0}));
  EXPECT_EQ(bytes_of("regist.dat"), std::string("new\0", 4));
  EXPECT_EQ(read_file_bytes(path("regist.dat")), (std::vector<std::uint8_t>{'n', 'e', 'w', 0}));

  // Forces the writes that follow to fail, so the test can check that the old file survives
  // without locking the folder.
  fail_file_writes(true);
  EXPECT_FALSE(write_file_bytes(path("regist.dat"), {'x'}));
  fail_file_writes(false);
  EXPECT_EQ(bytes_of("regist.dat"), std::string("new\0", 4));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);

  // A folder that cannot be written leaves the file as well.
  EXPECT_FALSE(write_file_bytes(path("no_such_folder/regist.dat"), {'x'}));
  // Reading a missing file yields a result that tests false.
  EXPECT_FALSE(read_file_bytes(path("missing.dat")));
}

TEST_F(Files, ProgramFolderCanBeSetForATest) {
  // From here on, program_file resolves names in this test's folder.
  use_program_folder(folder.string());
  EXPECT_EQ(program_file("regist.dat"), path("regist.dat"));
  reset_platform();  // the stand-in outlives the reset between tests
  EXPECT_EQ(program_file("regist.dat"), path("regist.dat"));
  // An empty name returns to the running program's own folder, which the reset does not do, so
  // later tests find test_platform again.
  use_program_folder("");
  EXPECT_TRUE(std::filesystem::exists(program_file("test_platform")));
}
