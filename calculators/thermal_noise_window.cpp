#include "calculators/thermal_noise_window.h"

ThermalNoiseWindow& ThermalNoiseWindow::instance() { return Window::Instance<ThermalNoiseWindow>(); }

ThermalNoiseWindow::ThermalNoiseWindow() {
    Layout(WindowRecord(436, 228, "Thermal Noise Calculator", false, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
