// Text and number functions. Everything here is locale-free: Qt sets the C library's locale
// from the environment, after which strtod and printf would read and write "2,5" under a
// German locale, so numbers go through std::to_chars / std::from_chars and our own scanning.
#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Length in bytes of the character that starts at text[i]. A well-formed UTF-8 sequence is one
// character; any byte that does not start one (a stray continuation byte, a cut sequence) counts
// as a character of its own, so every byte belongs to exactly one character and nothing is lost.
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    if (n == 1 || i + n > text.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Byte offset of the character with the given 0-based index, or text.size() when it lies
// beyond the end.
std::size_t ByteOffset(std::string_view text, Integer index) {
    std::size_t i = 0;
    while (index > 0 && i < text.size()) {
        i += CharLength(text, i);
        --index;
    }
    return i;
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A non-negative decimal number as a digit string and the place of its decimal point:
// value = 0.d1d2d3... x 10^point. digits holds no leading zero; empty digits is zero.
struct Decimal {
    std::string digits;
    Integer point = 0;
};

// The shortest decimal text that reads back as the same double, as digits and point. Rounding
// this (not the binary value's long exact expansion) keeps the result what the number reads as:
// 1.005 rounds to 1.01 at two places, as a person rounding the written number would.
Decimal ToDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (IsDigit(text[i]))
            d.digits += text[i];
    int exponent = 0;
    const char* first = text.data() + e + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, text.data() + text.size(), exponent);
    d.point = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds half away from zero to `places` digits after the point.
void RoundTo(Decimal& d, Integer places) {
    if (d.digits.empty())
        return;
    const Integer keep = d.point + places;   // digits that stay
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<Integer>(d.digits.size()))
        return;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The digit at position k of the decimal (k = 0 is the first digit after the point's origin,
// i.e. the digit worth 10^(point-1-k)).
char DigitAt(const Decimal& d, Integer k) {
    if (k < 0 || k >= static_cast<Integer>(d.digits.size()))
        return '0';
    return d.digits[static_cast<std::size_t>(k)];
}

}  // namespace

std::string Str(Integer value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string Str(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";   // minus zero too
    // chars_format::general with a precision is C's %.6g in the "C" locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

double Val(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    if (i < n && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && IsDigit(text[j])) {
            ++j;
            ++fracDigits;
        }
        if (intDigits > 0 || fracDigits > 0)
            i = j;
    }
    if (intDigits == 0 && fracDigits == 0)
        return 0;
    std::size_t end = i;
    // An exponent counts only when a digit follows the "e" and its optional sign.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j]))
                ++j;
            end = j;
        }
    }
    const std::string_view number = text.substr(start, end - start);
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: overflow gives infinity, underflow zero. Which
        // one follows from the decimal exponent of the first significant digit.
        Integer leading = 0;
        bool nonZero = false;
        for (std::size_t k = 0; k < intDigits && !nonZero; ++k)
            if (number[k] != '0') {
                nonZero = true;
                leading = static_cast<Integer>(intDigits - 1 - k);
            }
        for (std::size_t k = 0; k < fracDigits && !nonZero; ++k)
            if (number[intDigits + 1 + k] != '0') {
                nonZero = true;
                leading = -static_cast<Integer>(k + 1);
            }
        const std::size_t e = number.find_first_of("eE");
        if (e != std::string_view::npos) {
            std::size_t k = e + 1;
            const bool expNegative = number[k] == '-';
            if (number[k] == '+' || number[k] == '-')
                ++k;
            Integer exponent = 0;
            for (; k < number.size(); ++k)
                if (exponent < 1000000000)   // saturate: far beyond any double's range
                    exponent = exponent * 10 + (number[k] - '0');
            leading += expNegative ? -exponent : exponent;
        }
        value = nonZero && leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

std::string Format(double value, std::string_view pattern) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // The pattern: an optional leading "-" (the place of the sign), digit places before the
    // point, and after it. Other characters are not part of any pattern the program uses and
    // are ignored.
    Integer minIntDigits = 0;
    std::string fraction;   // the "#" and "0" places after the point
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '#' || c == '0') {
            if (afterPoint)
                fraction += c;
            else if (c == '0')
                ++minIntDigits;
        }
    }
    if (minIntDigits < 1)
        minIntDigits = 1;

    Decimal d = ToDecimal(std::fabs(value));
    RoundTo(d, static_cast<Integer>(fraction.size()));

    std::string out;
    if (value < 0 && !d.digits.empty())
        out += '-';
    const Integer intDigits = d.point > 0 ? d.point : 0;
    for (Integer k = intDigits; k < minIntDigits; ++k)
        out += '0';
    for (Integer k = 0; k < intDigits; ++k)
        out += DigitAt(d, k);

    std::string frac;
    for (std::size_t k = 0; k < fraction.size(); ++k)
        frac += DigitAt(d, d.point + static_cast<Integer>(k));
    // A "#" place shows its digit unless that digit is a trailing zero; a "0" place always shows.
    std::size_t shown = frac.size();
    while (shown > 0 && fraction[shown - 1] == '#' && frac[shown - 1] == '0')
        --shown;
    if (shown > 0) {
        out += '.';
        out.append(frac, 0, shown);
    }
    return out;
}

Integer Len(std::string_view text) {
    Integer count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
        ++count;
    return count;
}

std::string Left(std::string_view text, Integer count) {
    if (count <= 0)
        return {};
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Mid(std::string_view text, Integer start) {
    if (start < 1)
        start = 1;
    return std::string(text.substr(ByteOffset(text, start - 1)));
}

std::string Mid(std::string_view text, Integer start, Integer count) {
    if (start < 1)
        start = 1;
    if (count <= 0)
        return {};
    const std::string_view rest = text.substr(ByteOffset(text, start - 1));
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string NthField(std::string_view text, std::string_view separator, Integer index) {
    if (index < 1)
        return {};
    if (separator.empty())
        return index == 1 ? std::string(text) : std::string();
    std::size_t from = 0;
    for (Integer field = 1; field < index; ++field) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos)
            return {};
        from = at + separator.size();
    }
    const std::size_t to = text.find(separator, from);
    return std::string(text.substr(from, to == std::string_view::npos ? std::string_view::npos
                                                                      : to - from));
}

std::string Chr(Integer codePoint) {
    // Not a Unicode scalar value: no character to give.
    if (codePoint < 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    const auto c = static_cast<std::uint32_t>(codePoint);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string EscapedName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    auto octal = [&out](unsigned char byte) {
        out += '\\';
        out += static_cast<char>('0' + (byte >> 6));
        out += static_cast<char>('0' + ((byte >> 3) & 7));
        out += static_cast<char>('0' + (byte & 7));
    };
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = CharLength(name, i);
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::string_view character = name.substr(i, n);
        i += n;
        if (n == 1 && lead < 0x80) {
            static constexpr std::string_view kLetters = "abtnvfr";   // \a (7) to \r (13)
            if (lead == '\\')
                out += "\\\\";
            else if (lead >= 7 && lead <= 13)
                (out += '\\') += kLetters[lead - 7];
            else if (lead < 0x20 || lead == 0x7F)
                octal(lead);
            else
                out += static_cast<char>(lead);
            continue;
        }
        // C1 controls (U+0080 to U+009F), the line and paragraph separators, and bytes of no
        // valid sequence: byte by byte.
        const bool c1 = n == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
        const bool separator = character == "\u2028" || character == "\u2029";
        if (n == 1 || c1 || separator) {
            for (const char byte : character)
                octal(static_cast<unsigned char>(byte));
            continue;
        }
        out += character;
    }
    return out;
}

double Sqrt(double x) { return std::sqrt(x); }
double Pow(double x, double y) { return std::pow(x, y); }
double Abs(double x) { return std::fabs(x); }
double Max(double a, double b) { return std::fmax(a, b); }
double Floor(double x) { return std::floor(x); }
double Log(double x) { return std::log(x); }
