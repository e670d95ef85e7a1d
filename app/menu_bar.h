// The one menu bar: File, Edit, Windows and Help, shown in every window. Items are known by
// name; the application and the windows bind their commands to those names.
#pragma once

#include "platform/menu.h"

class MenuBar1 final : public MenuBar {
public:
    // The single bar, built on the first call.
    static MenuBar1& instance();

private:
    MenuBar1();
    void Untitled0();   // File
    void Untitled1();   // Edit
    void Untitled2();   // Windows
    void Untitled3();   // Help
};

// The File and Edit menus of the application's bar, found by name.
MenuItem& FileMenu();
MenuItem& EditMenu();
