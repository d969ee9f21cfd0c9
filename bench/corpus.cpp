// The prover measured on the collection of textbook problems: every
// problem of data/problems/ (or the files named on the command line) is
// stated as a pupil would state it, solved, and its stored facts audited
// against the figure. One line per problem, then a table per chapter and
// the ten slowest problems. An outcome better than its file expects is
// marked, so that the file can be raised; a worse one too.
//
// Then the false twins of the problems expected proved (the conclusion's
// letter replaced by another point, false in the drawing): each is solved
// and audited the same way, and the count of twins claimed proved ends the
// print, each claimed twin listed, then the count of those that end saying
// their conditions contradict (a twin's conditions hold in its drawing),
// each listed. Each twin runs in a process of its own,
// ended when it still runs after a minute and a half. Their times to the end
// close the print: the median, the 90th percentile, the longest, and how many
// ran past 10 s and past 60 s. --no-twins leaves them out.
//
// --family adds, last, the wider family of false conclusions: for each
// problem expected proved up to five rows of its conclusion's sentence over
// other letters, false in the drawing. Each member runs as a twin does, in
// a process of its own, --jobs of them at once (4 unless told), each
// allowed family_seconds of processor time (so that a busy machine does not
// cut a run short) and ended past it; one ended so is listed as a time-out.
// --one-letter makes the family every row with one letter changed that is
// false in the drawing, the first twins among them, in place of five picked.
// --shard K/N runs only the members whose place in the list is K modulo N,
// for splitting the run over machines. The print ends with the members
// claimed proved, those ending "conditions contradict", those that stored
// a false fact, those whose process crashed, and the time-outs, each listed.
//
// With --proofs on the command line it prints, instead, what a run
// gives that must not change when only its speed does: per problem, per
// twin and per family member the outcome, the facts reported and every row
// of the proof, without times, so that two builds' prints can be compared
// line by line.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Before Qt's headers: the sentence records name a field as a Qt macro does.
#include "app/problem_source.h"
#include "facts/data/prover_state.h"
#include "statement/sentences.h"
#include "statement/templates.h"
#include "support/fact_audit.h"
#include "support/false_twins.h"
#include "collection.h"

#include <QGuiApplication>

namespace {

struct chapter_tally {
  int total = 0;
  int proved = 0;
  std::vector<double> seconds;
};

// Pads a text to `columns` columns of a terminal, where a Chinese character
// takes two.
std::string padded(const std::string& text, int columns) {
  int used = 0;
  for (const unsigned char c : text) used += (c & 0xC0) != 0x80 ? (c >= 0xE0 ? 2 : 1) : 0;
  return text + std::string(std::max(0, columns - used), ' ');
}

void print_proof(const std::string& name, const app::source_run& run) {
  std::printf("%s | %s | %d facts\n", name.c_str(), run.outcome.c_str(), run.solved.reported_facts_count);
  for (const app::proof_row& row : run.solved.proof_rows) std::printf("    %s\n", row.text.c_str());
}

// A twin still running after this long is ended and counted as such: the
// search on some false twins runs on without end.
constexpr int twin_seconds = 90;

enum twin_end { twin_open = 0, twin_claimed = 1, twin_false_facts = 2, twin_not_stated = 4, twin_contradiction = 8 };

// States, solves and audits one twin, printing its line; gives its end and
// its time to the end.
int run_twin(const test_support::false_twin& twin, bool proofs, double& seconds) {
  if (!app::state_problem(twin.source.rows, twin.source.places)) {
    std::printf("%s: a row could not be typed\n", twin.name.c_str());
    return twin_not_stated;
  }
  const app::source_run run = app::solve_problem_source(twin.source);
  seconds = run.seconds;
  const int end = (run.outcome != "open" ? twin_claimed : twin_open) |
                  (run.solved.diagnosis == facts::diagnosis_contradiction ? twin_contradiction : 0);
  if (proofs) {
    print_proof(twin.name, run);
    return end;
  }
  const test_support::audit_result audit = test_support::audit_stored_facts();
  std::printf("%-30s %3.0f %% off | %s | %.1f ms | %d facts%s\n", twin.name.c_str(), 100 * twin.off,
              run.outcome.c_str(), 1000 * run.seconds, run.solved.reported_facts_count,
              audit.passed() ? "" : "  FALSE FACTS");
  if (!audit.passed()) std::printf("%s", audit.report().c_str());
  return end | (audit.passed() ? 0 : twin_false_facts);
}

// Runs the twin in a child process, so that one whose run does not end can
// be ended; gives its end, or -1 when it ran out of time. The child hands
// its time to the end back through a pipe; it stays at twin_seconds for a
// twin that ran out of time, and 0 for one that was not solved.
int run_twin_in_time(const test_support::false_twin& twin, bool proofs, double& seconds) {
  std::fflush(stdout);
  seconds = twin_seconds;
  int times[2] = {-1, -1};
  if (pipe(times) != 0) return twin_not_stated;
  const pid_t child = fork();
  if (child == 0) {
    close(times[0]);
    double own = 0;
    const int end = run_twin(twin, proofs, own);
    std::fflush(stdout);
    const ssize_t written = write(times[1], &own, sizeof own);
    _exit(written == sizeof own ? end : twin_not_stated);
  }
  close(times[1]);
  const auto ended = [&](int status) {
    double own = 0;
    seconds = read(times[0], &own, sizeof own) == sizeof own ? own : 0;
    close(times[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : twin_not_stated;
  };
  for (int tenths = 0; tenths < twin_seconds * 10; ++tenths) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return ended(status);
    usleep(100000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(times[0]);
  std::printf("%-30s %3.0f %% off | still running after %d s\n", twin.name.c_str(), 100 * twin.off, twin_seconds);
  return -1;
}

// The nearest-rank percentile of a list of times, sorted ascending.
double percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// How long the twins took to end; one that ran out of time counts as
// twin_seconds, and the longest is then marked as cut off.
void print_twin_times(std::vector<double> seconds, bool cut_off) {
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  const auto past = [&seconds](double limit) {
    return std::count_if(seconds.begin(), seconds.end(), [limit](double s) { return s > limit; });
  };
  std::printf("false twins' time to the end: median %.1f s, 90th percentile %.1f s, max %.1f s%s\n", median(seconds),
              percentile(seconds, 0.9), seconds.back(), cut_off ? " (cut off)" : "");
  std::printf("false twins past 10 s: %td, past 60 s: %td\n", past(10), past(60));
}

// The false twins of the problems expected proved, solved and audited; the
// claimed ones are listed last. Gives the failures.
int run_twins(const std::vector<std::string>& files, bool proofs) {
  std::vector<std::string> claimed, contradicting, unfinished;
  std::vector<double> times;
  int total = 0, failures = 0;
  if (!proofs) std::printf("\nfalse twins\n");
  for (const std::string& file : files)
    for (const test_support::false_twin& twin : test_support::false_twins_of(file)) {
      ++total;
      double seconds = 0;
      const int end = run_twin_in_time(twin, proofs, seconds);
      times.push_back(seconds);
      if (end < 0) {
        unfinished.push_back(twin.name);
        continue;
      }
      if (end & twin_claimed) claimed.push_back(twin.name);
      if (end & twin_contradiction) contradicting.push_back(twin.name);
      failures += (end & (twin_false_facts | twin_not_stated)) != 0;
    }
  std::printf("\nfalse twins claimed: %zu / %d\n", claimed.size(), total);
  for (const std::string& name : claimed) std::printf("  %s\n", name.c_str());
  std::printf("false twins ending 'conditions contradict': %zu / %d\n", contradicting.size(), total);
  for (const std::string& name : contradicting) std::printf("  %s\n", name.c_str());
  if (!unfinished.empty()) std::printf("still running after %d s: %zu\n", twin_seconds, unfinished.size());
  for (const std::string& name : unfinished) std::printf("  %s\n", name.c_str());
  if (!proofs) print_twin_times(times, !unfinished.empty());
  return failures + static_cast<int>(claimed.size() + contradicting.size());
}

// A family member is given this much processor time, and then this many
// times as much on the clock before it is ended whatever it does.
constexpr int family_seconds = 60;
constexpr int family_wall_factor = 3;

struct family_options {
  bool one_letter = false;
  int jobs = 4;
  int shard = 0, shards = 1;
};

// What a member's process hands back through memory the processes share.
struct member_end {
  int end = twin_not_stated;
  double seconds = 0;
};

// A member's running process and the file its print goes to.
struct running_member {
  size_t index = 0;
  pid_t child = 0;
  std::FILE* print = nullptr;
  std::chrono::steady_clock::time_point start;
};

running_member start_member(const test_support::false_twin& member, size_t index, bool proofs, member_end* ends) {
  running_member running{index, 0, std::tmpfile(), std::chrono::steady_clock::now()};
  std::fflush(stdout);
  running.child = fork();
  if (running.child == 0) {
    dup2(fileno(running.print), STDOUT_FILENO);
    const rlimit no_core{0, 0}, processor{family_seconds, family_seconds + 5};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_CPU, &processor);
    double seconds = 0;
    ends[index].end = run_twin(member, proofs, seconds);
    ends[index].seconds = seconds;
    std::fflush(stdout);
    _exit(0);
  }
  return running;
}

// The print a member's process left.
std::string member_print(std::FILE* print) {
  std::string text;
  std::rewind(print);
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, print)) > 0;) text.append(buffer, got);
  std::fclose(print);
  return text;
}

// The wider family of false conclusions, run `jobs` at a time; each
// member's line is printed in the family's order as soon as those before it
// are. Gives the failures.
int run_family(const std::vector<std::string>& files, const family_options& options, bool proofs) {
  std::vector<test_support::false_twin> members;
  int problems = 0, place = 0;
  for (const std::string& file : files) {
    bool any = false;
    for (test_support::false_twin& member : options.one_letter ? test_support::false_one_letter_rows_of(file)
                                                               : test_support::false_family_of(file))
      if (place++ % options.shards == options.shard) {
        members.push_back(std::move(member));
        any = true;
      }
    problems += any;
  }
  std::printf("\nfalse family: %zu members of %d problems (shard %d/%d), %d s of processor time each, %d at once\n",
              members.size(), problems, options.shard, options.shards, family_seconds, options.jobs);
  if (members.empty()) return 0;
  const size_t shared_bytes = members.size() * sizeof(member_end);
  void* shared = mmap(nullptr, shared_bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 1;
  auto* ends = static_cast<member_end*>(shared);
  std::fill(ends, ends + members.size(), member_end{});
  std::vector<std::string> prints(members.size());
  std::vector<bool> done(members.size(), false), timed_out(members.size(), false), crashed(members.size(), false);
  std::vector<running_member> running;
  size_t next = 0, printed = 0;
  while (printed < members.size()) {
    while (next < members.size() && static_cast<int>(running.size()) < options.jobs)
      running.push_back(start_member(members[next], next, proofs, ends)), ++next;
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      const bool ended = waitpid(it->child, &status, WNOHANG) == it->child;
      const bool overdue = std::chrono::steady_clock::now() - it->start >
                           std::chrono::seconds(family_seconds * family_wall_factor);
      if (!ended && !overdue) {
        ++it;
        continue;
      }
      if (!ended) {
        kill(it->child, SIGKILL);
        waitpid(it->child, &status, 0);
      }
      prints[it->index] = member_print(it->print);
      const test_support::false_twin& member = members[it->index];
      char line[256] = "";
      // Ended by the processor-time limit (SIGXCPU, then SIGKILL at the hard
      // limit) or by the clock; any other signal is a crash.
      if (WIFSIGNALED(status) && (overdue || WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
        timed_out[it->index] = true;
        ends[it->index].seconds = family_seconds;
        std::snprintf(line, sizeof line, "%-30s %3.0f %% off | ended past %d s of processor time\n",
                      member.name.c_str(), 100 * member.off, family_seconds);
      } else if (!WIFEXITED(status)) {
        crashed[it->index] = true;
        std::snprintf(line, sizeof line, "%-30s %3.0f %% off | CRASHED (signal %d)\n", member.name.c_str(),
                      100 * member.off, WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      }
      prints[it->index] += line;
      done[it->index] = true;
      it = running.erase(it);
    }
    for (; printed < members.size() && done[printed]; ++printed) std::printf("%s", prints[printed].c_str());
    std::fflush(stdout);
    usleep(50000);
  }
  std::vector<std::string> claimed, contradicting, false_facts, not_stated, broken, unfinished;
  std::vector<double> times;
  for (size_t i = 0; i < members.size(); ++i) {
    times.push_back(ends[i].seconds);
    const std::string& name = members[i].name;
    if (timed_out[i] || crashed[i]) {
      (timed_out[i] ? unfinished : broken).push_back(name);
      continue;
    }
    if (ends[i].end & twin_claimed) claimed.push_back(name);
    if (ends[i].end & twin_contradiction) contradicting.push_back(name);
    if (ends[i].end & twin_false_facts) false_facts.push_back(name);
    if (ends[i].end & twin_not_stated) not_stated.push_back(name);
  }
  munmap(shared, shared_bytes);
  const auto list = [&members](const char* what, const std::vector<std::string>& names) {
    std::printf("false family %s: %zu / %zu\n", what, names.size(), members.size());
    for (const std::string& name : names) std::printf("  %s\n", name.c_str());
  };
  std::printf("\n");
  list("claimed", claimed);
  list("ending 'conditions contradict'", contradicting);
  list("storing false facts", false_facts);
  if (!not_stated.empty()) list("not stated", not_stated);
  list("crashed", broken);
  list("past the time cap", unfinished);
  if (proofs) return static_cast<int>(claimed.size() + contradicting.size() + not_stated.size() + broken.size());
  std::sort(times.begin(), times.end());
  std::printf("false family's time to the end: median %.1f s, 90th percentile %.1f s, max %.1f s\n", median(times),
              percentile(times, 0.9), times.back());
  return static_cast<int>(claimed.size() + contradicting.size() + false_facts.size() + not_stated.size() +
                          broken.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  statement::load_sentence_templates();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto option = [&arguments](const char* name) {
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end()) return false;
    arguments.erase(found);
    return true;
  };
  const bool proofs = option("--proofs");
  const bool twins = !option("--no-twins");
  const bool one_letter = option("--one-letter");
  const bool family = option("--family") || one_letter;
  // The value after an option, taken with it from the arguments.
  const auto option_value = [&arguments](const char* name) {
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end() || found + 1 == arguments.end()) return std::string();
    std::string value = *(found + 1);
    arguments.erase(found, found + 2);
    return value;
  };
  family_options family_run;
  family_run.one_letter = one_letter;
  if (const std::string jobs = option_value("--jobs"); !jobs.empty()) family_run.jobs = std::max(1, std::stoi(jobs));
  if (const std::string shard = option_value("--shard"); !shard.empty()) {
    if (std::sscanf(shard.c_str(), "%d/%d", &family_run.shard, &family_run.shards) != 2 || family_run.shards < 1 ||
        family_run.shard < 0 || family_run.shard >= family_run.shards) {
      std::fprintf(stderr, "--shard takes K/N with 0 <= K < N\n");
      return 2;
    }
  }
  const std::vector<std::string> files = problem_files(arguments);
  std::map<int, chapter_tally> tallies;
  std::vector<std::pair<double, std::string>> times;
  int failures = 0;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    const app::read_result read = app::read_problem_source(file);
    if (!read.source) {
      std::printf("%s: %s\n", name.c_str(), read.error.c_str());
      ++failures;
      continue;
    }
    const app::problem_source& source = *read.source;
    if (!app::state_problem(source.rows, source.places)) {
      std::printf("%s: a row could not be typed: %s\n", name.c_str(),
                  statement::statement_data.clash_message.empty() ? "more letters than its sentence has slots"
                                                                  : statement::statement_data.clash_message.c_str());
      ++failures;
      continue;
    }
    const app::source_run run = app::solve_problem_source(source);
    if (proofs) {
      print_proof(name, run);
      continue;
    }
    const test_support::audit_result audit = test_support::audit_stored_facts();
    const app::outcome_verdict verdict = app::judge_outcome(run.outcome, source.expected);
    const char* mark = verdict == app::outcome_verdict::better ? "  BETTER" : verdict == app::outcome_verdict::worse ? "  WORSE" : "";
    std::printf("%-26s %s | %s | %s | expected %s | %.1f ms | %d facts%s%s\n", name.c_str(), source.title.c_str(),
                source.chapter.c_str(), run.outcome.c_str(), source.expected.c_str(), 1000 * run.seconds,
                run.solved.reported_facts_count, mark, audit.passed() ? "" : "  FALSE FACTS");
    if (!audit.passed()) std::printf("%s", audit.report().c_str());
    failures += verdict == app::outcome_verdict::worse || !audit.passed();
    chapter_tally& tally = tallies[app::chapter_index(source.chapter)];
    tally.total += 1;
    tally.proved += run.outcome != "open";
    tally.seconds.push_back(run.seconds);
    times.emplace_back(run.seconds, name);
  }
  if (proofs) {
    if (twins) failures += run_twins(files, proofs);
    if (family) failures += run_family(files, family_run, proofs);
    return failures == 0 ? 0 : 1;
  }
  std::printf("\n%s %9s %10s %10s\n", padded("chapter", 30).c_str(), "proved", "median ms", "max ms");
  chapter_tally all;
  for (const auto& [index, tally] : tallies) {
    const std::string chapter = index >= 0 ? app::chapters[index].name : "(none)";
    std::printf("%s %4d/%-4d %10.1f %10.1f\n", padded(chapter, 30).c_str(), tally.proved, tally.total, 1000 * median(tally.seconds),
                1000 * *std::max_element(tally.seconds.begin(), tally.seconds.end()));
    all.total += tally.total;
    all.proved += tally.proved;
    all.seconds.insert(all.seconds.end(), tally.seconds.begin(), tally.seconds.end());
  }
  if (all.total > 0)
    std::printf("%s %4d/%-4d %10.1f %10.1f\n", padded("all", 30).c_str(), all.proved, all.total, 1000 * median(all.seconds),
                1000 * *std::max_element(all.seconds.begin(), all.seconds.end()));
  std::sort(times.begin(), times.end(), std::greater<>());
  if (!times.empty()) std::printf("\nslowest\n");
  for (size_t i = 0; i < times.size() && i < 10; ++i)
    std::printf("%10.1f ms  %s\n", 1000 * times[i].first, times[i].second.c_str());
  if (twins) failures += run_twins(files, proofs);
  if (family) failures += run_family(files, family_run, proofs);
  return failures == 0 ? 0 : 1;
}
