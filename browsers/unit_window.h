// The Conversions window: a value typed in one unit, shown converted into every unit of its
// category. The window is a shell over browsers/conversion.h and browsers/text_drawing.h.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/http.h"
#include "platform/window.h"

class UnitWindow final : public Window {
public:
    static UnitWindow& instance();

    PopupMenu& TypePopup() const;
    Listbox& ListBox1() const;
    Label& StaticText1() const;
    TextField& EntryEdit() const;
    PopupMenu& UnitPopup() const;
    SocketControl& TCPSocket1() const;
    Timer& Timer1() const;

    // Recomputes the value column of every row from the entry and the selected unit.
    void UpdateList();

    // Fetches the currency rate file from url into the data folder. The menu command passes
    // the maker's server; tests pass a local one.
    void DownloadCurrencies(const std::string& url);

private:
    friend class Window;
    UnitWindow();

    void TypePopup_Open(PopupMenu& item);
    void TypePopup_Change(PopupMenu& item);
    bool ListBox1_CellClick(Listbox& item, Integer row, Integer column, Integer x, Integer y);
    bool ListBox1_CellTextPaint(Listbox& item, Graphics& g, Integer row, Integer column,
                                Integer x, Integer y);
    void EntryEdit_TextChange(TextField& item);
    void EntryEdit_Open(TextField& item);
    void UnitPopup_Change(PopupMenu& item);
    void TCPSocket1_DownloadComplete(HTTPSocket& socket, const std::string& url, Integer status,
                                     const HTTPSocket::Headers& headers, const FolderItem& file);
    void TCPSocket1_Error(HTTPSocket& socket, Integer code);

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Close() override;

    bool FileDownloadCurrencies0_Action(Integer index);
    bool EditCopy_Action();
    bool FileClose_Action();

    // The category number behind each row of the category pop-up.
    std::vector<Integer> convTypeList;
};
