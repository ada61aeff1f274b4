#include "engine/web/BrowserScreenReader.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

namespace wordfill {
namespace {

// The page's JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, wordfill_reader_announce, (const char* text), {
    const region = document.getElementById("wordfill-announce");
    if (!region) return;
    let said = UTF8ToString(text);
    // The same words twice in a row are told again: a live region speaks only when its text changes.
    if (region.textContent === said) said += "\u00a0";
    region.textContent = said;
});

// `controls` is a JSON list of [id, label, pressed (true, false or null)]. Buttons already there
// are kept (a screen reader keeps its place on them); only what differs is written.
EM_JS(void, wordfill_reader_controls, (const char* controlsJson, const char* language), {
    const holder = document.getElementById("wordfill-controls");
    if (!holder) return;
    const reader = document.getElementById("wordfill-reader");
    const lang = UTF8ToString(language);
    if (reader && reader.lang !== lang) reader.lang = lang;
    const controls = JSON.parse(UTF8ToString(controlsJson));
    const press = (event) => {
        const id = event.currentTarget.dataset.id;
        const length = lengthBytesUTF8(id) + 1;
        const text = _malloc(length);
        stringToUTF8(id, text, length);
        Module._wordfill_web_press(text);
        _free(text);
    };
    for (let i = 0; i < controls.length; ++i) {
        const [id, label, pressed] = controls[i];
        let button = holder.children[i];
        if (!button) {
            button = document.createElement("button");
            button.type = "button";
            button.addEventListener("click", press);
            holder.appendChild(button);
        }
        if (button.dataset.id !== id) button.dataset.id = id;
        if (button.textContent !== label) button.textContent = label;
        const state = pressed === null ? null : String(pressed);
        if (button.getAttribute("aria-pressed") !== state) {
            if (state === null) button.removeAttribute("aria-pressed");
            else button.setAttribute("aria-pressed", state);
        }
    }
    while (holder.children.length > controls.length) holder.lastElementChild.remove();
});
// clang-format on

}  // namespace

void BrowserScreenReader::Announce(const std::string& text) {
    wordfill_reader_announce(text.c_str());
}

void BrowserScreenReader::ShowControls(const std::vector<ScreenReaderControl>& controls,
                                       const std::string& language) {
    nlohmann::json list = nlohmann::json::array();
    for (const ScreenReaderControl& control : controls) {
        list.push_back({control.id, control.label,
                        control.pressed ? nlohmann::json(*control.pressed) : nlohmann::json(nullptr)});
    }
    // Bytes that are not UTF-8 (a damaged label) are replaced, never thrown over.
    const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    wordfill_reader_controls(text.c_str(), language.c_str());
}

}  // namespace wordfill
