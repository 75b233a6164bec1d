/*
 * Tests the headless backend, which scripts a windowing system in memory. Its virtual clock starts
 * at kStartMs and moves only through AdvanceClock or an idle WaitEvent. Input scripted with Click,
 * Key, Char and Push goes into one queue that PollEvent and WaitEvent drain in order. Window state
 * changes are recorded next to the events they raise, Present copies into a per-window screen
 * bitmap, and effects such as sounds, URLs and the cursor are kept for inspection.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// gtest builds a new fixture for each test, so every test starts with an empty queue, no windows
// and the clock at kStartMs.
class HeadlessTest : public ::testing::Test {
protected:
    // Creates the window but does not show it, so it raises no event; tests that need Shown or a
    // pointer hit call ShowWindow themselves.
    WindowId Open(int x = 100, int y = 50, int w = 40, int h = 30) {
        WindowSpec spec;
        spec.title = "Kelvaro 1.0.5";
        spec.x = x;
        spec.y = y;
        spec.width = w;
        spec.height = h;
        return backend.CreateWindow(spec);
    }
    // EXPECT_TRUE records a failure but lets the test go on, so an empty queue gives a default
    // Event rather than stopping the test.
    Event Next() {
        Event e;
        EXPECT_TRUE(backend.PollEvent(e));
        return e;
    }
    HeadlessBackend backend;
};

// Worked trace: 0, then +250 after AdvanceClock, then +450 after a 200 ms wait with an empty
// queue. A timeout of -1 with nothing queued returns false at once, and a queued key is returned
// before the clock moves.
TEST_F(HeadlessTest, ClockMovesOnlyWhenAdvancedOrWaitingIdle) {
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs);
    backend.AdvanceClock(250);
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs + 250);

    Event e;
    EXPECT_FALSE(backend.WaitEvent(e, 200));  // nothing queued: time passes instead
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs + 450);
    EXPECT_FALSE(backend.WaitEvent(e, -1));   // never blocks, never moves the clock
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs + 450);

    const WindowId w = Open();
    backend.Key(w, kVkF1);
    EXPECT_TRUE(backend.WaitEvent(e, 1000));  // a queued event costs no time
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs + 450);
}

// 58 s plus 1999 ms is 59.999 s, so it reads 59. One more millisecond reaches 60 and wraps to 0. A
// hook overrides the clock, and clearing it with nullptr goes back to the clock's value.
TEST_F(HeadlessTest, SecondsRunWithTheVirtualClockAndCanBeFixed) {
    backend.SetSecondsOfMinute(58);
    EXPECT_EQ(backend.SecondsOfMinute(), 58);
    backend.AdvanceClock(1999);
    EXPECT_EQ(backend.SecondsOfMinute(), 59);
    backend.AdvanceClock(1);
    EXPECT_EQ(backend.SecondsOfMinute(), 0);  // wraps at the minute
    backend.SetSecondsHook([] { return 17; });
    EXPECT_EQ(backend.SecondsOfMinute(), 17);
    backend.SetSecondsHook(nullptr);
    EXPECT_EQ(backend.SecondsOfMinute(), 0);
}

// Coordinates are relative to the window. A click queues MouseDown then MouseUp, and the button
// and modifier mask are carried on the down event.
TEST_F(HeadlessTest, ScriptedInputArrivesInOrderAndMovesThePointer) {
    const WindowId w = Open(100, 50);
    backend.Click(w, 7, 9, kRightButton, kShiftMask);
    backend.Char(w, U'y');

    Event down = Next();
    EXPECT_EQ(down.type, EventType::MouseDown);
    EXPECT_EQ(down.window, w);
    EXPECT_EQ(down.x, 7);
    EXPECT_EQ(down.y, 9);
    EXPECT_EQ(down.button, kRightButton);
    EXPECT_EQ(down.shift, kShiftMask);
    EXPECT_EQ(backend.PointerInWindow(w), (gfx::Point{7, 9}));
    EXPECT_EQ(backend.WindowUnderPointer(), w);
    EXPECT_EQ(Next().type, EventType::MouseUp);
    Event ch = Next();
    EXPECT_EQ(ch.type, EventType::Char);
    EXPECT_EQ(ch.ch, U'y');
    Event none;
    EXPECT_FALSE(backend.PollEvent(none));

    // A MouseLeft event, once read, clears the pointer, so no window is under it and the window
    // reports no position.
    Event left;
    left.type = EventType::MouseLeft;
    left.window = w;
    backend.Push(left);
    Next();
    EXPECT_EQ(backend.WindowUnderPointer(), 0u);
    EXPECT_EQ(backend.PointerInWindow(w), std::nullopt);
}

// Key queues only KeyDown and KeyUp. Text arrives only through Char, and the modifier mask goes
// into the same shift field as for clicks.
TEST_F(HeadlessTest, KeyGivesDownAndUpButNoCharacter) {
    const WindowId w = Open();
    backend.Key(w, 'Y', kAltMask);
    Event down = Next();
    EXPECT_EQ(down.type, EventType::KeyDown);
    EXPECT_EQ(down.key, 'Y');
    EXPECT_EQ(down.shift, kAltMask);
    EXPECT_EQ(Next().type, EventType::KeyUp);
    EXPECT_EQ(backend.PendingEvents(), 0u);
}

// The hit test marks rows 0 to 9 as draggable. A left press there becomes DragStarted and its
// MouseUp is dropped. The second and third clicks stay normal because y is 20 and the button is
// right, so five events come out in all.
TEST_F(HeadlessTest, PressOnDraggablePointBecomesDragAndReleaseIsSwallowed) {
    const WindowId w = Open();
    backend.SetHitTest(w, [](int, int y) { return y < 10; });
    backend.Click(w, 5, 3);       // on the title strip
    backend.Click(w, 5, 20);      // below it
    backend.Click(w, 5, 3, kRightButton);  // right button never drags

    Event drag = Next();
    EXPECT_EQ(drag.type, EventType::DragStarted);
    EXPECT_EQ(drag.x, 5);
    EXPECT_EQ(drag.y, 3);
    EXPECT_EQ(Next().type, EventType::MouseDown);  // the release of the drag is gone
    EXPECT_EQ(Next().type, EventType::MouseUp);
    EXPECT_EQ(Next().type, EventType::MouseDown);
    EXPECT_EQ(Next().type, EventType::MouseUp);

    // A user move both queues Moved with the new coordinates and updates the stored position.
    backend.MoveWindowByUser(w, 300, 200);
    Event moved = Next();
    EXPECT_EQ(moved.type, EventType::Moved);
    EXPECT_EQ(moved.x, 300);
    EXPECT_EQ(backend.GetWindowPosition(w), (gfx::Point{300, 200}));
}

// ShowWindow queues Shown followed by Exposed, and minimize and restore each queue one event while
// IsMinimized follows them.
TEST_F(HeadlessTest, WindowStateChangesAreRecordedWithEvents) {
    const WindowId w = Open();
    EXPECT_FALSE(backend.Window(w).shown);
    backend.ShowWindow(w);
    EXPECT_EQ(Next().type, EventType::Shown);
    EXPECT_EQ(Next().type, EventType::Exposed);
    backend.MinimizeWindow(w);
    EXPECT_TRUE(backend.IsMinimized(w));
    EXPECT_EQ(Next().type, EventType::Minimized);
    backend.RestoreWindow(w);
    EXPECT_FALSE(backend.IsMinimized(w));
    EXPECT_EQ(Next().type, EventType::Restored);

    backend.SetWindowTitle(w, "About");
    // Negative positions are stored as given.
    backend.SetWindowPosition(w, -5, 7);
    // The shape covers x and y from 0 to 9: the far edge of FromRect is exclusive, which the
    // Contains checks at 9 and 10 show.
    backend.SetWindowShape(w, gfx::Region::FromRect(0, 0, 10, 10));
    EXPECT_EQ(backend.Window(w).title, "About");
    EXPECT_EQ(backend.GetWindowPosition(w), (gfx::Point{-5, 7}));
    EXPECT_TRUE(backend.Window(w).hasShape);
    EXPECT_TRUE(backend.Window(w).shape.Contains(9, 9));
    EXPECT_FALSE(backend.Window(w).shape.Contains(10, 9));
}

// Rect{1,1,3,2} covers pixels (1,1) and (2,1). Rect{3,2,9,9} runs past the 4x3 window and is
// clipped to (3,2). Pixels outside both stay 0, and the red frame reads back as 0x0000FF.
// presentCount counts calls, not rectangles.
TEST_F(HeadlessTest, PresentCopiesOnlyTheDirtyRectangles) {
    const WindowId w = Open(0, 0, 4, 3);
    gfx::Bitmap frame(4, 3, gfx::Rgb(255, 0, 0));
    backend.Present(w, frame, {gfx::Rect{1, 1, 3, 2}, gfx::Rect{3, 2, 9, 9}});
    const gfx::Bitmap& screen = backend.Screen(w);
    EXPECT_EQ(screen.GetPixel(1, 1), 0x0000FFu);
    EXPECT_EQ(screen.GetPixel(2, 1), 0x0000FFu);
    EXPECT_EQ(screen.GetPixel(3, 1), 0u);        // outside both rectangles
    EXPECT_EQ(screen.GetPixel(3, 2), 0x0000FFu);  // clipped rectangle still copied
    EXPECT_EQ(screen.GetPixel(0, 0), 0u);
    EXPECT_EQ(backend.Window(w).presentCount, 1);
}

// Effects are kept in call order. Destroying the captured window also releases the capture.
TEST_F(HeadlessTest, EffectsAreRecorded) {
    const WindowId w = Open();
    backend.PlaySound("/opt/kelvaro/hit.wav");
    backend.PlaySound("/opt/kelvaro/and.wav");
    backend.OpenURL("file:///opt/kelvaro/help.html");
    backend.SetCursor(Cursor::Hand);
    backend.CaptureMouse(w);
    EXPECT_EQ(backend.Sounds(), (std::vector<std::string>{"/opt/kelvaro/hit.wav", "/opt/kelvaro/and.wav"}));
    EXPECT_EQ(backend.URLs(), (std::vector<std::string>{"file:///opt/kelvaro/help.html"}));
    EXPECT_EQ(backend.CurrentCursor(), Cursor::Hand);
    EXPECT_EQ(backend.Captured(), w);
    backend.DestroyWindow(w);
    EXPECT_EQ(backend.Captured(), 0u);
    EXPECT_FALSE(backend.Exists(w));
    EXPECT_TRUE(backend.OpenWindows().empty());
}

// The hook runs on each wait that finds the queue empty, before time passes. On the first call it
// queues nothing, so the wait times out and costs 100 ms. On the second it queues Return, which is
// returned without moving the clock, so it ends at +100.
TEST_F(HeadlessTest, IdleHookCanAnswerAWait) {
    const WindowId w = Open();
    int calls = 0;
    backend.SetIdleHook([&](HeadlessBackend& b) {
        if (++calls == 2) b.Key(w, kVkReturn);
    });
    Event e;
    EXPECT_FALSE(backend.WaitEvent(e, 100));
    EXPECT_TRUE(backend.WaitEvent(e, 100));
    EXPECT_EQ(e.key, kVkReturn);
    EXPECT_EQ(backend.NowMs(), HeadlessBackend::kStartMs + 100);
}

// The box is opened later, so it is on top. (25,25) lies in both windows and gives the box, and
// (10,10) gives main. (95,95) is inside main's 100x100 rectangle but outside its 90x90 shape and
// outside the box, so no window is found.
TEST_F(HeadlessTest, PointerPlacementFindsTheTopShownWindowInsideItsShape) {
    const WindowId main = Open(0, 0, 100, 100);
    const WindowId box = Open(20, 20, 30, 30);
    backend.ShowWindow(main);
    backend.ShowWindow(box);
    backend.SetWindowShape(main, gfx::Region::FromRect(0, 0, 90, 90));
    backend.SetPointer(25, 25);
    EXPECT_EQ(backend.WindowUnderPointer(), box);
    backend.SetPointer(10, 10);
    EXPECT_EQ(backend.WindowUnderPointer(), main);
    backend.SetPointer(95, 95);  // inside the rectangle, outside the outline
    EXPECT_EQ(backend.WindowUnderPointer(), 0u);
    EXPECT_EQ(backend.ScreenSize(), (gfx::Point{1024, 768}));
}

}  // namespace
}  // namespace platform
