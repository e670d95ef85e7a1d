// The American wire gauge (A.W.G.) from its definition, for the gauge table tests. Sheet
// aluminium is made to the same gauge.
#pragma once

#include <cmath>

// The diameter of American gauge n in inches: 0.46 inch for "0000" and 0.005 inch for 36, with
// 39 equal steps of ratio between them, d(n) = 0.005 inch * 92^((36 - n) / 39). The zero gauges
// "0" to "000000" are n = 0 to -5.
inline double AmericanInch(int n) { return 0.005 * std::pow(92.0, (36.0 - n) / 39.0); }

// The diameter in millimetres rounded to four places, taken from the unrounded diameter (not
// from the inch size as the table lists it), and how far the unrounded value lies from a tie,
// in steps of the fourth place (0.5 means on a four-place number, 0 on a tie).
struct RoundedMM {
    double value;
    double fromTie;
};

inline RoundedMM AmericanMM(int n) {
    const double steps = AmericanInch(n) * 25.4 * 10000.0;
    return {std::round(steps) / 10000.0, std::abs(steps - std::floor(steps) - 0.5)};
}

// Rounding a double is only sure where the value lies clearly off a tie: the error of pow and
// the products is below a millionth of a step by many orders, so a value farther than that
// rounds as the exact diameter does. Nearest of all gauges is 7, at 3.664850034 mm, 0.00034
// of a step above the tie: 3.6649 mm. A value nearer than this margin has to be decided exactly.
inline constexpr double kTieMargin = 1e-6;
