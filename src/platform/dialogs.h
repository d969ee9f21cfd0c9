// Message boxes, the input box, the file boxes and the beep. The texts come from the
// string table. Under tests (and whenever no screen can show a window)
// a responder answers instead, from queued replies, and records what was
// asked.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class box_buttons { ok, yes_no, abort_retry_ignore, save_discard_cancel };
enum class box_reply { ok, yes, no, abort, retry, ignore, save, discard, cancel };

// Shows `text` and waits for the answer. An empty title gives the
// program's name.
box_reply message_box(const std::string& text, box_buttons buttons = box_buttons::ok,
                      const std::string& title = "");
// Asks for a line of text; no value when cancelled.
std::optional<std::string> input_box(const std::string& prompt, const std::string& title = "",
                                     const std::string& initial = "");
// The open and save boxes of the file dialog; `filter` lists the kinds of
// file offered, as "问题文件 (*.tvk);;所有文件 (*)". Empty when cancelled.
// The save box does not ask about overwriting: the caller does.
std::string open_file_box(const std::string& title, const std::string& filter);
std::string save_file_box(const std::string& title, const std::string& filter);
void beep();

// Qt's own texts in the dialogs (the buttons of message boxes, the labels of
// the file and print dialogs) in Chinese, from Qt's translations where they
// are installed. False when they are not: the dialogs then keep Qt's
// English texts and everything else works as before.
bool use_chinese_dialog_texts();

// The language of the system's own texts, as Qt reads it from the
// environment when the application starts: Chinese, whatever the user's
// locale, so that the file dialog's sizes read "12 字节" and its dates
// "2026/12/15 9:30". Called before the application is made; the user's
// other locale settings stay.
void use_chinese_system_locale();

// The test responder.
enum class question_kind { message, input, open_file, save_file };
struct question {
  question_kind kind = question_kind::message;
  std::string text;  // the message, prompt or box title
  std::string title;
  box_buttons buttons = box_buttons::ok;
};
// True while the responder answers instead of a window.
bool responder_active();
// Switches the responder on for tests (off: real windows answer).
void use_responder(bool on);
// Replies used in turn. A box finding none gets its first button (OK, Yes,
// Abort, Save); an input box or file box finding none is cancelled.
void queue_reply(box_reply reply);
void queue_input_reply(std::optional<std::string> text);
void queue_file_reply(const std::string& path);  // "" cancels
const std::vector<question>& questions_asked();
int beeps_count();

}  // namespace platform
