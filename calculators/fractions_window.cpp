#include "calculators/fractions_window.h"

#include "calculators/fractions.h"

FractionsWindow& FractionsWindow::instance() { return Window::Instance<FractionsWindow>(); }

namespace {

LayoutRecord LabelRecord(const char* text) {
    return {{"TextUnit", 0},    {"TextAlign", 0},   {"TextColor", 0x00000000}, {"Multiline", 0},
            {"Selectable", 0}, {"Transparent", 0}, {"Text", text}};
}

LayoutRecord FieldRecord() {
    return {{"TextUnit", 0},  {"Text", ""},        {"ReadOnly", 0},   {"Border", 1},
            {"UseFocusRing", 1}, {"Password", 0}, {"LimitText", 0}, {"AcceptTabs", 0},
            {"AutomaticallyCheckSpelling", 0},    {"Alignment", 0}, {"Mask", ""},
            {"Format", ""},   {"CueText", ""},     {"BackColor", 0x00ffffff},
            {"TextColor", 0x00000000}};
}

LayoutRecord ButtonRecord() {
    return {{"TextUnit", 0}, {"Caption", "Enter"}, {"ButtonStyle", 0}, {"Default", 0},
            {"Cancel", 0}};
}

}  // namespace

FractionsWindow::FractionsWindow() {
    // Built hidden: the Windows menu shows it.
    Layout(WindowRecord(400, 160, "Fractions Calculator", false, false));

    AddControl<Label>(ControlRecord("StaticText1", 20, 14, 63, 20, 0, LabelRecord("Fraction:")));
    AddControl<Label>(ControlRecord("StaticText2", 20, 94, 63, 20, 1, LabelRecord("Decimal:")));
    auto& fraction = AddControl<TextField>(ControlRecord("EditFraction", 104, 13, 130, 22, 2,
                                                         FieldRecord()));
    fraction.KeyDown = [this](TextField& f, const std::string& key) {
        return EditFraction_KeyDown(f, key);
    };
    auto& decimal = AddControl<TextField>(ControlRecord("EditDecimal", 104, 93, 130, 22, 3,
                                                        FieldRecord()));
    decimal.KeyDown = [this](TextField& f, const std::string& key) {
        return EditDecimal_KeyDown(f, key);
    };
    auto& fractionButton = AddControl<PushButton>(
        ControlRecord("ButtonFraction", 261, 14, 80, 20, 4, ButtonRecord()));
    fractionButton.Action = [this](PushButton& b) { ButtonFraction_Action(b); };
    auto& decimalButton = AddControl<PushButton>(
        ControlRecord("ButtonDecimal", 261, 92, 80, 20, 5, ButtonRecord()));
    decimalButton.Action = [this](PushButton& b) { ButtonDecimal_Action(b); };
    AddControl<Label>(
        ControlRecord("StaticResultFraction", 20, 40, 360, 20, 6, LabelRecord("Result:")));
    AddControl<Label>(
        ControlRecord("StaticResultDecimal", 20, 120, 360, 20, 7, LabelRecord("Result:")));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

Label& FractionsWindow::StaticText1() const { return ControlAs<Label>("StaticText1"); }
Label& FractionsWindow::StaticText2() const { return ControlAs<Label>("StaticText2"); }
TextField& FractionsWindow::EditFraction() const { return ControlAs<TextField>("EditFraction"); }
TextField& FractionsWindow::EditDecimal() const { return ControlAs<TextField>("EditDecimal"); }
PushButton& FractionsWindow::ButtonFraction() const {
    return ControlAs<PushButton>("ButtonFraction");
}
PushButton& FractionsWindow::ButtonDecimal() const { return ControlAs<PushButton>("ButtonDecimal"); }
Label& FractionsWindow::StaticResultFraction() const {
    return ControlAs<Label>("StaticResultFraction");
}
Label& FractionsWindow::StaticResultDecimal() const {
    return ControlAs<Label>("StaticResultDecimal");
}

// The key is never swallowed: the field handles Return as it would anyway.
bool FractionsWindow::EditFraction_KeyDown(TextField&, const std::string& key) {
    if (key == EndOfLine)
        CalculateDecimal();
    return false;
}

bool FractionsWindow::EditDecimal_KeyDown(TextField&, const std::string& key) {
    if (key == EndOfLine)
        CalculateFraction();
    return false;
}

void FractionsWindow::ButtonFraction_Action(PushButton&) { CalculateDecimal(); }

void FractionsWindow::ButtonDecimal_Action(PushButton&) { CalculateFraction(); }

bool FractionsWindow::FileClose_Action() {
    Close();
    return true;
}

void FractionsWindow::CalculateDecimal() {
    StaticResultFraction().SetText(fractions::CalculateDecimal(EditFraction().Text()));
}

void FractionsWindow::CalculateFraction() {
    StaticResultDecimal().SetText(fractions::CalculateFraction(EditDecimal().Text()));
}
