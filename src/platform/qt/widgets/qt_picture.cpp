#include "platform/qt/widgets/qt_picture.h"

#include <cassert>

namespace orvane::qt {

PictureRef MakePicture(QImage image) {
  if (image.isNull()) return nullptr;
  return std::make_shared<QtPicture>(std::move(image));
}

QImage ImageOf(const PictureRef& picture) {
  if (!picture) return {};
  const auto* qtPicture = dynamic_cast<const QtPicture*>(picture.get());
  assert(qtPicture != nullptr && "pictures on the Qt platform are made by MakePicture");
  return qtPicture->Image();
}

}  // namespace orvane::qt
