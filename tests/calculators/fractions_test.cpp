// The two rows of the Fractions window as the user reads them.
#include <QTest>

#include <cstdint>
#include <limits>

#include "calculators/fractions.h"

class FractionsTest : public QObject {
    Q_OBJECT
private slots:
    void fractionToDecimal_data();
    void fractionToDecimal();
    void decimalToFraction_data();
    void decimalToFraction();
    void gcdOfMagnitude_data();
    void gcdOfMagnitude();
};

void FractionsTest::fractionToDecimal_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3/4") << "3/4" << "Result: 0.75";
    QTest::newRow("-1/2") << "-1/2" << "Result: -0.5";
    QTest::newRow("1/-2") << "1/-2" << "Result: -0.5";
    QTest::newRow("decimals") << "1.5/3" << "Result: 0.5";
    QTest::newRow("zero numerator") << "0/5" << "Result: 0";
    QTest::newRow("third field ignored") << "1/2/3" << "Result: 0.5";
    QTest::newRow("six digits") << "1/3" << "Result: 0.333333";
    QTest::newRow("blanks read by Val") << " 1/ 2" << "Result: 0.5";
    QTest::newRow("numerator not a number") << "abc/4" << "Result: 0";
    QTest::newRow("quotient overflows") << "1e308/1e-10" << "Result: inf";
    QTest::newRow("zero denominator") << "1/0" << "Result: Undefined";
    QTest::newRow("no slash") << "3" << "Result: Undefined";
    QTest::newRow("empty") << "" << "Result: Undefined";
    QTest::newRow("not numbers") << "abc/def" << "Result: Undefined";
    QTest::newRow("empty denominator") << "5/" << "Result: Undefined";
}

void FractionsTest::fractionToDecimal() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(fractions::CalculateDecimal(typed.toStdString())), shown);
}

void FractionsTest::decimalToFraction_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.5") << "0.5" << "Result: 1 / 2";
    QTest::newRow("0.75") << "0.75" << "Result: 3 / 4";
    QTest::newRow("0.125") << "0.125" << "Result: 1 / 8";
    QTest::newRow("0.1") << "0.1" << "Result: 1 / 10";
    QTest::newRow("2.5") << "2.5" << "Result: 5 / 2";
    QTest::newRow("1") << "1" << "Result: 1 / 1";
    QTest::newRow("10") << "10" << "Result: 10 / 1";
    QTest::newRow("3.25") << "3.25" << "Result: 13 / 4";
    QTest::newRow("1.2") << "1.2" << "Result: 6 / 5";
    QTest::newRow("nearest millionth") << "0.3333333" << "Result: 333333 / 1000000";
    QTest::newRow("under half a millionth") << "0.0000004" << "Result: 0 / 1000000";
    QTest::newRow("-0.5") << "-0.5" << "Result: -1 / 2";
    QTest::newRow("-1") << "-1" << "Result: -1 / 1";
    QTest::newRow("-0.25") << "-0.25" << "Result: -1 / 4";
    QTest::newRow("minus one millionth") << "-0.000001" << "Result: -1 / 1000000";
    QTest::newRow("minus under half a millionth") << "-0.0000004" << "Result: 0 / 1000000";
    QTest::newRow("large, no common factor") << "123456.789013"
                                             << "Result: 123456789013 / 1000000";
    QTest::newRow("largest that fits") << "9e12" << "Result: 9000000000000 / 1";
    // -2^63 millionths: the magnitude does not fit an Integer, the fraction does.
    QTest::newRow("most negative") << "-9223372036854.775808"
                                   << "Result: -144115188075855872 / 15625";
    QTest::newRow("zero") << "0" << "Result: Undefined";
    QTest::newRow("empty") << "" << "Result: Undefined";
    QTest::newRow("not a number") << "abc" << "Result: Undefined";
    QTest::newRow("too large") << "1e13" << "Result: Undefined";
    QTest::newRow("too small") << "-1e13" << "Result: Undefined";
    QTest::newRow("2^63 millionths") << "9223372036854.775808" << "Result: Undefined";
    QTest::newRow("beyond a double") << "1e400" << "Result: Undefined";
    QTest::newRow("inf") << "inf" << "Result: Undefined";
    QTest::newRow("nan") << "nan" << "Result: Undefined";
}

void FractionsTest::decimalToFraction() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(fractions::CalculateFraction(typed.toStdString())), shown);
}

void FractionsTest::gcdOfMagnitude_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("gcd");
    QTest::newRow("coprime") << qint64(333333) << qint64(1);
    QTest::newRow("negative") << qint64(-250000) << qint64(250000);
    QTest::newRow("multiple") << qint64(9000000000000000000) << qint64(1000000);
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << qint64(64);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << qint64(1);
}

void FractionsTest::gcdOfMagnitude() {
    QFETCH(qint64, a);
    QFETCH(qint64, gcd);
    QCOMPARE(fractions::GcdOfMagnitude(a, 1000000), gcd);
}

QTEST_APPLESS_MAIN(FractionsTest)
#include "fractions_test.moc"
