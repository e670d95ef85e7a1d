// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class SheetWindow final : public Window {
public:
    static SheetWindow& instance();

private:
    friend class Window;
    SheetWindow();
};
