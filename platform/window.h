// A tool window: one instance per class at a time, built from its LayoutRecords, carrying the
// application's menu bar. A window's Width and Height are its content area; the menu bar sits
// above it.
//
// A window class derives from Window, and in its constructor applies its record with
// Layout(), creates its controls with AddControl() (binding their events) and binds its menu
// commands with AddMenuHandler(). Its accessor returns Window::Instance<ItsClass>(), which
// builds the window when none of the class is open and then raises the Open events of its
// controls and its own Event_Open().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/controls.h"
#include "platform/layout.h"
#include "platform/menu.h"
#include "platform/text.h"

class QWidget;
class WindowWidget;

class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window of class W, or a new one, built and opened; a new one becomes visible
    // unless its record says Visible 0. The first error raised while the window is built ends
    // the building and reaches the caller; the half-built window goes without being shown.
    template <class W>
    static W& Instance() {
        if (Window* open = FindOpen(typeid(W)))
            return static_cast<W&>(*open);
        W* w = new W();
        Register(typeid(W), w);
        w->FinishBuilding();
        return *w;
    }
    template <class W>
    static bool IsOpen() { return FindOpen(typeid(W)) != nullptr; }

    // Makes it visible, restores it when minimised (keeping its size) and brings it to the
    // front.
    void Show();
    // Closes the window: its class has no instance from now on; the object is deleted once
    // the running event has returned.
    void Close();
    bool Visible() const;
    std::string Title() const;
    Integer Width() const;
    Integer Height() const;
    void Resize(Integer width, Integer height);   // the content area, within the limits
    bool IsFront() const;

    // Controls by name, and by name and number for numbered sets; throw when there is none.
    Control& ControlByName(const std::string& name) const;
    Control& ControlByNameIndex(const std::string& name, Integer index) const;
    template <class C>
    C& ControlAs(const std::string& name) const { return dynamic_cast<C&>(ControlByName(name)); }
    template <class C>
    C& ControlAs(const std::string& name, Integer index) const {
        return dynamic_cast<C&>(ControlByNameIndex(name, index));
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    // Window-level menu handlers by item name. True means handled.
    bool HasMenuHandler(const std::string& itemName) const;
    bool HandleMenu(const std::string& itemName, Integer index);

    QWidget* Widget() const;   // the top-level widget, for the platform and tests

    // The windows open now, front first.
    static std::vector<Window*> OpenWindows();
    static Window* Front();

protected:
    Window();

    // Sets the menu bar to the application's and applies the window record.
    void Layout(const LayoutRecord& record);
    // Creates a control of class C in this window, registers it and applies its record.
    template <class C>
    C& AddControl(const LayoutRecord& record) {
        auto owned = std::make_unique<C>(*this);
        C& control = *owned;
        Adopt(std::move(owned), record);
        return control;
    }
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    void AddMenuHandler(const std::string& itemName, std::function<bool(Integer)> handler);

    virtual void Event_Open() {}
    virtual void Event_EnableMenuItems() {}
    // The close button or Close(); the window closes whatever this does.
    virtual void Event_Close() {}

private:
    friend class WindowWidget;
    friend class Application;
    // Deletes every window, open or waiting for deletion, without raising events: the end of
    // the run (the application object's destructor).
    static void DestroyAll();
    void ApplyLocks();
    void FinishLayout();
    void SetTabOrder();
    static Window* FindOpen(std::type_index type);
    static void Register(std::type_index type, Window* window);
    void Adopt(std::unique_ptr<Control> control, const LayoutRecord& record);
    void RaiseOpenEvents();
    void FinishBuilding();
    // Takes the window off the screen and out of the registry; deleted once the running
    // event has returned.
    void Retire();
    // A press on the window's own menu bar: its menus serve this window.
    void TakeMenuBarPress();
    void ApplyWindowEntry(const LayoutEntry& entry);

    std::unique_ptr<WindowWidget> widget_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, std::function<bool(Integer)>> menuHandlers_;
    std::type_index type_ = typeid(void);
    bool closed_ = false;
    bool visibleOnBuild_ = true;
    // The window record's values; controls' locks are measured from the record's size.
    Integer recordWidth_ = 64, recordHeight_ = 64;
    Integer minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
    bool resizeable_ = true, closeButton_ = true, minimizeButton_ = true, maximizeButton_ = false;
    std::string title_;
};
