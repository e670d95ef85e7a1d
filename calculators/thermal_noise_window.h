// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class ThermalNoiseWindow final : public Window {
public:
    static ThermalNoiseWindow& instance();

private:
    friend class Window;
    ThermalNoiseWindow();
};
