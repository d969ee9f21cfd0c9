// A disc with no room left, for tests of saving. CI mounts a small tmpfs
// and names it in CORVANE_FULL_DISC_DIR: the test's files are made there,
// and while a `full_disc` lives the rest of it is filled. Elsewhere the
// process may write no file beyond a few bytes while it lives
// (RLIMIT_FSIZE), which makes the writes fail part-way in the same manner.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

// The small tmpfs CI provides; empty when there is none.
inline std::filesystem::path small_disc() {
  const char* dir = std::getenv("CORVANE_FULL_DISC_DIR");
  return dir != nullptr && std::filesystem::is_directory(dir) ? std::filesystem::path(dir) : std::filesystem::path();
}

// Where a test keeps the files it saves onto a full disc: `fallback`, or a
// folder of that name on the small tmpfs when there is one.
inline std::filesystem::path full_disc_folder(const std::filesystem::path& fallback) {
  const std::filesystem::path disc = small_disc();
  return disc.empty() ? fallback : disc / fallback.filename();
}

class full_disc {
 public:
  full_disc() {
    const std::filesystem::path disc = small_disc();
    if (!disc.empty()) {
      filler_ = disc / "filler";
      std::ofstream out(filler_, std::ios::binary);
      const std::vector<char> block(4096, 'f');
      while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {
      }
      // The last bytes that fit.
      for (out.clear(); out.put('f') && out.flush();) {
      }
      return;
    }
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    rlimit tiny = old_limit_;
    tiny.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~full_disc() {
    if (!filler_.empty()) {
      std::filesystem::remove(filler_);
      return;
    }
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  full_disc(const full_disc&) = delete;
  full_disc& operator=(const full_disc&) = delete;

 private:
  std::filesystem::path filler_;
  rlimit old_limit_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace test_support
