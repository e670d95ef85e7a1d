#include "gauges/sheet_window.h"

SheetWindow& SheetWindow::instance() { return Window::Instance<SheetWindow>(); }

SheetWindow::SheetWindow() {
    Layout(WindowRecord(451, 171, "Sheet Metal Gauges", false, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
