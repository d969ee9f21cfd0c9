#include "facts/data/fact_tables.h"

#include <array>

#include "prover/data/fact_kinds.h"

namespace facts {

namespace {

// Every built fact table by kind code. Constant-initialised, so that the
// stores' declarations at start-up find it ready whatever their order.
std::array<const fact_kind_rec*, prover::kind_code_count> declared{};

bool valid_kind(int kind) { return kind >= 0 && kind < prover::kind_code_count; }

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
