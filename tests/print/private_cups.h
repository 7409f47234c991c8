#pragma once
// A private CUPS server for the print tests: its own configuration, spool, logs and socket in a
// temporary folder, and one cups-pdf queue whose PDF files land in that folder. It never touches
// or needs a system CUPS, and the server dies with the test program whatever way that ends.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace korvante::testing {

class PrivateCups {
 public:
  static constexpr const char* kQueue = "KORVANTE-PDF";

  // Starts cupsd; Problem() tells why when it could not.
  PrivateCups();
  ~PrivateCups();  // stops the server and removes its folder
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Ready() const { return ready_; }
  const QString& Problem() const { return problem_; }  // of the last step that failed
  // The socket for CUPS_SERVER.
  QString Socket() const { return root_ + "/cups.sock"; }

  // The queue afresh (no jobs, no files) as the default printer, with that page ("A4", "Letter").
  bool AddQueue(const QString& pageSize);
  bool StopQueue();
  bool RemoveQueue();

  // The queue's PDF files by job number, once no job is pending any more (empty after the
  // timeout, with the reason in Problem()).
  QStringList WaitForPdfs(int count, int timeoutMs);
  // The end of the server's and the backend's logs, for a failure report.
  QString LogTail() const;

 private:
  bool Run(const QString& program, const QStringList& args);
  bool WriteFile(const QString& name, const QByteArray& text);
  QString PpdText(const QString& pageSize) const;

  QString root_;
  QString problem_;
  bool ready_ = false;
  std::unique_ptr<QProcess> cupsd_;
};

}  // namespace korvante::testing
