#include "gauges/wire_window.h"

#include "gauges/gauge_records.h"

WireWindow& WireWindow::instance() { return Window::Instance<WireWindow>(); }

// The controls are created in tab order, which is not the order on screen: the captions and
// sizes of the four rows are interleaved, so each is reached by its own name.
WireWindow::WireWindow() {
    Layout(WindowRecord(451, 171, "Wire Gauges", false, true));

    PopupMenu& popup = AddControl<PopupMenu>(ControlRecord(
        "GaugePopup", 82, 17, 157, 20, 0, {{"InitialValue", ""}, {"ListIndex", 0}}));
    popup.Change = [this](PopupMenu& item) { GaugePopup_Change(item); };
    AddControl<Label>(GaugeLabelRecord("StaticWashburn", 20, 125, 175, 1));
    AddControl<Label>(GaugeLabelRecord("StaticBritish", 20, 75, 175, 2));
    AddControl<Label>(GaugeLabelRecord("StaticBirmingham", 20, 100, 175, 3));
    AddControl<Label>(GaugeLabelRecord("StaticAmerican", 20, 50, 175, 4));
    AddControl<Label>(GaugeLabelRecord("StaticAmericanInch", 210, 50, 100, 5));
    AddControl<Label>(GaugeLabelRecord("StaticBritishInch", 210, 75, 100, 6));
    AddControl<Label>(GaugeLabelRecord("StaticBirminghamInch", 210, 100, 100, 7));
    AddControl<Label>(GaugeLabelRecord("StaticWashburnInch", 210, 125, 100, 8));
    AddControl<Label>(GaugeLabelRecord("StaticAmericanMM", 320, 50, 100, 9));
    AddControl<Label>(GaugeLabelRecord("StaticBritishMM", 320, 75, 100, 10));
    AddControl<Label>(GaugeLabelRecord("StaticBirminghamMM", 320, 100, 100, 11));
    AddControl<Label>(GaugeLabelRecord("StaticWashburnMM", 320, 125, 100, 12));
    AddControl<Label>(GaugeLabelRecord("StaticText1", 20, 18, 57, 13, "Gauge:"));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

void WireWindow::Event_Open() {
    StaticWashburn().SetText("Washburn & Moen: ");
    StaticAmerican().SetText("American (A.W.G.): ");
    StaticBirmingham().SetText("Birmingham / Stubs: ");
    StaticBritish().SetText("British (S.W.G.): ");
    SetValues();
    // Selecting raises Change, which shows the sizes of the opening gauge.
    GaugePopup().SetListIndex(kWireOpeningRow);
}

void WireWindow::GaugePopup_Change(PopupMenu& item) {
    // No row selected (the rows being rebuilt): the labels keep what they show.
    const std::optional<WireGaugeTexts> texts = table_.Texts(item.ListIndex());
    if (!texts)
        return;
    StaticWashburnInch().SetText(texts->washburnInch);
    StaticWashburnMM().SetText(texts->washburnMM);
    StaticBritishInch().SetText(texts->britishInch);
    StaticBritishMM().SetText(texts->britishMM);
    StaticBirminghamInch().SetText(texts->birminghamInch);
    StaticBirminghamMM().SetText(texts->birminghamMM);
    StaticAmericanInch().SetText(texts->americanInch);
    StaticAmericanMM().SetText(texts->americanMM);
}

bool WireWindow::FileClose_Action() {
    Close();
    return true;
}

void WireWindow::SetValues() {
    table_.SetValues();
    PopupMenu& popup = GaugePopup();
    popup.DeleteAllRows();
    for (const std::string& gauge : table_.Gauges())
        popup.AddRow(gauge);
}
