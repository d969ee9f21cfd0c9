// Other programs, the per-user setting, the system's name and the printers.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>

#include "platform/system.h"
#include "platform/tables_qt.h"

namespace platform {

// The call is recorded in tables().started in every mode once the path is absolute; under test
// nothing more happens. A relative path returns false and records nothing. The suffix check
// ignores case, so "C:/tools/calc.EXE" is recorded and started as "C:/tools/calc".
bool start_program(const std::string& path, const std::vector<std::string>& arguments) {
  QString program = QString::fromStdString(path);
  if (!QDir::isAbsolutePath(program)) return false;
  if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) program.chop(4);
  tables().started.push_back({program.toStdString(), arguments});
  if (under_test()) return true;
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  // Arguments go to the program as they are: no shell sees them.
  return QProcess::startDetached(program, list);
}

// Gives an empty string when nothing of that name is found. The name is passed on unchanged, with
// no ".exe" dropped.
std::string find_program(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

const std::vector<started_program>& programs_started() { return tables().started; }

namespace {
std::string setting_key(const std::string& section, const std::string& key) {
  return section + "/" + key;
}
}  // namespace

// Under test the value lives in tables().settings under one flat key, application/section/key, for
// example "editor/view/zoom". Otherwise QSettings keeps it per user under a fixed organisation and
// the application name. A missing key gives the fallback in both modes.
std::string user_setting(const std::string& application, const std::string& section,
                         const std::string& key, const std::string& fallback) {
  if (under_test()) {
    auto& settings = tables().settings;
    auto found = settings.find(application + "/" + setting_key(section, key));
    return found == settings.end() ? fallback : found->second;
  }
  QSettings settings(QStringLiteral("Corvane"), QString::fromStdString(application));
  return settings
      .value(QString::fromStdString(setting_key(section, key)), QString::fromStdString(fallback))
      .toString()
      .toStdString();
}

void save_user_setting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& value) {
  if (under_test()) {
    tables().settings[application + "/" + setting_key(section, key)] = value;
    return;
  }
  QSettings settings(QStringLiteral("Corvane"), QString::fromStdString(application));
  settings.setValue(QString::fromStdString(setting_key(section, key)),
                    QString::fromStdString(value));
}

// Sixteen bytes, each drawn in 0..255 from the system-seeded generator, give hex text of 32
// characters.
std::string random_salt() {
  QByteArray salt(16, '\0');
  for (char& byte : salt) byte = char(QRandomGenerator::system()->bounded(256));
  return salt.toHex().toStdString();
}

std::string password_digest(const std::string& text, const std::string& salt, int iterations) {
  // PBKDF2, one block: U1 = HMAC(text, salt || 1), Un = HMAC(text, Un-1), result U1 ^ ... ^ Un.
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, QByteArray::fromStdString(text));
  mac.addData(QByteArray::fromStdString(salt));
  // These four bytes are the block index 1 in big-endian order. One block suffices because SHA-256
  // yields 32 bytes, so the hex result has 64 characters. An iterations value of 0 or below skips
  // the loop and gives U1 alone, the same as 1.
  mac.addData(QByteArray("\0\0\0\1", 4));
  QByteArray u = mac.result();
  QByteArray result = u;
  for (int i = 1; i < iterations; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (int k = 0; k < result.size(); ++k) result[k] = char(result[k] ^ u[k]);
  }
  return result.toHex().toStdString();
}

std::string platform_name() { return QSysInfo::kernelType().toStdString(); }
std::string platform_version() { return QSysInfo::kernelVersion().toStdString(); }

std::vector<std::string> printer_names() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

}  // namespace platform
