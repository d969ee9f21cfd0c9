// The theorem selection and the textbook's table of contents. The prover
// applies a theorem only while it is selected; the proof and the information
// base cite it by name; the theorem-choice window selects theorems by the
// textbook section the pupil has reached. The application shell builds the
// tables at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "resources/theorem_list.h"

namespace resources {

constexpr int first_rule = -5;
constexpr int last_rule = 180;
// The loops over the table run from first_rule to rules_count, skipping 0.
constexpr int rules_count = 165;

struct rule_rec {
  std::uint8_t selected = 0;
  std::uint8_t used = 0;  // a shown fact cites the rule
  int section_code = 0;   // hundreds the chapter, units the section; 0 options and algebra
  std::string statement;
  std::string name;
};

struct textbook_entry_rec {
  std::string text;  // leading blanks indent the entry in the list
  int section_code = 0;
};

constexpr int textbook_entries = 105;
// The progress list shows one row more than there are entries, empty.
constexpr int textbook_contents_count = 106;
// Every theorem counts as taught until the pupil chooses a progress.
constexpr int all_sections_taught = 1000;

struct theorem_tables {
  std::array<rule_rec, last_rule - first_rule + 1> rules{};
  std::array<textbook_entry_rec, textbook_contents_count + 1> textbook_contents{};  // 1..106
  int progress_section_code = all_sections_taught;
};

extern theorem_tables theorems;

// Rule r, first_rule <= r <= last_rule.
rule_rec& rule(int r);
// True while the prover may apply theorem r.
inline bool rule_selected(int r) { return rule(r).selected != 0; }

}  // namespace resources
