// The platform layer's records: what the windows show, the queued test
// replies and scripted input, what was asked and started. One program-wide
// instance; tests empty it between cases.
#pragma once

namespace platform {

// Empties every record and queue, drops the pictures, timers, bindings and
// input receivers, and clears the quit and reset requests. Whether the test
// responder is on, and the folder standing in for the program's, stay as
// they were.
void reset_platform();

}  // namespace platform
