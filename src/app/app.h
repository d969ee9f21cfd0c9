// Umbrella header of the application shell.
#pragma once

#include "app/board_attributes.h"
#include "app/guardian_password.h"
#include "app/main_timer.h"
#include "app/menu_commands.h"
#include "app/menu_tree.h"
#include "app/reset.h"
#include "app/settings.h"
#include "app/settings_form.h"
#include "app/shell_state.h"
#include "app/solve_commands.h"
#include "app/startup.h"
#include "app/stored_settings.h"
#include "app/theorems.h"
#include "app/toolbar.h"
