/*
 * Rotates the background pictures as levels are completed and picks the logo and banner pictures
 * for the edition's language. The position in the rotation is kept twice: in the store, which
 * carries it over to the next run, and in selectedSkin, which drawing falls back on. Setup() has
 * to come first, since it creates the store key when it is missing; without that key the later
 * steps leave the background as it is.
 */
#include "progress/AssetProvider.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"

namespace wordfill {
namespace {
std::string EditionLanguage() { return Configuration::OnlyOneLanguage.value_or(""); }
}  // namespace

void AssetProvider::Setup() {
    counterOfLevelsForBackgrounds = 0;
    selectedSkin = GetBackgroundNumber();
}

int32_t AssetProvider::GetBackgroundNumber() {
    Log("get backgrond numberA");
    auto& store = Platform::Store();
    if (store.contains(kBackgroundCounterKey)) {
        Log("get backgrond numberC");
        return store.readInt(kBackgroundCounterKey);
    }
    Log("get backgrond numberB");
    store.writeInt(kBackgroundCounterKey, 0);
    store.flush();
    return 0;
}

PicturePtr AssetProvider::BackgroundImage(int32_t skinNumber) const {
    if (Backgrounds.empty()) return nullptr;
    // -1 stands for the current background. A number still out of range after that, such as a
    // stored 7 with five pictures, gives the first picture, and so does an empty slot.
    if (skinNumber == -1) skinNumber = selectedSkin;
    const bool inRange = skinNumber >= 0 && static_cast<size_t>(skinNumber) < Backgrounds.size();
    const PicturePtr& picture = Backgrounds[inRange ? static_cast<size_t>(skinNumber) : 0];
    return picture ? picture : Backgrounds.front();
}

void AssetProvider::ALevelWasCompleted(int32_t nextLevelNumber) {
    Log("a levelc ompleted " + std::to_string(nextLevelNumber));
    Log("change bacgrounds every " + std::to_string(Configuration::ChangeBackgroundsEveryXLevels));
    // The interval is 5, so 10 moves the rotation on and 11 does not.
    if (nextLevelNumber % Configuration::ChangeBackgroundsEveryXLevels == 0) {
        Log("yes");
        IncrementBackgroundCounter();
    }
}

PicturePtr AssetProvider::BackgroundAfterLevel(int32_t nextLevelNumber) const {
    if (nextLevelNumber % Configuration::ChangeBackgroundsEveryXLevels != 0) return nullptr;
    const auto& store = Platform::Store();
    if (!store.contains(kBackgroundCounterKey)) return nullptr;
    // As IncrementBackgroundCounter counts.
    int32_t next = store.readInt(kBackgroundCounterKey) + 1;
    if (next >= static_cast<int32_t>(Backgrounds.size())) next = 0;
    return BackgroundImage(next);
}

void AssetProvider::IncrementBackgroundCounter() {
    auto& store = Platform::Store();
    if (!store.contains(kBackgroundCounterKey)) return;
    int32_t next = store.readInt(kBackgroundCounterKey) + 1;
    // With three pictures the counter runs 0, 1, 2, 0; with none it goes to 0.
    if (next >= static_cast<int32_t>(Backgrounds.size())) next = 0;
    // No flush of its own: the level save that follows flushes the store.
    store.writeInt(kBackgroundCounterKey, next);
    selectedSkin = next;
}

PicturePtr AssetProvider::GetNameLogoSprite() const {
    const std::string language = EditionLanguage();
    if (language == "el") return Logo_GREEK;
    if (language == "ru") return Logo_RUSSIAN;
    // Editions other than Greek and Russian, "nl" among them, share this picture.
    return Logo_EN;
}

PicturePtr AssetProvider::GetNameLogoMiddleSprite() const {
    return EditionLanguage() == "ru" ? Logo_Middle_RUSSIAN : Logo_Middle_EN;
}

PicturePtr AssetProvider::BannerCompletedSprite() const {
    return EditionLanguage() == "ru" ? CompletedBanner_RUSSIAN : CompletedBanner_EN;
}

}  // namespace wordfill
