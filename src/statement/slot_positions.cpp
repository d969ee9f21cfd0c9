/*
 * Maps the character position of a placeholder in a row's partly composed text to the slot that
 * the placeholder fills, with one table line for each group of sentence codes. slot_of_position
 * handles codes 22 and 67 before the table, because their slot depends on what has been typed so
 * far. For every other code it takes the first table line that lists the code and tries three
 * things in order: the line's listed positions, then its from..to range, then its fallback rule.
 * When none of these applies, or no line lists the code, the result is slot 0.
 */
#include "statement/slot_positions.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/sentences.h"

namespace statement {

namespace {

// One line of the table: the codes it serves, the listed positions, and a
// rule "slot = p - offset" for positions from `from` to `to` that are not
// listed.
struct slot_rule {
  // The lookup stops at the first line that lists a code, so a code that appeared on two lines
  // would get only the first line's rules.
  std::vector<int> codes;
  // Pairs of (character position, slot), tried before the range, so a listed position overrides
  // from..to; a slot may appear twice, as with code -42, where positions 10 and 13 both give slot
  // 2.
  std::vector<std::pair<int, int>> positions;
  // With the INT_MAX default, the range test p >= from can only pass for p == INT_MAX, so a line
  // without a range in practice never uses it.
  int from = INT_MAX;
  int to = INT_MAX;
  // Example: for code -46, position 12 is not listed but lies in 11..any, so it gives slot 12 - 7
  // = 5.
  int offset = 0;
  // A second rule for every position neither listed nor in from..to.
  bool other = false;
  // Example: for code -5, position 6 lies outside its range 1..4, so the fallback rule gives slot
  // 6 - 2 = 4.
  int other_offset = 0;
};

// Used as `to` to leave the range open above.
constexpr int any = INT_MAX;

// The table is built on the first call and then kept as a function-local static.
const std::vector<slot_rule>& slot_rules() {
  static const std::vector<slot_rule> rules = {
      {{-54}, {{0, 0}, {1, 1}, {9, 2}, {10, 3}, {12, 4}}},
      {{-52}, {{1, 0}, {2, 1}, {3, 2}, {10, 3}, {12, 4}, {16, 5}}},
      {{-51}, {{1, 0}, {2, 1}, {3, 2}, {9, 3}, {10, 4}, {13, 5}}},
      {{-50}, {{0, 0}, {1, 1}, {4, 2}, {6, 3}}},
      {{-46, -45, 64, 65}, {{3, 0}, {4, 1}, {5, 2}, {6, 3}}, 11, any, 7},
      {{-44}, {{1, 0}, {6, 1}, {7, 2}}},
      {{-43}, {{1, 0}, {2, 1}, {7, 2}, {11, 3}}, 13, any, 9},
      {{-42}, {{2, 0}, {4, 1}, {10, 2}, {13, 2}, {14, 3}}, 16, any, 12},
      {{-41, -38, 52, 55}, {{1, 0}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {8, 5}}, any, any, 0, true, 4},
      {{-40, 32}, {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {6, 4}, {7, 5}, {9, 6}, {10, 7}}},
      {{-39, 51}, {{1, 0}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {8, 5}, {11, 6}, {12, 7}, {13, 8}}},
      {{-35}, {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {6, 4}, {7, 5}}},
      {{-34, -7, 31}, {{0, 0}, {1, 1}, {3, 2}, {4, 3}}, 6, any, 2},
      {{-33}, {{1, 0}, {4, 1}, {6, 2}, {11, 0}, {12, 3}}},
      {{-32}, {{2, 0}, {4, 1}, {9, 2}, {14, 3}, {15, 4}, {17, 5}}},
      {{-31}, {{1, 0}, {2, 1}, {7, 2}, {10, 2}, {11, 3}, {13, 4}, {14, 5}}},
      {{-30}, {{2, 0}, {4, 1}, {10, 2}, {13, 2}, {14, 3}, {16, 4}, {17, 5}}},
      // The arc sentence: "弧□□＝弧□□", then "弧A□=弧□□" and on.
      {{-24}, {{1, 0}, {2, 1}, {5, 2}, {6, 3}}},
      {{-23, -22}, {{2, 0}, {5, 1}, {6, 2}, {11, 3}, {12, 4}, {14, 5}}},
      {{-20}, {}, 0, any, 3},
      {{-19}, {}, 0, any, 5},
      {{-18, -17, -16, 40, 41, 42}, {}, 1, 3, 1},
      {{-15, -14, -13, -12, -11, -10, 43, 44, 45, 46, 49}, {}, 0, any, 0},
      {{-9}, {}, 0, 4, 0},
      {{-8}, {}, 0, 5, 0},
      {{-48, -47, 62, 63}, {{1, 0}, {2, 1}, {3, 2}}, 8, any, 5},
      {{-6, 54}, {{0, 0}, {1, 1}}, 3, any, 1},
      {{-5, 53}, {}, 1, 4, 1, true, 2},
      {{-4, -37, -36, 30, 33, 34, 68, 69}, {{1, 0}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {8, 5}}},
      {{-3}, {{2, 0}, {4, 1}, {9, 2}, {15, 3}, {17, 4}, {20, 5}}},
      {{-2}, {{2, 0}, {4, 1}, {8, 2}, {10, 3}, {16, 4}, {17, 5}}},
      {{-1, 25, 27, 28, 2, 3}, {{0, 0}, {1, 1}, {3, 2}, {4, 3}}},
      {{0}, {{9, 0}, {11, 1}, {13, 2}, {15, 3}, {17, 4}, {19, 5}}},
      {{1}, {{2, 0}, {3, 1}, {9, 2}}},
      {{4}, {{1, 0}, {2, 1}, {14, 2}}},
      {{5}, {{3, 0}, {4, 1}, {8, 2}}},
      {{6}, {{0, 0}, {4, 1}, {5, 2}}, 10, any, 7},
      {{7}, {{1, 0}, {3, 1}, {10, 2}}},
      {{8}, {{2, 0}, {4, 1}, {6, 2}}},
      {{9}, {{2, 0}, {3, 1}, {7, 2}, {8, 3}, {12, 4}}},
      {{10, 16}, {{1, 0}, {4, 1}, {5, 2}, {11, 3}, {13, 4}, {16, 5}}},
      {{11}, {{0, 0}, {4, 1}, {5, 2}, {8, 3}, {10, 4}}},
      {{12}, {{1, 0}, {3, 1}, {7, 2}, {9, 3}, {15, 4}}},
      {{13}, {{0, 0}, {3, 1}, {5, 2}, {9, 3}, {11, 4}}},
      {{14}, {{1, 0}, {5, 1}, {6, 2}, {13, 3}}},
      {{15}, {{1, 0}, {2, 1}}},
      {{17}, {{1, 0}, {4, 1}, {5, 2}, {10, 3}, {11, 4}, {13, 5}}},
      {{18, 19, 20, 21}, {{0, 0}, {3, 1}, {4, 2}, {5, 3}}},
      {{23}, {{0, 0}, {2, 1}, {4, 2}, {6, 3}}},
      {{24}, {{0, 0}, {2, 1}, {4, 2}}},
      {{26}, {{1, 0}, {5, 1}, {6, 2}}},
      {{29}, {{1, 0}, {6, 1}, {7, 2}}},
      {{35}, {{2, 0}, {3, 1}}},
      {{36}, {{1, 0}, {2, 1}, {3, 2}}},
      {{37}, {{2, 0}, {3, 1}, {5, 2}, {6, 3}}},
      {{38, -49}, {}, 0, any, 0},
      {{39}, {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {6, 4}, {7, 5}}},
      {{47}, {{2, 0}, {3, 1}, {6, 2}, {8, 3}, {13, 4}}},
      {{50}, {}, 0, any, 1},
      {{56, 60}, {{2, 0}, {3, 1}, {4, 2}}},
      {{57, 66}, {{4, 0}, {5, 1}, {6, 2}, {7, 3}}},
      {{58, 61}, {{2, 0}, {4, 1}}},
      {{59}, {{3, 0}, {4, 1}, {5, 2}}},
  };
  return rules;
}

// The roots of a quadratic are typed one after another: the next key goes
// to the first blank slot.
int quadratic_slot(int row) {
  // Checks every slot and returns the first that still holds the blank letter.
  for (int slot = 0; slot < sentence_slot_count; ++slot)
    if (sentence_letter(row, slot) == blank_letter) return slot;
  // When no slot is blank, the key goes to the slot after current_slot.
  return statement_data.current_slot + 1;
}

}  // namespace

int slot_of_position(int row, int code, int p) {
  // For the quadratic row the position plays no part: the next blank slot is used.
  if (code == 22) return quadratic_slot(row);
  // Up to the second semicolon typed, the slot is two less than the position, so p = 5 gives slot
  // 3; after that the result is 0.
  if (code == 67) return entry.semicolons_typed <= 1 ? p - 2 : 0;
  for (const slot_rule& rule : slot_rules()) {
    if (std::find(rule.codes.begin(), rule.codes.end(), code) == rule.codes.end()) continue;
    for (const auto& [position, slot] : rule.positions)
      if (position == p) return slot;
    // A position inside the range shifts down by the line's offset.
    if (p >= rule.from && p <= rule.to) return p - rule.offset;
    if (rule.other) return p - rule.other_offset;
    // Once a line lists the code, later lines are not consulted, even when this line has no rule
    // for p.
    return 0;
  }
  return 0;
}

}  // namespace statement
