#include "prefs/prefs_window.h"

PrefsWindow& PrefsWindow::instance() { return Window::Instance<PrefsWindow>(); }

PrefsWindow::PrefsWindow() {
    Layout(WindowRecord(436, 122, "Preferences", false, true));
}
