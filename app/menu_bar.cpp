#include "app/menu_bar.h"

#include <stdexcept>

#include "app/app.h"

namespace {

struct ItemRow {
    const char* name;
    const char* text;
    const char* shortcut;   // nullptr: never set (the separator)
    bool autoEnable;
    Integer index;
    MenuItem::Kind kind;
};

constexpr Integer kNone = MenuItem::kNoIndex;
constexpr auto kPlain = MenuItem::Kind::Plain;
constexpr auto kAppMenu = MenuItem::Kind::ApplicationMenu;

std::unique_ptr<MenuItem> Make(const ItemRow& row) {
    auto item = std::make_unique<MenuItem>(row.kind);
    item->Name = row.name;
    item->AutoEnable = row.autoEnable;
    if (row.index != kNone)
        item->Index = row.index;
    item->Text = row.text;
    item->Visible = true;
    if (row.shortcut)
        item->KeyboardShortcut = row.shortcut;
    return item;
}

void Build(MenuBar& bar, const ItemRow& menu, std::initializer_list<ItemRow> items) {
    bar.Append(Make(menu));
    for (const ItemRow& row : items) {
        auto item = Make(row);
        if (MenuItem* parent = bar.Child(menu.name))
            parent->Append(std::move(item));
    }
}

}  // namespace

MenuBar1& MenuBar1::instance() {
    static MenuBar1* bar = new MenuBar1();   // lives for the whole run
    return *bar;
}

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1::Untitled0() {
    Build(*this, {"FileMenu", "&File", "", true, kNone, kPlain},
          {
              {"FileDownloadCurrencies0", "Download Currencies", "", false, 1, kPlain},
              {"FileClose", "Close", "Cmd+W", true, kNone, kPlain},
              {"FileQuit", "Quit", "Cmd+Q", true, kNone, MenuItem::Kind::Quit},
          });
}

void MenuBar1::Untitled1() {
    Build(*this, {"EditMenu", "&Edit", "", true, kNone, kPlain},
          {
              {"EditUndo", "&Undo", "Cmd+Z", true, kNone, kPlain},
              {"UntitledMenu0", "-", nullptr, true, kNone, kPlain},
              {"EditCut", "Cu&t", "Cmd+X", true, kNone, kPlain},
              {"EditCopy", "&Copy", "Cmd+C", true, kNone, kPlain},
              {"EditPaste", "&Paste", "Cmd+V", true, kNone, kPlain},
              {"EditClear", "Clear", "", true, kNone, kPlain},
              {"AppleAboutDimensa", "About Dimensa...", "", true, kNone, kAppMenu},
              {"GoToWebsite", "Go To Dimensa WebSite...", "", true, 1, kAppMenu},
              {"AppleCheckForLatestVersion", "Check For Latest Version...", "", true, 1, kAppMenu},
          });
}

void MenuBar1::Untitled2() {
    Build(*this, {"WindowsMenu", "Windows", "", true, 1, kPlain},
          {
              {"WindowsConversions", "Conversions", "", true, kNone, kPlain},
              {"WindowsConstants", "Constants", "", true, kNone, kPlain},
              {"WindowsWireGauge", "Wire Gauge", "", true, kNone, kPlain},
              {"WindowsSheetGauge", "Sheet Gauge", "", true, kNone, kPlain},
              {"WindowsBasisWeight", "Basis Weight", "", true, kNone, kPlain},
              {"WindowsFractions", "Fractions", "", true, kNone, kPlain},
              {"WindowsSolids", "Solids", "", true, kNone, kPlain},
              {"WindowsThermalNoise", "Thermal Noise", "", true, kNone, kPlain},
          });
}

void MenuBar1::Untitled3() {
    Build(*this, {"HelpMenu", "Help", "", true, kNone, kPlain},
          {
              {"HelpOpenHelp", "Open Help", "", true, kNone, kPlain},
          });
}

namespace {
MenuItem& MenuNamed(const std::string& name) {
    MenuBar* bar = app().GetMenuBar();
    MenuItem* menu = bar ? bar->Lookup(name) : nullptr;
    if (!menu)
        throw std::runtime_error("the menu bar has no menu " + name);
    return *menu;
}
}  // namespace

MenuItem& FileMenu() { return MenuNamed("FileMenu"); }
MenuItem& EditMenu() { return MenuNamed("EditMenu"); }
