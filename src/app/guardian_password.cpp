/*
 * Keeps the guardian-lock state and checks typed passwords against a salted, iterated digest, kept
 * as one "salt:digest" user setting. Storing a password writes a fresh salt and digest. Matching
 * splits the setting, hashes the typed password with the stored salt and compares the result.
 * Registering the table closes the entry again whenever the tables are reset.
 */
#include "app/guardian_password.h"

#include <cctype>

#include "figure/data/registry.h"
#include "figure/data/table_counts.h"
#include "platform/files.h"
#include "platform/system.h"

namespace app {

guardian_lock_rec guardian_lock;

namespace {

// The password itself is a setting and outlives a new problem; only the
// entry closes.
const bool registered = figure::register_table(
    {"guardian_entry", nullptr, nullptr, reset_guardian_entry, figure::holds_no_elements});

constexpr const char* setting_application = "Corvane";
constexpr const char* setting_section = "设置";
constexpr const char* setting_key = "监护密码";
constexpr int password_length = 5;
// Storing and matching both use this count, so changing it stops every stored digest from
// matching.
constexpr int digest_iterations = 50000;

std::string password_of(const std::string& entry) {
  std::string password = platform::take_characters(entry, 0, password_length);
  for (char& c : password) c = char(std::tolower(static_cast<unsigned char>(c)));
  return password;
}

// The stored "salt:digest", split; empty parts when none is stored.
std::pair<std::string, std::string> stored_digest() {
  const std::string value =
      platform::user_setting(setting_application, setting_section, setting_key, "");
  const size_t colon = value.find(':');
  // With no colon both parts are empty, so nothing counts as stored and nothing matches.
  if (colon == std::string::npos) return {};
  // The split is at the first colon: "ab:cd" gives salt "ab" and digest "cd".
  return {value.substr(0, colon), value.substr(colon + 1)};
}

}  // namespace

void reset_guardian_entry() { guardian_lock.guardian_password_entry = guardian_locked_entry; }

bool guardian_lock_closed() {
  if (guardian_lock.guardian_password == statement::no_guardian_password) return false;
  return guardian_lock.guardian_password_entry.find('*') != std::string::npos;
}

bool guardian_password_stored() { return !stored_digest().second.empty(); }

bool guardian_password_matches(const std::string& entry) {
  const auto [salt, digest] = stored_digest();
  if (digest.empty()) return false;
  return platform::password_digest(password_of(entry), salt, digest_iterations) == digest;
}

void store_guardian_password(const std::string& entry) {
  // A new salt on every store means the same password saves a different value each time.
  const std::string salt = platform::random_salt();
  const std::string digest = platform::password_digest(password_of(entry), salt, digest_iterations);
  platform::save_user_setting(setting_application, setting_section, setting_key, salt + ":" + digest);
}

}  // namespace app
