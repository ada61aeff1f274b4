#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Scene.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"

namespace wordfill::testing {

// The scene drawn offscreen at its screen's size, as the window would show it; kept as a PNG at
// `savePath` (its folder made) when that is not empty, for a person to look at.
inline PixelImage RenderOffscreen(Scene& scene, FontLibrary& fonts, const std::filesystem::path& savePath = {}) {
    auto target = OffscreenTarget::Create(scene.ScreenWidth(), scene.ScreenHeight());
    EXPECT_TRUE(target);
    if (!target) return {};
    SceneRenderer renderer(target->Renderer(), fonts);
    renderer.Render(scene, Viewport::Fit(scene.ScreenWidth(), scene.ScreenHeight(), target->Width(), target->Height()));
    if (!savePath.empty()) {
        if (savePath.has_parent_path()) std::filesystem::create_directories(savePath.parent_path());
        target->SavePng(savePath.string());
    }
    return target->ReadPixels();
}

// Where a render test keeps its picture named `name`: in WORDFILL_SAVE_RENDER_DIR when it is set.
inline std::filesystem::path SavedRenderPath(const std::string& name) {
    const char* folder = std::getenv("WORDFILL_SAVE_RENDER_DIR");
    return folder ? std::filesystem::path(folder) / (name + ".png") : std::filesystem::path();
}

}  // namespace wordfill::testing
