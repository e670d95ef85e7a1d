// The size text of a gauge window: a number with its unit, or dashes for no such gauge.
#include <QtTest>

#include <limits>

#include "gauges/gauge_text.h"

class GaugeTextTest : public QObject {
    Q_OBJECT
private slots:
    void sizeText_data();
    void sizeText();
};

void GaugeTextTest::sizeText_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("text");
    QTest::newRow("under one inch") << 0.2043 << true << "0.2043 inch";
    QTest::newRow("no trailing zeros") << 0.5 << true << "0.5 inch";
    QTest::newRow("two digits before the point") << 14.732 << false << "14.732 mm";
    QTest::newRow("smallest") << 0.001 << true << "0.001 inch";
    QTest::newRow("one decimal") << 12.7 << false << "12.7 mm";
    QTest::newRow("zero inch") << 0.0 << true << "---- inch";
    QTest::newRow("zero mm") << 0.0 << false << "---- mm";
    QTest::newRow("minus zero") << -0.0 << false << "---- mm";
    QTest::newRow("negative") << -0.2 << true << "---- inch";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << "---- mm";
}

void GaugeTextTest::sizeText() {
    QFETCH(double, size);
    QFETCH(bool, inch);
    const std::string text = GaugeSizeText(size, inch ? GaugeUnit::Inch : GaugeUnit::Millimetre);
    QTEST(QString::fromStdString(text), "text");
}

QTEST_APPLESS_MAIN(GaugeTextTest)
#include "gauge_text_test.moc"
