// The Solids window: choose one of fifteen solids, fill every field of it but one, and
// Calculate fills in the blank one. A thin shell over the solvers of solid_table.h; its state
// is its controls.
#pragma once

#include <array>
#include <string>

#include "platform/window.h"
#include "solids/solid_table.h"

namespace solids {

// The two numbered sets of the window: eight captions and eight entries, field i being
// caption i with entry i. Members carry their number in the record entry Index.
class StaticField final : public Label {
public:
    using Label::Label;
};

class EditEntry final : public TextField {
public:
    using TextField::TextField;
};

}  // namespace solids

class VolumeCalculator final : public Window {
public:
    static VolumeCalculator& instance();   // the open window, or a new one built and opened

    PopupMenu& PopupSolid() const { return ControlAs<PopupMenu>("PopupSolid"); }
    Label& StaticText1() const { return ControlAs<Label>("StaticText1"); }
    Label& StaticField(Integer index) const {
        return ControlAs<solids::StaticField>("StaticField", index);
    }
    TextField& EditEntry(Integer index) const {
        return ControlAs<solids::EditEntry>("EditEntry", index);
    }
    PushButton& PushButton1() const { return ControlAs<PushButton>("PushButton1"); }

private:
    friend class Window;
    VolumeCalculator();

    void PopupSolid_Change(PopupMenu& item);
    void PushButton1_Action(PushButton& button);
    void Event_Open() override;
    bool FileClose_Action();
    void SetShape(const std::string& name);
    void SetParams(const std::array<const char*, solids::kFieldCount>& captions);
};
