// Umbrella header of the fact stores II.
#pragma once

#include "facts/tables2/line_key_index.h"
#include "facts/tables2/new_fact_report.h"
