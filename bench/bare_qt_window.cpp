// The smallest Qt widget program that opens a window: what the guide's
// start-up is measured against in bench/startup_vs_bare_qt.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(188, 768);
  window.show();
  return QApplication::exec();
}
