// A LayoutRecord is data: the initial properties of a window or control as an ordered list of
// (property name, value), applied in order when the window or control is created.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/text.h"

// One value: a text, an integer (flags are 0 or 1), or a four-byte value (a colour as an
// integer, a size as a float).
class LayoutValue {
public:
    LayoutValue(const char* text) : value_(std::string(text)) {}
    LayoutValue(std::string text) : value_(std::move(text)) {}
    LayoutValue(int number) : value_(static_cast<Integer>(number)) {}
    LayoutValue(Integer number) : value_(number) {}
    LayoutValue(float size) : value_(size) {}

    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsInteger() const { return std::holds_alternative<Integer>(value_); }
    bool IsSingle() const { return std::holds_alternative<float>(value_); }
    const std::string& Text() const { return std::get<std::string>(value_); }
    Integer Number() const;   // an integer, or a float truncated
    double Single() const;    // a float, or an integer widened

private:
    std::variant<std::string, Integer, float> value_;
};

struct LayoutEntry {
    std::string name;
    LayoutValue value;
};

using LayoutRecord = std::vector<LayoutEntry>;

// The 22 entries every window record holds, in their order. Windows call this and may append
// nothing: a window's look is fully given by these values.
LayoutRecord WindowRecord(Integer width, Integer height, const std::string& title,
                          bool resizeable, bool visible = true, Integer minWidth = 64,
                          Integer maxWidth = 32000);

// A visible control's record: Name, Left, Top, Width, Height, TabIndex, then the entries every
// control shares (Index -2147483648, locks 0, TabStop 1, Enabled 1, Visible 1, TextFont "System",
// TextSize 0, Bold/Italic/Underline 0), then `extra` in its order (kind-specific entries such as
// Text, Caption, InitialValue, ListIndex, TextAlign, Default, Cancel, LockRight, Index, ...).
// Later entries override earlier ones of the same name, as the record is applied in order.
LayoutRecord ControlRecord(const std::string& name, Integer left, Integer top, Integer width,
                           Integer height, Integer tabIndex, LayoutRecord extra = {});
