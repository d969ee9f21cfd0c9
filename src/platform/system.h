// Services of the operating system: starting other programs, the per-user
// setting, what system this is, and the printers.
#pragma once
#include <string>
#include <vector>

namespace platform {

// Starts the program at an absolute path with the arguments as given,
// without a shell and without waiting. A trailing ".exe" of the name is
// dropped (the programs beside ours carry none here). False when the path
// is not absolute or the program cannot be started.
bool start_program(const std::string& path, const std::vector<std::string>& arguments);
// The absolute path of a program found on the search path; empty if none.
std::string find_program(const std::string& name);
// Under tests programs are recorded, not started.
struct started_program {
  std::string path;
  std::vector<std::string> arguments;
};
const std::vector<started_program>& programs_started();

// The per-user setting of an application (section, key), as text.
std::string user_setting(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& fallback);
void save_user_setting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& value);

// A fresh random salt for a password digest, as hex text.
std::string random_salt();
// The digest of `text` under `salt`: PBKDF2 with HMAC-SHA-256 and that many
// iterations, as hex text.
std::string password_digest(const std::string& text, const std::string& salt, int iterations);

std::string platform_name();     // for example "Linux"
std::string platform_version();  // for example "6.1.0-18-amd64"

std::vector<std::string> printer_names();

}  // namespace platform
