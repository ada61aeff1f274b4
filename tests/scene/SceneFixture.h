#pragma once

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "scene/GameScene.h"

namespace wordfill::testing {

// The game scene built headless at the reference screen, not yet awake (nothing of the game runs).
class GameSceneFixture : public ::testing::Test {
  protected:
    GameSceneFixture() {
        scene.SetScreenSize(1080, 1920);
        objects = BuildGameScene(scene);
    }

    Scene scene;
    GameSceneObjects objects;
};

}  // namespace wordfill::testing
