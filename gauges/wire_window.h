// The Wire Gauge window: one gauge looked up in four gauge systems at once. A thin shell over
// WireTable: the window fills its table when it opens and shows the selected row.
#pragma once

#include "gauges/wire_table.h"
#include "platform/window.h"

class WireWindow final : public Window {
public:
    static WireWindow& instance();   // the open window, or a new one built and opened

    PopupMenu& GaugePopup() const { return ControlAs<PopupMenu>("GaugePopup"); }
    Label& StaticWashburn() const { return ControlAs<Label>("StaticWashburn"); }
    Label& StaticBritish() const { return ControlAs<Label>("StaticBritish"); }
    Label& StaticBirmingham() const { return ControlAs<Label>("StaticBirmingham"); }
    Label& StaticAmerican() const { return ControlAs<Label>("StaticAmerican"); }
    Label& StaticAmericanInch() const { return ControlAs<Label>("StaticAmericanInch"); }
    Label& StaticBritishInch() const { return ControlAs<Label>("StaticBritishInch"); }
    Label& StaticBirminghamInch() const { return ControlAs<Label>("StaticBirminghamInch"); }
    Label& StaticWashburnInch() const { return ControlAs<Label>("StaticWashburnInch"); }
    Label& StaticAmericanMM() const { return ControlAs<Label>("StaticAmericanMM"); }
    Label& StaticBritishMM() const { return ControlAs<Label>("StaticBritishMM"); }
    Label& StaticBirminghamMM() const { return ControlAs<Label>("StaticBirminghamMM"); }
    Label& StaticWashburnMM() const { return ControlAs<Label>("StaticWashburnMM"); }
    Label& StaticText1() const { return ControlAs<Label>("StaticText1"); }

private:
    friend class Window;
    WireWindow();

    void GaugePopup_Change(PopupMenu& item);
    void Event_Open() override;
    bool FileClose_Action();
    void SetValues();

    WireTable table_;
};
