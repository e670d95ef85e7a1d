#include "browsers/unit_window.h"

UnitWindow& UnitWindow::instance() { return Window::Instance<UnitWindow>(); }

UnitWindow::UnitWindow() {
    Layout(WindowRecord(600, 300, "Conversions", true, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
