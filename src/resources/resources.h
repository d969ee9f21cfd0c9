// Umbrella header of the resources: the numbered string table, the sentence
// templates and the colour palette.
#pragma once
