#include "facts/data/fact_tables.h"

#include <array>

#include "facts/data/fact_kinds.h"
#include "facts/data/sorted_tables.h"
#include "figure/data/registry.h"

namespace facts {

namespace {

// Every built fact table by kind code. Constant-initialised, so that the
// stores' declarations at start-up find it ready whatever their order.
std::array<const fact_kind_rec*, kind_code_count> declared{};

bool valid_kind(int kind) { return kind >= 0 && kind < kind_code_count; }

bool cites_taken_fact(const reason_head_rec& head) {
  for (const auto& premise : head.premises)
    if (figure::fact_taken(premise.kind, premise.record)) return true;
  return figure::fact_taken(head.extra_premise.kind, head.extra_premise.record);
}

// A fact derived from one the deletion took goes too, and so on down every
// fact derived from those: their derivations went with the element.
void take_derived_facts(const figure::deleted_element&) {
  for (bool taken = true; taken;) {
    taken = false;
    for (const fact_kind_rec* table : declared) {
      if (!table) continue;
      for (int r = 1; r <= table->index.count(); ++r) {
        int& status = table->tail(r).status;
        if (status == status_deleted || !cites_taken_fact(table->head(r))) continue;
        delete_from_indexes(table->index, r, keep_record::no);
        status = status_deleted;
        figure::note_fact_taken(table->kind, r);
        taken = true;
      }
    }
  }
}

const bool registered = figure::register_table(
    {"fact_premises", nullptr, nullptr, nullptr, take_derived_facts, figure::follow_stage::derived});

}  // namespace

const fact_kind_rec* declared_fact_kind(int kind) { return valid_kind(kind) ? declared[kind] : nullptr; }

const fact_kind_rec* declare_fact_kind(int kind, const fact_kind_rec* table) {
  if (!valid_kind(kind)) return nullptr;
  const fact_kind_rec* previous = declared[kind];
  declared[kind] = table;
  return previous;
}

bool stored_record(const fact_kind_rec& table, int record) {
  return record >= 1 && record <= table.index.count();
}

}  // namespace facts
