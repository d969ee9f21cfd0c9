#include "figure/data/settings.h"

namespace figure {

settings_rec settings;

}  // namespace figure
