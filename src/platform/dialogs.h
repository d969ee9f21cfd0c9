// Message boxes, the input box and the beep. The texts come from the
// string table. Under tests (and whenever no screen can show a window)
// a responder answers instead, from queued replies, and records what was
// asked.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class box_buttons { ok, yes_no, abort_retry_ignore };
enum class box_reply { ok, yes, no, abort, retry, ignore };

// Shows `text` and waits for the answer. An empty title gives the
// program's name.
box_reply message_box(const std::string& text, box_buttons buttons = box_buttons::ok,
                      const std::string& title = "");
// Asks for a line of text; no value when cancelled.
std::optional<std::string> input_box(const std::string& prompt, const std::string& title = "",
                                     const std::string& initial = "");
void beep();

// The test responder.
struct question {
  std::string text;
  std::string title;
  box_buttons buttons = box_buttons::ok;
  bool input = false;  // asked by input_box
};
// True while the responder answers instead of a window.
bool responder_active();
// Forces the responder on (or back to automatic when false).
void use_responder(bool on);
// Replies used in turn. A box finding none gets its first button (OK, Yes,
// Abort); an input box finding none is cancelled.
void queue_reply(box_reply reply);
void queue_input_reply(std::optional<std::string> text);
const std::vector<question>& questions_asked();
int beeps_count();

}  // namespace platform
