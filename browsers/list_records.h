// What the Conversions and Constants windows share of their layout: the list that fills the
// window, and its text size.
#pragma once

#include <string>

#include "platform/layout.h"

inline constexpr float kListTextSize = 12.0f;

// ListBox1: three columns at the top of the window, following every edge when it is resized.
LayoutRecord ListBox1Record(const std::string& columnWidths);
