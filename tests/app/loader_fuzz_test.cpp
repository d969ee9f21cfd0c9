// Damaged copies of the files the program reads: problem documents, records
// of the example library and the settings file, each changed by a seeded
// series of mutations. Every copy is loaded or refused with a message, and
// nothing crashes or hangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/example_library.h"
#include "app/problem_document.h"
#include "app/replay.h"
#include "app/reset.h"
#include "figure/data/tables.h"
#include "platform/platform.h"
#include "shell_fixture.h"
#include "statement/example_record.h"
#include "statement/sentences.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
class LoaderFuzzTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    platform::use_responder(true);
  }

  std::string file(const std::string& name) const { return (folder / name).string(); }

  // The records of the example library the build made.
  static std::vector<bytes_t> library_records() {
    std::vector<bytes_t> records;
    const int count = platform::record_count(EXAMPLE_LIBRARY, statement::example_record_length);
    for (int k = 1; k <= count; ++k)
      if (auto record = platform::read_record(EXAMPLE_LIBRARY, statement::example_record_length, k))
        records.push_back(*record);
    return records;
  }

  // A document the program writes for each example, replayed on the board.
  std::vector<bytes_t> example_documents(const std::vector<bytes_t>& records) {
    std::vector<bytes_t> documents;
    for (const auto& record : records) {
      const auto example = statement::decode_example(record);
      if (!example) continue;
      app::load_example(example->problem);
      const std::string path = file("example.tvk");
      if (app::save_problem(path) != app::save_outcome::written) continue;
      documents.push_back(platform::read_file_bytes(path).value_or(bytes_t{}));
    }
    return documents;
  }

  std::size_t messages() const { return platform::questions_asked().size(); }

  // Written plainly: the platform's safe replacement waits for the disc.
  static void put(const std::string& path, const bytes_t& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::mt19937 random{20261213};
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  // One to four changes: bytes overwritten from characters the formats
  // use and from anywhere, numbers at their extremes, bytes dropped or
  // doubled, a stretch copied elsewhere.
  bytes_t mutated(bytes_t bytes) {
    static const std::string alphabet = "0123456789-;%[]!~@#'&/ABZaxO\r\n\xb5\xc8\xa1\xff";
    const int changes = 1 + below(4);
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
      const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(bytes.size())));
      switch (below(6)) {
        case 0: bytes[at] = static_cast<std::uint8_t>(alphabet[static_cast<std::size_t>(below(int(alphabet.size())))]); break;
        case 1: bytes[at] = static_cast<std::uint8_t>(below(256)); break;
        case 2: {
          static const std::uint32_t extremes[] = {0x00000000, 0xffffffff, 0x7fffffff, 0x80000000,
                                                   0x77359400, 0x00007fff, 0x00008000, 0x0000ffff};
          const std::uint32_t value = extremes[below(8)];
          for (std::size_t k = 0; k < 4 && at + k < bytes.size(); ++k) bytes[at + k] = std::uint8_t(value >> (8 * k));
          break;
        }
        case 3: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 4: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes[at]); break;
        default: {
          const std::size_t from = static_cast<std::size_t>(below(static_cast<int>(bytes.size())));
          const std::size_t length = std::min<std::size_t>(1 + below(40), bytes.size() - std::max(at, from));
          std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), length,
                      bytes.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        }
      }
    }
    return bytes;
  }
};

TEST_F(LoaderFuzzTest, DamagedFilesAreLoadedOrRefusedWithAMessage) {
  const std::vector<bytes_t> records = library_records();
  ASSERT_FALSE(records.empty());
  const std::vector<bytes_t> documents = example_documents(records);
  ASSERT_EQ(documents.size(), records.size());
  app::initial_all();

  const std::string document = file("fuzz.tvk");
  for (int round = 0; round < 1200; ++round) {
    const bytes_t bytes = mutated(documents[static_cast<std::size_t>(round) % documents.size()]);
    put(document, bytes);
    const std::size_t before = messages();
    const bool loaded = app::load_problem(document);
    if (!loaded) ASSERT_GT(messages(), before) << "document, round " << round;
  }

  // The list window reads record 1 of the library.
  app::shell.example_titles = {"fuzz"};
  app::shell.example_record_numbers = {1};
  const std::string library = platform::program_file(app::example_library_name);
  for (int round = 0; round < 2000; ++round) {
    bytes_t bytes = mutated(records[static_cast<std::size_t>(round) % records.size()]);
    bytes.resize(statement::example_record_length, 0);
    put(library, bytes);
    const std::size_t before = messages();
    const bool refused = !statement::decode_example(bytes);
    app::example_list_double_click(0);
    if (refused) ASSERT_GT(messages(), before) << "record, round " << round;
  }

  // The settings file is never refused: what it cannot hold is mended.
  ASSERT_TRUE(app::write_regist_file());
  const bytes_t settings = settings_bytes();
  for (int round = 0; round < 1000; ++round) {
    put(settings_path(), mutated(settings));
    app::read_regist_file();
    EXPECT_LE(figure::settings.pen_width, 5) << "settings, round " << round;
    EXPECT_LE(figure::settings.condition_colour, 15) << "settings, round " << round;
  }
}

// The reader and the writer of example records agree: every record the
// reader accepts, the writer writes, and it reads back the same. Among the
// damaged records, the first record with bytes 3421 to 3424 set to
// 00 00 01 00, a place past the coordinate bound in a circle slot the
// problem leaves unused.
TEST_F(LoaderFuzzTest, EveryExampleRecordReadIsWrittenAgainAndReadsBackAlike) {
  const std::vector<bytes_t> records = library_records();
  ASSERT_FALSE(records.empty());
  int read = 0;
  const auto round_trip = [&read](const bytes_t& bytes, const std::string& what) {
    const auto example = statement::decode_example(bytes);
    if (!example) return;
    ++read;
    const auto written = statement::encode_example(*example);
    ASSERT_TRUE(written) << what << ": read but not written";
    const auto again = statement::decode_example(*written);
    ASSERT_TRUE(again) << what << ": written but not read back";
    EXPECT_EQ(again->title, example->title) << what;
    EXPECT_EQ(again->text, example->text) << what;
    EXPECT_TRUE(again->problem == example->problem) << what;
  };

  bytes_t unused_slot = records[0];
  const std::uint8_t past_bound[] = {0x00, 0x00, 0x01, 0x00};
  std::copy(std::begin(past_bound), std::end(past_bound), unused_slot.begin() + 3421);
  ASSERT_TRUE(statement::decode_example(unused_slot)) << "the damaged record is read";
  round_trip(unused_slot, "the unused circle slot");

  for (std::size_t k = 0; k < records.size(); ++k) round_trip(records[k], "record " + std::to_string(k + 1));
  for (int round = 0; round < 3000; ++round) {
    bytes_t bytes = mutated(records[static_cast<std::size_t>(round) % records.size()]);
    bytes.resize(statement::example_record_length, 0);
    round_trip(bytes, "round " + std::to_string(round));
  }
  EXPECT_GT(read, 300) << "enough damaged records are read to judge";
}

}  // namespace
