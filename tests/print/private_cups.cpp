#include "tests/print/private_cups.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace korvante::testing {
namespace {

constexpr int kCommandMs = 30000, kStartMs = 15000;

// The socket path must stay short (108 bytes), so the folder lies in /tmp whatever TMPDIR says.
QString MakeRoot() {
  QByteArray pattern = "/tmp/korvante-cups-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return {};
  // The filters run as the server's user (lp) and must reach the spool inside.
  chmod(pattern.constData(), 0755);
  return QString::fromLocal8Bit(pattern);
}

int JobNumber(const QString& name) {
  const QRegularExpressionMatch m = QRegularExpression("job_(\\d+)").match(name);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

PrivateCups::PrivateCups() {
  if (geteuid() != 0) {
    problem_ = "cups-pdf prints only for a server run by root";
    return;
  }
  const QString cupsd =
      QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin", "/usr/local/sbin"});
  if (cupsd.isEmpty() || !QFile::exists("/usr/lib/cups/backend/cups-pdf")) {
    problem_ = "cupsd or cups-pdf missing: run scripts/setup.sh";
    return;
  }
  root_ = MakeRoot();
  if (root_.isEmpty()) {
    problem_ = "no temporary folder";
    return;
  }
  for (const char* dir :
       {"etc/ppd", "spool/tmp", "cache", "state", "log", "pdf", "pdfspool", "client"}) {
    QDir(root_).mkpath(dir);
  }
  // Open to every local client of this socket, which only this test program knows.
  const QStringList server = {
      "Listen " + Socket(), "LogLevel info", "WebInterface No", "Browsing No",
      "DefaultAuthType None", "<Location />", "  Order allow,deny", "  Allow all", "</Location>",
      "<Policy default>", "  <Limit All>", "    Order deny,allow", "  </Limit>", "</Policy>"};
  const QStringList files = {"ServerRoot " + root_ + "/etc",
                             "RequestRoot " + root_ + "/spool",
                             "TempDir " + root_ + "/spool/tmp",
                             "CacheDir " + root_ + "/cache",
                             "StateDir " + root_ + "/state",
                             "AccessLog " + root_ + "/log/access_log",
                             "ErrorLog " + root_ + "/log/error_log",
                             "PageLog " + root_ + "/log/page_log",
                             "Printcap " + root_ + "/printcap",
                             "FileDevice No"};
  const bool written = WriteFile("etc/cupsd.conf", (server.join('\n') + '\n').toLocal8Bit()) &&
                       WriteFile("etc/cups-files.conf", (files.join('\n') + '\n').toLocal8Bit());
  if (!written) return;

  cupsd_ = std::make_unique<QProcess>();
  cupsd_->setProgram(cupsd);
  cupsd_->setArguments(
      {"-f", "-c", root_ + "/etc/cupsd.conf", "-s", root_ + "/etc/cups-files.conf"});
  // The backend inherits this folder as its own: the queue's output folders are named from it.
  cupsd_->setWorkingDirectory(root_);
  cupsd_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The server ends with the test program, also when that is killed or crashes.
  cupsd_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  cupsd_->start();
  if (!cupsd_->waitForStarted(kStartMs)) {
    problem_ = "cupsd did not start: " + cupsd_->errorString();
    return;
  }
  // The clients of this program (Qt's print support, lpadmin, lpstat) ask this server only,
  // with no client settings or saved options of the machine or the user.
  qputenv("CUPS_SERVER", Socket().toLocal8Bit());
  qputenv("CUPS_SERVERROOT", (root_ + "/client").toLocal8Bit());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(Socket()) || !Run("lpstat", {"-r"})) {
    if (clock.elapsed() > kStartMs || cupsd_->state() != QProcess::Running) {
      problem_ = "cupsd does not answer on " + Socket() + "\n" + LogTail();
      return;
    }
    QThread::msleep(100);
  }
  problem_.clear();
  ready_ = true;
}

PrivateCups::~PrivateCups() {
  if (cupsd_ && cupsd_->state() != QProcess::NotRunning) {
    cupsd_->terminate();
    if (!cupsd_->waitForFinished(10000)) {
      cupsd_->kill();
      cupsd_->waitForFinished(5000);
    }
  }
  if (!root_.isEmpty()) {
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");
    QDir(root_).removeRecursively();
  }
}

bool PrivateCups::WriteFile(const QString& name, const QByteArray& text) {
  QFile file(root_ + "/" + name);
  if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size()) return true;
  problem_ = "cannot write " + file.fileName();
  return false;
}

bool PrivateCups::Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(kCommandMs)) {
    process.kill();
    process.waitForFinished();
    problem_ = program + " " + args.join(' ') + ": no answer";
    return false;
  }
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return true;
  problem_ = program + " " + args.join(' ') + ": " +
             QString::fromLocal8Bit(process.readAllStandardError());
  return false;
}

// The cups-pdf driver with the page as its default and the backend's folders in the private
// folder. The backend reads these options from the queue's driver file; their values cannot
// carry a '/' (the file's reader cuts a value there), so they name folders relative to its own.
QString PrivateCups::PpdText(const QString& pageSize) const {
  QFile source("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
  if (!source.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromLatin1(source.readAll());
  for (const char* key : {"PageSize", "PageRegion", "ImageableArea", "PaperDimension"}) {
    text.replace(QRegularExpression(QString("^\\*Default%1: .*$").arg(key),
                                    QRegularExpression::MultilineOption),
                 QString("*Default%1: %2").arg(key, pageSize));
  }
  text += "\n*OpenGroup: Private/Private\n";
  const char* const folders[][2] = {
      {"Out", "pdf"}, {"AnonDirName", "pdf"}, {"Spool", "pdfspool"}, {"Log", "log"}};
  for (const auto& [key, folder] : folders) {
    text += QString("*OpenUI *%1/%1: PickOne\n*Default%1: %2\n*%1 %2/%2: \"\"\n*CloseUI: *%1\n")
                .arg(key, folder);
  }
  return text + "*CloseGroup: Private\n";
}

bool PrivateCups::AddQueue(const QString& pageSize) {
  Run("lpadmin", {"-x", kQueue});  // the queue of an earlier test, if any
  for (const QString& name : QDir(root_ + "/pdf").entryList(QDir::Files)) {
    QFile::remove(root_ + "/pdf/" + name);
  }
  const QString ppd = PpdText(pageSize);
  if (ppd.isEmpty()) {
    problem_ = "the cups-pdf driver is missing: run scripts/setup.sh";
    return false;
  }
  return WriteFile("korvante-pdf.ppd", ppd.toLatin1()) &&
         Run("lpadmin",
             {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", root_ + "/korvante-pdf.ppd"}) &&
         Run("lpadmin", {"-d", kQueue});
}

bool PrivateCups::StopQueue() { return Run("cupsdisable", {kQueue}); }

bool PrivateCups::RemoveQueue() { return Run("lpadmin", {"-x", kQueue}); }

QStringList PrivateCups::WaitForPdfs(int count, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QProcess pending;
    pending.start("lpstat", {"-W", "not-completed", "-o", kQueue});
    const bool asked = pending.waitForFinished(kCommandMs);
    QStringList files = QDir(root_ + "/pdf").entryList({"*.pdf"}, QDir::Files);
    if (asked && pending.readAllStandardOutput().trimmed().isEmpty() && files.size() >= count) {
      std::sort(files.begin(), files.end(),
                [](const QString& a, const QString& b) { return JobNumber(a) < JobNumber(b); });
      for (QString& f : files) f = root_ + "/pdf/" + f;
      return files;
    }
    if (clock.elapsed() > timeoutMs) {
      problem_ =
          QString("%1 of %2 PDF files after %3 ms\n").arg(files.size()).arg(count).arg(timeoutMs) +
          LogTail();
      return {};
    }
    QThread::msleep(200);
  }
}

QString PrivateCups::LogTail() const {
  QString tail;
  const QStringList logs =
      QDir(root_ + "/log").entryList({"error_log", "cups-pdf-*_log"}, QDir::Files);
  for (const QString& name : logs) {
    QFile log(root_ + "/log/" + name);
    if (!log.open(QIODevice::ReadOnly)) continue;
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split('\n');
    tail += "--- " + name + "\n" + lines.mid(std::max<qsizetype>(0, lines.size() - 25)).join('\n');
  }
  return tail;
}

}  // namespace korvante::testing
