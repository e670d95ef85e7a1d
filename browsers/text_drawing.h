// Drawing a number text and a unit symbol into a list cell, one character at a time.
//
// A number's exponent ("6.02214e+23") is written out as " x 10" with the exponent raised and
// without its "+" or leading zero; a unit symbol raises what follows a "^" up to the next blank
// ("N-m^2 /kg^2"). Blanks are never drawn. Every advance of the drawing position drops the
// fraction of the measured width, so the position stays an integer number of points.
#pragma once

#include <string_view>

#include "platform/graphics.h"
#include "platform/text.h"

// Raised characters are drawn this much smaller and higher; afterwards the size is left at
// the lists' normal size.
inline constexpr double kRaisedTextSize = 9.0;
inline constexpr double kNormalTextSize = 12.0;
inline constexpr Integer kRaise = 3;

// Draws the number text s at (x, y) followed by two blanks; returns the x after them, where
// the caller draws the unit.
Integer DrawFormattedString(Graphics& g, Integer x, Integer y, std::string_view s);

// Draws the unit symbol s at (x, y).
void DrawUnitsFormattedString(Graphics& g, Integer x, Integer y, std::string_view s);
