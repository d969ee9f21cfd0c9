// The platform layer's program-wide tables, for its own implementation files.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QTimer>

class QPainter;

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace platform {

struct timer_rec {
  int interval = 0;
  bool enabled = true;
  std::function<void()> handler;
  std::unique_ptr<QTimer> timer;  // made once an application runs
};

// What a printer page holds once it is finished: its steps on a painter.
using page_steps = std::vector<std::function<void(QPainter&)>>;

struct key_state_rec {
  bool held = false;
  bool pressed_since_query = false;
};

struct platform_tables {
  // Message pump.
  bool quitting = false;
  bool reset_pending = false;
  int waits_open = 0;  // waits pumping messages, one inside another
  // Commands that replace the problem, kept until the waits have unwound.
  std::vector<std::function<void()>> after_waits;
  std::map<std::string, input_receiver> receivers;
  std::deque<std::pair<std::string, input_event>> script;
  bool scripted = false;
  std::map<int, key_state_rec> keys;
  // Timers.
  std::map<std::string, timer_rec> timers;
  // Dialogs.
  bool responder_forced = false;
  std::deque<box_reply> replies;
  std::deque<std::optional<std::string>> input_replies;
  std::deque<std::string> file_replies;
  std::vector<question> asked;
  int beeps = 0;
  // Files.
  std::string program_folder;  // empty: the running program's folder
  bool file_writes_fail = false;
  // System.
  std::vector<started_program> started;
  std::map<std::string, std::string> settings;  // under tests only
  // Printer.
  std::string printer_name;
  std::string pdf_path;
  std::vector<page_steps> finished_pages;
  canvas_ptr page;  // the page being drawn; none when no document is open
  int pages_printed = 0;
  // Windows by name.
  std::map<std::string, canvas_ptr> pictures;
  std::map<std::string, ui_item> items;
  std::map<std::string, std::function<void(const ui_item&)>> item_bindings;
  std::map<std::string, std::vector<std::string>> lists;
  std::map<std::string, std::function<void(const std::vector<std::string>&)>> list_bindings;
  std::map<std::string, std::vector<tree_node>> trees;
  std::map<std::string, std::function<void(const std::vector<tree_node>&)>> tree_bindings;
  std::map<int, std::string> status;
  std::function<void(int, const std::string&)> status_binding;
  std::vector<popup_record> popups;
  std::function<void(const popup_record&)> popup_binding;
  std::string focus;
  std::function<void(const std::string&)> focus_binding;
};

platform_tables& tables();

// True when the test responder was switched on or no GUI application runs.
// Dialogs are then answered by the responder and programs are recorded, not
// started.
bool under_test();

}  // namespace platform
