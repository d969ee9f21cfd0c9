#include "app/board_attributes.h"

namespace app {

board_attributes_edit board_attributes;

}  // namespace app
