#pragma once
// Runs some of this program's tests again in a child process whose screen an environment
// variable changes (the screen is fixed when the application starts).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace korvante {

inline void ExpectChildTestsPass(const char* filter, const char* variable, const char* value,
                                 int tests) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(variable, value);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = child.readAllStandardOutput();
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains(QString("[  PASSED  ] %1 test").arg(tests))) << out.toStdString();
  EXPECT_FALSE(out.contains("SKIPPED")) << out.toStdString();
}

}  // namespace korvante
