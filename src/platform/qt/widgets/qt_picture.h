// A core Picture that holds a Qt image.
#pragma once

#include <QImage>

#include "core/widgets/picture.h"

namespace orvane::qt {

class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// A null image gives a null picture, as a button without that picture has.
PictureRef MakePicture(QImage image);
// The image of a picture made by MakePicture; a null picture gives a null image.
QImage ImageOf(const PictureRef& picture);

}  // namespace orvane::qt
