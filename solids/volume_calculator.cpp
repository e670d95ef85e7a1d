#include "solids/volume_calculator.h"

#include "platform/dialogs.h"

namespace {

constexpr const char* kNoBlankMessage =
    "You must leave at least one entry, the one you wish to be calculated, blank.";
constexpr const char* kTwoBlanksMessage =
    "You may only leave one entry blank, the one you wish to be calculated.";

// The pop-up's rows: the solids' names, one a line.
std::string SolidRows() {
    std::string rows;
    for (const solids::SolidKind& solid : solids::kSolids) {
        if (!rows.empty())
            rows += "\r";
        rows += solid.name;
    }
    return rows;
}

LayoutRecord LabelRecord(const char* text) {
    return {{"TextUnit", 0},    {"TextAlign", 0},   {"TextColor", 0x00000000}, {"Multiline", 0},
            {"Selectable", 0}, {"Transparent", 0}, {"Text", text}};
}

// A member of a numbered set: the record of its kind with its number.
LayoutRecord Numbered(Integer index, LayoutRecord record) {
    record.insert(record.begin(), {"Index", index});
    return record;
}

LayoutRecord EntryRecord() {
    return {{"TextUnit", 0},     {"Text", ""},         {"ReadOnly", 0},  {"Border", 1},
            {"UseFocusRing", 1}, {"Password", 0},     {"LimitText", 0}, {"AcceptTabs", 0},
            {"AutomaticallyCheckSpelling", 0},        {"Alignment", 0}, {"Mask", ""},
            {"Format", ""},      {"CueText", ""},     {"BackColor", 0x00ffffff},
            {"TextColor", 0x00000000}};
}

}  // namespace

VolumeCalculator& VolumeCalculator::instance() { return Window::Instance<VolumeCalculator>(); }

VolumeCalculator::VolumeCalculator() {
    Layout(WindowRecord(420, 300, "Calculate the Volume of Solids", false, true));

    // The record selects the first solid before Change is bound: the captions come from
    // Event_Open, not from building.
    PopupMenu& popup = AddControl<PopupMenu>(ControlRecord(
        "PopupSolid", 82, 13, 318, 20, 0, {{"InitialValue", SolidRows()}, {"ListIndex", 0}}));
    popup.Change = [this](PopupMenu& item) { PopupSolid_Change(item); };
    AddControl<Label>(ControlRecord("StaticText1", 20, 14, 50, 20, 1, LabelRecord("Solid:")));
    for (Integer i = 0; i < solids::kFieldCount; ++i)
        AddControl<solids::StaticField>(
            ControlRecord("StaticField", 20, 55 + 25 * i, 220, 20, 2 + i, Numbered(i, LabelRecord("-"))));
    for (Integer i = 0; i < solids::kFieldCount; ++i)
        AddControl<solids::EditEntry>(
            ControlRecord("EditEntry", 250, 54 + 25 * i, 150, 22, 10 + i, Numbered(i, EntryRecord())));
    PushButton& calculate = AddControl<PushButton>(ControlRecord(
        "PushButton1", 250, 260, 80, 20, 18,
        {{"TextUnit", 0}, {"Caption", "Calculate"}, {"ButtonStyle", 0}, {"Default", 0},
         {"Cancel", 0}}));
    calculate.Action = [this](PushButton& button) { PushButton1_Action(button); };

    AddMenuHandler("FileClose", [this] { return FileClose_Action(); });
}

void VolumeCalculator::PopupSolid_Change(PopupMenu& item) { SetShape(item.Text()); }

// Calculate: exactly one shown entry must be empty; its solid's solver fills it, and every
// entry is written back as the number it was read as. When the fields admit no solid the
// solver's message is shown and the blank entry stays empty.
void VolumeCalculator::PushButton1_Action(PushButton&) {
    std::array<double, solids::kFieldCount> values{};
    int blanks = 0;
    Integer which = 0;
    for (Integer i = 0; i < solids::kFieldCount; ++i) {
        TextField& entry = EditEntry(i);
        const std::string text = entry.Text();
        values[static_cast<std::size_t>(i)] = Val(text);
        // Hidden entries are never blank; an entry of spaces is filled.
        if (entry.Visible() && text.empty()) {
            ++blanks;
            which = i;
        }
    }
    if (blanks == 0) {
        MsgBox(kNoBlankMessage);
        return;
    }
    if (blanks > 1) {
        MsgBox(kTwoBlanksMessage);
        return;
    }
    const solids::SolveMessage message = solids::Solve(PopupSolid().Text(), which, values);
    if (!message.empty())
        MsgBox(message);
    for (Integer i = 0; i < solids::kFieldCount; ++i)
        if (message.empty() || i != which)
            EditEntry(i).SetText(Str(values[static_cast<std::size_t>(i)]));
}

void VolumeCalculator::Event_Open() {
    // Selecting the row that is already selected still raises Change, which shows the first
    // solid's fields.
    PopupSolid().SetListIndex(0);
}

bool VolumeCalculator::FileClose_Action() {
    Close();
    return true;
}

void VolumeCalculator::SetShape(const std::string& name) {
    // A name of no solid leaves the fields as they are.
    if (const solids::SolidKind* solid = solids::FindSolid(name))
        SetParams(solid->captions);
}

// Shows the fields that have a caption and hides the others. The entries keep their texts, so
// switching solids never loses what was typed.
void VolumeCalculator::SetParams(const std::array<const char*, solids::kFieldCount>& captions) {
    for (Integer i = 0; i < solids::kFieldCount; ++i) {
        const std::string caption = captions[static_cast<std::size_t>(i)];
        Label& label = StaticField(i);
        TextField& entry = EditEntry(i);
        if (!caption.empty()) {
            label.SetVisible(true);
            label.SetText(caption);
            entry.SetVisible(true);
        } else {
            label.SetVisible(false);
            entry.SetVisible(false);
        }
    }
}
