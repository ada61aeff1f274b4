#pragma once

#include "engine/Component.h"

namespace wordfill {

// Shows or hides the object it sits on (or its parent); bound to buttons and to points of
// authored animations, never called from code.
class EndActive : public Cloneable<EndActive> {
  public:
    void Activate();
    void Deactivate();
    void DeactivateParent();
};

}  // namespace wordfill
