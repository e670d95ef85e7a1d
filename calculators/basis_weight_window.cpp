#include "calculators/basis_weight_window.h"

#include "app/app.h"
#include "calculators/basis_weight.h"

BasisWeightWindow& BasisWeightWindow::instance() { return Window::Instance<BasisWeightWindow>(); }

BasisWeightWindow::BasisWeightWindow() {
    Layout(WindowRecord(500, 145, "Basis Weight Calculator", false, true));

    auto& calculate = AddControl<PushButton>(ControlRecord(
        "PushButton1", 187, 105, 92, 20, 0,
        {{"Caption", "Calculate"}, {"Default", 1}, {"Cancel", 0}, {"ButtonStyle", 0}}));
    calculate.Action = [this](PushButton& b) { PushButton1_Action(b); };

    const LayoutRecord label = {{"TextAlign", 0}, {"Multiline", 0}, {"Selectable", 0},
                                {"Transparent", 0}, {"TextColor", 0x00000000}};
    auto labelWith = [&label](const char* text) {
        LayoutRecord r = label;
        r.push_back({"Text", text});
        return r;
    };
    AddControl<Label>(ControlRecord("StaticText1", 20, 13, 88, 20, 1, labelWith("Basis Weight:")));
    AddControl<Label>(ControlRecord("StaticText2", 20, 43, 88, 20, 2, labelWith("Thickness:")));
    AddControl<Label>(ControlRecord("StaticText3", 20, 73, 88, 20, 3, labelWith("Density:")));

    auto fieldWith = [](const char* text) {
        return LayoutRecord{{"Text", text},       {"Border", 1},    {"ReadOnly", 0},
                            {"Password", 0},      {"LimitText", 0}, {"Mask", ""},
                            {"CueText", ""},      {"Format", ""},   {"Alignment", 0},
                            {"AcceptTabs", 0},    {"UseFocusRing", 1},
                            {"AutomaticallyCheckSpelling", 0},
                            {"BackColor", 0x00ffffff}, {"TextColor", 0x00000000}};
    };
    AddControl<TextField>(ControlRecord("EditWeight", 120, 12, 105, 22, 4, fieldWith("2")));
    AddControl<TextField>(ControlRecord("EditThickness", 120, 42, 105, 22, 5, fieldWith("")));
    AddControl<TextField>(ControlRecord("EditDensity", 120, 71, 105, 22, 6, fieldWith("1")));

    const LayoutRecord popup = {{"InitialValue", ""}, {"ListIndex", 0}};
    AddControl<PopupMenu>(ControlRecord("BasisPopup", 240, 12, 240, 20, 7, popup));
    AddControl<PopupMenu>(ControlRecord("ThicknessPopup", 240, 41, 240, 20, 8, popup));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

PushButton& BasisWeightWindow::PushButton1() const { return ControlAs<PushButton>("PushButton1"); }
Label& BasisWeightWindow::StaticText1() const { return ControlAs<Label>("StaticText1"); }
Label& BasisWeightWindow::StaticText2() const { return ControlAs<Label>("StaticText2"); }
Label& BasisWeightWindow::StaticText3() const { return ControlAs<Label>("StaticText3"); }
TextField& BasisWeightWindow::EditWeight() const { return ControlAs<TextField>("EditWeight"); }
TextField& BasisWeightWindow::EditThickness() const { return ControlAs<TextField>("EditThickness"); }
TextField& BasisWeightWindow::EditDensity() const { return ControlAs<TextField>("EditDensity"); }
PopupMenu& BasisWeightWindow::BasisPopup() const { return ControlAs<PopupMenu>("BasisPopup"); }
PopupMenu& BasisWeightWindow::ThicknessPopup() const {
    return ControlAs<PopupMenu>("ThicknessPopup");
}

void BasisWeightWindow::PushButton1_Action(PushButton&) { CalcValues(); }

void BasisWeightWindow::Event_Open() {
    BasisPopup().DeleteAllRows();
    ThicknessPopup().DeleteAllRows();
    const basis_weight::UnitRows rows = basis_weight::PopupRows(app());
    for (const std::string& name : rows.basis)
        BasisPopup().AddRow(name);
    for (const std::string& name : rows.thickness)
        ThicknessPopup().AddRow(name);
    // Fixed rows of the catalogue: grams per square meter, centimeter.
    BasisPopup().SetListIndex(0);
    ThicknessPopup().SetListIndex(31);
    CalcValues();
}

bool BasisWeightWindow::FileClose_Action() {
    Close();
    return true;
}

void BasisWeightWindow::CalcValues() {
    const basis_weight::Result result = basis_weight::CalcValues(
        app(), BasisPopup().ListIndex(), ThicknessPopup().Text(), EditWeight().Text(),
        EditThickness().Text(), EditDensity().Text());
    switch (result.field) {
    case basis_weight::Field::Weight:
        EditWeight().SetText(result.text);
        break;
    case basis_weight::Field::Thickness:
        EditThickness().SetText(result.text);
        break;
    case basis_weight::Field::Density:
        EditDensity().SetText(result.text);
        break;
    case basis_weight::Field::None:
        break;
    }
}
