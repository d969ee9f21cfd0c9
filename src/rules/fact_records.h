// The record shape of the fact tables this subsystem keeps.
#pragma once

#include "facts/data/fact_table.h"

namespace rules {

template <typename Layer>
using fact_rec = facts::fact_rec<Layer>;

}  // namespace rules
