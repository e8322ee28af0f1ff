// The first picture of the clip that started the player, kept between runs:
// the next start shows it at once, while libmpv is still loading, instead of
// a black picture for the few tenths of a second that takes.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

namespace orvane::qt {

class FirstPictureCache {
 public:
  // file: where the picture is kept (its folder is made when needed);
  // pictureSize: the only size of picture it keeps and gives back.
  FirstPictureCache(QString file, QSize pictureSize);

  // The file in the user's cache folder.
  static QString UserFile();

  // The picture kept for this clip, when the clip is still the same file (the
  // same path, size and time of change). Anything else there, another clip's
  // picture or a damaged or foreign file, gives none.
  std::optional<QImage> Find(const std::string& clip) const;
  // Keeps this picture for the clip, in place of any other. A failure to
  // write (a full disk, a read-only folder) only means the next start waits
  // for the player, so it is not reported; the kept file is never left half
  // written.
  void Remember(const std::string& clip, const QImage& picture) const;

 private:
  QString file_;
  QSize pictureSize_;
};

}  // namespace orvane::qt
