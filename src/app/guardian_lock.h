// The guardian lock on the proof: while a guardian password is in force and
// has not been typed since the fact base was last cleared, the proof stays
// hidden and clicks on the problem text do nothing.
#pragma once

#include <string>

namespace app {

inline constexpr const char* no_guardian_password = "58214";
// Four fillers and "*": every key typed shifts the entry left by one, so
// the "*" leaves it after five keys.
inline constexpr const char* locked_guardian_entry = "    *";

struct guardian_lock_rec {
  // The password in force, or the none-set marker.
  std::string guardian_password = no_guardian_password;
  // What has been typed of it since the fact base was cleared.
  std::string guardian_password_entry = locked_guardian_entry;
};

extern guardian_lock_rec guardian_lock;

// Closes the lock again, as clearing the fact base does.
void reset_guardian_entry();

// A password is in force and its entry still holds the "*".
bool guardian_lock_closed();

// The one comparison of a typed entry with the password: its first five
// characters, lower-cased.
bool guardian_password_matches(const std::string& entry);

}  // namespace app
