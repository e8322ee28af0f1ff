// A real file system that is full: a tmpfs of a few pages mounted on a
// temporary folder and filled, so writes fail as they do on a full disk (the
// error coming at a write, a flush or a close). Needs the right to mount.
#pragma once

#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace orvane::qt {

class TinyDisk {
 public:
  explicit TinyDisk(int kilobytes = 64)
      : mounted_(::mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", 0,
                         ("size=" + QByteArray::number(kilobytes) + "k").constData()) == 0) {}
  ~TinyDisk() {
    if (mounted_) ::umount(Path().toLocal8Bit().constData());
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;

  bool Mounted() const { return mounted_; }
  QString Path() const { return folder_.path(); }

  // Takes every free page, so the next write of any size fails.
  void Fill() {
    QFile filler(folder_.filePath(kFiller));
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size() && filler.flush()) {
    }
  }
  // Gives the pages back.
  void Empty() { QFile::remove(folder_.filePath(kFiller)); }

 private:
  static constexpr const char* kFiller = ".filler";
  QTemporaryDir folder_;
  bool mounted_;
};

}  // namespace orvane::qt
