#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace wordfill {

// A picture stretched over its element's rectangle; without a picture a plain rectangle of the
// colour. raycastTarget: a press on it is taken by the UI.
class UIImage : public Cloneable<UIImage> {
  public:
    UIImage() = default;
    explicit UIImage(PicturePtr picture) : picture(std::move(picture)) {}

    PicturePtr picture;
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;  // fit the picture's aspect inside the rectangle, centred
};

}  // namespace wordfill
