// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class PrefsWindow final : public Window {
public:
    static PrefsWindow& instance();

private:
    friend class Window;
    PrefsWindow();
};
