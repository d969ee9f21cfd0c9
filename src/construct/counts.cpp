#include "construct/counts.h"

namespace construct {

construct_tables tables;

void reset_construct_tables() { tables = construct_tables{}; }

}  // namespace construct
