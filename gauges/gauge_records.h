// The label record both gauge windows build their grids from.
#pragma once

#include <string>

#include "platform/layout.h"

// A plain left-aligned black label, 20 points high. The captions show "-" until the window
// opens, the sizes until a gauge is shown.
LayoutRecord GaugeLabelRecord(const std::string& name, Integer left, Integer top, Integer width,
                              Integer tabIndex, const std::string& text = "-");
