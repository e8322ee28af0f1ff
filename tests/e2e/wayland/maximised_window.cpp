// A window that asks to be maximised and prints "size WIDTH HEIGHT" of its
// outer rectangle, frame included, each time that changes: how much room a
// compositor gives an ordinary program, on Wayland or through XWayland. (A
// tiling compositor tiles it instead, which gives it the same room.)
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window("A maximised window stops beside the docked guide.");
  window.setWindowTitle("Maximised");
  window.setAlignment(Qt::AlignCenter);
  window.showMaximized();
  // Frame extents arrive after the size, with no event of their own.
  QSize last;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    const QSize size = window.frameGeometry().size();
    if (size == last) return;
    last = size;
    std::printf("size %d %d\n", size.width(), size.height());
    std::fflush(stdout);
  });
  poll.start(100);
  return QApplication::exec();
}
