#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// The program the README's run command starts comes up with its window and
// keeps running until it is closed.
TEST(Startup, CorvaneStartsAndKeepsRunning) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CORVANE_BINARY), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  EXPECT_FALSE(program.waitForFinished(1500)) << "corvane ended on its own";
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished(5000);
}
