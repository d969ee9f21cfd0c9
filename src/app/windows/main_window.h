// The main window `MDIForm1`: the menu bar, the toolbar with its value
// boxes, our own status bar, and the drawing board and the problem window
// side by side. Made once; making it runs the start-up of the program.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class QWidget;

namespace app {

class main_window : public QMainWindow {
 public:
  // Loads the main window: builds its widgets, then runs the start-up with
  // the document named on the command line.
  explicit main_window(const std::string& command_line);
  // Unbinds the widgets from their names, so that later changes reach none.
  ~main_window() override;

  QMenu* menu(const std::string& name) const;
  QToolButton* toolbar_button(const std::string& key) const;
  QWidget* status_bar() const { return status; }
  QWidget* settings_form() const { return set_form; }
  QMdiSubWindow* board_window() const { return board_child; }
  QMdiSubWindow* problem_window() const { return problem_child; }
  // Places the board on the left and the problem window on the right, each
  // half the main window's width.
  void tile_children();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build_menus();
  void build_toolbar();
  void build_status_bar();
  void build_children();
  void place_status_bar(int alignment);

  std::vector<std::string> bound_names;
  std::map<std::string, QMenu*> menus;
  std::map<std::string, QToolButton*> buttons;
  QWidget* status = nullptr;
  QWidget* set_form = nullptr;
  QMdiArea* area = nullptr;
  QMdiSubWindow* board_child = nullptr;
  QMdiSubWindow* problem_child = nullptr;
  bool unloaded = false;
};

// The start of the program after the splash window: the main window is
// loaded and maximised, the tip window shown, and the children laid out.
main_window* show_main_window(const std::string& command_line);

// The tip window is shown by this opener, when one is set, right after the
// main window is first maximised.
void set_tip_window_opener(std::function<void(QWidget* owner)> open);

}  // namespace app
