#include "browsers/unit_window.h"

#include <optional>

#include "app/app.h"
#include "browsers/conversion.h"
#include "browsers/list_records.h"
#include "browsers/currency_download.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

LayoutRecord TypePopupRecord() {
    return ControlRecord("TypePopup", 336, 9, 230, 20, 0,
                         {{"TextSize", kListTextSize}, {"ListIndex", 0}, {"InitialValue", ""},
                          {"LockLeft", 1}, {"LockRight", 1}});
}

LayoutRecord StaticText1Record() {
    return ControlRecord("StaticText1", 6, 280, 400, 20, 2,
                         {{"TextSize", kListTextSize}, {"Multiline", 0}, {"TextColor", 0x000000},
                          {"TextAlign", 0}, {"Text", "Label:"}, {"LockBottom", 1},
                          {"LockLeft", 1}});
}

LayoutRecord EntryEditRecord() {
    return ControlRecord("EntryEdit", 11, 8, 100, 22, 3,
                         {{"TextSize", kListTextSize}, {"Alignment", 0}, {"LimitText", 0},
                          {"ReadOnly", 0}, {"Mask", ""}, {"Text", ""}, {"CueText", ""},
                          {"BackColor", 0xffffff}, {"TextColor", 0x000000}, {"Password", 0},
                          {"Border", 1}});
}

LayoutRecord UnitPopupRecord() {
    return ControlRecord("UnitPopup", 120, 9, 200, 20, 4,
                         {{"TextSize", kListTextSize}, {"ListIndex", 0}, {"InitialValue", ""}});
}

LayoutRecord TCPSocket1Record() {
    return {{"Name", "TCPSocket1"}, {"yield", 0}, {"Port", 0}, {"Address", ""},
            {"httpProxyAddress", ""}, {"httpProxyPort", 0}};
}

// Present for its record's sake: no handler is bound, so it never fires.
LayoutRecord Timer1Record() { return {{"Name", "Timer1"}, {"Period", 1000}, {"Mode", 2}}; }

}  // namespace

UnitWindow& UnitWindow::instance() { return Window::Instance<UnitWindow>(); }

UnitWindow::UnitWindow() {
    Layout(WindowRecord(600, 300, "Conversions", true, true, 480, 600));

    PopupMenu& typePopup = AddControl<PopupMenu>(TypePopupRecord());
    typePopup.Open = [this, &typePopup] { TypePopup_Open(typePopup); };
    typePopup.Change = [this](PopupMenu& p) { TypePopup_Change(p); };

    Listbox& list = AddControl<Listbox>(ListBox1Record("40%,60%,0%"));
    list.CellClick = [this](Listbox& l, Integer row, Integer column, Integer x, Integer y) {
        return ListBox1_CellClick(l, row, column, x, y);
    };
    list.CellTextPaint = [this](Listbox& l, Graphics& g, Integer row, Integer column, Integer x,
                                Integer y) {
        return ListBox1_CellTextPaint(l, g, row, column, x, y);
    };

    AddControl<Label>(StaticText1Record());

    TextField& entry = AddControl<TextField>(EntryEditRecord());
    entry.TextChange = [this](TextField& f) { EntryEdit_TextChange(f); };
    entry.Open = [this, &entry] { EntryEdit_Open(entry); };

    PopupMenu& unitPopup = AddControl<PopupMenu>(UnitPopupRecord());
    unitPopup.Change = [this](PopupMenu& p) { UnitPopup_Change(p); };

    SocketControl& socket = AddControl<SocketControl>(TCPSocket1Record());
    socket.DownloadComplete = [this](HTTPSocket& s, const std::string& url, Integer status,
                                     const HTTPSocket::Headers& headers, const FolderItem& file) {
        TCPSocket1_DownloadComplete(s, url, status, headers, file);
    };
    socket.Error = [this](HTTPSocket& s, Integer code) { TCPSocket1_Error(s, code); };

    AddControl<Timer>(Timer1Record());

    AddMenuHandler("FileDownloadCurrencies0",
                   [this](Integer index) { return FileDownloadCurrencies0_Action(index); });
    AddMenuHandler("EditCopy", [this] { return EditCopy_Action(); });
    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

PopupMenu& UnitWindow::TypePopup() const { return ControlAs<PopupMenu>("TypePopup"); }
Listbox& UnitWindow::ListBox1() const { return ControlAs<Listbox>("ListBox1"); }
Label& UnitWindow::StaticText1() const { return ControlAs<Label>("StaticText1"); }
TextField& UnitWindow::EntryEdit() const { return ControlAs<TextField>("EntryEdit"); }
PopupMenu& UnitWindow::UnitPopup() const { return ControlAs<PopupMenu>("UnitPopup"); }
SocketControl& UnitWindow::TCPSocket1() const { return ControlAs<SocketControl>("TCPSocket1"); }
Timer& UnitWindow::Timer1() const { return ControlAs<Timer>("Timer1"); }

void UnitWindow::TypePopup_Open(PopupMenu& item) {
    convTypeList.clear();
    for (const OfferedCategory& category : OfferedCategories(app())) {
        item.AddRow(category.name);
        convTypeList.push_back(category.type);
    }
    item.SetListIndex(0);
}

void UnitWindow::TypePopup_Change(PopupMenu& item) {
    Listbox& list = ListBox1();
    PopupMenu& units = UnitPopup();
    list.DeleteAllRows();
    units.DeleteAllRows();
    // No category selected (the pop-up being refilled): the list stays empty.
    const Integer row = item.ListIndex();
    if (row >= 0 && row < static_cast<Integer>(convTypeList.size())) {
        const Catalogue& catalogue = app();
        for (Integer i : UnitsOfCategory(catalogue, convTypeList[static_cast<std::size_t>(row)])) {
            const std::string& name = catalogue.conversions[i].name;
            list.AddRow(" ");
            list.SetCell(list.LastIndex(), 1, name);
            list.SetCell(list.LastIndex(), 2, Str(i));
            units.AddRow(name);
        }
    }
    units.SetListIndex(0);
}

void UnitWindow::UpdateList() {
    Listbox& list = ListBox1();
    const Catalogue& catalogue = app();
    const Integer count = list.ListCount();
    // No unit selected while the pop-up is refilled: nothing to convert from.
    const Integer r = UnitPopup().ListIndex();
    if (r < 0 || r >= count)
        return;
    const std::optional<Integer> source = UnitIndex(catalogue, list.Cell(r, 2));
    if (!source)
        return;
    const double base = BaseValue(catalogue, EntryEdit().Text(), *source);
    for (Integer j = 0; j < count; ++j) {
        if (const std::optional<Integer> unit = UnitIndex(catalogue, list.Cell(j, 2)))
            list.SetCell(j, 0, ValueText(catalogue, base, *unit));
    }
}

bool UnitWindow::ListBox1_CellTextPaint(Listbox& item, Graphics& g, Integer row, Integer column,
                                        Integer x, Integer y) {
    if (column == 0) {
        const Integer after = app().DrawFormattedString(g, x, y, item.Cell(row, 0));
        if (const std::optional<Integer> unit = UnitIndex(app(), item.Cell(row, 2)))
            app().DrawUnitsFormattedString(g, after, y, app().conversions[*unit].units);
        return true;
    }
    return column == 2;
}

bool UnitWindow::ListBox1_CellClick(Listbox& item, Integer row, Integer column, Integer,
                                    Integer) {
    if (column == 0) {
        if (const std::optional<Integer> unit = UnitIndex(app(), item.Cell(row, 2)))
            SetClipboardText(ValueCopyText(item.Cell(row, 0), app().conversions[*unit].units));
    }
    return false;
}

void UnitWindow::EntryEdit_TextChange(TextField&) { UpdateList(); }

void UnitWindow::EntryEdit_Open(TextField& item) { item.SetText("1.00"); }

void UnitWindow::UnitPopup_Change(PopupMenu&) { UpdateList(); }

void UnitWindow::Event_Open() { StaticText1().SetText(UnitsStatusLine(app())); }

void UnitWindow::Event_EnableMenuItems() {}

bool UnitWindow::EditCopy_Action() {
    // A selection in the entry field is what the user means to copy.
    TextField& entry = EntryEdit();
    if (entry.HasFocus() && entry.CanCopy()) {
        entry.Copy();
        return true;
    }
    Listbox& list = ListBox1();
    const Integer row = list.ListIndex();
    if (row < 0)
        return false;
    SetClipboardText(list.Cell(row, 0));
    return true;
}

bool UnitWindow::FileClose_Action() {
    Close();
    return true;
}

bool UnitWindow::FileDownloadCurrencies0_Action(Integer) {
    DownloadCurrencies(CurrencyFileURL());
    return false;
}

void UnitWindow::DownloadCurrencies(const std::string& url) {
    SocketControl& socket = TCPSocket1();
    if (socket.Busy())
        return;   // one transfer at a time; the running one will report
    const std::optional<FolderItem> file = GetFolderItem(kCurrencyFileName);
    if (!file) {
        MsgBox(CurrencyErrorMessage(HTTPSocket::ErrorFileWrite));
        return;
    }
    socket.Get(url, *file);
}

// Raised only when a 2xx reply has replaced the file whole.
void UnitWindow::TCPSocket1_DownloadComplete(HTTPSocket&, const std::string&, Integer,
                                             const HTTPSocket::Headers&, const FolderItem&) {
    MsgBox(std::string(kCurrencyDownloadedMessage));
    app().InitConversionStuff();
    UpdateList();
}

// Also a reply that is not 2xx, with its status as the code; the old file stays.
void UnitWindow::TCPSocket1_Error(HTTPSocket&, Integer code) {
    MsgBox(CurrencyErrorMessage(code));
}

void UnitWindow::Event_Close() {
    // A transfer must not outlive the window it reports to.
    TCPSocket1().Cancel();
}
