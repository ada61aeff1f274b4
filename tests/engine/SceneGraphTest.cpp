/*
 * Exercises the object tree of a Scene through its public calls: effective visibility, path
 * lookup, world transforms, reparenting, component search, deep copies and deferred destruction.
 * Each test gets a fresh Scene from the fixture and builds its own small hierarchy in it. The
 * component types defined here make inner effects observable: one counts activity calls, one holds
 * pointers into its own tree so that remapping can be checked, and two work as a pair during Step,
 * one destroying objects while the other counts the updates that still run.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"

namespace wordfill {
namespace {

// Counts the activity calls it gets.
class ActivityProbe : public Cloneable<ActivityProbe> {
  public:
    void OnActivated() override { ++activated; }
    void OnDeactivated() override { ++deactivated; }
    // Both counters follow the state across the whole hierarchy, so a SetActive call that leaves
    // the object hidden or shown as before adds to neither.
    int activated = 0;
    int deactivated = 0;
};

// Points at a child of its own object; a copy must point at the copy's child.
class ChildPointer : public Cloneable<ChildPointer> {
  public:
    GameObject* child = nullptr;
    SpriteRenderer* sprite = nullptr;
    // Addresses taken over from the original still lead into the original's tree, so each pointer
    // has to go through the map to reach its counterpart. A pointer field added to this class
    // needs its own line here.
    void RemapReferences(const CloneMap& map) override {
        child = map.Map(child);
        sprite = map.Map(sprite);
    }
};

class SceneGraphTest : public ::testing::Test {
  protected:
    Scene scene;
};

TEST_F(SceneGraphTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& middle = root.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");
    auto& probe = leaf.AddComponent<ActivityProbe>();
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    EXPECT_EQ(probe.activated, 1);  // added to an active object

    root.SetActive(false);
    EXPECT_TRUE(leaf.IsActiveSelf());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_EQ(probe.deactivated, 1);

    leaf.SetActive(false);  // already hidden through the root: no second call
    EXPECT_EQ(probe.deactivated, 1);
    // The leaf's own flag is still off, so showing the root does not activate it. Only its own
    // SetActive(true) further down brings the count to 2.
    root.SetActive(true);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_EQ(probe.activated, 1);
    leaf.SetActive(true);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    EXPECT_EQ(probe.activated, 2);

    // Moving under a hidden parent hides, moving out shows again.
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    middle.SetParent(&hidden);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    middle.SetParent(nullptr);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());

    // A child created under a hidden parent is hidden from the start, though nobody turned its own
    // flag off.
    GameObject& bornHidden = hidden.CreateChild("BornHidden");
    EXPECT_FALSE(bornHidden.IsActiveInHierarchy());
}

TEST_F(SceneGraphTest, FindLooksAmongDirectChildrenAndWalksPaths) {
    GameObject& root = scene.CreateObject("Menu");
    GameObject& first = root.CreateChild("Button");
    root.CreateChild("Button");
    GameObject& panel = root.CreateChild("Panel");
    GameObject& title = panel.CreateChild("Title");
    GameObject& deep = title.CreateChild("LetterText");

    EXPECT_EQ(root.Find("Button"), &first);  // first in child order
    EXPECT_EQ(root.Find("Panel/Title"), &title);
    EXPECT_EQ(root.Find("Panel/Title/LetterText"), &deep);
    EXPECT_EQ(root.Find("Title"), nullptr);  // not a direct child
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    // A trailing slash asks for one more level below the panel, so the result is null and not the
    // panel itself.
    EXPECT_EQ(root.Find("Panel/"), nullptr);
    // A scene path has to begin with the name of a root object, which is why "Panel" alone finds
    // nothing.
    EXPECT_EQ(scene.Find("Menu/Panel/Title"), &title);
    EXPECT_EQ(scene.Find("Panel"), nullptr);

    panel.SetActive(false);  // lookup finds hidden objects too
    EXPECT_EQ(root.Find("Panel/Title"), &title);
    scene.Destroy(&first);  // but not destroyed ones
    // The destroyed button keeps its slot until the frame ends, so the second button is still at
    // index 1 while Find already passes over the first.
    EXPECT_EQ(root.Find("Button"), root.GetChild(1));
}

TEST_F(SceneGraphTest, WorldPositionAndScaleGoThroughParents) {
    GameObject& holder = scene.CreateObject("TilesHolder");
    holder.localPosition = {1, 2, 0};
    holder.localScale = {2, 0.5f, 1};
    GameObject& tile = holder.CreateChild("Tile");
    tile.localPosition = {0.5f, 4, -2};
    tile.localScale = {3, 3, 1};

    // The local position is scaled by the parent and then shifted: x = 1 + 2 * 0.5 = 2, y = 2 +
    // 0.5 * 4 = 4. Scales multiply: 2 * 3 = 6 and 0.5 * 3 = 1.5.
    EXPECT_EQ(tile.WorldPosition(), Vec3(2, 4, -2));
    EXPECT_EQ(tile.WorldScale(), Vec3(6, 1.5f, 1));

    // The inverse of the sum above: x = (0 - 1) / 2 = -0.5, y = (0 - 2) / 0.5 = -4.
    tile.SetWorldPosition({0, 0, 0});
    EXPECT_EQ(tile.localPosition, Vec3(-0.5f, -4, 0));

    // Reparenting keeps the world position and scale.
    GameObject& other = scene.CreateObject("Other");
    other.localPosition = {10, 10, 0};
    tile.SetParent(&other);
    EXPECT_EQ(tile.WorldPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(tile.WorldScale(), Vec3(6, 1.5f, 1));
    EXPECT_EQ(tile.localPosition, Vec3(-10, -10, 0));

    // Under a parent of scale 0 the local values that cannot be solved stay.
    holder.localScale = {0, 0, 1};
    // Solving for x and y would divide by zero. The -10 and 6 are what the tile had under its
    // previous parent, and the change of parent still goes through.
    tile.SetParent(&holder);
    EXPECT_EQ(tile.localPosition.x, -10);
    EXPECT_EQ(tile.localScale.x, 6);
    EXPECT_EQ(tile.Parent(), &holder);
}

TEST_F(SceneGraphTest, SetParentRefusesCyclesAndKeepsOrder) {
    GameObject& a = scene.CreateObject("A");
    GameObject& b = a.CreateChild("B");
    GameObject& c = b.CreateChild("C");
    // C lies below A, so this would close a loop. The call is refused without effect, as is making
    // B its own parent.
    a.SetParent(&c);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(c.Parent(), &b);
    b.SetParent(&b);
    EXPECT_EQ(b.Parent(), &a);

    GameObject& d = a.CreateChild("D");
    EXPECT_EQ(d.SiblingIndex(), 1u);
    // Moving D to the front pushes B to index 1, so sending D last afterwards swaps the two again.
    d.SetSiblingIndex(0);
    EXPECT_EQ(a.GetChild(0), &d);
    d.SetAsLastSibling();
    EXPECT_EQ(a.GetChild(1), &d);
}

TEST_F(SceneGraphTest, ComponentLookupByTypeSelfChildrenAndParents) {
    GameObject& tile = scene.CreateObject("PlayableTile");
    GameObject& look = tile.CreateChild("Tile");
    auto& sprite = look.AddComponent<SpriteRenderer>();
    GameObject& letter = tile.CreateChild("LetterText");
    auto& text = letter.AddComponent<TextComponent>("A");

    // The plain lookup examines this object alone, and the sprite sits on a child.
    EXPECT_EQ(tile.GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(tile.GetComponentInChildren<SpriteRenderer>(), &sprite);
    EXPECT_EQ(tile.GetComponentInChildren<TextComponent>(), &text);
    // The upward search begins with the object itself, so the letter finds its own text. The look
    // has none on itself or above, and its sibling's does not count.
    EXPECT_EQ(letter.GetComponentInParent<TextComponent>(), &text);
    EXPECT_EQ(look.GetComponentInParent<TextComponent>(), nullptr);
    EXPECT_EQ(&sprite.gameObject(), &look);

    look.SetActive(false);
    EXPECT_EQ(tile.GetComponentInChildren<SpriteRenderer>(), nullptr);
    EXPECT_EQ(tile.GetComponentInChildren<SpriteRenderer>(true), &sprite);
    auto& second = letter.AddComponent<SpriteRenderer>();
    // Only the letter's sprite is listed while the look is hidden. With true both are, in child
    // order, not in the order of a component's position on its object.
    EXPECT_EQ(tile.GetComponentsInChildren<SpriteRenderer>(), std::vector<SpriteRenderer*>{&second});
    EXPECT_EQ(tile.GetComponentsInChildren<SpriteRenderer>(true),
              (std::vector<SpriteRenderer*>{&sprite, &second}));
}

TEST_F(SceneGraphTest, InstantiateMakesAnIndependentDeepCopy) {
    GameObject& templates = scene.CreateObject("Templates");
    GameObject& original = templates.CreateChild("PlayableTile");
    original.localPosition = {1, 2, 3};
    original.localScale = {0.5f, 0.5f, 1};
    GameObject& look = original.CreateChild("Tile");
    auto& sprite = look.AddComponent<SpriteRenderer>();
    sprite.sortingOrder = 6;
    sprite.color = Color(1, 0, 0, 1);
    look.CreateChild("LetterText").AddComponent<TextComponent>("Я");
    // The pointers sit on the top object and aim at a child and at that child's component, so both
    // kinds of reference are covered.
    auto& pointer = original.AddComponent<ChildPointer>();
    pointer.child = &look;
    pointer.sprite = &sprite;
    // Hides the original only through its parent. Its own flag stays on, so the copy shows as soon
    // as it hangs under a visible board.
    templates.SetActive(false);

    GameObject& board = scene.CreateObject("Board");
    GameObject& copy = scene.Instantiate(original, &board);

    EXPECT_EQ(copy.name, "PlayableTile");
    EXPECT_EQ(copy.Parent(), &board);
    EXPECT_EQ(copy.localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(copy.localScale, Vec3(0.5f, 0.5f, 1));
    EXPECT_TRUE(copy.IsActiveInHierarchy());  // the template's parent was hidden, the copy's is not
    GameObject* copiedLook = copy.Find("Tile");
    ASSERT_NE(copiedLook, nullptr);
    ASSERT_NE(copiedLook, &look);
    auto* copiedSprite = copiedLook->GetComponent<SpriteRenderer>();
    ASSERT_NE(copiedSprite, nullptr);
    EXPECT_EQ(copiedSprite->sortingOrder, 6);
    EXPECT_EQ(copiedSprite->color, Color(1, 0, 0, 1));
    ASSERT_NE(copy.Find("Tile/LetterText"), nullptr);
    EXPECT_EQ(copy.Find("Tile/LetterText")->GetComponent<TextComponent>()->text, "Я");

    // References inside the tree point at the copies.
    auto* copiedPointer = copy.GetComponent<ChildPointer>();
    EXPECT_EQ(copiedPointer->child, copiedLook);
    EXPECT_EQ(copiedPointer->sprite, copiedSprite);

    // Independent afterwards, both ways.
    copiedSprite->sortingOrder = 15;
    copy.localPosition = {9, 9, 9};
    sprite.color = Color::White();
    EXPECT_EQ(sprite.sortingOrder, 6);
    EXPECT_EQ(original.localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(copiedSprite->color, Color(1, 0, 0, 1));

    // Here the given position takes the place of the original's (1, 2, 3) and is checked in world
    // space.
    GameObject& placed = scene.Instantiate(original, Vec3(-1, -1, 0), &board);
    EXPECT_EQ(placed.WorldPosition(), Vec3(-1, -1, 0));
}

TEST_F(SceneGraphTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& doomed = root.CreateChild("Coin");
    GameObject& child = doomed.CreateChild("Sparkle");
    // These handles report when their target is gone without keeping it alive, so they can be
    // asked after the memory is freed.
    ObjectRef doomedRef = RefTo(&doomed);
    ObjectRef childRef = RefTo(&child);
    ComponentRef<SpriteRenderer> spriteRef = &child.AddComponent<SpriteRenderer>();

    scene.Destroy(&doomed);
    scene.Destroy(&doomed);  // twice is harmless
    scene.Destroy(nullptr);
    // Still there, but no longer shown and no longer found.
    EXPECT_FALSE(doomedRef.expired());
    // Destroying an object marks everything below it at once, though the child was never passed to
    // Destroy.
    EXPECT_TRUE(doomed.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(root.Find("Coin"), nullptr);
    EXPECT_NE(spriteRef.Get(), nullptr);

    // The removal happens in here. Afterwards the references doomed and child dangle, so the
    // checks below use only the handles and the root.
    scene.Step(1.0f / 60.0f);
    EXPECT_TRUE(doomedRef.expired());
    EXPECT_TRUE(childRef.expired());
    EXPECT_EQ(spriteRef.Get(), nullptr);
    EXPECT_EQ(root.ChildCount(), 0u);
}

// Destroys the objects named in its list during its Update: later behaviours of the frame must
// not run on them, and nothing may touch freed memory.
class Destroyer : public Cloneable<Destroyer, Behaviour> {
  public:
    std::vector<GameObject*> victims;
    void Update(float) override {
        for (GameObject* v : victims) scene().Destroy(v);
        // Emptied so that a later Update cannot pass freed pointers to Destroy. Because
        // destruction is deferred, this component is still alive here even when its own object was
        // among the victims.
        victims.clear();
    }
};

class UpdateCounter : public Cloneable<UpdateCounter, Behaviour> {
  public:
    // Must be set before the first Step, since Update dereferences it without a check. Several
    // counters may share one int.
    int* updates = nullptr;
    void Update(float) override { ++*updates; }
};

TEST_F(SceneGraphTest, DestroyDuringUpdateIsSafeAndSkipsTheRestOfTheFrame) {
    int updates = 0;
    // Created before the victims so that its Update runs ahead of theirs. In the other order
    // victims 1 and 3 would already have counted.
    GameObject& killer = scene.CreateObject("Killer");
    auto& destroyer = killer.AddComponent<Destroyer>();
    std::vector<GameObject*> victims;
    for (int i = 0; i < 5; ++i) {
        GameObject& v = scene.CreateObject("Victim" + std::to_string(i));
        v.AddComponent<UpdateCounter>().updates = &updates;
        victims.push_back(&v);
    }
    destroyer.victims = {victims[1], victims[3], &killer};  // itself too
    scene.Step(0.01f);
    // Victims 0, 2 and 4 still update. Of the six roots, the killer and two victims are gone after
    // the frame, and the next Step adds three more updates.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(scene.Roots().size(), 3u);
    scene.Step(0.01f);
    EXPECT_EQ(updates, 6);
}

}  // namespace
}  // namespace wordfill
