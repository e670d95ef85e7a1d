#include "platform/layout.h"

#include <cmath>
#include <limits>

Integer LayoutValue::Number() const {
    if (const auto* n = std::get_if<Integer>(&value_))
        return *n;
    if (const auto* f = std::get_if<float>(&value_)) {
        // Truncation toward zero; values a record cannot mean (NaN, out of range) read as 0.
        const double d = static_cast<double>(*f);
        if (std::isnan(d) || d >= 9.2e18 || d <= -9.2e18)
            return 0;
        return static_cast<Integer>(d);
    }
    return 0;
}

double LayoutValue::Single() const {
    if (const auto* f = std::get_if<float>(&value_))
        return static_cast<double>(*f);
    if (const auto* n = std::get_if<Integer>(&value_))
        return static_cast<double>(*n);
    return 0;
}

LayoutRecord WindowRecord(Integer width, Integer height, const std::string& title, bool resizeable,
                          bool visible, Integer minWidth, Integer maxWidth) {
    const Integer flag = resizeable ? 1 : 0;
    return {
        {"Width", width},
        {"Height", height},
        {"MinWidth", minWidth},
        {"MinHeight", 64},
        {"MaxWidth", maxWidth},
        {"MaxHeight", 32000},
        {"Frame", 0},
        {"Title", title},
        {"CloseButton", 1},
        {"Resizeable", flag},
        {"MaximizeButton", flag},
        {"MinimizeButton", 1},
        {"FullScreenButton", 0},
        {"Composite", 0},
        {"MacProcID", 0},
        {"Placement", 0},
        {"Visible", visible ? 1 : 0},
        {"LiveResize", 0},
        {"FullScreen", 0},
        {"HasBackColor", 0},
        {"BackColor", static_cast<Integer>(0x00ffffff)},
        {"MenuBarVisible", 1},
    };
}

LayoutRecord ControlRecord(const std::string& name, Integer left, Integer top, Integer width,
                           Integer height, Integer tabIndex, LayoutRecord extra) {
    LayoutRecord record{
        {"Name", name},
        {"Left", left},
        {"Top", top},
        {"Width", width},
        {"Height", height},
        {"TabIndex", tabIndex},
        {"Index", static_cast<Integer>(-2147483648LL)},
        {"LockLeft", 0},
        {"LockTop", 0},
        {"LockRight", 0},
        {"LockBottom", 0},
        {"TabStop", 1},
        {"Enabled", 1},
        {"Visible", 1},
        {"TextFont", "System"},
        {"TextSize", 0.0f},
        {"Bold", 0},
        {"Italic", 0},
        {"Underline", 0},
    };
    for (auto& entry : extra)
        record.push_back(std::move(entry));
    return record;
}
