// A core Picture that holds a Qt image, decoded at once or at its first use.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "core/widgets/picture.h"

namespace orvane::qt {

class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  // Decoded from fileName when the image is first asked for, on the thread
  // that asks: a face shown only on a pointer's touch or a flash costs
  // nothing before the window first appears.
  explicit QtPicture(QString fileName) : fileName_(std::move(fileName)) {}
  const QImage& Image() const;

 private:
  QString fileName_;
  mutable std::optional<QImage> image_;
};

// A null image gives a null picture, as a button without that picture has.
PictureRef MakePicture(QImage image);
// The picture in the file fileName, read when first drawn; no such file gives
// a null picture.
PictureRef PictureFromFile(const QString& fileName);
// The image of a picture made by MakePicture or PictureFromFile; a null
// picture gives a null image.
QImage ImageOf(const PictureRef& picture);

}  // namespace orvane::qt
