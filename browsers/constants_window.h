// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class ConstantsWindow final : public Window {
public:
    static ConstantsWindow& instance();

private:
    friend class Window;
    ConstantsWindow();
};
