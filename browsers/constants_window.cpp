#include "browsers/constants_window.h"

#include "app/app.h"
#include "browsers/conversion.h"
#include "browsers/list_records.h"

namespace {

LayoutRecord LabelRecord(const std::string& name, Integer left, Integer top, Integer width,
                         Integer tabIndex, const std::string& text, bool lockBottomLeft) {
    return ControlRecord(name, left, top, width, 20, tabIndex,
                         {{"TextSize", kListTextSize}, {"Multiline", 0}, {"TextColor", 0x000000},
                          {"TextAlign", 0}, {"Text", text}, {"LockBottom", lockBottomLeft ? 1 : 0},
                          {"LockLeft", lockBottomLeft ? 1 : 0}});
}

LayoutRecord TypePopupRecord() {
    return ControlRecord("TypePopup", 90, 8, 250, 20, 0,
                         {{"TextSize", kListTextSize}, {"ListIndex", 0}, {"InitialValue", ""}});
}

}  // namespace

ConstantsWindow& ConstantsWindow::instance() { return Window::Instance<ConstantsWindow>(); }

ConstantsWindow::ConstantsWindow() {
    Layout(WindowRecord(600, 300, "Constants", true, true, 450, 600));

    PopupMenu& typePopup = AddControl<PopupMenu>(TypePopupRecord());
    typePopup.Open = [this, &typePopup] { TypePopup_Open(typePopup); };
    typePopup.Change = [this](PopupMenu& p) { TypePopup_Change(p); };

    Listbox& list = AddControl<Listbox>(ListBox1Record("275,75,250,0\r"));
    list.CellTextPaint = [this](Listbox& l, Graphics& g, Integer row, Integer column, Integer x,
                                Integer y) {
        return ListBox1_CellTextPaint(l, g, row, column, x, y);
    };

    AddControl<Label>(LabelRecord("StaticText1", 6, 280, 400, 2, "-", true));
    AddControl<Label>(LabelRecord("StaticText2", 20, 9, 65, 3, "Category:", false));

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

PopupMenu& ConstantsWindow::TypePopup() const { return ControlAs<PopupMenu>("TypePopup"); }
Listbox& ConstantsWindow::ListBox1() const { return ControlAs<Listbox>("ListBox1"); }
Label& ConstantsWindow::StaticText1() const { return ControlAs<Label>("StaticText1"); }
Label& ConstantsWindow::StaticText2() const { return ControlAs<Label>("StaticText2"); }

void ConstantsWindow::TypePopup_Open(PopupMenu& item) {
    for (const std::string& name : ConstantCategoryNames(app()))
        item.AddRow(name);
    item.SetListIndex(0);
}

void ConstantsWindow::TypePopup_Change(PopupMenu& item) {
    Listbox& list = ListBox1();
    list.DeleteAllRows();
    const Catalogue& catalogue = app();
    for (Integer i : ConstantsOfCategory(catalogue, item.ListIndex() + 1)) {
        const ConstantClass& c = catalogue.constants[i];
        list.AddRow(c.name);
        const Integer last = list.LastIndex();
        list.SetCell(last, 1, c.symbol);
        list.SetCell(last, 2, c.val);
        list.SetCell(last, 3, c.units);
    }
}

bool ConstantsWindow::ListBox1_CellTextPaint(Listbox& item, Graphics& g, Integer row,
                                             Integer column, Integer x, Integer y) {
    if (column != 2)
        return false;
    const Integer after = app().DrawFormattedString(g, x, y, item.Cell(row, 2));
    app().DrawUnitsFormattedString(g, after, y, item.Cell(row, 3));
    return true;
}

void ConstantsWindow::Event_Open() { StaticText1().SetText(ConstantsStatusLine(app())); }

bool ConstantsWindow::FileClose_Action() {
    Close();
    return true;
}
