/*
 * Flattens the scene into draw items in output pixels, ordered from back to front. Constructing a
 * Builder walks the hierarchy and collects layers; Run sorts them and expands each into items,
 * descending through the elements of a canvas with layout, scale and alpha passed from parent to
 * child. The same walk serves the rest look, where the rest_ flag lifts the visibility tests,
 * treats near-zero scales as one and adds pictures and texts that may appear later. Items point
 * into the scene's objects and strings, so a list must be used before those change or go away.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"

namespace wordfill {

namespace {

// One sortable layer: a world renderer or a whole canvas.
struct Layer {
    enum class Kind { Canvas, Sprite, WorldText, Particles };
    int sortingOrder = 0;
    int group = 0;  // 0 world, 1 canvas: on equal orders the world is drawn first
    // Position in the depth-first walk, which settles equal sorting orders: a parent is drawn
    // before its descendants, and an earlier sibling's subtree before a later one's.
    size_t hierarchyIndex = 0;
    Kind kind = Kind::Sprite;
    // Run casts this statically according to `kind`, so the two must be set together.
    const Component* source = nullptr;
};

// The comparisons include the edges: a rectangle that merely touches the border of the output
// still counts as on screen.
bool OnScreen(const Rect& r, int width, int height) {
    return r.XMax() >= 0.0f && r.x <= float(width) && r.YMax() >= 0.0f && r.y <= float(height);
}

// At 100 pixels per unit, a 2 x 1 world size centred on pixel (540, 960) gives the rectangle (440,
// 910, 200, 100). A mirrored scale makes the size negative, so its absolute value is taken and
// callers handle mirroring through the flip flags.
Rect WorldRectToScreen(const OrthographicCamera& camera, Vec2 center, Vec2 worldSize, int width, int height) {
    const float ppu = camera.PixelsPerUnit(height);
    const Vec2 c = camera.WorldToScreenPoint(Vec3(center, 0.0f), width, height);
    const float w = std::fabs(worldSize.x) * ppu;
    const float h = std::fabs(worldSize.y) * ppu;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

// The first component of each kind the UI draws with, found in one pass over an element.
struct ElementParts {
    const CanvasGroup* group = nullptr;
    const UIImage* image = nullptr;
    const UILabel* label = nullptr;
    const UIButton* button = nullptr;
    const ParticleSystem* particles = nullptr;
    const RectTransform* rect = nullptr;

    // Disabled components are picked up too, and the enabled flag is tested later. A disabled
    // first image therefore hides the element's image even if a second, enabled one follows it.
    explicit ElementParts(const GameObject& object) {
        for (const auto& c : object.Components()) {
            const Component* component = c.get();
            if (!group) group = ComponentAs<CanvasGroup>(component);
            if (!image) image = ComponentAs<UIImage>(component);
            if (!label) label = ComponentAs<UILabel>(component);
            if (!button) button = ComponentAs<UIButton>(component);
            if (!particles) particles = ComponentAs<ParticleSystem>(component);
            if (!rect) rect = ComponentAs<RectTransform>(component);
        }
    }
};

class Builder {
  public:
    // The layers are gathered here already and hold pointers to components, so the scene must stay
    // unchanged until Run has finished. A null camera leaves out world renderers and particles,
    // while canvases are still gathered.
    Builder(const Scene& scene, const OrthographicCamera* camera, std::vector<DrawItem>& items,
            bool rest = false)
        : camera_(camera),
          items_(items),
          width_(scene.ScreenWidth()),
          height_(scene.ScreenHeight()),
          rest_(rest) {
        for (const auto& root : scene.Roots()) Gather(*root, nullptr);
    }

    void Run() {
        // At sorting order 5, a sprite comes before a canvas of order 5, and both come before
        // anything of order 6. Several renderers on one object share the whole key; the stable
        // sort keeps them in component order.
        std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
            return std::tie(a.sortingOrder, a.group, a.hierarchyIndex) <
                   std::tie(b.sortingOrder, b.group, b.hierarchyIndex);
        });
        for (const Layer& layer : layers_) {
            switch (layer.kind) {
                case Layer::Kind::Canvas:
                    AddCanvas(static_cast<const Canvas&>(*layer.source));
                    break;
                case Layer::Kind::Sprite:
                    AddSprite(static_cast<const SpriteRenderer&>(*layer.source));
                    break;
                case Layer::Kind::WorldText:
                    AddWorldText(static_cast<const TextComponent&>(*layer.source));
                    break;
                case Layer::Kind::Particles:
                    AddParticles(static_cast<const ParticleSystem&>(*layer.source));
                    break;
            }
        }
    }

  private:
    // The layers of the shown objects, depth first in child order. `canvasAbove` is the topmost
    // canvas among the object's ancestors: a canvas below another is a plain container, and world
    // renderers under a canvas are not drawn.
    void Gather(const GameObject& object, const Canvas* canvasAbove) {
        const size_t myIndex = index_++;
        if (!rest_ && !object.IsActiveInHierarchy()) return;  // and its subtree with it
        // The canvas is looked for before any layer is added, because a renderer listed ahead of
        // it on the same object must already count as lying under it. The enabled flag is not
        // tested here: a disabled canvas still claims its subtree, so nothing below it is drawn.
        const Canvas* firstCanvas = nullptr;
        for (const auto& c : object.Components()) {
            if (!firstCanvas) firstCanvas = ComponentAs<Canvas>(c.get());
        }
        const Canvas* rootCanvas = canvasAbove ? canvasAbove : firstCanvas;
        for (const auto& c : object.Components()) {
            if (!rest_ && !c->enabled) continue;
            const Component* component = c.get();
            if (auto* canvas = ComponentAs<Canvas>(component)) {
                // Just the root canvas becomes a layer. Nested canvases, or a second one on the
                // same object, fail this comparison and are reached as ordinary elements through
                // AddElement.
                if (rootCanvas == canvas) layers_.push_back({canvas->sortingOrder, 1, myIndex, Layer::Kind::Canvas, canvas});
            } else if (camera_ != nullptr && rootCanvas == nullptr) {
                if (auto* sprite = ComponentAs<SpriteRenderer>(component)) {
                    layers_.push_back({sprite->sortingOrder, 0, myIndex, Layer::Kind::Sprite, sprite});
                } else if (auto* text = ComponentAs<TextComponent>(component)) {
                    layers_.push_back({text->sortingOrder, 0, myIndex, Layer::Kind::WorldText, text});
                } else if (auto* particles = ComponentAs<ParticleSystem>(component)) {
                    layers_.push_back({particles->sortingOrder, 0, myIndex, Layer::Kind::Particles, particles});
                }
            }
        }
        for (const auto& child : object.Children()) Gather(*child, rootCanvas);
    }

  private:
    // Drops what cannot be seen, except at rest, where transparent and off-screen items are kept.
    // Text skips the screen test because world text carries just an anchor point with no size,
    // which says nothing about how far the glyphs reach.
    void Push(DrawItem&& item) {
        if (!rest_) {
            if (item.color.a <= 0.0f) return;
            if (item.kind != DrawItem::Kind::Text && !OnScreen(item.rect, width_, height_)) return;
        }
        items_.push_back(std::move(item));
    }

    // A scale of zero is something about to grow in (or shrunk away): at rest it is whole.
    static float RestScale(float scale) { return std::fabs(scale) < 1e-3f ? 1.0f : scale; }
    // At rest each factor of the parent chain is replaced on its own before multiplying: an object
    // of scale 0 under a parent of scale 2 counts as 2, where the plain product would be 0.
    // Negative scales keep their sign, so mirroring survives.
    Vec3 ScaleOf(const GameObject& object) const {
        if (!rest_) return object.WorldScale();
        Vec3 scale{1.0f, 1.0f, 1.0f};
        for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
            scale = {scale.x * RestScale(o->localScale.x), scale.y * RestScale(o->localScale.y),
                     scale.z * RestScale(o->localScale.z)};
        }
        return scale;
    }

    void AddSprite(const SpriteRenderer& sprite) {
        if (!sprite.picture) return;
        const GameObject& object = sprite.gameObject();
        const Vec3 position = object.WorldPosition();
        const Vec3 scale = ScaleOf(object);
        const Vec2 size = sprite.LocalSize() * scale.XY();
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.object = &object;
        item.source = &sprite;
        item.picture = sprite.picture;
        item.rect = WorldRectToScreen(*camera_, position.XY(), size, width_, height_);
        item.color = sprite.color;
        // Mirroring by flag and by negative scale cancel each other: flipX together with a scale
        // of -1 draws the picture unflipped.
        item.flipX = sprite.flipX != (scale.x < 0.0f);
        item.flipY = sprite.flipY != (scale.y < 0.0f);
        item.sortingOrder = sprite.sortingOrder;
        if (item.rect.width <= 0.0f || item.rect.height <= 0.0f) return;
        if (rest_) {
            AddLooks(item);
            if (sprite.upcomingPicture && sprite.upcomingPicture != sprite.picture) {
                // Copied while `item` is still whole, since it is moved away at the end of the
                // method.
                DrawItem upcoming = item;
                upcoming.picture = sprite.upcomingPicture;
                upcoming.upcoming = true;
                // Where it will lie: its own size when the sprite has none of its own.
                if (!sprite.size && sprite.picture->width > 0.0f && sprite.picture->height > 0.0f) {
                    // If the current picture is 100 wide and covers 50 pixels, an upcoming one 200
                    // wide gets 100 pixels around the same centre. A sprite with a size of its own
                    // keeps its rectangle whatever the picture.
                    const float sx = sprite.upcomingPicture->width / sprite.picture->width;
                    const float sy = sprite.upcomingPicture->height / sprite.picture->height;
                    const Vec2 centre{item.rect.x + 0.5f * item.rect.width,
                                      item.rect.y + 0.5f * item.rect.height};
                    upcoming.rect.width *= sx;
                    upcoming.rect.height *= sy;
                    upcoming.rect.x = centre.x - 0.5f * upcoming.rect.width;
                    upcoming.rect.y = centre.y - 0.5f * upcoming.rect.height;
                }
                items_.push_back(std::move(upcoming));
            }
        }
        Push(std::move(item));
    }

    // At rest, the looks the sprite's object or its parent may give it later, at its size.
    void AddLooks(const DrawItem& sprite) {
        // The list is a member so that its storage is reused from sprite to sprite; it must be
        // emptied first because components append to it.
        looks_.clear();
        for (const GameObject* o : {sprite.object, static_cast<const GameObject*>(sprite.object->Parent())}) {
            if (!o) continue;
            for (const auto& c : o->Components()) c->LooksForSprites(looks_);
        }
        for (const PicturePtr& look : looks_) {
            // The current picture is left out here, as AddSprite adds it itself.
            if (look == sprite.picture) continue;
            DrawItem item = sprite;
            item.picture = look;
            items_.push_back(std::move(item));
        }
    }

    // The height in pixels is font size times vertical scale times pixels per unit: 0.5 x 2 x 100
    // gives 100. Below half a pixel it would round to a font size of 0, so such text is skipped.
    void AddWorldText(const TextComponent& text) {
        if (text.text.empty()) return;
        const GameObject& object = text.gameObject();
        const Vec3 scale = ScaleOf(object);
        const float pixels = text.fontSize * std::fabs(scale.y) * camera_->PixelsPerUnit(height_);
        if (pixels < 0.5f) return;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.object = &object;
        item.source = &text;
        item.text = &text.text;
        item.fontSizePixels = pixels;
        item.alignment = text.alignment;
        item.bold = text.bold;
        const Vec2 anchor = camera_->WorldToScreenPoint(object.WorldPosition(), width_, height_);
        // There is no box to lay the text out in: the rectangle is the anchor alone, and its zero
        // width also means that the text is not wrapped.
        item.rect = {anchor.x, anchor.y, 0.0f, 0.0f};
        item.color = text.color;
        item.sortingOrder = text.sortingOrder;
        Push(std::move(item));
    }

    // Particles live in world units even inside a canvas, so callers must make sure there is a
    // camera. For a canvas, `alpha` brings in the group alpha, and `ui` makes the items take the
    // canvas' sorting order instead of the system's.
    void AddParticles(const ParticleSystem& system, float alpha = 1.0f, bool ui = false) {
        if (rest_) {
            // One particle of the middle size: its look drawn once, the sizes it passes through
            // are scaled from it.
            const GameObject& object = system.gameObject();
            // Sizes from 0.2 to 0.6 on an object of scale 1 give a single particle of 0.4 world
            // units, at the object's own position.
            const float size = 0.5f * (system.sizeMin + system.sizeMax) * std::fabs(ScaleOf(object).x);
            DrawItem item;
            item.kind = DrawItem::Kind::Particle;
            item.object = &object;
            item.source = &system;
            item.picture = system.picture;
            item.rect =
                WorldRectToScreen(*camera_, object.WorldPosition().XY(), {size, size}, width_, height_);
            if (item.rect.width > 0.0f) items_.push_back(std::move(item));
            return;
        }
        for (const Particle& p : system.Particles()) {
            DrawItem item;
            item.kind = DrawItem::Kind::Particle;
            item.object = &system.gameObject();
            item.source = &system;
            item.picture = system.picture;
            item.rect = WorldRectToScreen(*camera_, p.position.XY(), {p.size, p.size}, width_, height_);
            item.color = p.color.WithAlpha(p.color.a * alpha);
            item.sortingOrder = ui ? canvasOrder_ : system.sortingOrder;
            item.ui = ui;
            Push(std::move(item));
        }
    }

    void AddCanvas(const Canvas& canvas) {
        // Both members must be set before the descent, as every element below reads them. A nested
        // canvas does not change them, so its own scale settings and sorting order have no effect.
        factor_ = canvas.CurrentScaleFactor();
        canvasOrder_ = canvas.sortingOrder;
        AddElement(canvas.gameObject(), CanvasFrame(canvas), 1.0f, 1.0f, true);
    }

    // Parents before children; alpha, scale and layout gathered on the way down.
    // `frame` is the canvas' own for the canvas object, otherwise the parent's.
    void AddElement(const GameObject& object, const UIFrame& outer, float groupAlpha, float scaleY, bool isCanvas) {
        if (!rest_ && !object.IsActiveInHierarchy()) return;
        const ElementParts parts(object);
        const Vec2 scale = rest_ ? Vec2{RestScale(object.localScale.x), RestScale(object.localScale.y)}
                                 : object.localScale.XY();
        // The canvas object takes its frame as given; an element derives its own from the parent's
        // frame, its RectTransform if it has one, and its scale.
        const UIFrame frame = isCanvas ? outer : ChildFrame(outer, object, parts.rect, scale);
        // Groups multiply on the way down: 0.5 inside 0.5 leaves 0.25 for the elements below. A
        // disabled group changes nothing.
        if (const auto* group = parts.group; group && group->enabled) groupAlpha *= group->alpha;
        // The canvas object's own scale is left out, so text directly on it is sized by the canvas
        // factor alone.
        if (!isCanvas) scaleY *= std::fabs(scale.y);
        // Nothing below can regain opacity by multiplying, so the whole subtree is skipped,
        // particles included.
        if (!rest_ && groupAlpha <= 0.0f) return;
        const auto* image = parts.image;
        const auto* label = parts.label;
        const bool imageShown = image && (rest_ || image->enabled);
        // An empty label counts at rest when it has an upcoming text, so that this text is still
        // listed.
        const bool labelShown = label && (rest_ || label->enabled) &&
                                (!label->text.empty() || (rest_ && !label->upcomingText.empty()));
        if (imageShown || labelShown) {
            const Rect rect = ScreenRectOfFrame(frame, factor_, height_);
            if (imageShown) {
                DrawItem item;
                item.kind = DrawItem::Kind::Image;
                item.ui = true;
                item.object = &object;
                item.source = image;
                item.picture = image->picture;
                item.rect = rect;
                Color color = image->color;
                // The tint comes from a button on the same element and is multiplied in before the
                // group alpha; a disabled button leaves the image colour as it is.
                if (const auto* button = parts.button; button && button->enabled) {
                    color = color * button->CurrentTint();
                }
                color.a *= groupAlpha;
                item.color = color;
                item.preserveAspect = image->preserveAspect;
                item.sortingOrder = canvasOrder_;
                // An element without area loses just its image. Its label and children are still
                // visited, since they may have a size of their own.
                if (rect.width > 0.0f && rect.height > 0.0f) Push(std::move(item));
            }
            if (labelShown) {
                DrawItem item;
                item.kind = DrawItem::Kind::Text;
                item.ui = true;
                item.object = &object;
                item.source = label;
                item.text = &label->text;
                // Font size 40 with a canvas factor of 0.5 and a gathered vertical scale of 1.5
                // gives 30 pixels.
                item.fontSizePixels = label->fontSize * factor_ * scaleY;
                item.alignment = label->alignment;
                item.wrap = label->wrap;
                item.breakLongWords = label->breakLongWords;
                item.bold = label->bold;
                item.lineSpacing = label->lineSpacing;
                item.rect = rect;
                item.color = label->color.WithAlpha(label->color.a * groupAlpha);
                item.sortingOrder = canvasOrder_;
                if (item.fontSizePixels < 0.5f) {
                    // too small to draw
                } else if (rest_ && !label->upcomingText.empty()) {
                    // The copy has to be made before `item` is moved into the list. With both
                    // texts set two items result, the current one first; with an empty current
                    // text just the upcoming one is added.
                    DrawItem upcoming = item;
                    upcoming.text = &label->upcomingText;
                    if (!label->text.empty()) Push(std::move(item));
                    Push(std::move(upcoming));
                } else {
                    Push(std::move(item));
                }
            }
        }
        // Added after the element's own image and label and before its children, so the particles
        // lie between the two.
        if (const auto* particles = parts.particles; particles && particles->enabled && camera_ != nullptr) {
            AddParticles(*particles, groupAlpha, true);
        }
        for (const auto& child : object.Children()) AddElement(*child, frame, groupAlpha, scaleY, false);
    }

    const OrthographicCamera* camera_;
    std::vector<DrawItem>& items_;
    int width_;
    int height_;
    std::vector<Layer> layers_;
    size_t index_ = 0;
    // This and canvasOrder_ describe the canvas being expanded and hold nothing useful outside
    // AddCanvas.
    float factor_ = 1.0f;
    int canvasOrder_ = 0;
    bool rest_ = false;
    std::vector<PicturePtr> looks_;
};

}  // namespace

// Clearing keeps the vector's capacity, so a caller that passes the same one every frame avoids
// most allocations. Without a given camera the scene's main camera is used; if that is null as
// well, just the canvases' images and labels are listed.
void BuildDrawList(const Scene& scene, const OrthographicCamera* camera, std::vector<DrawItem>& items) {
    items.clear();
    if (camera == nullptr) camera = scene.MainCamera();
    Builder(scene, camera, items).Run();
}

std::vector<DrawItem> BuildDrawList(const Scene& scene, const OrthographicCamera* camera) {
    std::vector<DrawItem> items;
    BuildDrawList(scene, camera, items);
    return items;
}

// Inactive objects and disabled components are included, and the items still come in back-to-front
// order.
std::vector<DrawItem> BuildRestLook(const Scene& scene, const OrthographicCamera* camera) {
    std::vector<DrawItem> items;
    if (camera == nullptr) camera = scene.MainCamera();
    Builder(scene, camera, items, true).Run();
    return items;
}

std::vector<DrawItem> BuildRestLookInDrawingAheadOrder(const Scene& scene, const OrthographicCamera* camera) {
    std::vector<DrawItem> rest = BuildRestLook(scene, camera);
    // Text counts as zero area whatever its rectangle, so within its group it comes ahead of every
    // picture.
    const auto area = [](const DrawItem& item) {
        return item.kind == DrawItem::Kind::Text ? 0.0f : item.rect.width * item.rect.height;
    };
    // Items of active objects come first, then smaller before larger. A visible 100 x 100 image, a
    // hidden label and a visible label come out as visible label, image, hidden label. Equal items
    // keep their drawing order.
    std::stable_sort(rest.begin(), rest.end(), [&](const DrawItem& a, const DrawItem& b) {
        const bool aShown = a.object && a.object->IsActiveInHierarchy();
        const bool bShown = b.object && b.object->IsActiveInHierarchy();
        if (aShown != bShown) return aShown;
        return area(a) < area(b);
    });
    return rest;
}

}  // namespace wordfill
