#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

// The program the README's run command starts comes up with its window and
// keeps running until it is closed. It keeps its settings file and its
// example library beside itself, so a copy starts from a folder of its own
// and the program built beside the tests stays as it was.
TEST(Startup, CorvaneStartsAndKeepsRunning) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString binary = folder.filePath(QFileInfo(QStringLiteral(CORVANE_BINARY)).fileName());
  // A hard link where the folders share a disc, else a copy.
  std::error_code linked;
  std::filesystem::create_hard_link(CORVANE_BINARY, binary.toStdString(), linked);
  ASSERT_TRUE(!linked || QFile::copy(QStringLiteral(CORVANE_BINARY), binary));
  ASSERT_TRUE(QFile::copy(QStringLiteral(EXAMPLE_LIBRARY), folder.filePath(QFileInfo(QStringLiteral(EXAMPLE_LIBRARY)).fileName())));
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(binary, {});
  // A busy machine may take seconds to bring the program up: the test waits
  // for what it checks, the settings file written where the program stands,
  // with a bound only a hang reaches.
  ASSERT_TRUE(program.waitForStarted(60000));
  const QString settings = folder.filePath(QStringLiteral("regist.dat"));
  QDeadlineTimer bound(60000);
  while (!QFileInfo::exists(settings) && !bound.hasExpired())
    if (program.waitForFinished(50)) break;
  EXPECT_TRUE(QFileInfo::exists(settings)) << "corvane wrote no regist.dat";
  EXPECT_EQ(program.state(), QProcess::Running) << "corvane ended on its own";
  program.kill();
  program.waitForFinished(60000);
}
