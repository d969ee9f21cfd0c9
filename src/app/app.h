// Umbrella header of the application shell.
#pragma once
