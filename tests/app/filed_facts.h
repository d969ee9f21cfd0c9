// Facts filed by a test with the reasons it chooses: parallel lines into
// their own table, and any kind whose store is not built into a table of the
// test's, declared for the life of a test; the text of each kind as the
// test writes it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/fact_texts.h"
#include "facts/data/fact_tables.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/reason_records.h"
#include "figure/data/table_counts.h"

namespace app::testing {

inline facts::reason_head_rec reason(std::vector<facts::premise_rec> premises, int rule) {
  facts::reason_head_rec head;
  head.premise_count = int(premises.size());
  for (std::size_t i = 0; i < premises.size() && i < head.premises.size(); ++i) head.premises[i] = premises[i];
  head.rule = rule;
  head.depth = premises.empty() ? 1 : 2;
  return head;
}

// Parallel lines `a` and `b` filed as the next record.
inline int file_parallel(int a, int b, const facts::reason_head_rec& head) {
  auto& records = facts::line_facts.parallel_lines;
  int& count = figure::table_counts.parallel_lines_count;
  ++count;
  if (int(records.size()) <= count) records.resize(count + 1);
  records[count].layers[0].lines = {a, b};
  records[count].layers[0].head = head;
  return count;
}

// A kind of the test's own: records hold only their reasons.
template <int Kind>
struct filed_kind {
  static inline std::vector<facts::reason_rec> records = std::vector<facts::reason_rec>(1);
  static inline int count = 0;
  static inline int unindexed = 0;
  static inline const facts::fact_kind_rec table{
      Kind,
      {"filed", 0, 0u, []() -> int& { return count; }, []() -> int& { return unindexed; }, nullptr, nullptr, nullptr,
       nullptr, nullptr},
      [](int record) -> facts::reason_head_rec& { return records[record].head; },
      [](int record) -> facts::fact_tail_rec& { return records[record].tail; },
      [](int last) { records.resize(last + 1); },
  };

  static int file(const facts::reason_head_rec& head) {
    records.emplace_back();
    records.back().head = head;
    return ++count;
  }
};

template <int Kind>
class kind_declared {
 public:
  kind_declared() : previous_(facts::declare_fact_kind(Kind, &filed_kind<Kind>::table)) { clear(); }
  ~kind_declared() {
    facts::declare_fact_kind(Kind, previous_);
    clear();
  }
  kind_declared(const kind_declared&) = delete;
  kind_declared& operator=(const kind_declared&) = delete;

 private:
  static void clear() {
    filed_kind<Kind>::records.assign(1, {});
    filed_kind<Kind>::count = 0;
  }
  const facts::fact_kind_rec* previous_;
};

// Texts by (kind, record), filed as the test's text routines for its life.
class texts_filed {
 public:
  explicit texts_filed(std::map<std::pair<int, int>, std::string> texts) : texts_(std::move(texts)) {
    for (const auto& [fact, text] : texts_) {
      const int kind = fact.first;
      if (previous_.count(kind)) continue;
      previous_[kind] = set_fact_text(kind, [this, kind](int record) {
        auto found = texts_.find({kind, record});
        return found == texts_.end() ? std::string{} : found->second;
      });
    }
  }
  ~texts_filed() {
    for (auto& [kind, routine] : previous_) set_fact_text(kind, std::move(routine));
  }
  texts_filed(const texts_filed&) = delete;
  texts_filed& operator=(const texts_filed&) = delete;

 private:
  std::map<std::pair<int, int>, std::string> texts_;
  std::map<int, fact_text_routine> previous_;
};

}  // namespace app::testing
