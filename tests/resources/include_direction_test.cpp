// The include direction of the sources. Subsystems stand in layers, lowest
// first: platform and resources, arith, figure, statement, the prover's
// subsystems (facts, rules, prover, combine, auxiliary), then construct,
// board and app. Each subsystem's tables and records sit in data headers
// (a data/ folder) that include only the standard library and data headers
// of the same or a lower layer; any file may include a data header. Other
// headers never include a header of a higher layer, and inside facts the
// index comes before the first and the second stores.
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

const std::map<std::string, int> layer_of_subsystem = {
    {"platform", 0}, {"resources", 0}, {"arith", 1},     {"figure", 2},    {"statement", 3},
    {"facts", 4},    {"rules", 4},     {"prover", 4},    {"combine", 4},   {"auxiliary", 4},
    {"construct", 5}, {"board", 5},    {"app", 5},       {"markpen", 5}};

const std::map<std::string, int> facts_folder_order = {{"index", 0}, {"tables1", 1}, {"tables2", 2}};

std::vector<std::string> path_parts(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& part : fs::path(path)) parts.push_back(part.string());
  return parts;
}

// A data header is one inside a data/ folder of its subsystem.
bool in_data_folder(const std::vector<std::string>& parts) {
  for (std::size_t i = 1; i + 1 < parts.size(); ++i)
    if (parts[i] == "data") return true;
  return false;
}

// One line per fault: "file: included (why)". Only headers are judged; a
// source may include what it calls.
std::vector<std::string> include_faults(const fs::path& root) {
  const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::regex standard_header("[a-z_]+");
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    const std::string name = fs::relative(entry.path(), root).generic_string();
    const std::vector<std::string> parts = path_parts(name);
    const auto own = layer_of_subsystem.find(parts[0]);
    if (own == layer_of_subsystem.end()) continue;
    const bool data = in_data_folder(parts);
    std::ifstream file(entry.path());
    std::string line;
    while (std::getline(file, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const std::string included = m[2];
      const auto fault = [&](const char* why) { faults.push_back(name + ": " + included + " (" + why + ")"); };
      if (m[1] == "<") {
        if (data && !std::regex_match(included, standard_header)) fault("not the standard library");
        continue;
      }
      const std::vector<std::string> target = path_parts(included);
      const auto layer = layer_of_subsystem.find(target[0]);
      if (layer == layer_of_subsystem.end()) {
        if (data) fault("not a data header");
        continue;
      }
      const bool upward = layer->second > own->second;
      const bool target_data = in_data_folder(target);
      if (data) {
        if (!target_data) fault("not a data header");
        else if (upward) fault("a higher layer");
        continue;
      }
      if (target_data) continue;
      if (upward) {
        fault("a higher layer");
      } else if (parts[0] == "facts" && target[0] == "facts" && parts.size() > 2 && target.size() > 2) {
        const auto from = facts_folder_order.find(parts[1]);
        const auto to = facts_folder_order.find(target[1]);
        if (from != facts_folder_order.end() && to != facts_folder_order.end() && to->second > from->second)
          fault("a later facts folder");
      }
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(IncludeDirection, NoHeaderIncludesAHigherLayerAndDataHeadersOnlyData) {
  EXPECT_EQ(include_faults(fs::path(CORVANE_SOURCE_DIR) / "src"), std::vector<std::string>{});
}

// A small tree with one header of each kind of fault beside the includes
// that are allowed: a source calling upward, a logic header reading a higher
// subsystem's data, a data header on a lower data header.
TEST(IncludeDirection, FindsEachKindOfFaultAndOnlyThose) {
  const fs::path root = fs::temp_directory_path() / "corvane_include_direction";
  fs::remove_all(root);
  write_file(root / "figure/lines.h", "#include <vector>\n#include \"prover/main_loop.h\"\n#include \"app/data/settings.h\"\n");
  write_file(root / "figure/lines.cpp", "#include \"app/menu_commands.h\"\n");
  write_file(root / "statement/data/rows.h", "#include <array>\n#include \"figure/data/tables.h\"\n#include \"statement/entry.h\"\n");
  write_file(root / "figure/data/tables.h", "#include <QString>\n#include \"board/data/tool_state.h\"\n");
  write_file(root / "facts/index/judge.h", "#include \"facts/tables1/store.h\"\n#include \"facts/data/tables.h\"\n");
  write_file(root / "facts/tables2/texts.h", "#include \"facts/tables1/store.h\"\n#include \"facts/index/judge.h\"\n");
  const std::vector<std::string> expected = {
      "facts/index/judge.h: facts/tables1/store.h (a later facts folder)",
      "figure/data/tables.h: QString (not the standard library)",
      "figure/data/tables.h: board/data/tool_state.h (a higher layer)",
      "figure/lines.h: prover/main_loop.h (a higher layer)",
      "statement/data/rows.h: statement/entry.h (not a data header)",
  };
  EXPECT_EQ(include_faults(root), expected);
  fs::remove_all(root);
}

}  // namespace
