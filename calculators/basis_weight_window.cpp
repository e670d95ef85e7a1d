#include "calculators/basis_weight_window.h"

BasisWeightWindow& BasisWeightWindow::instance() { return Window::Instance<BasisWeightWindow>(); }

BasisWeightWindow::BasisWeightWindow() {
    Layout(WindowRecord(500, 145, "Basis Weight Calculator", false, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
