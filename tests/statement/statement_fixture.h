// A clean statement and figure for every test, with the templates loaded as
// at start-up, and helpers that put typed characters into a sentence row.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "statement/data/construction_rows.h"
#include "statement/statement.h"

namespace statement_test {

class StatementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    statement::load_sentence_templates();
    figure::reset_for_new_problem();
  }

  // Makes `row` the last row of the statement, of the given code, with the
  // characters typed so far ("\r" is Enter, "\b" a backspace).
  static void type_sentence(int row, int code, const std::string& typed) {
    auto& sentence = statement::statement_data.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = code;
    const std::u32string characters = statement::characters_of(typed);
    for (std::size_t i = 0; i < characters.size(); ++i) sentence.letters[i] = characters[i];
    if (figure::table_counts.problem_rows_count <= row) figure::table_counts.problem_rows_count = row + 1;
  }

  // Types and composes row 0; gives the result.
  static int compose_typed(int code, const std::string& typed) {
    type_sentence(0, code, typed);
    return statement::compose_sentence_text(0, statement::compose_typing);
  }

  static std::string text(int row = 0) { return statement::display_row(row).text; }

  static std::string letters(int row, int first, int count) {
    std::string out;
    for (int slot = first; slot < first + count; ++slot)
      statement::append_character(out, statement::sentence_letter(row, slot));
    return out;
  }

  // Appends a point with a name; gives its number.
  static int add_point(const std::string& name) {
    const int point = figure::append_point();
    figure::point_at(point).name = name;
    return point;
  }
};

}  // namespace statement_test
