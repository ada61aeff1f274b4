#include "engine/Physics2D.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace wordfill {

namespace {

void HighestSpriteOrder(const GameObject& object, int& best, bool& found) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (auto* sprite = ComponentAs<SpriteRenderer>(static_cast<const Component*>(c.get())); sprite && sprite->enabled) {
            best = found ? std::max(best, sprite->sortingOrder) : sprite->sortingOrder;
            found = true;
        }
    }
    for (const auto& child : object.Children()) HighestSpriteOrder(*child, best, found);
}

struct Candidate {
    RaycastHit2D hit;
    // What "nearer" means: the distance along a ray, or for a point the squared distance from the
    // point to the collider's centre.
    float nearness = 0.0f;
    int sortingOrder = 0;
    size_t hierarchyIndex = 0;
};

// Nearer first; at equal nearness the frontmost.
bool InFront(const Candidate& a, const Candidate& b) {
    if (a.nearness != b.nearness) return a.nearness < b.nearness;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.hierarchyIndex > b.hierarchyIndex;
}

struct ScoredHit {
    RaycastHit2D hit;
    float nearness = 0.0f;
};

// Press areas may be larger than their pictures and overlap their neighbours'; a press in the
// overlap belongs to the piece whose middle is nearest. A piece lying exactly on another (a tile on
// its square) has the same middle and wins by being in front.
std::optional<ScoredHit> PointHit(Collider2D& collider, Vec2 point) {
    if (!collider.ContainsPoint(point)) return std::nullopt;
    const Vec2 d = point - collider.WorldCenter();
    return ScoredHit{RaycastHit2D{&collider, &collider.gameObject(), point, 0.0f}, d.x * d.x + d.y * d.y};
}

// Every enabled collider of an active object that `test` scores, with its order and place in the
// hierarchy.
template <typename Test>
std::vector<Candidate> Collect(const Scene& scene, Test test) {
    std::vector<Candidate> found;
    size_t index = 0;
    scene.ForEachObject([&](GameObject& object) {
        const size_t myIndex = index++;
        if (!object.IsActiveInHierarchy()) return;
        for (const auto& c : object.Components()) {
            auto* collider = ComponentAs<Collider2D>(c.get());
            if (collider == nullptr || !collider->enabled) continue;
            if (auto hit = test(*collider)) {
                found.push_back({hit->hit, hit->nearness, Physics2D::SortingOrderOf(object), myIndex});
            }
        }
    });
    return found;
}

}  // namespace

int Physics2D::SortingOrderOf(const GameObject& object) {
    int best = 0;
    bool found = false;
    HighestSpriteOrder(object, best, found);
    if (found) return best;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        if (const Canvas* canvas = rect->RootCanvas()) return canvas->sortingOrder;
    }
    return INT_MIN;
}

RaycastHit2D Physics2D::Raycast(const Scene& scene, Vec2 origin, Vec2 direction, float maxDistance) {
    const float length = direction.Length();
    const bool pointTest = length < 1e-6f;
    const Vec2 unit = pointTest ? Vec2{} : direction / length;
    std::vector<Candidate> found = Collect(scene, [&](Collider2D& collider) -> std::optional<ScoredHit> {
        if (pointTest) return PointHit(collider, origin);
        auto distance = collider.RayEntry(origin, unit, maxDistance);
        if (!distance) return std::nullopt;
        return ScoredHit{RaycastHit2D{&collider, &collider.gameObject(), origin + unit * *distance, *distance}, *distance};
    });
    if (found.empty()) return {};
    return std::min_element(found.begin(), found.end(), InFront)->hit;
}

std::vector<RaycastHit2D> Physics2D::OverlapPointAll(const Scene& scene, Vec2 point) {
    std::vector<Candidate> found = Collect(scene, [&](Collider2D& collider) { return PointHit(collider, point); });
    std::sort(found.begin(), found.end(), InFront);
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const Candidate& c : found) hits.push_back(c.hit);
    return hits;
}

}  // namespace wordfill
