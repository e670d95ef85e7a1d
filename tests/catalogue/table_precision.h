// When a factor of the unit table agrees with a reference value: within the precision the table
// shows, so that a one-digit slip anywhere in the factor fails.
//
// How the table is written (measured over its rows against independent definitions): a unit
// of an exact definition carries it at full double precision (1 / 0.3048, 180 / pi), or shows
// fewer digits where its decimal is short (100, 1e9, 3.6); the others are the definition
// rounded half-up to six significant digits (6.02204e26, 9.97904e12); a few carry more (an exact
// binary fraction, a quotient such as 1 / 7585.9 evaluated at full double precision). A
// factor at full precision shows all its digits, so this rule holds it to its last place.
//
// The rule:
// - The digits a factor carries are the fewest significant digits whose decimal gives the stored
//   double back, give or take the noise of double arithmetic (1.0 / 0.99951 is stored as
//   1.0004902402177067 and carries 14 digits; 3.5999999999999996 carries 2).
// - The digits it shows are those, but never fewer than six, the table's precision: a slip that
//   turns the last digit into a zero (3.28084 -> 3.2808) must still fail, and a factor shown with
//   fewer digits is exact or wrong.
// - It agrees when it lies within half a unit in its last shown digit of the reference (the
//   reference rounded to the shown digits gives the factor), plus a few units in the last place of
//   a double for the reference's own arithmetic. A slip of one in the last shown digit is a whole
//   unit off and fails; digits beyond the fifteenth are below the noise of double arithmetic and
//   are not guarded.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace table_precision {

// The table writes its factors to six significant digits.
inline constexpr int kTableDigits = 6;

// Double arithmetic noise: a decimal this close to a double (relative) names that double.
inline constexpr double kCarriedNoise = 32 * std::numeric_limits<double>::epsilon();
// Slack for the reference's own arithmetic (a chain of definitions multiplied out).
inline constexpr double kReferenceNoise = 8 * std::numeric_limits<double>::epsilon();

// `value` rounded half to even to `digits` significant digits (1 to 17), read back as a double;
// its decimal exponent goes to `exponent` (the 2 of 1.23e2).
inline double RoundedTo(double value, int digits, int* exponent = nullptr) {
    char text[64] = {};   // to_chars writes at most 24 characters here; the rest stays 0
    const auto written = std::to_chars(text, text + sizeof text - 1, value,
                                       std::chars_format::scientific, digits - 1);
    double rounded = 0;
    std::from_chars(text, written.ptr, rounded);
    if (exponent != nullptr) {
        const char* e = std::find(text, written.ptr, 'e');
        *exponent = e == written.ptr ? 0 : std::atoi(e + 1);
    }
    return rounded;
}

// The significant digits a stored factor carries (1 for 0, 100 and 1e9; 6 for 3.28084).
inline int CarriedDigits(double value) {
    if (value == 0 || !std::isfinite(value))
        return 1;
    for (int digits = 1; digits < 17; ++digits)
        if (std::abs(RoundedTo(value, digits) - value) <= kCarriedNoise * std::abs(value))
            return digits;
    return 17;
}

// The significant digits the table shows for a factor: at least its six.
inline int ShownDigits(double value) {
    return std::max(kTableDigits, CarriedDigits(value));
}

// How far a reference may lie from `stored`: half a unit in the last shown digit of `stored`,
// plus the reference's arithmetic noise. `scale` is the size of the numbers the reference was
// computed from when that is larger than both (an offset of 0 computed as 459.67 - 459.67).
inline double Tolerance(double stored, double reference, double scale = 0) {
    double halfUnit = 0;
    if (stored != 0) {
        const int digits = ShownDigits(stored);
        int exponent = 0;
        RoundedTo(stored, digits, &exponent);
        halfUnit = 0.5 * std::pow(10.0, exponent - digits + 1);
    }
    const double magnitude = std::max({std::abs(stored), std::abs(reference), std::abs(scale)});
    return halfUnit + kReferenceNoise * magnitude;
}

// Whether a stored factor (or offset) agrees with its reference within the shown precision.
inline bool Agrees(double stored, double reference, double scale = 0) {
    if (!std::isfinite(stored) || !std::isfinite(reference))
        return false;
    return std::abs(stored - reference) <= Tolerance(stored, reference, scale);
}

}  // namespace table_precision
