#include "browsers/text_drawing.h"

#include <cmath>
#include <string>

#include "app/app.h"

namespace {

// The new drawing position: sum with the fraction dropped. A width that is not a number, or a
// sum that no Integer holds, leaves the position at x rather than converting out of range.
Integer Truncated(double sum, Integer x) {
    if (!(sum > -9.2e18 && sum < 9.2e18))
        return x;
    return static_cast<Integer>(std::trunc(sum));
}

Integer Advance(Integer x, double width) { return Truncated(static_cast<double>(x) + width, x); }

// Text equality of the system: exact, so "E" is a letter and only "e" starts an exponent.
bool Is(const std::string& c, std::string_view what) { return c == what; }

Integer DrawRaised(Graphics& g, Integer x, Integer y, const std::string& c) {
    g.SetTextSize(kRaisedTextSize);
    // In doubles: a caller's y at the bottom of the Integer range must not overflow.
    g.DrawString(c, static_cast<double>(x), static_cast<double>(y) - static_cast<double>(kRaise));
    x = Advance(x, g.StringWidth(c));
    g.SetTextSize(kNormalTextSize);
    return x;
}

Integer DrawNormal(Graphics& g, Integer x, Integer y, std::string_view c) {
    g.DrawString(c, static_cast<double>(x), static_cast<double>(y));
    return Advance(x, g.StringWidth(c));
}

}  // namespace

Integer DrawFormattedString(Graphics& g, Integer x, Integer y, std::string_view s) {
    static constexpr std::string_view kTimesTen = " x 10";
    bool exponent = false;
    const Integer n = Len(s);
    for (Integer i = 1; i <= n; ++i) {
        const std::string c = Mid(s, i, 1);
        if (Is(c, "e")) {
            g.DrawString(kTimesTen, static_cast<double>(x), static_cast<double>(y));
            // the 2 points part the "10" from its raised exponent
            x = Truncated(static_cast<double>(x) + g.StringWidth(kTimesTen) + 2.0, x);
            exponent = true;
        } else if (Is(c, " ")) {
            exponent = false;
        } else if (!exponent) {
            x = DrawNormal(g, x, y, c);
        } else if (Is(c, "+")) {
            // an exponent's sign is implied
        } else if (Is(c, "0") && i > 2 && Is(Mid(s, i - 2, 1), "e")) {
            // the leading zero of a signed exponent ("e+05"); nothing two places back before
            // the second character, so "e0" keeps its zero
        } else {
            x = DrawRaised(g, x, y, c);
        }
    }
    return DrawNormal(g, x, y, "  ");
}

void DrawUnitsFormattedString(Graphics& g, Integer x, Integer y, std::string_view s) {
    bool superscript = false;
    const Integer n = Len(s);
    for (Integer i = 1; i <= n; ++i) {
        const std::string c = Mid(s, i, 1);
        if (Is(c, "^"))
            superscript = true;
        else if (Is(c, " "))
            superscript = false;
        else if (!superscript)
            x = DrawNormal(g, x, y, c);
        else
            x = DrawRaised(g, x, y, c);
    }
}

Integer App::DrawFormattedString(Graphics& g, Integer x, Integer y, const std::string& s) {
    return ::DrawFormattedString(g, x, y, s);
}

void App::DrawUnitsFormattedString(Graphics& g, Integer x, Integer y, const std::string& s) {
    ::DrawUnitsFormattedString(g, x, y, s);
}
