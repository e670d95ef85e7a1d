// The text a gauge window shows for one size: the number and its unit, or dashes where the
// system or material lists no such gauge (stored as 0).
#pragma once

#include <string>

enum class GaugeUnit { Inch, Millimetre };

// "0.2043 inch", "5.1892 mm"; "---- inch", "---- mm" for anything not above zero.
std::string GaugeSizeText(double size, GaugeUnit unit);
