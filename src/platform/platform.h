// Umbrella header of the platform layer: the desktop services the program
// uses, behind an interface that shows no toolkit type.
#pragma once
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/platform_state.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "platform/ui.h"
