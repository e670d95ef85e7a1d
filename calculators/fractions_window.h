// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class FractionsWindow final : public Window {
public:
    static FractionsWindow& instance();

private:
    friend class Window;
    FractionsWindow();
};
