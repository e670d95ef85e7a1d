// Drawing into a list cell: text size, text width, text at a point. Positions are in points
// from the cell's top left; y is the text's baseline.
#pragma once

#include <string>
#include <string_view>

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual double TextSize() const = 0;
    virtual void SetTextSize(double points) = 0;     // 0 is the toolkit's default size
    virtual double StringWidth(std::string_view text) const = 0;
    virtual void DrawString(std::string_view text, double x, double y) = 0;
    virtual double Width() const = 0;                // the cell's size
    virtual double Height() const = 0;
};
