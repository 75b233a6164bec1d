#pragma once
// A picture box: a persistent surface and a container of other controls.
// Everything drawn on it reaches the window through its form's composition.
#include <string>

#include "ui/SurfaceControl.h"

namespace ui {

class PictureBox : public SurfaceControl {
public:
    explicit PictureBox(Control* container = nullptr, std::string name = {});
    // A picture box takes the focus only when made a keyboard stop, and a
    // press on it never takes the focus.
    bool CanGetFocus() const override { return keyboardStop_; }
    bool FocusOnPress() const override { return false; }
    void SetKeyboardStop(bool on) { keyboardStop_ = on; }

private:
    bool keyboardStop_ = false;
};

}  // namespace ui
