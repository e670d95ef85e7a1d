// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class VolumeCalculator final : public Window {
public:
    static VolumeCalculator& instance();

private:
    friend class Window;
    VolumeCalculator();
};
