// One marker pen per user: a second start ends at once with status 0.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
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
    ASSERT_TRUE(program.waitForStarted(a_minute));
  }
  // Waits until the marker pen `owner` holds its lock: the file exists and
  // names it (the file is created empty and written just after). The bound
  // is one a busy machine keeps; only a hang reaches it.
  QString lock_file(QProcess& owner) {
    const QString path = runtime.filePath(QStringLiteral("corvane-mark.lock"));
    const QByteArray pid = QByteArray::number(owner.processId());
    for (QDeadlineTimer bound(a_minute); !bound.hasExpired();) {
      QFile lock(path);
      if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid) return path;
      if (owner.waitForFinished(20)) break;
    }
    return {};
  }
  void stop(QProcess& program) {
    program.kill();
    program.waitForFinished(a_minute);
  }

  static constexpr int a_minute = 60000;

  QTemporaryDir runtime;
};

TEST_F(SingleInstance, SecondStartEndsAndFirstKeepsRunning) {
  QProcess first, second;
  start(first);
  ASSERT_FALSE(lock_file(first).isEmpty());
  start(second);
  EXPECT_TRUE(second.waitForFinished(a_minute));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  stop(first);
}

// A marker pen left running for long still holds the lock.
TEST_F(SingleInstance, LongRunningOwnerKeepsTheLock) {
  QProcess first, second;
  start(first);
  QString lock = lock_file(first);
  ASSERT_FALSE(lock.isEmpty());
  QFile file(lock);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  file.close();
  ASSERT_LT(QFileInfo(lock).lastModified(), QDateTime::currentDateTime().addSecs(-1800));
  start(second);
  EXPECT_TRUE(second.waitForFinished(a_minute));
  EXPECT_EQ(first.state(), QProcess::Running);
  stop(first);
}

// The lock of a marker pen that died is taken over.
TEST_F(SingleInstance, DeadOwnersLockIsTakenOver) {
  QProcess first, second;
  start(first);
  ASSERT_FALSE(lock_file(first).isEmpty());
  stop(first);
  start(second);
  // The second takes the lock over and keeps running.
  EXPECT_FALSE(lock_file(second).isEmpty());
  EXPECT_EQ(second.state(), QProcess::Running);
  stop(second);
}

}  // namespace
