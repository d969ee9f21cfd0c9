/*
 * Holds the guardian-lock state. The lock is closed while a real password is set and the entry
 * still holds a "*". A typed entry matches when its first five characters, lower-cased, equal the
 * stored password.
 */
#include "app/guardian_lock.h"

#include <algorithm>
#include <cctype>

namespace app {

guardian_lock_rec guardian_lock;

void reset_guardian_entry() { guardian_lock.guardian_password_entry = locked_guardian_entry; }

bool guardian_lock_closed() {
  if (guardian_lock.guardian_password == no_guardian_password) return false;
  return guardian_lock.guardian_password_entry.find('*') != std::string::npos;
}

bool guardian_password_matches(const std::string& entry) {
  std::string typed = entry.substr(0, 5);
  std::transform(typed.begin(), typed.end(), typed.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return guardian_lock.guardian_password != no_guardian_password && typed == guardian_lock.guardian_password;
}

}  // namespace app
