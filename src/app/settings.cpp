#include "app/data/settings.h"

namespace app {

settings_rec settings;

}  // namespace app
