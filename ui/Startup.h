#pragma once
// What the program sets up before its window: style, decimal separator, Qt's Polish texts.
class QApplication;

namespace korvante {

void PrepareApplication(QApplication& app);

}  // namespace korvante
