// Umbrella header of the application shell.
#pragma once

#include "app/settings.h"
#include "app/board_attributes.h"
#include "app/main_timer.h"
#include "app/tip_window.h"
#include "app/about_box.h"
#include "app/help_commands.h"
#include "app/guardian_lock.h"
#include "app/problem_window.h"
#include "app/theorem_texts.h"
