// Umbrella header of the resources: the numbered string table, the sentence
// templates, and the theorem list with the theorem selection.
#pragma once

#include "resources/sentence_templates.h"
#include "resources/string_table.h"
#include "resources/theorem_list.h"
#include "resources/theorem_selection.h"
