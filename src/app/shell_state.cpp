#include "app/data/shell_state.h"

namespace app {

shell_state_rec shell;

}  // namespace app
