// Placeholder until the drawing functions land.
#include "app/app.h"

Integer App::DrawFormattedString(Graphics& g, Integer x, Integer y, const std::string& s) {
    g.DrawString(s, static_cast<double>(x), static_cast<double>(y));
    return x;
}
void App::DrawUnitsFormattedString(Graphics& g, Integer x, Integer y, const std::string& s) {
    g.DrawString(s, static_cast<double>(x), static_cast<double>(y));
}
