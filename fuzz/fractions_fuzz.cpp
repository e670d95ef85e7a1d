// Both rows of the Fractions window on any typed text.
#include <cstring>
#include <limits>

#include "calculators/fractions.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    const std::string decimal = fractions::CalculateDecimal(text);
    const std::string fraction = fractions::CalculateFraction(text);
    FUZZ_CHECK(decimal.rfind("Result: ", 0) == 0 && fraction.rfind("Result: ", 0) == 0);

    if (size >= 16) {
        Integer a = 0, b = 0;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + 8, sizeof b);
        if (b > 0) {
            const Integer g = fractions::GcdOfMagnitude(a, b);
            FUZZ_CHECK(g > 0 && b % g == 0 && (a == std::numeric_limits<Integer>::min() || a % g == 0));
        }
    }
    return 0;
}
