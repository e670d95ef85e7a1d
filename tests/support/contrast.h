// Reading colours back from what widgets paint, for the tests of light and dark desktops.
//
//   QApplication::setPalette(desktop_colours::Darker());   // a dark desktop's colour scheme
//   const QImage shot = window->grab().toImage();
//   const auto seen = desktop_colours::TextOn(shot, label->geometry());
//   QVERIFY(seen.found && seen.ratio >= desktop_colours::kReadable);
//
// What is behind the text is the colour most pixels of the area have; the text's own colour is
// the pixel that stands out most from it (anti-aliasing only blends the text's colour towards
// what is behind it). The contrast is the ratio of relative luminances that the web's
// accessibility guidelines use: 1 for equal colours, 21 for black on white.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>

namespace desktop_colours {

// The guidelines' figure for ordinary text (level AA).
inline constexpr double kReadable = 4.5;

inline double Luminance(QRgb rgb) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Seen {
    bool found = false;     // some pixel of the area differs from what is behind the text
    QRgb background = 0;    // what most of the area shows
    QRgb text = 0;          // the pixel that stands out most from it
    double ratio = 1;
};

// The text in an area of an image and what is behind it.
inline Seen TextOn(const QImage& image, const QRect& area) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QRect box = area.intersected(img.rect());
    std::unordered_map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[img.pixel(x, y) | 0xff000000u];
    Seen seen;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) {
            most = count;
            seen.background = rgb;
        }
    for (const auto& [rgb, count] : counts) {
        if (rgb == seen.background)
            continue;
        const double ratio = Contrast(rgb, seen.background);
        if (!seen.found || ratio > seen.ratio) {
            seen.found = true;
            seen.text = rgb;
            seen.ratio = ratio;
        }
    }
    return seen;
}

// Where a widget shows its text, in its parent's coordinates: inside a field's or a pop-up's
// frame, a button's face, a check box's caption; a label's whole box. Empty for other widgets.
inline QRect TextArea(const QWidget* widget) {
    const QStyle* style = widget->style();
    QRect inner;
    if (qobject_cast<const QLabel*>(widget)) {
        inner = widget->rect();
    } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        inner = style->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(1, 1, -1, -1);
    } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        inner = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    } else if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        inner = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        inner = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(2, 2, -2, -2);
    }
    return inner.translated(widget->pos());
}

inline QString Describe(const Seen& seen) {
    return QStringLiteral("text %1 on %2, %3:1")
        .arg(QColor(seen.text).name(), QColor(seen.background).name())
        .arg(seen.ratio, 0, 'f', 2);
}

// A dark desktop: the colours of qt6ct's "darker" scheme, role by role in QPalette's order
// (window text, button, light, midlight, dark, mid, text, bright text, button text, base,
// window, shadow, highlight, highlighted text, link, visited link, alternate base, none,
// tool tip base, tool tip text, placeholder text).
inline QPalette Darker() {
    const std::initializer_list<QRgb> active = {
        0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
        0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
        0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
    const std::initializer_list<QRgb> disabled = {
        0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080,
        0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xff808080,
        0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
    QPalette palette;
    int role = 0;
    for (QRgb rgb : active) {
        const auto r = static_cast<QPalette::ColorRole>(role++);
        palette.setColor(QPalette::Active, r, QColor::fromRgba(rgb));
        palette.setColor(QPalette::Inactive, r, QColor::fromRgba(rgb));
    }
    role = 0;
    for (QRgb rgb : disabled)
        palette.setColor(QPalette::Disabled, static_cast<QPalette::ColorRole>(role++), QColor::fromRgba(rgb));
    return palette;
}

}  // namespace desktop_colours
