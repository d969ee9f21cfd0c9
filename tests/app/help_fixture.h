// Windows of the Help menu and the tip window under test: empty platform
// records, a search path of the test's own, and files placed beside the
// program for one case only.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_path = qgetenv("PATH");
    start_case();
  }
  void TearDown() override {
    remove_placed_files();
    qputenv("PATH", saved_path);
    platform::reset_platform();
  }
  // Empty records, an empty search path and nothing placed beside the
  // program: for each case of a table.
  void start_case() {
    remove_placed_files();
    platform::reset_platform();
    search_path = std::make_unique<QTemporaryDir>();
    qputenv("PATH", search_path->path().toUtf8());
  }

  // An executable of that name on the search path.
  std::string put_on_search_path(const QString& name) {
    return make_file(search_path->filePath(name).toStdString(), true);
  }
  // A file of that name in the program folder, removed after the case.
  std::string put_beside_program(const std::string& name, bool executable = false) {
    placed.push_back(platform::program_file(name));
    return make_file(placed.back(), executable);
  }
  // The text of the only box asked; empty when none or more were asked.
  std::string only_box() {
    const auto& asked = platform::questions_asked();
    return asked.size() == 1 ? asked.front().text : std::string();
  }

 private:
  std::string make_file(const std::string& path, bool executable) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return path;
  }

  void remove_placed_files() {
    for (const std::string& file : placed) platform::remove_file(file);
    placed.clear();
  }

  std::unique_ptr<QTemporaryDir> search_path;
  QByteArray saved_path;
  std::vector<std::string> placed;
};
