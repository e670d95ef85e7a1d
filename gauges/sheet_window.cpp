#include "gauges/sheet_window.h"

#include "gauges/gauge_records.h"

SheetWindow& SheetWindow::instance() { return Window::Instance<SheetWindow>(); }

// The controls are created in tab order, which is not the order on screen: the captions and
// sizes of the three rows are interleaved, so each is reached by its own name.
SheetWindow::SheetWindow() {
    Layout(WindowRecord(451, 171, "Sheet Metal Gauges", false, true));

    PopupMenu& popup = AddControl<PopupMenu>(ControlRecord(
        "GaugePopup", 82, 17, 157, 20, 0, {{"InitialValue", ""}, {"ListIndex", 0}}));
    popup.Change = [this](PopupMenu& item) { GaugePopup_Change(item); };
    AddControl<Label>(GaugeLabelRecord("StaticGalvanized", 20, 75, 175, 1));
    AddControl<Label>(GaugeLabelRecord("StaticStandard", 20, 100, 175, 2));
    AddControl<Label>(GaugeLabelRecord("StaticAluminum", 20, 50, 175, 3));
    AddControl<Label>(GaugeLabelRecord("StaticAluminumInch", 210, 50, 100, 4));
    AddControl<Label>(GaugeLabelRecord("StaticGalvanizedInch", 210, 75, 100, 5));
    AddControl<Label>(GaugeLabelRecord("StaticStandardInch", 210, 100, 100, 6));
    AddControl<Label>(GaugeLabelRecord("StaticAluminumMM", 320, 50, 100, 7));
    AddControl<Label>(GaugeLabelRecord("StaticGalvanizedMM", 320, 75, 100, 8));
    AddControl<Label>(GaugeLabelRecord("StaticStandardMM", 320, 100, 100, 9));
    AddControl<Label>(GaugeLabelRecord("StaticText1", 20, 18, 57, 10, "Gauge:"));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

void SheetWindow::Event_Open() {
    StaticAluminum().SetText("Aluminum: ");
    StaticGalvanized().SetText("Galvanized Steel: ");
    StaticStandard().SetText("Standard Steel: ");
    SetValues();
    // Selecting raises Change, which shows the sizes of the opening gauge.
    GaugePopup().SetListIndex(kSheetOpeningRow);
}

void SheetWindow::GaugePopup_Change(PopupMenu& item) {
    // No row selected (the rows being rebuilt): the labels keep what they show.
    const std::optional<SheetGaugeTexts> texts = table_.Texts(item.ListIndex());
    if (!texts)
        return;
    StaticAluminumInch().SetText(texts->aluminumInch);
    StaticAluminumMM().SetText(texts->aluminumMM);
    StaticGalvanizedInch().SetText(texts->galvanizedInch);
    StaticGalvanizedMM().SetText(texts->galvanizedMM);
    StaticStandardInch().SetText(texts->standardInch);
    StaticStandardMM().SetText(texts->standardMM);
}

bool SheetWindow::FileClose_Action() {
    Close();
    return true;
}

void SheetWindow::SetValues() {
    table_.SetValues();
    PopupMenu& popup = GaugePopup();
    popup.DeleteAllRows();
    for (const std::string& gauge : table_.Gauges())
        popup.AddRow(gauge);
}
