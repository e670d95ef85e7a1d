#include "browsers/constants_window.h"

ConstantsWindow& ConstantsWindow::instance() { return Window::Instance<ConstantsWindow>(); }

ConstantsWindow::ConstantsWindow() {
    Layout(WindowRecord(600, 300, "Constants", true, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
