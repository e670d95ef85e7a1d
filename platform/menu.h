// The one menu model. Every window shows it in its own menu bar; each item is realised as one
// shared action, so a change (an item removed) holds in every window at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"

class QAction;
class QMenu;

class MenuItem {
public:
    enum class Kind { Plain, ApplicationMenu, Quit };
    static constexpr Integer kNoIndex = -2147483648LL;

    explicit MenuItem(Kind kind = Kind::Plain);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Kind ItemKind() const { return kind_; }
    std::string Name;
    std::string Text;              // "&" marks the access letter; "-" is a separator
    std::string KeyboardShortcut;  // "Cmd+W"; shown and used as Ctrl+W
    bool AutoEnable = true;
    bool Visible = true;
    Integer Index = kNoIndex;

    bool IsSeparator() const { return Text == "-"; }
    void Append(std::unique_ptr<MenuItem> child);
    Integer Count() const { return static_cast<Integer>(children_.size()); }
    MenuItem& Item(Integer i) const;                 // throws outside 0 to Count()-1
    MenuItem* Child(const std::string& name) const;  // direct child by name, or null
    MenuItem* Lookup(const std::string& name);       // this item or any below it, by name
    // Removes this item from its parent menu, in every window.
    void Remove();
    MenuItem* Parent() const { return parent_; }

    QAction* Action() const;   // the platform's shared action (created on first use)
    QMenu* Menu() const;       // for an item with children: the platform's shared menu

private:
    mutable QMenu* menu_ = nullptr;
    bool removed_ = false;
    Kind kind_;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    mutable QAction* action_ = nullptr;
};

// The bar: its children are the top-level menus.
class MenuBar : public MenuItem {
public:
    MenuBar();
};
