// Every tool window as its menu command opens it: title, content size, whether the user can
// resize it, and no caption cut off by its control's box at the application's font.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <climits>
#include <string>

#include "tests/support/test_app.h"

namespace {

// What of a caption does not fit its control, as "name: text"; empty when all fits.
QStringList Clipped(QWidget* top) {
    QStringList clipped;
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        QString text;
        int room = child->width();
        if (auto* label = qobject_cast<QLabel*>(child)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
            text = box->text();
            room -= box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                    box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            text = button->text();
            room -= 8;   // the button's frame on both sides
        } else if (qobject_cast<QLineEdit*>(child)) {
            text = QStringLiteral("Xg");   // only the height matters: what is typed scrolls
            room = INT_MAX;
        } else {
            continue;
        }
        const QFontMetrics metrics(child->font());
        if (metrics.horizontalAdvance(text) > room || metrics.height() > child->height())
            clipped << child->objectName() + ": " + text;
    }
    return clipped;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowAsOpened_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("minWidth");   // equal to width and maxWidth: fixed size
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("Conversions") << "WindowsConversions" << "Conversions" << 600 << 300 << 480 << 600;
        QTest::newRow("Constants") << "WindowsConstants" << "Constants" << 600 << 300 << 450 << 600;
        QTest::newRow("Wire Gauge") << "WindowsWireGauge" << "Wire Gauges" << 451 << 171 << 451 << 451;
        QTest::newRow("Sheet Gauge") << "WindowsSheetGauge" << "Sheet Metal Gauges" << 451 << 171 << 451
                                     << 451;
        QTest::newRow("Basis Weight") << "WindowsBasisWeight" << "Basis Weight Calculator" << 500 << 145
                                      << 500 << 500;
        QTest::newRow("Fractions") << "WindowsFractions" << "Fractions Calculator" << 400 << 160 << 400
                                   << 400;
        QTest::newRow("Solids") << "WindowsSolids" << "Calculate the Volume of Solids" << 420 << 300 << 420
                                << 420;
        QTest::newRow("Thermal Noise") << "WindowsThermalNoise" << "Thermal Noise Calculator" << 436 << 228
                                       << 436 << 436;
        QTest::newRow("Preferences") << "EditPreferences" << "Preferences" << 436 << 122 << 436 << 436;
    }

    void eachWindowAsOpened() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);

        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose(command.toStdString()));
        Window* front = nullptr;
        for (Window* w : Window::OpenWindows())
            if (w->Title() == title.toStdString())
                front = w;
        QVERIFY(front);
        QVERIFY(front->Visible());
        QCOMPARE(front->Width(), Integer(width));
        QCOMPARE(front->Height(), Integer(height));

        // The limits hold when the user drags the window far out either way.
        front->Resize(10, 10);
        QCOMPARE(front->Width(), Integer(minWidth));
        front->Resize(5000, 5000);
        QCOMPARE(front->Width(), Integer(maxWidth));
        const bool resizable = minWidth != maxWidth;
        QCOMPARE(front->Height() > height, resizable);
        QCOMPARE(bool(front->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint), resizable);
        front->Resize(width, height);

        QCOMPARE(Clipped(front->Widget()), QStringList());
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
