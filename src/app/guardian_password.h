// The guardian password with which a parent hides the proof from the pupil.
// It is never kept in the clear: the settings file holds only whether one
// is in force, and the per-user setting holds its salted, iterated digest.
// A password is the first five characters typed, lower-cased, and never
// contains "*".
#pragma once

#include <string>

#include "statement/data/stored_settings.h"

namespace app {

// The entry of a closed lock: five characters, the last "*", so that the
// proof stays hidden until the password is typed.
inline constexpr const char* guardian_locked_entry = "    *";

struct guardian_lock_rec {
  // "58214" while no password is in force, else "*****".
  std::string guardian_password = statement::no_guardian_password;
  // What has been typed of the password since the lock was last closed; a
  // "*" in it keeps the proof hidden. A new problem closes the lock.
  std::string guardian_password_entry = guardian_locked_entry;
};

extern guardian_lock_rec guardian_lock;

// Closes the lock again, as a new problem does.
void reset_guardian_entry();

// A password is in force and its entry still holds the "*": the proof stays
// hidden and clicks on the problem text do nothing.
bool guardian_lock_closed();

// True when a digest is stored and the entry's first five characters,
// lower-cased, give it.
bool guardian_password_matches(const std::string& entry);
bool guardian_password_stored();
// Stores the digest of the password made from `entry`.
void store_guardian_password(const std::string& entry);

}  // namespace app
