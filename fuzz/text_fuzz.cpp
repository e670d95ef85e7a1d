// Val, Str and Format on any typed text, and the character functions on any bytes.
#include <cmath>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/text.h"

namespace {

// The patterns the program formats with, and one taken from the input.
constexpr std::string_view kPatterns[] = {"##.####", "####.######", "-####.######", "0", "00",
                                          "0000", "#.##", "0.0000000000"};

bool OnlyNumberCharacters(const std::string& s) {
    if (s == "inf" || s == "-inf" || s == "nan")
        return true;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'))
            return false;
    return !s.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);

    const double value = Val(text);
    const std::string shown = Str(value);
    FUZZ_CHECK(OnlyNumberCharacters(shown));
    // What Str writes reads back as itself.
    FUZZ_CHECK(!std::isfinite(value) || Str(Val(shown)) == shown);
    for (std::string_view pattern : kPatterns)
        FUZZ_CHECK(OnlyNumberCharacters(Format(value, pattern)));
    // What a result field shows reads back as the number within its rounding: six significant
    // digits for Str, half of the last place for Format.
    if (std::isfinite(value)) {
        FUZZ_CHECK(std::fabs(Val(shown) - value) <= 5e-6 * std::fabs(value) + 1e-300);
        if (std::fabs(value) < 1e9) {
            const double back = Val(Format(value, "-####.######"));
            FUZZ_CHECK(std::fabs(back - value) <= 5e-7 + 1e-12 * std::fabs(value));
        }
    }

    const auto fields = Fields(text, 2);
    const double second = Val(fields[1]);
    const std::string custom = Format(second, fields[0].substr(0, 64));
    FUZZ_CHECK(OnlyNumberCharacters(custom) && custom.find('e') == std::string::npos);
    // Below 2^53 every whole double is its own shortest decimal.
    if (std::isfinite(second) && std::fabs(second) < 9007199254740992.0)
        FUZZ_CHECK(Str(static_cast<Integer>(second)) == Format(std::trunc(second), "0"));

    // Every byte belongs to exactly one character.
    const Integer length = Len(text);
    FUZZ_CHECK(length >= 0 && static_cast<std::size_t>(length) <= text.size());
    FUZZ_CHECK(Left(text, length) == text && Mid(text, 1) == text);
    const Integer cut = size > 0 ? static_cast<Integer>(data[0]) % (length + 2) : 0;
    FUZZ_CHECK(Left(text, cut) + Mid(text, cut + 1) == text);
    FUZZ_CHECK(Mid(text, cut + 1, length) == Mid(text, cut + 1));
    FUZZ_CHECK(Len(Left(text, cut)) == (cut < length ? cut : length));

    const std::string field = NthField(text, ",", cut);
    FUZZ_CHECK(field.size() <= text.size());
    if (size >= 4) {
        const Integer code = static_cast<Integer>(data[1]) << 16 | static_cast<Integer>(data[2]) << 8 |
                             static_cast<Integer>(data[3]);
        const std::string c = Chr(code);
        FUZZ_CHECK(c.empty() || Len(c) == 1);
    }
    return 0;
}
