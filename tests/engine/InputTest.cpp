#include <gtest/gtest.h>

#include "engine/Input.h"

namespace wordfill {
namespace {

TEST(InputQueueTest, EachFrameTakesAtMostOnePressAndOneRelease) {
    InputQueue queue;
    queue.Push(InputEvent::Move(5, 5));
    queue.Push(InputEvent::Down(10, 20));
    queue.Push(InputEvent::Move(30, 40));
    queue.Push(InputEvent::Up(30, 40));
    queue.Push(InputEvent::Down(50, 60));

    InputState f1 = queue.SampleFrame();  // the press, and the moves up to the release
    EXPECT_TRUE(f1.rawPointer.wentDown);
    EXPECT_TRUE(f1.rawPointer.held);
    EXPECT_FALSE(f1.rawPointer.wentUp);
    EXPECT_EQ(f1.rawPointer.position, Vec2(30, 40));

    InputState f2 = queue.SampleFrame();  // the release; the second press waits
    EXPECT_FALSE(f2.rawPointer.wentDown);
    EXPECT_TRUE(f2.rawPointer.wentUp);
    EXPECT_FALSE(f2.rawPointer.held);

    InputState f3 = queue.SampleFrame();
    EXPECT_TRUE(f3.rawPointer.wentDown);
    EXPECT_EQ(f3.rawPointer.position, Vec2(50, 60));
    EXPECT_TRUE(queue.Empty());

    InputState f4 = queue.SampleFrame();  // held, nothing new
    EXPECT_FALSE(f4.rawPointer.wentDown);
    EXPECT_TRUE(f4.rawPointer.held);
    EXPECT_EQ(f4.pointer.position, Vec2(50, 60));
}

// A drag whose last moves and release arrive together (a slow frame): the frame of the moves is
// seen first, so what follows the pointer gets to where it was let go; a release with no move
// before it in its frame comes at once.
TEST(InputQueueTest, AReleaseAfterMovesOfTheHeldPointerWaitsAFrame) {
    InputQueue queue;
    queue.Push(InputEvent::Down(10, 10));
    EXPECT_TRUE(queue.SampleFrame().rawPointer.wentDown);
    queue.Push(InputEvent::Move(20, 20));
    queue.Push(InputEvent::Move(30, 30));
    queue.Push(InputEvent::Up(30, 30));
    InputState moved = queue.SampleFrame();
    EXPECT_TRUE(moved.rawPointer.held);
    EXPECT_FALSE(moved.rawPointer.wentUp);
    EXPECT_EQ(moved.rawPointer.position, Vec2(30, 30));
    InputState released = queue.SampleFrame();
    EXPECT_TRUE(released.rawPointer.wentUp);
    EXPECT_FALSE(released.rawPointer.held);
    EXPECT_EQ(released.rawPointer.position, Vec2(30, 30));

    queue.Push(InputEvent::Move(1, 1));  // a move of a pointer not held does not hold a release back
    queue.Push(InputEvent::Down(5, 5));
    EXPECT_TRUE(queue.SampleFrame().rawPointer.wentDown);
    queue.Push(InputEvent::Up(5, 5));
    EXPECT_TRUE(queue.SampleFrame().rawPointer.wentUp);
    EXPECT_TRUE(queue.Empty());
}

TEST(InputQueueTest, BackKeyAndStrayEvents) {
    InputQueue queue;
    queue.Push(InputEvent::Up(1, 1));  // a release without a press changes nothing but the position
    queue.Push(InputEvent::BackKey());
    InputState f1 = queue.SampleFrame();
    EXPECT_TRUE(f1.backPressed);
    EXPECT_FALSE(f1.rawPointer.wentUp);
    EXPECT_EQ(f1.rawPointer.position, Vec2(1, 1));
    EXPECT_FALSE(queue.SampleFrame().backPressed);

    queue.Push(InputEvent::Down(2, 2));
    queue.Push(InputEvent::Down(3, 3));  // a second press while held
    EXPECT_TRUE(queue.SampleFrame().rawPointer.wentDown);
    InputState f3 = queue.SampleFrame();
    EXPECT_FALSE(f3.rawPointer.wentDown);
    EXPECT_TRUE(f3.rawPointer.held);
    EXPECT_EQ(f3.rawPointer.position, Vec2(3, 3));
}

TEST(InputQueueTest, EachFrameTakesAtMostOneFocusKeyInItsOrder) {
    InputQueue queue;
    queue.Push(InputEvent::KeyDown(FocusKey::Tab));
    queue.Push(InputEvent::KeyDown(FocusKey::Tab, true));
    queue.Push(InputEvent::Down(4, 4));
    queue.Push(InputEvent::KeyDown(FocusKey::Enter));
    const InputState f1 = queue.SampleFrame();
    ASSERT_TRUE(f1.keyPressed.has_value());
    EXPECT_EQ(f1.keyPressed->key, FocusKey::Tab);
    EXPECT_FALSE(f1.keyPressed->shift);
    EXPECT_FALSE(f1.rawPointer.wentDown) << "what follows a second key waits with it";
    const InputState f2 = queue.SampleFrame();
    ASSERT_TRUE(f2.keyPressed.has_value());
    EXPECT_TRUE(f2.keyPressed->shift);
    EXPECT_TRUE(f2.rawPointer.wentDown);
    EXPECT_EQ(f2.rawPointer.position, Vec2(4, 4));
    const InputState f3 = queue.SampleFrame();
    ASSERT_TRUE(f3.keyPressed.has_value());
    EXPECT_EQ(f3.keyPressed->key, FocusKey::Enter);
    EXPECT_FALSE(queue.SampleFrame().keyPressed.has_value());
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace wordfill
