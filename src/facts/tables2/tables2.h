// Umbrella header of the fact stores II.
#pragma once

#include "facts/tables2/new_fact_report.h"
