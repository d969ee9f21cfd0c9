// What the benchmarks over the collection of textbook problems share: the
// files to run and the median of their times.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The files named on the command line, or else every problem of the
// collection in name order.
inline std::vector<std::string> problem_files(const std::vector<std::string>& named) {
  if (!named.empty()) return named;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(PROBLEM_COLLECTION))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
