#include "platform/menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/qt_internal.h"
#include "platform/window.h"

namespace {

// Items taken out of their menus stay alive: callers may still hold a reference.
std::vector<std::unique_ptr<MenuItem>>& Removed() {
    static std::vector<std::unique_ptr<MenuItem>> removed;
    return removed;
}

// The Preferences command, which the platform supplies at the end of the Edit menu.
MenuItem& PreferencesItem() {
    static MenuItem* item = [] {
        auto* i = new MenuItem();
        i->Name = "EditPreferences";
        i->Text = "Preferences...";
        return i;
    }();
    return *item;
}

// Lives as long as the process, as the bars it names do.
std::set<const MenuBar*>& RealizedBars() {
    static auto* bars = new std::set<const MenuBar*>();
    return *bars;
}

QString ShortcutText(const std::string& shortcut) {
    std::string s = shortcut;
    // Command on the Mac is Control here.
    const std::string cmd = "Cmd+";
    for (std::size_t at = s.find(cmd); at != std::string::npos; at = s.find(cmd, at + 5))
        s.replace(at, cmd.size(), "Ctrl+");
    return platform::ToQ(s);
}

bool IsEditItem(const std::string& name) {
    return name == "EditUndo" || name == "EditCut" || name == "EditCopy" || name == "EditPaste" ||
           name == "EditClear";
}

TextField* FocusedField(Window* front) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !front || focus->window() != front->Widget())
        return nullptr;
    return dynamic_cast<TextField*>(platform::ControlOfWidget(focus));
}

bool FieldCan(const TextField& field, const std::string& name) {
    if (name == "EditCopy")
        return field.CanCopy();
    if (field.ReadOnly())
        return false;
    if (name == "EditCut" || name == "EditClear")
        return field.CanCopy();
    if (name == "EditPaste")
        return field.CanPaste();
    if (name == "EditUndo")
        return field.CanUndo();
    return false;
}

void FieldDo(TextField& field, const std::string& name) {
    if (name == "EditCopy")
        field.Copy();
    else if (name == "EditCut")
        field.Cut();
    else if (name == "EditPaste")
        field.Paste();
    else if (name == "EditUndo")
        field.Undo();
    else if (name == "EditClear")
        field.Clear();
}

bool ItemEnabled(const MenuItem& item) {
    if (item.ItemKind() == MenuItem::Kind::Quit)
        return true;
    if (!item.AutoEnable)
        return false;
    Window* front = Window::Front();
    if (IsEditItem(item.Name)) {
        if (TextField* field = FocusedField(front); field && FieldCan(*field, item.Name))
            return true;
    }
    if (front && front->HasMenuHandler(item.Name))
        return true;
    Application* app = Application::Current();
    return app && app->HasMenuHandler(item.Name);
}

void AddItems(QMenu& menu, const MenuItem& parent, std::vector<MenuItem*>& appItems, MenuItem*& quit) {
    for (Integer i = 0; i < parent.Count(); ++i) {
        MenuItem& child = parent.Item(i);
        if (child.ItemKind() == MenuItem::Kind::ApplicationMenu) {
            appItems.push_back(&child);
            continue;
        }
        if (child.ItemKind() == MenuItem::Kind::Quit) {
            quit = &child;
            continue;
        }
        if (child.Count() > 0) {
            std::vector<MenuItem*> nestedApp;
            MenuItem* nestedQuit = nullptr;
            AddItems(*child.Menu(), child, nestedApp, nestedQuit);
            menu.addMenu(child.Menu());
            continue;
        }
        menu.addAction(child.Action());
    }
}

// Builds the shared menus once. A Linux window carries its own bar, so what a Mac shows in
// its application menu moves: Quit to the end of File, Preferences to the end of Edit, the
// application-menu items to the end of Help, each group after a separator.
void Realize(MenuBar& bar) {
    if (RealizedBars().count(&bar))
        return;
    RealizedBars().insert(&bar);
    std::vector<MenuItem*> appItems;
    for (Integer m = 0; m < bar.Count(); ++m) {
        MenuItem& menu = bar.Item(m);
        QMenu* qmenu = menu.Menu();
        MenuItem* quit = nullptr;
        AddItems(*qmenu, menu, appItems, quit);
        if (menu.Name == "EditMenu") {
            qmenu->addSeparator();
            qmenu->addAction(PreferencesItem().Action());
        }
        if (quit) {
            qmenu->addSeparator();
            qmenu->addAction(quit->Action());
        }
    }
    if (!appItems.empty() && bar.Count() > 0) {
        MenuItem* help = bar.Child("HelpMenu");
        if (!help)
            help = &bar.Item(bar.Count() - 1);
        QMenu* qmenu = help->Menu();
        qmenu->addSeparator();
        for (MenuItem* item : appItems)
            qmenu->addAction(item->Action());
    }
}

void UpdateTree(const MenuItem& item) {
    for (Integer i = 0; i < item.Count(); ++i) {
        const MenuItem& child = item.Item(i);
        if (child.Count() > 0 || dynamic_cast<const MenuBar*>(&item)) {
            UpdateTree(child);
            continue;
        }
        if (!child.IsSeparator())
            child.Action()->setEnabled(ItemEnabled(child));
    }
}

}  // namespace

MenuItem::MenuItem(Kind kind) : kind_(kind) {}

MenuItem::~MenuItem() {
    // Qt objects can only go while the toolkit is alive; at the very end of the process the
    // toolkit is gone first and the menus go with the process.
    if (!QCoreApplication::instance())
        return;
    children_.clear();
    if (menu_)
        delete menu_;
    else
        delete action_;
}

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
    if (!child)
        return;
    child->parent_ = this;
    children_.push_back(std::move(child));
}

MenuItem& MenuItem::Item(Integer i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("menu item " + std::to_string(i) + " outside 0 to " +
                                std::to_string(Count() - 1));
    return *children_[static_cast<std::size_t>(i)];
}

MenuItem* MenuItem::Child(const std::string& name) const {
    for (const auto& child : children_)
        if (child->Name == name)
            return child.get();
    return nullptr;
}

MenuItem* MenuItem::Lookup(const std::string& name) {
    if (Name == name)
        return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->Lookup(name))
            return found;
    return nullptr;
}

void MenuItem::Remove() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<MenuItem>& c) { return c.get() == this; });
    if (it == siblings.end())
        return;
    Removed().push_back(std::move(*it));
    siblings.erase(it);
    parent_ = nullptr;
    removed_ = true;
    // Deleting the shared action takes it out of every window's menus at once.
    if (menu_) {
        delete menu_;
        menu_ = nullptr;
        action_ = nullptr;
    } else if (action_) {
        delete action_;
        action_ = nullptr;
    }
}

QMenu* MenuItem::Menu() const {
    if (!menu_) {
        platform::EnsureReady();
        menu_ = new QMenu(platform::ToQ(Text));
        menu_->setObjectName(platform::ToQ(Name));
        action_ = menu_->menuAction();
        action_->setObjectName(platform::ToQ(Name));
        action_->setVisible(Visible);
        QObject::connect(menu_, &QMenu::aboutToShow, menu_, [] { platform::UpdateMenuItems(true); });
    }
    return menu_;
}

QAction* MenuItem::Action() const {
    if (menu_)
        return action_;
    if (!action_) {
        platform::EnsureReady();
        if (!children_.empty() || dynamic_cast<const MenuBar*>(parent_))
            return Menu()->menuAction();
        action_ = new QAction(platform::ToQ(IsSeparator() ? std::string() : Text));
        action_->setObjectName(platform::ToQ(Name));
        action_->setVisible(Visible);
        if (IsSeparator()) {
            action_->setSeparator(true);
        } else {
            if (!KeyboardShortcut.empty())
                action_->setShortcut(QKeySequence(ShortcutText(KeyboardShortcut)));
            QObject::connect(action_, &QAction::triggered, action_,
                             [this] { platform::DispatchMenuItem(*this); });
        }
    }
    return action_;
}

MenuBar::MenuBar() = default;

namespace platform {

void RealizeMenus(MenuBar& bar) {
    Realize(bar);
    UpdateMenuItems(false);
}

void AttachMenus(QMenuBar& qbar) {
    qbar.setNativeMenuBar(false);
    Application* app = Application::Current();
    MenuBar* bar = app ? app->GetMenuBar() : nullptr;
    if (!bar)
        return;
    Realize(*bar);
    for (Integer m = 0; m < bar->Count(); ++m)
        qbar.addMenu(bar->Item(m).Menu());
    UpdateMenuItems(false);
}

void UpdateMenuItems(bool raiseEnableEvent) {
    Application* app = Application::Current();
    MenuBar* bar = app ? app->GetMenuBar() : nullptr;
    if (!bar || !RealizedBars().count(bar))
        return;
    if (raiseEnableEvent) {
        if (Window* front = Window::Front())
            WindowWidget::RaiseEnableMenuItems(*front);
    }
    UpdateTree(*bar);
    PreferencesItem().Action()->setEnabled(ItemEnabled(PreferencesItem()));
}

void DispatchMenuItem(const MenuItem& item) {
    const Integer index = item.Index == MenuItem::kNoIndex ? 0 : item.Index;
    const std::string name = item.Name;
    const bool quit = item.ItemKind() == MenuItem::Kind::Quit;
    Guarded([&] {
        Window* front = Window::Front();
        if (IsEditItem(name)) {
            if (TextField* field = FocusedField(front); field && FieldCan(*field, name)) {
                FieldDo(*field, name);
                return;
            }
        }
        if (front && front->HasMenuHandler(name) && front->HandleMenu(name, index))
            return;
        Application* app = Application::Current();
        if (app && app->HasMenuHandler(name) && app->HandleMenu(name, index))
            return;
        if (quit && app)
            app->UserQuit();
    });
    UpdateMenuItems(false);
}

void DispatchMenuName(const std::string& name, Integer index) {
    Application* app = Application::Current();
    MenuBar* bar = app ? app->GetMenuBar() : nullptr;
    if (name == PreferencesItem().Name) {
        DispatchMenuItem(PreferencesItem());
        return;
    }
    MenuItem* item = bar ? bar->Lookup(name) : nullptr;
    if (item) {
        DispatchMenuItem(*item);
        return;
    }
    MenuItem temporary;
    temporary.Name = name;
    temporary.Index = index;
    DispatchMenuItem(temporary);
}

bool ShortcutTaken(const QKeySequence& keys) {
    Application* app = Application::Current();
    MenuBar* bar = app ? app->GetMenuBar() : nullptr;
    if (!bar || !RealizedBars().count(bar) || keys.isEmpty())
        return false;
    std::function<bool(const MenuItem&)> walk = [&](const MenuItem& item) {
        for (Integer i = 0; i < item.Count(); ++i) {
            const MenuItem& child = item.Item(i);
            if (child.Count() > 0 || dynamic_cast<const MenuBar*>(&item)) {
                if (walk(child))
                    return true;
                continue;
            }
            QAction* action = child.Action();
            if (action && action->isEnabled() && action->shortcut() == keys)
                return true;
        }
        return false;
    };
    return walk(*bar);
}

}  // namespace platform
