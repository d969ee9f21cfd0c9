#include "statement/solving.h"

namespace statement {

solving_rec solving;

}  // namespace statement
