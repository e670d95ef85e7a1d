// A Graphics that records every string drawn with its position and the size it was drawn at.
// Widths carry fractions (7.35 points a character at 12 points, 5.55 at 9) so that the
// drawing position's dropped fractions show.
#pragma once

#include <QString>

#include <string_view>

#include "platform/graphics.h"

class RecordingGraphics final : public Graphics {
public:
    explicit RecordingGraphics(double size = 12.0) : size_(size) {}

    double TextSize() const override { return size_; }
    void SetTextSize(double points) override { size_ = points; }
    double StringWidth(std::string_view text) const override {
        return static_cast<double>(Characters(text)) * (size_ * 0.6 + 0.15);
    }
    void DrawString(std::string_view text, double x, double y) override {
        if (!drawn_.isEmpty())
            drawn_ += "|";
        drawn_ += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) + "@" +
                  QString::number(x) + "," + QString::number(y) + "/" + QString::number(size_);
    }
    double Width() const override { return 300; }
    double Height() const override { return 20; }

    // Every string drawn, as text@x,y/size joined by "|".
    const QString& Drawn() const { return drawn_; }

private:
    static qsizetype Characters(std::string_view text) {
        qsizetype n = 0;
        for (unsigned char byte : text)
            n += (byte & 0xC0) != 0x80;
        return n;
    }
    double size_;
    QString drawn_;
};
