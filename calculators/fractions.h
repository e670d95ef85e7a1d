// Fractions to decimals and decimals to fractions: the two rows of the Fractions window. Each
// returns the whole text of the row's result label.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace fractions {

// "3/4" -> "Result: 0.75". Numerator before the first "/", denominator up to the second; a
// denominator that reads as 0 gives "Result: Undefined".
std::string CalculateDecimal(std::string_view fraction);

// "0.75" -> "Result: 3 / 4": the nearest whole number of millionths, in lowest terms. A decimal
// that reads as 0, or whose millionths do not fit an Integer, gives "Result: Undefined".
std::string CalculateFraction(std::string_view decimal);

// Greatest common divisor of |a| and b (b > 0); safe for the most negative Integer.
Integer GcdOfMagnitude(Integer a, Integer b);

}  // namespace fractions
