// The include direction of the sources. The folders under src/ stand in
// layers, lowest first; a file (header, source or table) may include only
// its own layer or a lower one, and the longest folder prefix decides a
// file's layer, so figure/data stands below facts/data and both below
// figure. A lower layer reaches a higher one through a table of steps the
// higher layer fills when the program starts, never through an include.
// Data headers (a data/ folder) include only the standard library and data
// headers of their own or a lower layer. Inside facts a header includes
// only its own folder or an earlier one in facts_folder_order: the record
// tables first, the texts last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> layers = {
    "platform", "resources", "arith", "figure/data", "facts/data", "figure", "statement", "facts",
    "rules",    "combine",   "prover", "auxiliary", "construct",  "board",  "app"};

// The marker pen is a program of its own and shares nothing.
const std::string apart = "markpen";

// The include lines that still point up, each with the reason it stays.
struct exception_rec {
  std::string file;
  std::string included;
  std::string why;
};

const std::vector<exception_rec> exceptions = {};

const std::map<std::string, int> facts_folder_order = {{"tables", 0},     {"reasons", 1}, {"lines", 2},
                                                       {"judgements", 3}, {"terms", 4},   {"stores", 5},
                                                       {"follow_ups", 6}, {"texts", 7}};

// The layer of a path under src/, or -1 outside every layer.
int layer_of(const std::string& path) {
  int best = -1;
  std::size_t best_length = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::string& prefix = layers[i];
    if (path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size() && path[prefix.size()] == '/' &&
        prefix.size() > best_length) {
      best = static_cast<int>(i);
      best_length = prefix.size();
    }
  }
  return best;
}

std::vector<std::string> path_parts(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& part : fs::path(path)) parts.push_back(part.string());
  return parts;
}

bool in_data_folder(const std::string& path) {
  const std::vector<std::string> parts = path_parts(path);
  for (std::size_t i = 1; i + 1 < parts.size(); ++i)
    if (parts[i] == "data") return true;
  return false;
}

bool source_file(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cpp" || extension == ".def";
}

struct include_line {
  std::string file;
  std::string included;
  bool angled;
};

std::vector<include_line> include_lines(const fs::path& root) {
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<include_line> lines;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !source_file(entry.path())) continue;
    const std::string name = fs::relative(entry.path(), root).generic_string();
    std::ifstream file(entry.path());
    std::string line;
    while (std::getline(file, line)) {
      std::smatch m;
      if (std::regex_search(line, m, include)) lines.push_back({name, m[2], m[1] == "<"});
    }
  }
  return lines;
}

// One line per fault: "file: included (why)", sorted.
std::vector<std::string> include_faults(const fs::path& root, const std::vector<exception_rec>& allowed) {
  const std::regex standard_header("[a-z_]+");
  std::vector<std::string> faults;
  std::vector<bool> used(allowed.size(), false);
  for (const include_line& line : include_lines(root)) {
    const auto fault = [&](const char* why) { faults.push_back(line.file + ": " + line.included + " (" + why + ")"); };
    const bool data = in_data_folder(line.file);
    if (line.angled) {
      if (data && !std::regex_match(line.included, standard_header)) fault("not the standard library");
      continue;
    }
    const bool own_apart = line.file.rfind(apart + "/", 0) == 0;
    const bool target_apart = line.included.rfind(apart + "/", 0) == 0;
    if (own_apart || target_apart) {
      if (own_apart != target_apart && line.included.find('/') != std::string::npos) fault("across the marker pen");
      continue;
    }
    const int own = layer_of(line.file);
    const int target = layer_of(line.included);
    if (own < 0) continue;
    if (target < 0) {
      if (data) fault("not a data header");
      continue;
    }
    if (data && !in_data_folder(line.included)) {
      fault("not a data header");
      continue;
    }
    if (target > own) {
      const auto listed = std::find_if(allowed.begin(), allowed.end(), [&](const exception_rec& e) {
        return e.file == line.file && e.included == line.included;
      });
      if (listed == allowed.end()) {
        fault("a higher layer");
      } else {
        used[listed - allowed.begin()] = true;
      }
      continue;
    }
    const std::vector<std::string> from = path_parts(line.file);
    const std::vector<std::string> to = path_parts(line.included);
    if (fs::path(line.file).extension() == ".h" && from[0] == "facts" && to[0] == "facts" && from.size() > 2 &&
        to.size() > 2) {
      const auto a = facts_folder_order.find(from[1]);
      const auto b = facts_folder_order.find(to[1]);
      if (a != facts_folder_order.end() && b != facts_folder_order.end() && b->second > a->second)
        fault("a later facts folder");
    }
  }
  for (std::size_t i = 0; i < allowed.size(); ++i)
    if (!used[i]) faults.push_back(allowed[i].file + ": " + allowed[i].included + " (listed but not included)");
  std::sort(faults.begin(), faults.end());
  return faults;
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(IncludeDirection, EveryIncludePointsDownOrIsListedWithItsReason) {
  const std::vector<std::string> faults = include_faults(fs::path(CORVANE_SOURCE_DIR) / "src", exceptions);
  std::string listing;
  for (const std::string& fault : faults) listing += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listing;
  EXPECT_LE(exceptions.size(), 20u);
  for (const exception_rec& e : exceptions) EXPECT_FALSE(e.why.empty()) << e.file;
}

// The stores and the figure model reach rules and combinations only through
// the tables those fill: no listed exception may stand in for that.
TEST(IncludeDirection, NoStoreOrFigureFileIncludesRulesOrCombinations) {
  for (const include_line& line : include_lines(fs::path(CORVANE_SOURCE_DIR) / "src")) {
    const std::string top = path_parts(line.file)[0];
    if (top != "facts" && top != "figure") continue;
    EXPECT_NE(line.included.rfind("rules/", 0), 0u) << line.file;
    EXPECT_NE(line.included.rfind("combine/", 0), 0u) << line.file;
  }
}

// A small tree with one file of each kind of fault beside the includes that
// are allowed: a listed upward include, a figure source on figure data, a
// higher folder's data read by a lower one's data, a listed line that is gone.
TEST(IncludeDirection, FindsEachKindOfFaultAndOnlyThose) {
  const fs::path root = fs::temp_directory_path() / "corvane_include_direction";
  fs::remove_all(root);
  write_file(root / "figure/lines.h", "#include <vector>\n#include \"prover/main_loop.h\"\n#include \"figure/data/tables.h\"\n");
  write_file(root / "figure/lines.cpp", "#include \"app/menu_commands.h\"\n#include \"statement/sentences.h\"\n");
  write_file(root / "figure/data/tables.h", "#include <QString>\n#include \"facts/data/fact_kinds.h\"\n");
  write_file(root / "facts/data/fact_kinds.h", "#include \"figure/data/tables.h\"\n#include \"figure/points.h\"\n");
  write_file(root / "facts/judgements/judge.h", "#include \"facts/stores/store.h\"\n#include \"facts/data/fact_kinds.h\"\n");
  write_file(root / "facts/judgements/judge.cpp", "#include \"facts/texts/report.h\"\n");
  write_file(root / "markpen/pen.cpp", "#include \"markpen/pen.h\"\n#include \"platform/canvas.h\"\n");
  write_file(root / "rules/steps.def", "#include \"prover/goal_check.h\"\n");
  write_file(root / "tools/note.txt", "#include \"app/app.h\"\n");
  const std::vector<exception_rec> allowed = {{"figure/lines.cpp", "app/menu_commands.h", "listed"},
                                              {"board/board.cpp", "app/app.h", "gone"}};
  const std::vector<std::string> expected = {
      "board/board.cpp: app/app.h (listed but not included)",
      "facts/data/fact_kinds.h: figure/points.h (not a data header)",
      "facts/judgements/judge.h: facts/stores/store.h (a later facts folder)",
      "figure/data/tables.h: QString (not the standard library)",
      "figure/data/tables.h: facts/data/fact_kinds.h (a higher layer)",
      "figure/lines.cpp: statement/sentences.h (a higher layer)",
      "figure/lines.h: prover/main_loop.h (a higher layer)",
      "markpen/pen.cpp: platform/canvas.h (across the marker pen)",
      "rules/steps.def: prover/goal_check.h (a higher layer)",
  };
  EXPECT_EQ(include_faults(root, allowed), expected);
  fs::remove_all(root);
}

}  // namespace
