// The Sheet Gauge window: one sheet-metal gauge looked up for three materials at once. A thin
// shell over SheetTable, built like the Wire Gauge window.
#pragma once

#include "gauges/sheet_table.h"
#include "platform/window.h"

class SheetWindow final : public Window {
public:
    static SheetWindow& instance();   // the open window, or a new one built and opened

    PopupMenu& GaugePopup() const { return ControlAs<PopupMenu>("GaugePopup"); }
    Label& StaticGalvanized() const { return ControlAs<Label>("StaticGalvanized"); }
    Label& StaticStandard() const { return ControlAs<Label>("StaticStandard"); }
    Label& StaticAluminum() const { return ControlAs<Label>("StaticAluminum"); }
    Label& StaticAluminumInch() const { return ControlAs<Label>("StaticAluminumInch"); }
    Label& StaticGalvanizedInch() const { return ControlAs<Label>("StaticGalvanizedInch"); }
    Label& StaticStandardInch() const { return ControlAs<Label>("StaticStandardInch"); }
    Label& StaticAluminumMM() const { return ControlAs<Label>("StaticAluminumMM"); }
    Label& StaticGalvanizedMM() const { return ControlAs<Label>("StaticGalvanizedMM"); }
    Label& StaticStandardMM() const { return ControlAs<Label>("StaticStandardMM"); }
    Label& StaticText1() const { return ControlAs<Label>("StaticText1"); }

private:
    friend class Window;
    SheetWindow();

    void GaugePopup_Change(PopupMenu& item);
    void Event_Open() override;
    bool FileClose_Action();
    void SetValues();

    SheetTable table_;
};
