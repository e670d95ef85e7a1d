// Thermal noise of a resistor: the three result texts the window shows.
#include <QTest>

#include "calculators/thermal_noise.h"

class ThermalNoiseTest : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
};

void ThermalNoiseTest::results_data() {
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<qint64>("scale");
    QTest::addColumn<QString>("noise");
    QTest::addColumn<QString>("dBu");
    QTest::addColumn<QString>("dBV");
    const QString uV = "1.820774", dBu = "-112.576392", dBV = "-114.794879";
    QTest::newRow("27 C") << "27" << "20000" << "10000" << qint64(0) << uV << dBu << dBV;
    QTest::newRow("80.6 F") << "80.6" << "20000" << "10000" << qint64(1) << uV << dBu << dBV;
    QTest::newRow("300.15 K") << "300.15" << "20000" << "10000" << qint64(2) << uV << dBu << dBV;
    QTest::newRow("1 Mohm, 1 MHz, 0 C")
        << "0" << "1e6" << "1e6" << qint64(0) << "122.820957" << "-75.996063" << "-78.21455";
    // A level of 0 V is minus infinity decibels, written as Format writes it.
    QTest::newRow("empty bandwidth") << "27" << "" << "10000" << qint64(0) << "0" << "-inf"
                                     << "-inf";
    QTest::newRow("empty temperature in K") << "" << "20000" << "10000" << qint64(2) << "0"
                                            << "-inf" << "-inf";
    QTest::newRow("no scale chosen") << "27" << "20000" << "10000" << qint64(-1) << "0"
                                     << "-inf" << "-inf";
    // Below absolute zero: the square root of a negative number is not a number.
    QTest::newRow("below absolute zero") << "-300" << "20000" << "10000" << qint64(0) << "nan"
                                         << "nan" << "nan";
    QTest::newRow("negative resistance") << "27" << "20000" << "-10" << qint64(0) << "nan"
                                         << "nan" << "nan";
    QTest::newRow("not numbers") << "warm" << "wide" << "big" << qint64(0) << "0" << "-inf"
                                 << "-inf";
}

void ThermalNoiseTest::results() {
    QFETCH(QString, temperature);
    QFETCH(QString, bandwidth);
    QFETCH(QString, resistance);
    QFETCH(qint64, scale);
    const thermal_noise::Result r = thermal_noise::Calculate(
        temperature.toStdString(), bandwidth.toStdString(), resistance.toStdString(), scale);
    QTEST(QString::fromStdString(r.noise), "noise");
    QTEST(QString::fromStdString(r.dBu), "dBu");
    QTEST(QString::fromStdString(r.dBV), "dBV");
}

QTEST_APPLESS_MAIN(ThermalNoiseTest)
#include "thermal_noise_test.moc"
