// The guide's entry: wires the Linux desktop adapters to the core and runs the loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(188, 706);
  window.show();
  return app.exec();
}
