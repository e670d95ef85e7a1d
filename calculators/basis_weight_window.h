// Placeholder until the window lands: an empty window of the right size and title.
#pragma once

#include "platform/window.h"

class BasisWeightWindow final : public Window {
public:
    static BasisWeightWindow& instance();

private:
    friend class Window;
    BasisWeightWindow();
};
