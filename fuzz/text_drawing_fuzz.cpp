// The number and unit drawing of the list cells on any text, with widths a font might give
// (including none at all and absurd ones).
#include <cmath>
#include <limits>

#include "browsers/text_drawing.h"
#include "fuzz/fuzz_input.h"

namespace {

// A cell that draws nothing and measures every character at a width taken from the input.
class FuzzGraphics final : public Graphics {
public:
    explicit FuzzGraphics(double width) : width_(width) {}
    double TextSize() const override { return size_; }
    void SetTextSize(double points) override { size_ = points; }
    double StringWidth(std::string_view text) const override {
        return width_ * static_cast<double>(Len(text));
    }
    void DrawString(std::string_view text, double x, double y) override {
        FUZZ_CHECK(!text.empty() && !std::isnan(x) && !std::isnan(y));
        ++drawn;
    }
    double Width() const override { return 200; }
    double Height() const override { return 16; }
    Integer drawn = 0;

private:
    double size_ = kNormalTextSize;
    double width_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static constexpr double kWidths[] = {7.0, 0.0, 6.5, -3.0, 1e300,
                                         std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN(), 4e18};
    const double width = kWidths[data[0] % std::size(kWidths)];
    const std::string_view text = InputText(data + 1, size - 1);

    FuzzGraphics g(width);
    const Integer x = DrawFormattedString(g, 10, 20, text);
    if (width == 7.0)
        FUZZ_CHECK(x >= 10);
    DrawUnitsFormattedString(g, x, 20, text);
    FUZZ_CHECK(g.TextSize() == kNormalTextSize);
    // And the value text a row would show for it.
    DrawFormattedString(g, 0, 20, Str(Val(text)));
    return 0;
}
