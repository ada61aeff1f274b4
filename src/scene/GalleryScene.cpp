/*
 * Builds a demonstration scene and runs its small show. The camera is made first because the
 * background is sized from what it sees; then come the root with its audio source and director,
 * the world sprites, and the canvas whose buttons call back into the director. The director finds
 * its parts by name ("Tiles", "Rewards", "StarBurstParticles"), so those names tie the builders to
 * it and must change on both sides together. The opening and the play button share one path: the
 * tiles' timeline starts, and a coroutine sets off the burst a moment later.
 */
#include "scene/GalleryScene.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "scene/SceneArt.h"
#include "scene/SoundCues.h"

namespace wordfill {
namespace {

using art::Rgba;

constexpr float kTileSize = 1.45f;
// Leaves a gap of 0.13 between tiles of 1.45. Five tiles then span 4 · 1.58 + 1.45 = 7.77 units,
// which fits the 9 units a 9:16 screen shows at this scene's camera size.
constexpr float kTileSpacing = 1.58f;

// Unpacks through the same Rgba::FromRgb as the pictures, so a hex colour means the same on a text
// as on a sprite.
Color ToColor(uint32_t rgb, float alpha = 1.0f) {
    const Rgba c = Rgba::FromRgb(rgb, alpha);
    return {c.r, c.g, c.b, c.a};
}

// Starts the show: a chime, the tiles jumping in, then a burst of sparkles from the stars.
class GalleryDirector : public Cloneable<GalleryDirector, Behaviour> {
  public:
    // Parts that are not found are skipped, so the show still runs without sound or without one of
    // its groups.
    void Start() override {
        if (auto* audio = gameObject().GetComponent<AudioSource>())
            audio->PlayOneShot(sounds::WordCompleted(), 0.8f);
        PlayTilesIn();
        if (GameObject* stars = gameObject().Find("Rewards")) {
            if (auto* pulse = stars->GetComponent<Timeline>()) pulse->Play();
        }
        // At 0.35 s the first tile has just reached full size; the last one lands at 0.67 s, so
        // the burst overlaps the end of the entrance.
        StartCoroutine(BurstAfterDelay(0.35f));
    }

    void PlayTilesIn() {
        if (GameObject* tiles = gameObject().Find("Tiles")) {
            if (auto* timeline = tiles->GetComponent<Timeline>()) timeline->Play();
        }
    }

    // Repeats the entrance and the burst but leaves the stars' timeline alone, since that one
    // loops from Start on.
    void OnPlayPressed() {
        if (auto* audio = gameObject().GetComponent<AudioSource>()) {
            audio->PlayOneShot(sounds::ButtonClick());
            audio->PlayOneShot(sounds::CoinDing(), 0.8f);
        }
        PlayTilesIn();
        StartCoroutine(BurstAfterDelay(0.35f));
    }

  private:
    // The objects are looked up after the wait, not before it, so no pointer to them is held while
    // the coroutine is suspended. The delay is passed by value and therefore lives in the
    // coroutine's own frame.
    Coroutine BurstAfterDelay(float delaySeconds) {
        co_await WaitForSeconds(delaySeconds);
        if (GameObject* burst = gameObject().Find("StarBurstParticles")) {
            if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
        }
        if (auto* audio = gameObject().GetComponent<AudioSource>())
            audio->PlayOneShot(sounds::StarBurst(), 0.7f);
    }
};

// The position is relative to the parent, so a whole group moves with its holder object.
GameObject& AddSprite(Scene& scene, GameObject& parent, std::string name, Vec2 position, PicturePtr picture,
                      int order) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.localPosition = Vec3(position, 0.0f);
    object.AddComponent<SpriteRenderer>(std::move(picture), order);
    return object;
}

// The letter is a child of its tile and so scales with it during the entrance. The order must be
// above the tile's own: callers pass 7 for tiles at 6.
void AddLetter(Scene& scene, GameObject& tile, const std::string& letter, int order) {
    GameObject& text = scene.CreateObject("LetterText", &tile);
    text.localPosition = {0.0f, 0.04f, 0.0f};
    auto& label = text.AddComponent<TextComponent>(letter, 0.95f);
    label.bold = true;
    label.color = ToColor(0x6B4423);
    label.sortingOrder = order;
}

// Both anchors are set to one point, which makes `size` the element's full size and `position` the
// offset of its pivot from that point. An element that should stretch has to reset the anchors
// afterwards, as the top bar does.
RectTransform& AddElement(Scene& scene, GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot,
                          Vec2 position, Vec2 size) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

void BuildWorld(Scene& scene, GameObject& root, const OrthographicCamera& camera) {
    // The background covers the screen with a margin, whatever its aspect.
    const Rect visible = camera.VisibleWorldRect(scene.ScreenWidth(), scene.ScreenHeight());
    // The picture is centred on the view, so one extra unit gives half a unit of margin on each
    // side.
    const float width = visible.width + 1.0f, height = visible.height + 1.0f;
    // The size goes into the picture's name in hundredths of a unit, so that different screens do
    // not ask for different pictures under one name. A 9:16 screen shows 9 x 16 units, which gives
    // 10 x 17 and the name ending in "1000x1700".
    AddSprite(scene, root, "Background", visible.Center(),
              art::Background("gallery/background/" + std::to_string(int(width * 100)) + "x" +
                                  std::to_string(int(height * 100)),
                              width, height, Rgba::FromRgb(gallery::kBackgroundTop),
                              Rgba::FromRgb(gallery::kBackgroundBottom)),
              -100);

    const art::TileLook cream{Rgba::FromRgb(0xFFF8E6), Rgba::FromRgb(0xF9DFAF), Rgba::FromRgb(0xD9A35F)};
    const PicturePtr tilePicture = art::LetterTile("gallery/tile/cream", kTileSize, cream);
    GameObject& tiles = scene.CreateObject("Tiles", &root);
    tiles.localPosition = {0.0f, 2.5f, 0.0f};
    // One clip on the holder moves all five tiles; each track finds its tile by the child's name,
    // so the name given to the object and to the track must be the same.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TilesIn";
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Tile" + std::to_string(i);
        // Centred on the holder: x runs from -3.16 for tile 0 to 3.16 for tile 4.
        GameObject& tile =
            AddSprite(scene, tiles, name, {(float(i) - 2.0f) * kTileSpacing, 0.0f}, tilePicture, 6);
        AddLetter(scene, tile, gallery::kTileLetters[i], 7);
        // Tiles follow each other by 0.08 s. The key at 0 keeps a later tile hidden until its
        // start: tile 4 waits until 0.32 s and is full size at 0.67 s, inside
        // gallery::kTilesInSeconds.
        const float start = 0.08f * float(i);
        clip->AddTrack(
            name, AnimatedProperty::LocalScale,
            {Keyframe::At(0.0f, Vec3(0, 0, 1)), Keyframe::At(start, Vec3(0, 0, 1), Ease::EaseOutBack),
             Keyframe::At(start + 0.35f, Vec3(1, 1, 1))});
    }
    tiles.AddComponent<Timeline>(clip);

    // A row of the board: two squares filled, two waiting.
    const PicturePtr slot = art::TileSlot("gallery/slot", kTileSize, Rgba::FromRgb(0xFFFFFF, 0.45f));
    const art::TileLook mint{Rgba::FromRgb(0xF0FFF4), Rgba::FromRgb(0xBDEFC9), Rgba::FromRgb(0x6FBF86)};
    const PicturePtr placed = art::LetterTile("gallery/tile/mint", kTileSize, mint);
    GameObject& board = scene.CreateObject("Board", &root);
    board.localPosition = {0.0f, 0.35f, 0.0f};
    const char* word[] = {"И", "Г", "Р", "А"};
    for (int i = 0; i < 4; ++i) {
        // Four squares have no middle one, hence 1.5: x is -2.37, -0.79, 0.79 and 2.37, with the
        // same spacing as the tiles above.
        const Vec2 at{(float(i) - 1.5f) * kTileSpacing, 0.0f};
        // All four places get a slot at order 2; the filled ones are covered by a tile at 6 and
        // its letter at 7. The last two letters of the word are not drawn.
        AddSprite(scene, board, "Slot" + std::to_string(i), at, slot, 2);
        if (i < 2)
            AddLetter(scene, AddSprite(scene, board, "Placed" + std::to_string(i), at, placed, 6), word[i],
                      7);
    }

    GameObject& rewards = scene.CreateObject("Rewards", &root);
    rewards.localPosition = {0.0f, -1.9f, 0.0f};
    AddSprite(scene, rewards, "Coin", {-3.0f, 0.0f}, art::Coin("gallery/coin", 1.25f), 5);
    const PicturePtr star = art::Star("gallery/star", 1.2f, Rgba::FromRgb(0xFFE36E), Rgba::FromRgb(0xFFA41B));
    auto pulse = std::make_shared<AnimationClip>();
    pulse->name = "StarsPulse";
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Star" + std::to_string(i);
        GameObject& s =
            AddSprite(scene, rewards, name, {(float(i) - 1.0f) * 1.05f, i == 1 ? 0.25f : 0.0f}, star, 5);
        // The peaks come at 0.2, 0.4 and 0.6 s, so the swell runs from left to right; the stars
        // are back at full size at 0.7, 0.9 and 1.1 s.
        const float peak = 0.2f + 0.2f * float(i);
        pulse->AddTrack(name, AnimatedProperty::LocalScale,
                        {Keyframe::At(0.0f, Vec3(1, 1, 1), Ease::EaseInOut),
                         Keyframe::At(peak, Vec3(1.1f, 1.1f, 1), Ease::EaseInOut),
                         Keyframe::At(peak + 0.5f, Vec3(1, 1, 1))});
        (void)s;
    }
    // Longer than the last key at 1.1 s, which leaves half a second of rest before the loop begins
    // again. The first and last scales are equal, so the seam does not show.
    pulse->lengthSeconds = 1.6f;
    auto& pulseTimeline = rewards.AddComponent<Timeline>(pulse);
    pulseTimeline.loop = true;
    GameObject& hint = AddSprite(scene, rewards, "HintButton", {3.0f, 0.0f},
                                 art::RoundButton("gallery/hint", 1.25f, Rgba::FromRgb(0xB9A4FF),
                                                  Rgba::FromRgb(0x7B61E8), Rgba::FromRgb(0xFFFFFF)),
                                 5);
    GameObject& mark = scene.CreateObject("LetterText", &hint);
    mark.localPosition = {0.0f, 0.02f, 0.0f};
    auto& markText = mark.AddComponent<TextComponent>("?", 0.8f);
    markText.bold = true;
    markText.color = Color::White();
    markText.sortingOrder = 6;

    GameObject& burst = scene.CreateObject("StarBurstParticles", &root);
    burst.localPosition = {0.0f, -1.7f, 0.0f};
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.durationSeconds = 1.0f;
    // All 48 particles leave at once at time 0; their lifetimes of 0.9 to 1.5 s spread out the
    // ending.
    particles.bursts = {{0.0f, 48}};
    particles.lifetimeMinSeconds = 0.9f;
    particles.lifetimeMaxSeconds = 1.5f;
    particles.speedMin = 2.0f;
    particles.speedMax = 4.5f;
    particles.sizeMin = 0.14f;
    particles.sizeMax = 0.3f;
    particles.gravity = {0.0f, -3.0f};
    particles.drag = 0.8f;
    particles.shapeRadius = 0.3f;
    particles.startColor = ToColor(0xFFE680);
    particles.colorOverLifeStart = Color::White();
    // Alpha ends at 0, so particles fade away instead of vanishing at full strength.
    particles.colorOverLifeEnd = Color(1.0f, 0.75f, 0.9f, 0.0f);
    particles.sizeOverLifeEnd = 0.4f;
    particles.sortingOrder = 20;
    particles.seed = 7;
}

// The button callbacks hold the director by reference, so it has to outlive the canvas's buttons.
void BuildCanvas(Scene& scene, GalleryDirector& director) {
    GameObject& ui = scene.CreateObject("UICanvas");
    auto& canvas = ui.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = 30;

    auto& bar = AddElement(scene, ui, "TopBar", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -36.0f}, {0.0f, 130.0f});
    // Replaces the point anchor with one stretched over the parent's width. The width in sizeDelta
    // is then a difference: -60 leaves 30 units free on each side, 1020 of the 1080 reference
    // units. The height stays an absolute 130.
    bar.anchorMin = {0.0f, 1.0f};
    bar.anchorMax = {1.0f, 1.0f};
    bar.sizeDelta = {-60.0f, 130.0f};
    GameObject& topBar = bar.gameObject();
    AddElement(scene, topBar, "CoinsUnderlay", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {330.0f, 120.0f})
        .gameObject()
        .AddComponent<UIImage>(art::Pill("gallery/ui/underlay", 330.0f, 120.0f,
                                         Rgba::FromRgb(0xFFFFFF, 0.92f), Rgba::FromRgb(0xEEF2FF, 0.92f),
                                         true));
    AddElement(scene, topBar, "CoinsImage", {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 2.0f}, {104.0f, 104.0f})
        .gameObject()
        .AddComponent<UIImage>(art::Coin("gallery/ui/coin", 104.0f));
    // The coin picture covers x from 12 to 116; the figure starts at 128 and ends at 308, inside
    // the underlay's 330.
    auto& coins =
        AddElement(scene, topBar, "CoinsText", {0.0f, 0.5f}, {0.0f, 0.5f}, {128.0f, 2.0f}, {180.0f, 110.0f})
            .gameObject()
            .AddComponent<UILabel>("120", 64.0f);
    coins.bold = true;
    coins.alignment = TextAlignment::MiddleLeft;
    coins.color = ToColor(gallery::kTitleColor);
    GameObject& settings = AddElement(scene, topBar, "SettingsButton", {1.0f, 0.5f}, {1.0f, 0.5f},
                                      {0.0f, 0.0f}, {124.0f, 124.0f})
                               .gameObject();
    settings.AddComponent<UIImage>(art::RoundButton("gallery/ui/settings", 124.0f, Rgba::FromRgb(0xFFFFFF),
                                                    Rgba::FromRgb(0xE3E9FF), Rgba::FromRgb(0xA9B8F0)));
    settings.AddComponent<UIButton>([&director] {
        if (auto* audio = director.gameObject().GetComponent<AudioSource>())
            audio->PlayOneShot(sounds::ButtonClick());
    });
    // The gear lies over the button's middle, so it is taken out of hit testing; otherwise it
    // could take the presses meant for the button below it.
    AddElement(scene, settings, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 3.0f}, {70.0f, 70.0f})
        .gameObject()
        .AddComponent<UIImage>(art::Gear("gallery/ui/gear", 70.0f, Rgba::FromRgb(0x5B6BB5)))
        .raycastTarget = false;

    auto& title =
        AddElement(scene, ui, "TitleLabel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -215.0f}, {1000.0f, 150.0f})
            .gameObject()
            .AddComponent<UILabel>(gallery::kTitle, 104.0f);
    title.bold = true;
    title.color = ToColor(gallery::kTitleColor);
    auto& subtitle =
        AddElement(scene, ui, "SubtitleLabel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -360.0f}, {1000.0f, 80.0f})
            .gameObject()
            .AddComponent<UILabel>("Собери слово из букв", 52.0f);
    subtitle.color = ToColor(0x4A5A8A);

    GameObject& play =
        AddElement(scene, ui, "PlayButton", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 170.0f}, {620.0f, 200.0f})
            .gameObject();
    play.AddComponent<UIImage>(
        art::Pill("gallery/ui/play", 620.0f, 200.0f, Rgba::FromRgb(0x8BE36A), Rgba::FromRgb(0x3BAA4A), true));
    play.AddComponent<UIButton>([&director] { director.OnPlayPressed(); });
    auto& playLabel =
        AddElement(scene, play, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 8.0f}, {560.0f, 150.0f})
            .gameObject()
            .AddComponent<UILabel>("ИГРАТЬ", 86.0f);
    playLabel.bold = true;
    playLabel.color = Color::White();
}

}  // namespace

void BuildGalleryScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.localPosition = {0.0f, 0.0f, -10.0f};
    auto& camera = cameraObject.AddComponent<OrthographicCamera>();
    // Half the visible height, so the view is 16 units tall. It must be set before BuildWorld,
    // which reads the visible rectangle.
    camera.orthographicSize = 8.0f;
    camera.backgroundColor = ToColor(gallery::kBackgroundBottom);

    GameObject& root = scene.CreateObject("Gallery");
    // The audio source sits on the director's own object because the director looks for it there.
    root.AddComponent<AudioSource>();
    auto& director = root.AddComponent<GalleryDirector>();
    BuildWorld(scene, root, camera);
    BuildCanvas(scene, director);
}

}  // namespace wordfill
