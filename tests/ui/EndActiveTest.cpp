// The scene-bound show and hide operations act on the object itself or on its parent only.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "ui/EndActive.h"

namespace wordfill {
namespace {

TEST(EndActive, ShowsAndHidesItsObjectOrItsParent) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& child = scene.CreateObject("Child", &parent);
    GameObject& sibling = scene.CreateObject("Sibling", &parent);
    auto& end = child.AddComponent<EndActive>();
    // The component is added before Awake, so it takes part in the scene's start like one loaded
    // with the scene.
    scene.Awake();

    end.Deactivate();
    EXPECT_FALSE(child.IsActiveSelf());
    EXPECT_TRUE(parent.IsActiveSelf());
    end.Activate();
    EXPECT_TRUE(child.IsActiveSelf());
    end.DeactivateParent();
    EXPECT_FALSE(parent.IsActiveSelf());
    // Only the parent's flag changes. The sibling shows the effect: its own flag stays true while
    // its state in the hierarchy becomes false, because that state also depends on the parent.
    EXPECT_TRUE(child.IsActiveSelf()) << "the object keeps its own flag";
    EXPECT_TRUE(sibling.IsActiveSelf());
    EXPECT_FALSE(sibling.IsActiveInHierarchy());
}

// A root object has no parent to hide, so the call must neither fail nor fall back to hiding the
// object itself.
TEST(EndActive, HidingTheParentOfARootObjectDoesNothing) {
    Scene scene;
    GameObject& root = scene.CreateObject("Root");
    auto& end = root.AddComponent<EndActive>();
    scene.Awake();
    end.DeactivateParent();
    EXPECT_TRUE(root.IsActiveSelf());
}

}  // namespace
}  // namespace wordfill
