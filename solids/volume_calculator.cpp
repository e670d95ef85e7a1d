#include "solids/volume_calculator.h"

VolumeCalculator& VolumeCalculator::instance() { return Window::Instance<VolumeCalculator>(); }

VolumeCalculator::VolumeCalculator() {
    Layout(WindowRecord(420, 300, "Calculate the Volume of Solids", false, true));
    AddMenuHandler("FileClose", [this] { Close(); return true; });
}
