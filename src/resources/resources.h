// Umbrella header of the resources: the numbered string table and the
// sentence templates.
#pragma once

#include "resources/sentence_templates.h"
#include "resources/string_table.h"
