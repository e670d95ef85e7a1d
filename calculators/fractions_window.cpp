#include "calculators/fractions_window.h"

FractionsWindow& FractionsWindow::instance() { return Window::Instance<FractionsWindow>(); }

FractionsWindow::FractionsWindow() {
    Layout(WindowRecord(400, 160, "Fractions Calculator", false, false));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
