/*
 * Switches its own object on or off, or its parent off; without a parent, DeactivateParent does
 * nothing.
 */
#include "ui/EndActive.h"

#include "engine/GameObject.h"

namespace wordfill {

void EndActive::Activate() { gameObject().SetActive(true); }

void EndActive::Deactivate() { gameObject().SetActive(false); }

void EndActive::DeactivateParent() {
    if (GameObject* parent = gameObject().Parent()) parent->SetActive(false);
}

}  // namespace wordfill
