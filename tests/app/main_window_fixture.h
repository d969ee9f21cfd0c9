// A shell test with the main window open, as the program opens it at start.
#pragma once
#include <filesystem>
#include <memory>

#include "app/windows/main_window.h"
#include "platform/dialogs.h"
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

// The main window opened with the example library the build makes in the
// program's folder; message boxes are answered by the test responder.
class ExampleLibraryWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::copy_file(EXAMPLE_LIBRARY, folder / "example.qel");
    window = std::make_unique<app::main_window>("");
    platform::use_responder(true);
  }
};
