// One marker pen per user: a second start ends at once with status 0.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class SingleInstance : public ::testing::Test {
 protected:
  // Starts `mark token` offscreen with its own runtime folder.
  void start(QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MARK_BINARY), {QStringLiteral("token")});
    ASSERT_TRUE(program.waitForStarted(5000));
  }
  // Waits until the running marker pen holds its lock: the file exists and
  // already names its owner (it is created empty and written just after).
  QString lock_file() {
    for (int i = 0; i < 250; ++i) {
      QFileInfo lock(runtime.filePath(QStringLiteral("corvane-mark.lock")));
      if (lock.exists() && lock.size() > 0) return lock.filePath();
      QThread::msleep(20);
    }
    return {};
  }
  void stop(QProcess& program) {
    program.kill();
    program.waitForFinished(5000);
  }

  QTemporaryDir runtime;
};

TEST_F(SingleInstance, SecondStartEndsAndFirstKeepsRunning) {
  QProcess first, second;
  start(first);
  ASSERT_FALSE(lock_file().isEmpty());
  start(second);
  EXPECT_TRUE(second.waitForFinished(2000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  stop(first);
}

// A marker pen left running for long still holds the lock.
TEST_F(SingleInstance, LongRunningOwnerKeepsTheLock) {
  QProcess first, second;
  start(first);
  QString lock = lock_file();
  ASSERT_FALSE(lock.isEmpty());
  QFile file(lock);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  file.close();
  ASSERT_LT(QFileInfo(lock).lastModified(), QDateTime::currentDateTime().addSecs(-1800));
  start(second);
  EXPECT_TRUE(second.waitForFinished(2000));
  EXPECT_EQ(first.state(), QProcess::Running);
  stop(first);
}

// The lock of a marker pen that died is taken over.
TEST_F(SingleInstance, DeadOwnersLockIsTakenOver) {
  QProcess first, second;
  start(first);
  ASSERT_FALSE(lock_file().isEmpty());
  stop(first);
  start(second);
  EXPECT_FALSE(second.waitForFinished(1500));
  EXPECT_EQ(second.state(), QProcess::Running);
  stop(second);
}

}  // namespace
