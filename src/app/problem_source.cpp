/*
 * Reads a problem source file into a problem_source, solves it while timing the run, and grades
 * the outcome against the file's expectation. The first line is the title; each later line starts
 * with a keyword (chapter, expect, point or row) followed by exactly that keyword's fields.
 * solve_problem_source runs solve_stated_problem first, then reads the rows below the statement to
 * describe what was reached. judge_outcome compares that description with the expected one.
 */
#include "app/problem_source.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "arith/display_text.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/goal_registry.h"
#include "prover/fact_text.h"
#include "resources/sentence_templates.h"
#include "statement/characters.h"
#include "statement/sentences.h"

namespace app {

const std::vector<chapter_rec> chapters = {
    {"相交线与平行线", "平行线"},
    {"三角形与全等三角形", "全等"},
    {"等腰三角形与轴对称", "等腰"},
    {"直角三角形与勾股定理", "勾股"},
    {"平行四边形", "四边形"},
    {"梯形与中位线", "中位线"},
    {"相似三角形", "相似"},
    {"圆", "圆"},
    {"长度、角度、面积与周长的计算", "计算"},
};

// An exact, linear match on the name; -1 means no match, which read_problem_source reports as "no
// such chapter".
int chapter_index(const std::string& name) {
  for (size_t i = 0; i < chapters.size(); ++i)
    if (name == chapters[i].name) return static_cast<int>(i);
  return -1;
}

namespace {

// The typed letters of a row: the file writes the Enter that closes a value
// as "\r", as it would appear in a C++ string.
std::u32string typed_letters(const std::string& word) {
  std::u32string letters;
  const std::u32string characters = statement::characters_of(word);
  for (size_t i = 0; i < characters.size(); ++i) {
    // For example, the word "AB\r" gives A, B and the Enter letter; a backslash without a
    // following r is kept as it is.
    if (characters[i] == U'\\' && i + 1 < characters.size() && characters[i + 1] == U'r') {
      letters += statement::enter_letter;
      ++i;
    } else {
      letters += characters[i];
    }
  }
  return letters;
}

// The text after the last "=", or the whole text when there is none; "x=y=3" gives "3".
std::string after_equals(const std::string& text) {
  const auto at = text.rfind('=');
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

read_result read_problem_source(const std::string& path) {
  std::ifstream file(path);
  problem_source source;
  if (!std::getline(file, source.title) || source.title.empty()) return {{}, "no title"};
  std::string line;
  int number = 1;
  while (std::getline(file, line)) {
    ++number;
    const auto failed = [&](const std::string& why) {
      return read_result{{}, "line " + std::to_string(number) + " \"" + line + "\": " + why};
    };
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "chapter") {
      if (!(words >> source.chapter) || chapter_index(source.chapter) < 0) return failed("no such chapter");
    } else if (word == "expect") {
      if (!(words >> source.expected)) return failed("no outcome");
    } else if (word == "point") {
      point_place place;
      if (!(words >> place.name >> place.x >> place.y)) return failed("not a point");
      source.places.push_back(place);
    } else if (word == "row") {
      int code = 0;
      std::string letters;
      if (!(words >> code >> letters)) return failed("not a row");
      // A row code is accepted only when it has non-empty sentence template text.
      if (resources::sentence_template_text(code).empty()) return failed("no sentence has this code");
      source.rows.push_back({code, typed_letters(letters)});
    } else if (!word.empty()) {
      return failed("not a line of a problem");
    }
    std::string extra;
    // Any word left after the expected fields rejects the line.
    if (words >> extra) return failed("more than the line holds");
  }
  return {source, ""};
}

bool asks_for_value(const problem_source& source) {
  // The conclusions that ask for a quantity.
  constexpr int codes[] = {35, 36, 37, 50, 56, 57, 58, 59, 60, 61, 66};
  // Only the last row is checked; a source with no rows never asks for a value.
  return !source.rows.empty() &&
         std::find(std::begin(codes), std::end(codes), source.rows.back().code) != std::end(codes);
}

std::string shown_outcome(const problem_source& source) {
  // The first row below the statement rows with a nonzero conclusion decides the outcome; when
  // there is none, the result is "open".
  for (int row = figure::table_counts.statement_rows_count; row < figure::table_counts.problem_rows_count; ++row) {
    const statement::display_row_rec& shown = statement::display_row(row);
    if (shown.conclusion == 0) continue;
    if (!asks_for_value(source)) return "proved";
    prover::fact_text_target plain_sentence;
    plain_sentence.to_problem_window = false;
    const std::string text = prover::fact_text(shown.fact_kind, shown.fact_index, 0, plain_sentence);
    // An asked expression's text leaves its value to the proof row.
    if (shown.fact_kind == facts::kind_equations && text.find('=') == std::string::npos && shown.conclusion >= 1 &&
        shown.conclusion <= facts::goal_capacity)
      return text + "=" + arith::value_to_display_text(facts::goal_registry.conclusion_equations[shown.conclusion - 1]);
    return text;
  }
  return "open";
}

source_run solve_problem_source(const problem_source& source) {
  source_run run;
  const auto start = std::chrono::steady_clock::now();
  // This must run before shown_outcome, which reads the rows as the solve leaves them.
  run.solved = solve_stated_problem();
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.outcome = shown_outcome(source);
  return run;
}

outcome_verdict judge_outcome(const std::string& outcome, const std::string& expected) {
  // For example, expected "AB=5" and outcome "CD=5" give as_expected, because only the text after
  // the last "=" is compared.
  if (expected == "open") return outcome == "open" ? outcome_verdict::as_expected : outcome_verdict::better;
  if (expected == "proved") return outcome == "proved" ? outcome_verdict::as_expected : outcome_verdict::worse;
  if (outcome == "open" || outcome == "proved") return outcome_verdict::worse;
  return after_equals(outcome) == after_equals(expected) ? outcome_verdict::as_expected : outcome_verdict::worse;
}

}  // namespace app
