// The Preferences window: one check box that turns the start-up update check on or off, and
// OK and Cancel. Only OK stores, into App; the file is written at quit.
#pragma once

#include "platform/window.h"

class PrefsWindow final : public Window {
public:
    static PrefsWindow& instance();

    PushButton& PushButton1();             // "OK"
    PushButton& PushButton2();             // "Cancel"
    CheckBox& CheckBoxUpdateCheck();

private:
    friend class Window;
    PrefsWindow();
    void CreateControls();
    void PushButton1_Action(PushButton& button);
    void PushButton2_Action(PushButton& button);
    void Event_Open() override;
};
