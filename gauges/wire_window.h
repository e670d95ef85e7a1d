// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class WireWindow final : public Window {
public:
    static WireWindow& instance();

private:
    friend class Window;
    WireWindow();
};
