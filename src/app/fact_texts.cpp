#include "app/fact_texts.h"

#include <map>

namespace app {

namespace {

std::map<int, fact_text_routine>& routines() {
  static std::map<int, fact_text_routine> table;
  return table;
}

fact_text_routine& equation_constant() {
  static fact_text_routine routine;
  return routine;
}

}  // namespace

void set_fact_text(int kind, fact_text_routine routine) {
  if (routine) routines()[kind] = std::move(routine);
  else routines().erase(kind);
}

bool has_fact_text(int kind) { return routines().count(kind) > 0; }

std::string fact_text(int kind, int record) {
  auto found = routines().find(kind);
  return found == routines().end() ? std::string{} : found->second(record);
}

void set_equation_constant_text(fact_text_routine routine) { equation_constant() = std::move(routine); }

std::string equation_constant_text(int record) {
  return equation_constant() ? equation_constant()(record) : std::string{};
}

}  // namespace app
