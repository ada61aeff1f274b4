// Any bytes as an input script: the parser never crashes, keeps its limits and hands out events in
// time order with finite, non-negative times; playing them on a small scene (taps on a shown, a
// hidden and a missing object) never crashes either.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/InputScript.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wordfill::SetLogSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    using wordfill::InputEvent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto events = wordfill::ParseInputScript(text, "fuzz", &error);
    if (!error.empty() && !events.empty()) std::abort();
    if (events.size() > wordfill::kMaxInputScriptEvents) std::abort();
    double last = 0.0;
    for (const auto& scripted : events) {
        if (!std::isfinite(scripted.timeSeconds) || scripted.timeSeconds < 0 || scripted.timeSeconds < last)
            std::abort();
        last = scripted.timeSeconds;
        if (scripted.tapName.empty()) {
            const bool pointer = scripted.event.type != InputEvent::Type::Back;
            if (pointer && (!std::isfinite(scripted.event.position.x) || !std::isfinite(scripted.event.position.y)))
                std::abort();
        } else if (scripted.tapName.find_first_of(" \t\r\n") != std::string::npos) {
            std::abort();
        }
    }

    wordfill::Scene scene;
    scene.SetScreenSize(360, 640);
    wordfill::GameObject& canvas = scene.CreateObject("UICanvas");
    canvas.AddComponent<wordfill::Canvas>();
    canvas.CreateChild("A").AddComponent<wordfill::RectTransform>();
    wordfill::GameObject& hidden = canvas.CreateChild("B");
    hidden.AddComponent<wordfill::RectTransform>();
    hidden.SetActive(false);
    wordfill::InputScriptPlayer player(events);
    for (int frame = 0; frame < 90 && !player.Finished(); ++frame) {
        player.QueueDue(scene, 1.0f / 60.0f);
        scene.Step(1.0f / 60.0f);
    }
    return 0;
}
