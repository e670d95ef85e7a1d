#include "calculators/thermal_noise_window.h"

#include "calculators/thermal_noise.h"

ThermalNoiseWindow& ThermalNoiseWindow::instance() {
    return Window::Instance<ThermalNoiseWindow>();
}

namespace {

LayoutRecord LabelRecord(const char* text) {
    return {{"TextAlign", 0},  {"TextColor", 0x00000000}, {"Multiline", 0},
            {"Selectable", 0}, {"Transparent", 0},        {"Text", text}};
}

LayoutRecord FieldRecord() {
    return {{"Text", ""},        {"ReadOnly", 0},  {"Border", 1},     {"UseFocusRing", 1},
            {"Password", 0},     {"LimitText", 0}, {"AcceptTabs", 0},
            {"AutomaticallyCheckSpelling", 0},     {"Alignment", 0},  {"Mask", ""},
            {"Format", ""},      {"CueText", ""},  {"BackColor", 0x00ffffff},
            {"TextColor", 0x00000000}};
}

}  // namespace

ThermalNoiseWindow::ThermalNoiseWindow() {
    Layout(WindowRecord(436, 228, "Thermal Noise Calculator", false, true));

    AddControl<Label>(ControlRecord("StaticText1", 20, 14, 100, 20, 0, LabelRecord("Temperature")));
    AddControl<Label>(ControlRecord("StaticText2", 20, 40, 100, 20, 1, LabelRecord("Bandwidth:")));
    AddControl<Label>(ControlRecord("StaticText3", 20, 66, 100, 20, 2, LabelRecord("Resistance:")));
    AddControl<Label>(
        ControlRecord("StaticText4", 20, 136, 130, 20, 3, LabelRecord("RMS Noise voltage:")));
    AddControl<Label>(ControlRecord("StaticText5", 20, 162, 100, 20, 4, LabelRecord("Noise level:")));
    AddControl<Label>(ControlRecord("StaticText6", 20, 188, 100, 20, 5, LabelRecord("Noise level:")));
    // Not the default button: Return in a field calculates nothing.
    auto& calculate = AddControl<PushButton>(ControlRecord(
        "PushButton1", 20, 98, 80, 20, 6,
        {{"Caption", "Calculate"}, {"ButtonStyle", 0}, {"Default", 0}, {"Cancel", 0}}));
    calculate.Action = [this](PushButton& b) { PushButton1_Action(b); };
    AddControl<TextField>(ControlRecord("EditTemperature", 185, 13, 120, 22, 7, FieldRecord()));
    AddControl<TextField>(ControlRecord("EditBandwidth", 185, 39, 120, 22, 8, FieldRecord()));
    AddControl<TextField>(ControlRecord("EditResistance", 185, 65, 120, 22, 9, FieldRecord()));
    AddControl<TextField>(ControlRecord("EditNoise", 185, 135, 120, 22, 10, FieldRecord()));
    AddControl<TextField>(ControlRecord("EditdBu", 185, 161, 120, 22, 11, FieldRecord()));
    AddControl<TextField>(ControlRecord("EditdBV", 185, 187, 120, 22, 12, FieldRecord()));
    AddControl<PopupMenu>(ControlRecord("PopupTemp", 318, 14, 80, 20, 13,
                                        {{"ListIndex", 0}, {"InitialValue", "C\rF\rK"}}));
    AddControl<Label>(ControlRecord("StaticText7", 322, 40, 76, 20, 14, LabelRecord("Hz")));
    AddControl<Label>(ControlRecord("StaticText8", 322, 65, 76, 20, 15, LabelRecord("ohms")));
    AddControl<Label>(ControlRecord("static1", 318, 135, 76, 20, 16, LabelRecord("uV")));
    AddControl<Label>(ControlRecord("static2", 318, 162, 76, 20, 17, LabelRecord("dBu")));
    AddControl<Label>(ControlRecord("static3", 318, 188, 76, 20, 18, LabelRecord("dBV")));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

Label& ThermalNoiseWindow::StaticText1() const { return ControlAs<Label>("StaticText1"); }
Label& ThermalNoiseWindow::StaticText2() const { return ControlAs<Label>("StaticText2"); }
Label& ThermalNoiseWindow::StaticText3() const { return ControlAs<Label>("StaticText3"); }
Label& ThermalNoiseWindow::StaticText4() const { return ControlAs<Label>("StaticText4"); }
Label& ThermalNoiseWindow::StaticText5() const { return ControlAs<Label>("StaticText5"); }
Label& ThermalNoiseWindow::StaticText6() const { return ControlAs<Label>("StaticText6"); }
PushButton& ThermalNoiseWindow::PushButton1() const { return ControlAs<PushButton>("PushButton1"); }
TextField& ThermalNoiseWindow::EditTemperature() const {
    return ControlAs<TextField>("EditTemperature");
}
TextField& ThermalNoiseWindow::EditBandwidth() const { return ControlAs<TextField>("EditBandwidth"); }
TextField& ThermalNoiseWindow::EditResistance() const {
    return ControlAs<TextField>("EditResistance");
}
TextField& ThermalNoiseWindow::EditNoise() const { return ControlAs<TextField>("EditNoise"); }
TextField& ThermalNoiseWindow::EditdBu() const { return ControlAs<TextField>("EditdBu"); }
TextField& ThermalNoiseWindow::EditdBV() const { return ControlAs<TextField>("EditdBV"); }
PopupMenu& ThermalNoiseWindow::PopupTemp() const { return ControlAs<PopupMenu>("PopupTemp"); }
Label& ThermalNoiseWindow::StaticText7() const { return ControlAs<Label>("StaticText7"); }
Label& ThermalNoiseWindow::StaticText8() const { return ControlAs<Label>("StaticText8"); }
Label& ThermalNoiseWindow::static1() const { return ControlAs<Label>("static1"); }
Label& ThermalNoiseWindow::static2() const { return ControlAs<Label>("static2"); }
Label& ThermalNoiseWindow::static3() const { return ControlAs<Label>("static3"); }

void ThermalNoiseWindow::PushButton1_Action(PushButton&) {
    const thermal_noise::Result result =
        thermal_noise::Calculate(EditTemperature().Text(), EditBandwidth().Text(),
                                 EditResistance().Text(), PopupTemp().ListIndex());
    EditNoise().SetText(result.noise);
    EditdBu().SetText(result.dBu);
    EditdBV().SetText(result.dBV);
}

bool ThermalNoiseWindow::FileClose_Action() {
    Close();
    return true;
}
