#include "prefs/prefs_window.h"

#include "app/app.h"

PrefsWindow& PrefsWindow::instance() { return Window::Instance<PrefsWindow>(); }

// No menu handlers: with this window in front, File > Close has nothing to do and stays
// disabled; the window's own buttons and its close button close it.
PrefsWindow::PrefsWindow() {
    Layout(WindowRecord(436, 122, "Preferences", false, true));
    CreateControls();
}

void PrefsWindow::CreateControls() {
    auto& ok = AddControl<PushButton>(ControlRecord(
        "PushButton1", 255, 82, 80, 20, 0, {{"Caption", "OK"}, {"Default", 1}, {"Cancel", 0}}));
    ok.Action = [this](PushButton& button) { PushButton1_Action(button); };
    auto& cancel = AddControl<PushButton>(ControlRecord(
        "PushButton2", 105, 82, 80, 20, 1, {{"Caption", "Cancel"}, {"Default", 0}, {"Cancel", 1}}));
    cancel.Action = [this](PushButton& button) { PushButton2_Action(button); };
    AddControl<CheckBox>(ControlRecord("CheckBoxUpdateCheck", 25, 19, 345, 20, 2,
                                       {{"Caption", "Check For Updates"}, {"Value", 0}, {"State", 0}}));
}

PushButton& PrefsWindow::PushButton1() { return ControlAs<PushButton>("PushButton1"); }
PushButton& PrefsWindow::PushButton2() { return ControlAs<PushButton>("PushButton2"); }
CheckBox& PrefsWindow::CheckBoxUpdateCheck() { return ControlAs<CheckBox>("CheckBoxUpdateCheck"); }

// The check box shows the check itself, so it is the opposite of the stored setting.
void PrefsWindow::Event_Open() { CheckBoxUpdateCheck().SetValue(!app().noUpdateCheck); }

void PrefsWindow::PushButton1_Action(PushButton&) {
    app().noUpdateCheck = !CheckBoxUpdateCheck().Value();
    Close();
}

void PrefsWindow::PushButton2_Action(PushButton&) { Close(); }
