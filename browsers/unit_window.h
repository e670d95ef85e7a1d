// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class UnitWindow final : public Window {
public:
    static UnitWindow& instance();

private:
    friend class Window;
    UnitWindow();
};
