// The Constants window: the constants of one category, with each value drawn with its exponent
// raised and its units with superscripts.
#pragma once

#include "platform/controls.h"
#include "platform/window.h"

class ConstantsWindow final : public Window {
public:
    static ConstantsWindow& instance();

    PopupMenu& TypePopup() const;
    Listbox& ListBox1() const;
    Label& StaticText1() const;
    Label& StaticText2() const;

private:
    friend class Window;
    ConstantsWindow();

    void TypePopup_Open(PopupMenu& item);
    void TypePopup_Change(PopupMenu& item);
    bool ListBox1_CellTextPaint(Listbox& item, Graphics& g, Integer row, Integer column,
                                Integer x, Integer y);
    void Event_Open() override;
    bool FileClose_Action();
};
