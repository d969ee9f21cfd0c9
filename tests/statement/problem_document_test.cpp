// Problem documents: the line formats, the texts of roots kept across a
// save and load, values the format cannot hold, and loads of damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>

#include "app/problem_document.h"
#include "arith/subexpressions.h"
#include "figure/data/table_counts.h"
#include "platform/platform.h"
#include "resources/theorem_list.h"
#include "statement_fixture.h"

namespace {

using statement_test::StatementTest;

// Each test gets its own temporary folder, named by process id and test name. It is removed before
// and after the test, so files from other runs or processes never mix in.
class ProblemDocumentTest : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    platform::reset_platform();
    platform::use_responder(true);
    folder = std::filesystem::temp_directory_path() /
             ("corvane_doc_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    platform::reset_platform();
    std::filesystem::remove_all(folder);
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  // Gives an empty string when the file cannot be read, so a missing file and an empty one look
  // the same here.
  static std::string bytes_of(const std::string& file) {
    const auto bytes = platform::read_file_bytes(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // A failed ASSERT inside this void helper only leaves the helper; the calling test goes on.
  static void write(const std::string& file, const std::string& bytes) {
    ASSERT_TRUE(platform::write_file_bytes(file, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
  }
  // Gives the text of the last entry in platform::questions_asked, or an empty string if nothing
  // was asked. Refusal tests compare this with the expected message.
  static std::string last_message() {
    const auto& asked = platform::questions_asked();
    return asked.empty() ? std::string() : asked.back().text;
  }

  // A small problem of every section: a sentence, points, a line, a circle,
  // a relation line and a proof row.
  void state_sample() {
    type_sentence(0, -1, "ABAC");
    const struct {
      const char* name;
      int x, y;
    } points[] = {{"A", 100, 40}, {"B", 60, 120}, {"C", 140, 120}, {"", 100, 100}};
    for (const auto& p : points) {
      auto& layer = figure::point_at(add_point(p.name));
      layer.x = p.x;
      layer.y = p.y;
      layer.drawn = 1;
    }
    for (int k = 0; k < 3; ++k) {
      auto& line = figure::line_at(figure::append_line_record());
      line.points_on.count = 2;
      line.points_on.entries = {1 + k % 3, 1 + (k + 1) % 3};
      line.own_index = k == 2 ? 1 : k + 1;  // the third is merged into the first
      line.colour = 12;
      line.line_kind = 2;
    }
    // The circle's radius is left unset. It is worked out again on load from the centre at (100,
    // 100) and the point at (60, 120).
    auto& circle = figure::circle_at(figure::append_circle_record());
    circle.centre = 4;
    circle.points_on.count = 1;
    circle.points_on.entries[0] = 2;
    circle.drawn = 1;
    auto& relation = figure::relation_line_at(figure::append_relation_line());
    relation.points_on.count = 2;
    relation.points_on.entries = {-4, 2};
    relation.arrow = -1;
    figure::table_counts.statement_rows_count = 1;
    figure::table_counts.problem_rows_count = 2;
    auto& proof = statement::display_row(1);
    proof.row_kind = 4;
    proof.conclusion = 1;
    proof.rule = resources::rule_isosceles_base_angles;
    // The proof row holds the table term for the radicand "2+'3". Saving writes that term as the
    // bracketed radicand, not as a table reference.
    proof.text = "AB=!3" + arith::root_term_of_expression("2+'3") + "~";
  }

  std::filesystem::path folder;
};

TEST_F(ProblemDocumentTest, NumberFieldsWriteAndReadAsStored) {
  const struct {
    int value, width;
    const char* text;
  } cases[] = {{7, 3, "007"}, {-5, 3, "0-5"}, {0, 3, "000"}, {-5, 5, "000-5"}, {1234, 3, "1234"}};
  for (const auto& c : cases) {
    EXPECT_EQ(app::pad_number(c.value, c.width), c.text);
    int read = 99;
    EXPECT_TRUE(app::read_padded_number(c.text, read));
    EXPECT_EQ(read, c.value);
  }
  // Refused forms include a letter O, a minus sign not directly before the digits, a space, a plus
  // sign and a hex prefix. In each case read is left at 99.
  for (const char* bad : {"0O4", "-0-", "0 1", "1-2", "00-", "+12", "0x1"}) {
    int read = 99;
    EXPECT_FALSE(app::read_padded_number(bad, read)) << bad;
    EXPECT_EQ(read, 99);
  }
}

TEST_F(ProblemDocumentTest, TheSavedNameIsCutInTheFileName) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"/p/x", "/p/x.tvk"},       {"/p/x.txt", "/p/x.tvk"}, {"/p/x.a.b", "/p/x.tvk"},
               {"/q.r/x", "/q.r/x.tvk"},   {"v1.2/iso", "v1.2/iso.tvk"}, {"y.tvk", "y.tvk"}};
  for (const auto& c : cases) EXPECT_EQ(app::document_file_name(c.typed), c.written);
}

TEST_F(ProblemDocumentTest, ReturnsAndClosedValuesAreWrittenAsPercentAndReadBackAsReturns) {
  type_sentence(0, 67, "3;4\r");
  const std::string line = app::format_sentence_row(statement::statement_data.sentences[0]);
  // Each letter is followed by its five-digit slot. Both the ";" between values and the closing
  // return are written as "%", and empty groups are written as ";00000".
  std::string expected = "067300000%00000400000%00000";
  for (int i = 0; i < 16; ++i) expected += ";00000";
  EXPECT_EQ(line, expected);

  // The row has to count as a statement row to be saved as one.
  figure::table_counts.statement_rows_count = 1;
  ASSERT_EQ(app::save_problem(path("roots.tvk")), app::save_outcome::written);
  ASSERT_TRUE(app::load_problem(path("roots.tvk")));
  EXPECT_EQ(text(0), "求以3、4为根的一元二次方程.");
  EXPECT_EQ(app::format_sentence_row(statement::statement_data.sentences[0]), expected);
}

TEST_F(ProblemDocumentTest, ARootOverACompoundRadicandKeepsItsValueAcrossSaveAndLoad) {
  state_sample();
  const std::string file = path("sample.tvk");
  ASSERT_EQ(app::save_problem(file), app::save_outcome::written);
  const std::string saved = bytes_of(file);
  EXPECT_NE(saved.find("\r\n41036AB=!3[2+'3]~\r\n"), std::string::npos);

  // More radicands in the table first: the reference behind the root moves.
  arith::root_term_of_expression("7+'5");
  arith::root_term_of_expression("x+y");
  figure::reset_for_new_problem();
  ASSERT_TRUE(app::load_problem(file));
  const std::string reloaded = statement::display_row(1).text;
  // The loaded text is compared with the term the table gives now. Loading therefore turns the
  // bracketed radicand back into its current table reference.
  EXPECT_EQ(reloaded, "AB=!3" + arith::root_term_of_expression("2+'3") + "~");
  // Saved again, the root keeps its place in the row.
  ASSERT_EQ(app::save_problem(file), app::save_outcome::written);
  EXPECT_NE(bytes_of(file).find("\r\n41036AB=!3[2+'3]~\r\n"), std::string::npos);
}

TEST_F(ProblemDocumentTest, EverySectionReadsBack) {
  state_sample();
  const std::string file = path("sample.tvk");
  ASSERT_EQ(app::save_problem(file), app::save_outcome::written);
  // The counts line reads as three-digit fields: 1 statement row, 2 rows, 4 points, 2 stored lines
  // (the third was merged into the first), 1 circle and 1 relation line.
  EXPECT_EQ(bytes_of(file).substr(10, 20), "001002004002001001\r\n");
  figure::reset_for_new_problem();
  ASSERT_TRUE(app::load_problem(file));

  const auto& counts = figure::table_counts;
  EXPECT_EQ(counts.points_count, 4);
  EXPECT_EQ(figure::point_at(4).name, "");
  // The two stored lines, and the figure line that painting the relation
  // line found.
  EXPECT_EQ(counts.lines_count, 3);
  EXPECT_EQ(figure::line_at(2).colour, 12);
  // The second stored line goes through points 2 and 3, and its ends are rebuilt from them.
  EXPECT_EQ(figure::line_at(2).end1, 2);
  EXPECT_EQ(figure::line_at(2).end2, 3);
  EXPECT_EQ(figure::line_at(2).own_index, 2);
  EXPECT_EQ(counts.circles_count, 1);
  EXPECT_EQ(figure::circle_at(1).radius, 45);  // (100,100) to (60,120)
  EXPECT_EQ(counts.relation_lines_count, 1);
  EXPECT_EQ(figure::relation_line_at(1).end1, 4);
  EXPECT_EQ(figure::relation_line_at(1).arrow, -1);
  // The loaded problem has a proof row, so it opens in proof display mode 5.
  EXPECT_EQ(statement::statement_data.proof_display_mode, 5);
  EXPECT_EQ(statement::display_row(1).rule, resources::rule_isosceles_base_angles);
  EXPECT_EQ(platform::caption_of("Wenti_form"), "答题板—" + file + "(自动解题)");
}

TEST_F(ProblemDocumentTest, ValuesTheFormatCannotHoldRefuseTheSaveAndKeepTheOldFile) {
  const std::string file = path("wide.tvk");
  write(file, "old");
  // Each spoiler pushes one value out of the format: a coordinate of 10000, a slot of -10000, a
  // two-letter point name, or more than a thousand relation lines. The save must refuse before it
  // touches the old file.
  const std::function<void()> spoilers[] = {
      [] { figure::point_at(1).x = 10000; },
      [] { statement::statement_data.sentences[0].slots[12] = -10000; },
      [] { figure::point_at(1).name = "AB"; },
      [] {
        for (int k = 0; k < 1000; ++k) figure::append_relation_line();
      },
  };
  for (const auto& spoil : spoilers) {
    figure::reset_for_new_problem();
    state_sample();
    spoil();
    EXPECT_EQ(app::save_problem(file), app::save_outcome::value_too_wide);
    EXPECT_EQ(last_message(), "问题中有超出文件格式的数值，未能保存。");
    EXPECT_EQ(bytes_of(file), "old");
  }
}

TEST_F(ProblemDocumentTest, OnlyAWrittenDocumentPartsTheRowsIntoStatementAndProof) {
  const std::string file = path("parted.tvk");
  state_sample();
  // The split of rows into statement and proof happens only after a successful write. A refused
  // value or a failed write leaves statement_rows_count at 0.
  figure::table_counts.statement_rows_count = 0;
  figure::point_at(1).x = 10000;
  EXPECT_EQ(app::save_problem(file), app::save_outcome::value_too_wide);
  EXPECT_EQ(figure::table_counts.statement_rows_count, 0);
  figure::point_at(1).x = 100;
  platform::fail_file_writes(true);
  EXPECT_EQ(app::save_problem(file), app::save_outcome::failed);
  platform::fail_file_writes(false);
  EXPECT_EQ(figure::table_counts.statement_rows_count, 0);
  ASSERT_EQ(app::save_problem(file), app::save_outcome::written);
  EXPECT_EQ(figure::table_counts.statement_rows_count, figure::table_counts.problem_rows_count);
  // After a written save, the statement row count equals the problem row count, 2, in both header
  // fields.
  EXPECT_EQ(bytes_of(file).substr(10, 6), "002002");
}

TEST_F(ProblemDocumentTest, AnUnclosedBracketInAFormulaIsCopied) {
  EXPECT_EQ(app::format_display_text("x=![2~ and !1~"), "x=![2~ and !1~");
  // The positions are counted from 1: the outer brackets of "a[b[c]d]e" are the 2nd and 8th
  // characters. (0, 0) means no closed pair was found.
  EXPECT_EQ(app::find_bracket_pair("a[b[c]d]e"), std::make_pair(2, 8));
  EXPECT_EQ(app::find_bracket_pair("a[b"), std::make_pair(0, 0));
}

// A sentence that names a point beyond the file's points once crashed the
// program as the sentence was applied: the file is refused at the line of
// that sentence, and the problem stays as it was.
TEST_F(ProblemDocumentTest, ASentenceNamingAPointTheFileLacksIsRefusedAtItsLine) {
  // A kind 5 sentence of A, B and M, in which B's slot holds 1615, a number far past the file's
  // two points.
  std::string sentence = "005A00001B01615M00000";
  for (int i = 0; i < 17; ++i) sentence += ";00000";
  const std::string crafted =
      "RVK_TAVO\r\n001001002000000000\r\n" + sentence + "\r\n00001000100A1\r\n00002000100B1\r\n";
  // The length check makes sure the hand-built text is exactly as intended before it is loaded.
  ASSERT_EQ(crafted.size(), 185u);
  state_sample();
  // Whole copies of the statement and figure data are taken, so a refused load can be checked to
  // change neither.
  const auto before_statement = statement::statement_data;
  const auto before_figure = figure::figure_data;
  const std::string file = path("crafted.tvk");
  write(file, crafted);
  EXPECT_FALSE(app::load_problem(file));
  EXPECT_EQ(last_message(), "问题文件第3行有误，未能打开。");
  EXPECT_TRUE(statement::statement_data == before_statement);
  EXPECT_TRUE(figure::figure_data == before_figure);

  // The same file naming point 2 opens.
  std::string sound = crafted;
  // With the slot set to 2, the sentence names point B and the same file loads.
  sound.replace(sound.find("01615"), 5, "00002");
  write(file, sound);
  EXPECT_TRUE(app::load_problem(file));
}

// Whatever a slot of a sentence holds, the document saved from it opens
// again: a number that names no point, line or circle of the figure is
// written as naming none.
TEST_F(ProblemDocumentTest, ADocumentSavedWithAnySlotOpensAgain) {
  const struct {
    int kind;
    const char* letters;
  } rows[] = {{5, "ABM"}, {7, "ABD"}, {-43, "ABDC"}, {-33, "DAB"}, {12, "ABCDE"}};
  const std::string file = path("slots.tvk");
  for (const auto& row : rows) {
    for (int slot = 0; slot < statement::sentence_slot_count; ++slot) {
      for (const int value : {-9999, -1, 6, 7, 20, 1615}) {
        figure::reset_for_new_problem();
        state_sample();
        for (const char* name : {"D", "E"}) {
          auto& point = figure::point_at(add_point(name));
          point.x = point.y = 80;
        }
        type_sentence(1, row.kind, row.letters);
        auto& st = statement::statement_data;
        // Both rows count as statement rows, so the varied sentence is written among the statement
        // rows.
        figure::table_counts.statement_rows_count = figure::table_counts.problem_rows_count = 2;
        st.sentences[1].slots[slot] = value;
        ASSERT_EQ(app::save_problem(file), app::save_outcome::written)
            << "kind " << row.kind << ", slot " << slot << " = " << value;
        ASSERT_TRUE(app::load_problem(file))
            << "kind " << row.kind << ", slot " << slot << " = " << value << ": " << last_message();
      }
    }
  }
}

// Damaged copies of a sample are loaded or refused; a refusal changes
// nothing, and nothing crashes.
TEST_F(ProblemDocumentTest, DamagedFilesAreLoadedOrRefusedWithoutHarm) {
  state_sample();
  const std::string sample_file = path("sample.tvk");
  ASSERT_EQ(app::save_problem(sample_file), app::save_outcome::written);
  const std::string sample = bytes_of(sample_file);
  const std::string file = path("fuzz.tvk");
  const auto before_statement = statement::statement_data;
  const auto before_figure = figure::figure_data;
  const auto before_counts = figure::table_counts;

  // A successful load replaces the problem, so the sample is built again. A refused load must
  // leave the statement data, the figure data and the counts exactly as they were.
  auto try_load = [&](const std::string& bytes) {
    write(file, bytes);
    if (app::load_problem(file)) {
      figure::reset_for_new_problem();
      state_sample();
      return;
    }
    ASSERT_TRUE(statement::statement_data == before_statement);
    ASSERT_TRUE(figure::figure_data == before_figure);
    ASSERT_TRUE(figure::table_counts == before_counts);
  };
  // Every prefix of the saved sample is tried, from empty to one byte short of the whole file.
  for (size_t cut = 0; cut < sample.size(); ++cut) try_load(sample.substr(0, cut));

  // A fixed seed makes the damaged inputs the same on every run, so a failure can be repeated.
  std::mt19937 random(20261213);
  // Replacement bytes mix characters the format uses with bytes above 0x7F.
  const std::string alphabet = "0123456789-;%[]!~ABZ\r\n\xb5\xc8\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = sample;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = alphabet[random() % alphabet.size()];
    try_load(bytes);
  }
  for (int round = 0; round < 300; ++round) {
    // Only the first line is valid. Everything after it is random bytes, up to 399 of them.
    std::string bytes = "RVK_TAVO\r\n";
    const int size = static_cast<int>(random() % 400);
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(random() % 256);
    try_load(bytes);
  }
}

}  // namespace
