/*
 * Holds the shared aid_state record; its registration only resets it, with no per-layer save or
 * restore.
 */
#include "facts/data/aid_state.h"

#include "figure/data/registry.h"

namespace facts {

aid_state_rec aid_state;

namespace {
const bool registered = figure::register_table(
    {"aid_state", nullptr, nullptr, [] { aid_state = aid_state_rec{}; }, figure::holds_no_elements});
}  // namespace

}  // namespace facts
