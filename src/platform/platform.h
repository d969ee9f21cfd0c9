// Umbrella header of the platform layer: the desktop services the program
// uses, behind an interface that shows no toolkit type.
#pragma once
#include "platform/canvas.h"
