// Checks of time in a sanitized build, which runs many times slower: there
// they allow this many times as long and only catch a run that hangs.
#pragma once

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitized_slowdown = 6;
#else
inline constexpr int sanitized_slowdown = 1;
#endif

}  // namespace test_support
