// The agreement rule the unit table is checked by: a factor agrees with its reference within
// the precision the table shows, and a one-digit slip anywhere in it does not.
#include <QtTest>

#include <limits>

#include "tests/catalogue/table_precision.h"

class TablePrecisionTest : public QObject {
    Q_OBJECT
private slots:
    void agreement_data();
    void agreement();
};

void TablePrecisionTest::agreement_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("shownDigits");
    QTest::addColumn<bool>("agrees");

    const double feetPerMeter = 1 / 0.3048;   // 3.2808398950...
    // Six digits rounded half-up, and every one-digit slip of them.
    QTest::newRow("six digits") << 3.28084 << feetPerMeter << 0.0 << 6 << true;
    QTest::newRow("last digit one up") << 3.28085 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("last digit one down") << 3.28083 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("last digit slipped to zero") << 3.2808 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("first digit") << 4.28084 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("middle digit") << 3.29084 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("digit dropped") << 3.2884 << feetPerMeter << 0.0 << 6 << false;
    QTest::newRow("truncated, not rounded") << 0.0624279 << 0.06242796057614462 << 0.0 << 6
                                            << false;
    QTest::newRow("small factor") << 0.000539957 << 1 / 1852.0 << 0.0 << 6 << true;
    QTest::newRow("small factor, slip") << 0.000539958 << 1 / 1852.0 << 0.0 << 6 << false;
    QTest::newRow("large factor") << 1.97353e9 << 1.973525e9 << 0.0 << 6 << true;
    QTest::newRow("large factor, slip") << 1.97363e9 << 1.973525e9 << 0.0 << 6 << false;
    // Exact factors show fewer digits; a factor shown with fewer than six is exact or wrong.
    QTest::newRow("exact") << 100.0 << 100.0 << 0.0 << 6 << true;
    QTest::newRow("exact, slip") << 101.0 << 100.0 << 0.0 << 6 << false;
    QTest::newRow("exact, one digit slipped") << 200.0 << 100.0 << 0.0 << 6 << false;
    QTest::newRow("exact power of ten") << 1e9 << 1e9 << 0.0 << 6 << true;
    QTest::newRow("exact power, exponent slip") << 1e8 << 1e9 << 0.0 << 6 << false;
    QTest::newRow("five digits, inexact") << 1018.6 << 1018.5916 << 0.0 << 6 << false;
    // More digits than six: held to all of them.
    QTest::newRow("eight digits") << 900000090.0 << 900000090.0 << 0.0 << 8 << true;
    QTest::newRow("eight digits, last slipped") << 900000080.0 << 900000090.0 << 0.0 << 8
                                                << false;
    QTest::newRow("nine digits, rounded") << 0.000277777778 << 1 / 3600.0 << 0.0 << 9 << true;
    QTest::newRow("nine digits, last slipped") << 0.000277777777 << 1 / 3600.0 << 0.0 << 9
                                               << false;
    QTest::newRow("quotient at full precision") << 1.0 / 0.99951 << 1 / 0.99951 << 0.0 << 14
                                                << true;
    QTest::newRow("quotient, tenth digit slipped") << 1.0004902412177067 << 1 / 0.99951 << 0.0
                                                   << 14 << false;
    QTest::newRow("exact binary fraction") << 9.5367431640625e-07 << 1.0 / (1 << 20) << 0.0 << 14
                                           << true;
    QTest::newRow("double noise on a short decimal") << 3.5999999999999996 << 3.6 << 0.0 << 6
                                                     << true;
    // A tie of the reference at half a unit rounds either way.
    QTest::newRow("half-unit tie") << 2.99793e9 << 2.997925e9 << 0.0 << 6 << true;
    // Offsets, including 0 against a reference computed from larger numbers.
    QTest::newRow("offset") << -459.67 << -459.66999999999996 << 0.0 << 6 << true;
    QTest::newRow("offset, slip") << -459.76 << -459.66999999999996 << 0.0 << 6 << false;
    QTest::newRow("zero offset, arithmetic noise") << 0.0 << -5.6843418860808015e-14 << 459.67
                                                   << 6 << true;
    QTest::newRow("zero offset, real difference") << 0.0 << 0.01 << 459.67 << 6 << false;
    QTest::newRow("no reference") << 1.0 << std::numeric_limits<double>::infinity() << 0.0 << 6
                                  << false;
}

void TablePrecisionTest::agreement() {
    QFETCH(double, stored);
    QFETCH(double, reference);
    QFETCH(double, scale);
    QFETCH(int, shownDigits);
    QFETCH(bool, agrees);
    QCOMPARE(table_precision::ShownDigits(stored), shownDigits);
    QCOMPARE(table_precision::Agrees(stored, reference, scale), agrees);
}

QTEST_GUILESS_MAIN(TablePrecisionTest)
#include "table_precision_test.moc"
