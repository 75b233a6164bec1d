#pragma once
// The main window's position on its way from the settings to the screen and
// back: read at start-up, clamped and applied by the layout pass, remembered by
// MinimiseWindow, kept on a screen that changes size, and saved at unload.
// MainX/MainY (in Program) are screen twips, 15 per pixel; the window's size on
// the screen is its size times the display scale.
namespace window {

struct Program;

// Start-up: MainX/MainY become the centred place, then the stored "frmMainX" and
// "frmMainY" where they read as numbers (rounded, halves to even).
void ReadStoredPosition(Program& program);
// The layout pass's placement: clamps MainX/MainY to the screen, keeps the
// clamped values and moves the window there.
void PlaceWindow(Program& program);
// Remembers the position and minimises; restoring puts the window back there.
void MinimiseWindow(Program& program);
// The screen changed size: a window that no longer fits where it is moves the
// least that brings it back. MainX/MainY stay; the next layout pass clamps them.
void KeepOnScreen(Program& program);
// The main window's unload handler: saves where the window actually is.
void Form_Unload(Program& program);

}  // namespace window
