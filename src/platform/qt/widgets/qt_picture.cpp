#include "platform/qt/widgets/qt_picture.h"

#include <QFileInfo>
#include <cassert>

namespace orvane::qt {

const QImage& QtPicture::Image() const {
  if (!image_) image_ = QImage(fileName_);
  return *image_;
}

PictureRef MakePicture(QImage image) {
  if (image.isNull()) return nullptr;
  return std::make_shared<QtPicture>(std::move(image));
}

PictureRef PictureFromFile(const QString& fileName) {
  if (!QFileInfo::exists(fileName)) return nullptr;
  return std::make_shared<QtPicture>(fileName);
}

QImage ImageOf(const PictureRef& picture) {
  if (!picture) return {};
  const auto* qtPicture = dynamic_cast<const QtPicture*>(picture.get());
  assert(qtPicture != nullptr && "pictures on the Qt platform are made by MakePicture or PictureFromFile");
  return qtPicture->Image();
}

}  // namespace orvane::qt
