#include "gauges/wire_window.h"

WireWindow& WireWindow::instance() { return Window::Instance<WireWindow>(); }

WireWindow::WireWindow() {
    Layout(WindowRecord(451, 171, "Wire Gauges", false, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
