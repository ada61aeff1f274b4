/*
 * Looks up copies for cloned references and reaches the scene through the owner, which must be set
 * first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace wordfill {

GameObject* CloneMap::Map(GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? original : it->second;
}

Scene& Component::scene() const {
    return owner_->scene();
}

}  // namespace wordfill
