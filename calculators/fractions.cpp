#include "calculators/fractions.h"

#include <cstdint>

namespace fractions {

namespace {
constexpr Integer kMillion = 1000000;
const std::string kUndefined = "Result: Undefined";
}  // namespace

std::string CalculateDecimal(std::string_view fraction) {
    const double a = Val(NthField(fraction, "/", 1));
    const double b = Val(NthField(fraction, "/", 2));
    if (b == 0)
        return kUndefined;
    return "Result: " + Str(a / b);
}

Integer GcdOfMagnitude(Integer a, Integer b) {
    // The magnitude as unsigned: -(-2^63) does not fit an Integer.
    std::uint64_t x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    auto y = static_cast<std::uint64_t>(b);
    while (y != 0) {
        const std::uint64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<Integer>(x);   // at most b
}

std::string CalculateFraction(std::string_view decimal) {
    const double d = Val(decimal);
    if (d == 0)
        return kUndefined;

    const double millionths = Floor(1000000.0 * d + 0.5);
    // Integers run from -2^63 to 2^63 - 1; beyond them, and for inf and nan, the conversion
    // is undefined, so such a decimal has no fraction of whole millionths to show.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (!(millionths >= -kTwoTo63 && millionths < kTwoTo63))
        return kUndefined;

    Integer n = static_cast<Integer>(millionths);
    Integer m = kMillion;
    if (n != 0) {
        const Integer g = GcdOfMagnitude(n, kMillion);
        n /= g;
        m /= g;
    }
    return "Result: " + Str(n) + " / " + Str(m);
}

}  // namespace fractions
