// Component lookups by kind, and the scene's lists of what each frame step runs and which camera
// is the main one, kept up to date as the tree changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/OrthographicCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/Timeline.h"
#include "engine/UILabel.h"

namespace wordfill {
namespace {

using Journal = std::vector<std::string>;

// Writes a line to a journal for each Start and Update, so tests can read which objects ran and in
// what order. The journal is borrowed, not owned, and with a null one the behaviour runs silently.
// Copies made by the scene write to the same journal as their original.
class Named : public Cloneable<Named, Behaviour> {
  public:
    explicit Named(Journal* journal = nullptr) : journal(journal) {}
    Journal* journal;
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    // The lines read like "A.Update". The fixture below cuts the object name out again by that
    // suffix, so the two formats must change together.
    void Note(const std::string& what) {
        if (journal) journal->push_back(gameObject().name + "." + what);
    }
};

// Derived through Cloneable from a game class: found as itself, as Named and as a Behaviour.
class Special : public Cloneable<Special, Named> {
  public:
    using Cloneable::Cloneable;
};

// Derived without Cloneable: it has no kind of its own and is looked up the slow way.
class Unkinded : public Named {
  public:
    using Named::Named;
};

// Every query class against every component: the answer must be dynamic_cast's.
template <typename T>
void ExpectLikeDynamicCast(const std::vector<Component*>& components, const char* query) {
    for (Component* c : components) {
        // Both sides are null when the class does not match, so wrong hits and missed ones fail
        // alike. The const overload is checked separately below.
        EXPECT_EQ(ComponentAs<T>(c), dynamic_cast<T*>(c)) << query << " on component " << typeid(*c).name();
        const Component* constant = c;
        EXPECT_EQ(ComponentAs<T>(constant), dynamic_cast<const T*>(constant)) << query;
    }
}

TEST(ComponentKindTest, LookupsGiveDynamicCastsAnswerForEveryClassAndItsCopies) {
    Scene scene;
    GameObject& object = scene.CreateObject("Everything");
    object.AddComponent<SpriteRenderer>();
    object.AddComponent<TextComponent>("A");
    object.AddComponent<BoxCollider2D>(Vec2{1, 1});
    object.AddComponent<CircleCollider2D>(0.5f);
    object.AddComponent<Named>();
    object.AddComponent<Special>();
    object.AddComponent<Unkinded>();
    object.AddComponent<Timeline>();
    object.AddComponent<ParticleSystem>();
    object.AddComponent<RectTransform>();
    object.AddComponent<UILabel>("label", 20.0f);
    // The copy is put through the same queries, since cloned components must answer lookups just
    // as added ones do.
    GameObject& copy = scene.Instantiate(object);

    std::vector<Component*> components;
    for (const GameObject* o : {&object, &copy}) {
        for (const auto& c : o->Components()) components.push_back(c.get());
    }
    // Eleven components on the original and eleven on the copy. A component added above changes
    // this number and may shift the indices used further down.
    ASSERT_EQ(components.size(), 22u);
    ExpectLikeDynamicCast<Component>(components, "Component");
    ExpectLikeDynamicCast<Behaviour>(components, "Behaviour");
    ExpectLikeDynamicCast<Named>(components, "Named");
    ExpectLikeDynamicCast<Special>(components, "Special");
    ExpectLikeDynamicCast<Unkinded>(components, "Unkinded");
    ExpectLikeDynamicCast<Collider2D>(components, "Collider2D");
    ExpectLikeDynamicCast<BoxCollider2D>(components, "BoxCollider2D");
    ExpectLikeDynamicCast<CircleCollider2D>(components, "CircleCollider2D");
    ExpectLikeDynamicCast<SpriteRenderer>(components, "SpriteRenderer");
    ExpectLikeDynamicCast<TextComponent>(components, "TextComponent");
    ExpectLikeDynamicCast<Timeline>(components, "Timeline");
    ExpectLikeDynamicCast<AnimationSequence>(components, "AnimationSequence");
    ExpectLikeDynamicCast<ParticleSystem>(components, "ParticleSystem");
    ExpectLikeDynamicCast<RectTransform>(components, "RectTransform");
    ExpectLikeDynamicCast<UILabel>(components, "UILabel");
    // No Canvas was added, so this query covers a class without a match.
    ExpectLikeDynamicCast<Canvas>(components, "Canvas");

    // The first match in component order, derived classes included.
    EXPECT_EQ(copy.GetComponent<Behaviour>(), copy.Components()[4].get());
    // The indices follow the order of the AddComponent calls: the box collider is 2, ahead of the
    // circle at 3, and Named at 4 is the first Behaviour.
    EXPECT_EQ(copy.GetComponent<Collider2D>(), copy.Components()[2].get());
    // Named itself, Special and the component at index 6 all count as Named.
    EXPECT_EQ(copy.GetComponentsInChildren<Named>().size(), 3u);
    EXPECT_NE(object.Components()[0]->Kind(), nullptr);
    // Null is what marks a class without a kind of its own and sends it to the slower lookup.
    EXPECT_EQ(object.Components()[6]->Kind(), nullptr);  // Unkinded
}

class ComponentListsTest : public ::testing::Test {
  protected:
    // A null parent makes the object a root. Its behaviour writes to the fixture's journal, which
    // is how Frame sees it.
    GameObject& Add(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.AddComponent<Named>(&journal);
        return object;
    }
    // The objects whose behaviours updated in one frame, in order.
    std::vector<std::string> Frame() {
        // Cleared first, so that the result holds this frame's lines alone.
        journal.clear();
        scene.Step(0.01f);
        std::vector<std::string> updated;
        for (const std::string& line : journal) {
            // Start lines land in the same journal and are skipped here. The 7 is the length of
            // ".Update", and the suffix test ensures the line is at least that long.
            if (line.ends_with(".Update")) updated.push_back(line.substr(0, line.size() - 7));
        }
        return updated;
    }
    Scene scene;
    Journal journal;
};

TEST_F(ComponentListsTest, UpdatesFollowAddingShowingHidingMovingAndRemoving) {
    using Names = std::vector<std::string>;
    GameObject& a = Add("A");
    GameObject& b = Add("B");
    GameObject& c = Add("C");
    EXPECT_EQ(Frame(), (Names{"A", "B", "C"}));

    c.SetSiblingIndex(0);
    EXPECT_EQ(Frame(), (Names{"C", "A", "B"}));
    // The order stays the same because a parent runs before its children and both before the next
    // root: C, its child A, then B.
    a.SetParent(&c);
    EXPECT_EQ(Frame(), (Names{"C", "A", "B"}));
    c.SetAsLastSibling();
    // Moving C takes its child along, so A now runs last.
    EXPECT_EQ(Frame(), (Names{"B", "C", "A"}));

    c.SetActive(false);  // A goes with its parent
    EXPECT_EQ(Frame(), (Names{"B"}));
    c.SetActive(true);
    EXPECT_EQ(Frame(), (Names{"B", "C", "A"}));

    GameObject& d = Add("D", &b);  // under a shown object: from the next frame on, started first
    EXPECT_EQ(Frame(), (Names{"B", "D", "C", "A"}));
    // A second behaviour on the same object runs on its own, so the name appears twice.
    a.AddComponent<Named>(&journal);
    EXPECT_EQ(Frame(), (Names{"B", "D", "C", "A", "A"}));

    // The copy becomes the last root and brings its own D, under unchanged names.
    scene.Instantiate(b);
    EXPECT_EQ(Frame(), (Names{"B", "D", "C", "A", "A", "B", "D"}));

    scene.Destroy(&d);
    scene.Destroy(&c);
    // A went with its parent C, and the first D is gone too. What remains is the original B and
    // the copied B with its D.
    EXPECT_EQ(Frame(), (Names{"B", "B", "D"}));
    b.GetComponent<Named>()->enabled = false;
    // Only the original is switched off; the copy keeps its own enabled flag.
    EXPECT_EQ(Frame(), (Names{"B", "D"}));
}

// Destroys and removes objects at once in the middle of the frame's updates.
class Remover : public Cloneable<Remover, Behaviour> {
  public:
    std::vector<GameObject*> victims;
    void Update(float) override {
        for (GameObject* v : victims) scene().Destroy(v);
        // Emptied before the objects are freed, as the pointers dangle afterwards and the next
        // frame's Update would use them again.
        victims.clear();
        scene().RemoveDestroyedObjects();  // frees them now, while the frame still runs
    }
};

TEST_F(ComponentListsTest, ObjectsRemovedDuringTheFrameDoNotRunAgain) {
    // Created first, so its Update runs before those of the objects it removes, which are still
    // due in the same frame.
    GameObject& remover = scene.CreateObject("Remover");
    auto& removing = remover.AddComponent<Remover>();
    GameObject& first = Add("First");
    GameObject& second = Add("Second");
    first.AddComponent<Animator>();  // a later phase of the same frame
    Add("Third");
    removing.victims = {&first, &second};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Third"}));
    // The remover and Third.
    EXPECT_EQ(scene.Roots().size(), 2u);
    // A second frame shows that nothing freed stayed behind in the lists.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Third"}));
}

TEST_F(ComponentListsTest, TheListsAreGatheredOnlyAfterTheTreeChanged) {
    Add("A");
    GameObject& b = Add("B");
    b.AddComponent<OrthographicCamera>();
    scene.Step(0.01f);
    // The baseline is taken after one step, once the lists have been gathered for the finished
    // tree.
    const int64_t gathered = scene.ActiveListRebuilds();
    for (int i = 0; i < 10; ++i) scene.Step(0.01f);
    EXPECT_NE(scene.MainCamera(), nullptr);
    EXPECT_EQ(scene.ActiveListRebuilds(), gathered);
    b.SetActive(false);
    EXPECT_EQ(scene.MainCamera(), nullptr);
    // Hiding the camera's object costs exactly one rebuild, counted here without another frame
    // step.
    EXPECT_EQ(scene.ActiveListRebuilds(), gathered + 1);
}

TEST(MainCameraCacheTest, FollowsCamerasAddedMovedSwitchedAndDestroyed) {
    Scene scene;
    GameObject& first = scene.CreateObject("First");
    auto& firstCamera = first.AddComponent<OrthographicCamera>();
    EXPECT_EQ(scene.MainCamera(), &firstCamera);

    GameObject& holder = scene.CreateObject("Holder");
    GameObject& second = holder.CreateChild("Second");
    auto& secondCamera = second.AddComponent<OrthographicCamera>();
    EXPECT_EQ(scene.MainCamera(), &firstCamera);
    // Which camera comes first depends on the root's position: moving the holder to the front puts
    // its child's camera ahead of the older one.
    holder.SetSiblingIndex(0);
    EXPECT_EQ(scene.MainCamera(), &secondCamera);

    // The switch is a plain write to the component, with no change to the tree, and the next query
    // must still notice it.
    secondCamera.enabled = false;
    EXPECT_EQ(scene.MainCamera(), &firstCamera);
    secondCamera.enabled = true;
    holder.SetActive(false);
    EXPECT_EQ(scene.MainCamera(), &firstCamera);
    holder.SetActive(true);
    EXPECT_EQ(scene.MainCamera(), &secondCamera);

    scene.Destroy(&second);
    EXPECT_EQ(scene.MainCamera(), &firstCamera);  // gone at once, before the frame's end
    scene.Step(0.01f);
    // Asked again after the step, when the destroyed camera's object has been through a whole
    // frame.
    EXPECT_EQ(scene.MainCamera(), &firstCamera);

    GameObject& third = scene.CreateObject("Third");
    third.SetActive(false);
    // Added while its object is hidden, so it must not count until the object is shown.
    auto& thirdCamera = third.AddComponent<OrthographicCamera>();
    first.SetParent(&third);  // under a hidden object now
    EXPECT_EQ(scene.MainCamera(), nullptr);
    third.SetActive(true);
    // Showing the parent brings both cameras back, and the parent's own camera comes before that
    // of its child.
    EXPECT_EQ(scene.MainCamera(), &thirdCamera);
}

}  // namespace
}  // namespace wordfill
