// A shell test with the main window open, as the program opens it at start.
#pragma once
#include <memory>

#include "app/windows/main_window.h"
#include "shell_fixture.h"

class MainWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<app::main_window>("");
  }
  void TearDown() override {
    window.reset();
    ShellTest::TearDown();
  }

  std::unique_ptr<app::main_window> window;
};
