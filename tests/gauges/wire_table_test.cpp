// The wire gauge table as a user reads it: every gauge's eight texts, the millimetre rules with
// the eight American sizes kept as listed, and the order of sizes.
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "tests/gauges/american_gauge.h"
#include "tests/gauges/column_checks.h"
#include "gauges/wire_table.h"

namespace {

// Millimetres by the rule: inch times 25.4, to four places. The sizes have at most four
// decimals and the product never ends in a 5 at the fifth, so rounding the scaled product is
// exact enough to compare doubles for equality.
double RuleMM(double inch) { return std::round(inch * 254000.0) / 10000.0; }

// American sizes (by row) whose millimetres the table keeps as it has always listed them.
const std::map<int, double> kAmericanExceptions = {
    {48, 0.0632}, {49, 0.0564}, {50, 0.0503}, {51, 0.0447},
    {52, 0.0399}, {54, 0.0315}, {55, 0.0282}, {56, 0.0251},
};

}  // namespace

// Uses the same slot pattern as the sheet test, with eight texts per row and an extra check of the
// American diameters against their defining formula.
class WireTableTest : public QObject {
    Q_OBJECT
private slots:
    // everyRow_data feeds everyRow once per gauge. americanMillimetresFromTheDiameter_data feeds
    // its namesake once per American gauge, and rowsOutsideTheTableShowNothing_data once per bad
    // index.
    void everyRow_data();
    void everyRow();
    void popupRows();
    void americanFollowsTheGaugeDefinition();
    void americanMillimetresFromTheDiameter_data();
    void americanMillimetresFromTheDiameter();
    void millimetresFollowTheRule();
    void sizesDecrease();
    void rowsOutsideTheTableShowNothing_data();
    void rowsOutsideTheTableShowNothing();
    void emptyUntilFilled();
};

// Supplies one row per gauge, from "0000000" at index 0 to "50" at index 56. Each row holds eight
// texts in the order Washburn & Moen, British, Birmingham, American, inch before millimetres.
// Trailing zeros are dropped, as in "0.49 inch" and "12.446 mm".
void WireTableTest::everyRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("washburnInch");
    QTest::addColumn<QString>("washburnMM");
    QTest::addColumn<QString>("britishInch");
    QTest::addColumn<QString>("britishMM");
    QTest::addColumn<QString>("birminghamInch");
    QTest::addColumn<QString>("birminghamMM");
    QTest::addColumn<QString>("americanInch");
    QTest::addColumn<QString>("americanMM");
    // Gauge "0000000" has only Washburn & Moen and British sizes. The other two columns read "----
    // inch" and "---- mm".
    QTest::newRow("0000000") << 0 << "0000000" << "0.49 inch" << "12.446 mm" << "0.5 inch" << "12.7 mm" << "---- inch" << "---- mm" << "---- inch" << "---- mm";
    // American sizes start at "000000" and run on to 50. Birmingham sizes begin one row later at
    // "00000".
    QTest::newRow("000000") << 1 << "000000" << "0.4615 inch" << "11.7221 mm" << "0.464 inch" << "11.7856 mm" << "---- inch" << "---- mm" << "0.58 inch" << "14.7333 mm";
    QTest::newRow("00000") << 2 << "00000" << "0.4305 inch" << "10.9347 mm" << "0.432 inch" << "10.9728 mm" << "0.5 inch" << "12.7 mm" << "0.5165 inch" << "13.1203 mm";
    QTest::newRow("0000") << 3 << "0000" << "0.3938 inch" << "10.0025 mm" << "0.4 inch" << "10.16 mm" << "0.454 inch" << "11.5316 mm" << "0.46 inch" << "11.684 mm";
    QTest::newRow("000") << 4 << "000" << "0.3625 inch" << "9.2075 mm" << "0.372 inch" << "9.4488 mm" << "0.425 inch" << "10.795 mm" << "0.4096 inch" << "10.4049 mm";
    QTest::newRow("00") << 5 << "00" << "0.331 inch" << "8.4074 mm" << "0.348 inch" << "8.8392 mm" << "0.38 inch" << "9.652 mm" << "0.3648 inch" << "9.2658 mm";
    QTest::newRow("0") << 6 << "0" << "0.3065 inch" << "7.7851 mm" << "0.324 inch" << "8.2296 mm" << "0.34 inch" << "8.636 mm" << "0.3249 inch" << "8.2515 mm";
    QTest::newRow("1") << 7 << "1" << "0.283 inch" << "7.1882 mm" << "0.3 inch" << "7.62 mm" << "0.3 inch" << "7.62 mm" << "0.2893 inch" << "7.3481 mm";
    QTest::newRow("2") << 8 << "2" << "0.2625 inch" << "6.6675 mm" << "0.276 inch" << "7.0104 mm" << "0.284 inch" << "7.2136 mm" << "0.2576 inch" << "6.5437 mm";
    // From gauge 3 on, the American texts match the aluminium column of the sheet table, for
    // example 0.2294 inch and 5.8273 mm here.
    QTest::newRow("3") << 9 << "3" << "0.2437 inch" << "6.19 mm" << "0.252 inch" << "6.4008 mm" << "0.259 inch" << "6.5786 mm" << "0.2294 inch" << "5.8273 mm";
    QTest::newRow("4") << 10 << "4" << "0.2253 inch" << "5.7226 mm" << "0.232 inch" << "5.8928 mm" << "0.238 inch" << "6.0452 mm" << "0.2043 inch" << "5.1894 mm";
    QTest::newRow("5") << 11 << "5" << "0.207 inch" << "5.2578 mm" << "0.212 inch" << "5.3848 mm" << "0.22 inch" << "5.588 mm" << "0.1819 inch" << "4.6213 mm";
    QTest::newRow("6") << 12 << "6" << "0.192 inch" << "4.8768 mm" << "0.192 inch" << "4.8768 mm" << "0.203 inch" << "5.1562 mm" << "0.162 inch" << "4.1154 mm";
    QTest::newRow("7") << 13 << "7" << "0.177 inch" << "4.4958 mm" << "0.176 inch" << "4.4704 mm" << "0.18 inch" << "4.572 mm" << "0.1443 inch" << "3.6649 mm";
    QTest::newRow("8") << 14 << "8" << "0.162 inch" << "4.1148 mm" << "0.16 inch" << "4.064 mm" << "0.165 inch" << "4.191 mm" << "0.1285 inch" << "3.2636 mm";
    QTest::newRow("9") << 15 << "9" << "0.1483 inch" << "3.7668 mm" << "0.144 inch" << "3.6576 mm" << "0.148 inch" << "3.7592 mm" << "0.1144 inch" << "2.9064 mm";
    QTest::newRow("10") << 16 << "10" << "0.135 inch" << "3.429 mm" << "0.128 inch" << "3.2512 mm" << "0.134 inch" << "3.4036 mm" << "0.1019 inch" << "2.5882 mm";
    QTest::newRow("11") << 17 << "11" << "0.1205 inch" << "3.0607 mm" << "0.116 inch" << "2.9464 mm" << "0.12 inch" << "3.048 mm" << "0.0907 inch" << "2.3048 mm";
    QTest::newRow("12") << 18 << "12" << "0.1055 inch" << "2.6797 mm" << "0.104 inch" << "2.6416 mm" << "0.109 inch" << "2.7686 mm" << "0.0808 inch" << "2.0525 mm";
    QTest::newRow("13") << 19 << "13" << "0.0915 inch" << "2.3241 mm" << "0.092 inch" << "2.3368 mm" << "0.095 inch" << "2.413 mm" << "0.072 inch" << "1.8278 mm";
    QTest::newRow("14") << 20 << "14" << "0.08 inch" << "2.032 mm" << "0.08 inch" << "2.032 mm" << "0.083 inch" << "2.1082 mm" << "0.0641 inch" << "1.6277 mm";
    QTest::newRow("15") << 21 << "15" << "0.072 inch" << "1.8288 mm" << "0.072 inch" << "1.8288 mm" << "0.072 inch" << "1.8288 mm" << "0.0571 inch" << "1.4495 mm";
    QTest::newRow("16") << 22 << "16" << "0.0625 inch" << "1.5875 mm" << "0.064 inch" << "1.6256 mm" << "0.065 inch" << "1.651 mm" << "0.0508 inch" << "1.2908 mm";
    QTest::newRow("17") << 23 << "17" << "0.054 inch" << "1.3716 mm" << "0.056 inch" << "1.4224 mm" << "0.058 inch" << "1.4732 mm" << "0.0453 inch" << "1.1495 mm";
    QTest::newRow("18") << 24 << "18" << "0.0475 inch" << "1.2065 mm" << "0.048 inch" << "1.2192 mm" << "0.049 inch" << "1.2446 mm" << "0.0403 inch" << "1.0237 mm";
    QTest::newRow("19") << 25 << "19" << "0.041 inch" << "1.0414 mm" << "0.04 inch" << "1.016 mm" << "0.042 inch" << "1.0668 mm" << "0.0359 inch" << "0.9116 mm";
    QTest::newRow("20") << 26 << "20" << "0.0348 inch" << "0.8839 mm" << "0.036 inch" << "0.9144 mm" << "0.035 inch" << "0.889 mm" << "0.032 inch" << "0.8118 mm";
    QTest::newRow("21") << 27 << "21" << "0.0317 inch" << "0.8052 mm" << "0.032 inch" << "0.8128 mm" << "0.032 inch" << "0.8128 mm" << "0.0285 inch" << "0.7229 mm";
    QTest::newRow("22") << 28 << "22" << "0.0286 inch" << "0.7264 mm" << "0.028 inch" << "0.7112 mm" << "0.028 inch" << "0.7112 mm" << "0.0253 inch" << "0.6438 mm";
    QTest::newRow("23") << 29 << "23" << "0.0258 inch" << "0.6553 mm" << "0.024 inch" << "0.6096 mm" << "0.025 inch" << "0.635 mm" << "0.0226 inch" << "0.5733 mm";
    QTest::newRow("24") << 30 << "24" << "0.023 inch" << "0.5842 mm" << "0.022 inch" << "0.5588 mm" << "0.022 inch" << "0.5588 mm" << "0.0201 inch" << "0.5106 mm";
    QTest::newRow("25") << 31 << "25" << "0.0204 inch" << "0.5182 mm" << "0.02 inch" << "0.508 mm" << "0.02 inch" << "0.508 mm" << "0.0179 inch" << "0.4547 mm";
    QTest::newRow("26") << 32 << "26" << "0.0181 inch" << "0.4597 mm" << "0.018 inch" << "0.4572 mm" << "0.018 inch" << "0.4572 mm" << "0.0159 inch" << "0.4049 mm";
    QTest::newRow("27") << 33 << "27" << "0.0173 inch" << "0.4394 mm" << "0.0164 inch" << "0.4166 mm" << "0.016 inch" << "0.4064 mm" << "0.0142 inch" << "0.3606 mm";
    QTest::newRow("28") << 34 << "28" << "0.0162 inch" << "0.4115 mm" << "0.0148 inch" << "0.3759 mm" << "0.014 inch" << "0.3556 mm" << "0.0126 inch" << "0.3211 mm";
    QTest::newRow("29") << 35 << "29" << "0.015 inch" << "0.381 mm" << "0.0136 inch" << "0.3454 mm" << "0.013 inch" << "0.3302 mm" << "0.0113 inch" << "0.2859 mm";
    QTest::newRow("30") << 36 << "30" << "0.014 inch" << "0.3556 mm" << "0.0124 inch" << "0.315 mm" << "0.012 inch" << "0.3048 mm" << "0.01 inch" << "0.2546 mm";
    QTest::newRow("31") << 37 << "31" << "0.0132 inch" << "0.3353 mm" << "0.0116 inch" << "0.2946 mm" << "0.01 inch" << "0.254 mm" << "0.0089 inch" << "0.2268 mm";
    QTest::newRow("32") << 38 << "32" << "0.0128 inch" << "0.3251 mm" << "0.0108 inch" << "0.2743 mm" << "0.009 inch" << "0.2286 mm" << "0.008 inch" << "0.2019 mm";
    QTest::newRow("33") << 39 << "33" << "0.0118 inch" << "0.2997 mm" << "0.01 inch" << "0.254 mm" << "0.008 inch" << "0.2032 mm" << "0.0071 inch" << "0.1798 mm";
    QTest::newRow("34") << 40 << "34" << "0.0104 inch" << "0.2642 mm" << "0.0092 inch" << "0.2337 mm" << "0.007 inch" << "0.1778 mm" << "0.0063 inch" << "0.1601 mm";
    QTest::newRow("35") << 41 << "35" << "0.0095 inch" << "0.2413 mm" << "0.0084 inch" << "0.2134 mm" << "0.005 inch" << "0.127 mm" << "0.0056 inch" << "0.1426 mm";
    QTest::newRow("36") << 42 << "36" << "0.009 inch" << "0.2286 mm" << "0.0076 inch" << "0.193 mm" << "0.004 inch" << "0.1016 mm" << "0.005 inch" << "0.127 mm";
    // Birmingham sizes end at 36, so gauges 37 to 50 have only the other three standards.
    QTest::newRow("37") << 43 << "37" << "0.0085 inch" << "0.2159 mm" << "0.0068 inch" << "0.1727 mm" << "---- inch" << "---- mm" << "0.0045 inch" << "0.1131 mm";
    QTest::newRow("38") << 44 << "38" << "0.008 inch" << "0.2032 mm" << "0.006 inch" << "0.1524 mm" << "---- inch" << "---- mm" << "0.004 inch" << "0.1007 mm";
    QTest::newRow("39") << 45 << "39" << "0.0075 inch" << "0.1905 mm" << "0.0052 inch" << "0.1321 mm" << "---- inch" << "---- mm" << "0.0035 inch" << "0.0897 mm";
    QTest::newRow("40") << 46 << "40" << "0.007 inch" << "0.1778 mm" << "0.0048 inch" << "0.1219 mm" << "---- inch" << "---- mm" << "0.0031 inch" << "0.0799 mm";
    QTest::newRow("41") << 47 << "41" << "0.0066 inch" << "0.1676 mm" << "0.0044 inch" << "0.1118 mm" << "---- inch" << "---- mm" << "0.0028 inch" << "0.0711 mm";
    // Gauges 42 to 46 and 48 to 50 carry the American millimetres held in kAmericanExceptions.
    // Gauge 47, at 0.0355 mm, is computed like the rest.
    QTest::newRow("42") << 48 << "42" << "0.0062 inch" << "0.1575 mm" << "0.004 inch" << "0.1016 mm" << "---- inch" << "---- mm" << "0.0025 inch" << "0.0632 mm";
    QTest::newRow("43") << 49 << "43" << "0.006 inch" << "0.1524 mm" << "0.0036 inch" << "0.0914 mm" << "---- inch" << "---- mm" << "0.0022 inch" << "0.0564 mm";
    QTest::newRow("44") << 50 << "44" << "0.0058 inch" << "0.1473 mm" << "0.0032 inch" << "0.0813 mm" << "---- inch" << "---- mm" << "0.002 inch" << "0.0503 mm";
    QTest::newRow("45") << 51 << "45" << "0.0055 inch" << "0.1397 mm" << "0.0028 inch" << "0.0711 mm" << "---- inch" << "---- mm" << "0.0018 inch" << "0.0447 mm";
    QTest::newRow("46") << 52 << "46" << "0.0052 inch" << "0.1321 mm" << "0.0024 inch" << "0.061 mm" << "---- inch" << "---- mm" << "0.0016 inch" << "0.0399 mm";
    QTest::newRow("47") << 53 << "47" << "0.005 inch" << "0.127 mm" << "0.002 inch" << "0.0508 mm" << "---- inch" << "---- mm" << "0.0014 inch" << "0.0355 mm";
    QTest::newRow("48") << 54 << "48" << "0.0048 inch" << "0.1219 mm" << "0.0016 inch" << "0.0406 mm" << "---- inch" << "---- mm" << "0.0012 inch" << "0.0315 mm";
    QTest::newRow("49") << 55 << "49" << "0.0046 inch" << "0.1168 mm" << "0.0012 inch" << "0.0305 mm" << "---- inch" << "---- mm" << "0.0011 inch" << "0.0282 mm";
    QTest::newRow("50") << 56 << "50" << "0.0044 inch" << "0.1118 mm" << "0.001 inch" << "0.0254 mm" << "---- inch" << "---- mm" << "0.001 inch" << "0.0251 mm";
}

void WireTableTest::everyRow() {
    QFETCH(int, row);
    QFETCH(QString, gauge);
    WireTable table;
    // A fresh, filled table is used for each data row.
    table.SetValues();
    // at() throws std::out_of_range instead of reading past the end if the popup is shorter than
    // the data. The entry must equal the tag's gauge name.
    QCOMPARE(QString::fromStdString(table.Gauges().at(static_cast<std::size_t>(row))), gauge);
    // A listed row must give a value before its eight fields are compared with the columns of the
    // same names.
    const std::optional<WireGaugeTexts> texts = table.Texts(row);
    QVERIFY(texts.has_value());
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    QTEST(q(texts->washburnInch), "washburnInch");
    QTEST(q(texts->washburnMM), "washburnMM");
    QTEST(q(texts->britishInch), "britishInch");
    QTEST(q(texts->britishMM), "britishMM");
    QTEST(q(texts->birminghamInch), "birminghamInch");
    QTEST(q(texts->birminghamMM), "birminghamMM");
    QTEST(q(texts->americanInch), "americanInch");
    QTEST(q(texts->americanMM), "americanMM");
}

void WireTableTest::popupRows() {
    WireTable table;
    table.SetValues();
    const std::vector<std::string> gauges = table.Gauges();
    // Count and the gauge list must both hold 57 rows. The seven zero gauges "0000000" to "0" take
    // indices 0 to 6, so gauge n from 1 upward sits at index n + 6.
    QCOMPARE(table.Count(), Integer{57});
    QCOMPARE(gauges.size(), std::size_t{57});
    QCOMPARE(gauges[0], std::string("0000000"));
    QCOMPARE(gauges[5], std::string("00"));
    QCOMPARE(gauges[6], std::string("0"));
    // "4" sits at index 4 + 6 = 10, so this check holds only while kWireOpeningRow is 10.
    QCOMPARE(gauges[kWireOpeningRow], std::string("4"));
    QCOMPARE(gauges[56], std::string("50"));
    // Filling twice leaves the same 57 rows, not 114.
    table.SetValues();
    // Comparing whole lists also catches a second fill that reorders rows.
    QCOMPARE(table.Gauges(), gauges);
}

// The American gauge is defined by its diameters: 0.46 inch for "0000" and 0.005 inch for 36,
// with 39 equal steps of ratio between them, so d(n) = 0.005 inch * 92^((36 - n) / 39). Each
// listed size is that diameter rounded (not cut) to four places.
void WireTableTest::americanFollowsTheGaugeDefinition() {
    // Every mismatch is collected before the test fails, so one run reports all wrong rows
    // together.
    QStringList wrong;
    int listed = 0;
    // Rows whose American inch is 0.0 are skipped. The count check at the end accepts exactly one
    // such row among the 57.
    for (int r = 0; r < kWireGaugeCount; ++r) {
        const WireGaugeRow& row = kWireGaugeRows[static_cast<std::size_t>(r)];
        if (row.americanInch == 0.0)
            continue;
        ++listed;
        const int n = r - 6;   // "00" is gauge -1, "000000" gauge -5
        // For "0000", n = -3, so the exponent is 39/39 = 1 and the diameter is 0.005 times 92,
        // which is 0.46. For gauge 36, n = 36 gives exactly 0.005.
        const double definition = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
        // Rounding decides the last digit. For gauge 10, n = 10 gives 0.005 times 92 to the power
        // 2/3, about 0.101897, which rounds to the listed 0.1019. Cutting it would give 0.1018.
        const double rounded = std::round(definition * 10000.0) / 10000.0;
        // The comparison is exact on doubles. The message prints the definition to six places to
        // show which way it should have rounded.
        if (row.americanInch != rounded)
            wrong << QString("%1: %2, the definition gives %3")
                         .arg(row.gauge)
                         .arg(row.americanInch)
                         .arg(definition, 0, 'f', 6);
    }
    // On failure, every wrong row is printed, one per line.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    QCOMPARE(listed, 56);   // every gauge from "000000" to "50"
}

void WireTableTest::americanMillimetresFromTheDiameter_data() {
    QTest::addColumn<int>("row");
    // Starts at row 1 because "0000000" has no American size. Rows 1 to 5 get 7 - row zeros, so
    // row 1 is "000000" and row 5 is "00". From row 6 the tag is row - 6, from "0" up to "50".
    for (int row = 1; row < kWireGaugeCount; ++row) {   // "000000" to "50"
        const std::string gauge = row < 6 ? std::string(static_cast<std::size_t>(7 - row), '0')
                                          : std::to_string(row - 6);
        QTest::newRow(gauge.c_str()) << row;
    }
}

// The American millimetres are the gauge's diameter times 25.4, rounded to four places from the
// unrounded diameter: rounding the listed inch size first loses up to 0.0013 mm (gauge 40 would
// read 0.0787 mm, not 0.0799). The finest gauges 42 to 46 and 48 to 50 keep the sizes the table
// has always listed.
void WireTableTest::americanMillimetresFromTheDiameter() {
    QFETCH(int, row);
    const WireGaugeRow& r = kWireGaugeRows[static_cast<std::size_t>(row)];
    // The tag rebuilt from the index must match the row's gauge, so kWireGaugeRows must hold its
    // rows in popup order.
    QCOMPARE(QString(r.gauge), QString(QTest::currentDataTag()));
    double expected = 0.0;
    // The map is keyed by row, not by gauge: row 48 is gauge 42. A row found there takes its kept
    // value without any tie check.
    const auto kept = kAmericanExceptions.find(row);
    if (kept != kAmericanExceptions.end()) {
        expected = kept->second;
    } else {
        const RoundedMM mm = AmericanMM(row - 6);   // "00" is gauge -1, "000000" gauge -5
        // A computed value within kTieMargin of a rounding tie fails here instead of being
        // compared.
        QVERIFY2(mm.fromTie > kTieMargin, "too near a tie to round in double precision");
        expected = mm.value;
    }
    // The comparison is exact == on doubles, and the message shows the listed and expected
    // millimetres.
    QVERIFY2(r.americanMM == expected,
             qPrintable(QString("%1 mm listed, %2 mm expected").arg(r.americanMM).arg(expected)));
}

// Washburn & Moen, British and Birmingham sizes are given in inches; their millimetres are
// the inch size times 25.4.
void WireTableTest::millimetresFollowTheRule() {
    // RuleMM is applied to three of the four standards, since the American millimetres follow the
    // diameter instead. For British gauge 7, 0.176 times 254000 is exactly 44704, which gives
    // 4.4704 mm.
    for (const WireGaugeRow& row : kWireGaugeRows) {
        // The gauge name labels the failure so that a mismatch names its row.
        const QByteArray where = QByteArray("gauge ") + row.gauge;
        QVERIFY2(row.washburnMM == RuleMM(row.washburnInch), where.constData());
        QVERIFY2(row.britishMM == RuleMM(row.britishInch), where.constData());
        QVERIFY2(row.birminghamMM == RuleMM(row.birminghamInch), where.constData());
    }
}

void WireTableTest::sizesDecrease() {
    // All eight columns, the American ones included, are passed by name and member pointer to
    // VerifyColumnsDecrease over kWireGaugeRows.
    STEP(VerifyColumnsDecrease<WireGaugeRow>(kWireGaugeRows, {
        {"washburnInch", &WireGaugeRow::washburnInch},
        {"washburnMM", &WireGaugeRow::washburnMM},
        {"britishInch", &WireGaugeRow::britishInch},
        {"britishMM", &WireGaugeRow::britishMM},
        {"birminghamInch", &WireGaugeRow::birminghamInch},
        {"birminghamMM", &WireGaugeRow::birminghamMM},
        {"americanInch", &WireGaugeRow::americanInch},
        {"americanMM", &WireGaugeRow::americanMM},
    }));
}

// The valid indices are 0 to 56, so 57 is one past "50". The ends of qint64 check that no
// narrowing or offset before the bounds check lets them through.
void WireTableTest::rowsOutsideTheTableShowNothing_data() {
    QTest::addColumn<qint64>("row");
    QTest::newRow("no selection") << qint64{-1};
    QTest::newRow("one past the last") << qint64{57};
    QTest::newRow("far below") << std::numeric_limits<qint64>::min();
    QTest::newRow("far above") << std::numeric_limits<qint64>::max();
}

void WireTableTest::rowsOutsideTheTableShowNothing() {
    QFETCH(qint64, row);
    WireTable table;
    table.SetValues();
    // A filled table must still give an empty optional for each of these indices.
    QVERIFY(!table.Texts(row).has_value());
}

// Before SetValues there are no rows, so Texts refuses kWireOpeningRow, which a filled table shows
// as gauge 4.
void WireTableTest::emptyUntilFilled() {
    WireTable table;
    QCOMPARE(table.Count(), Integer{0});
    QVERIFY(table.Gauges().empty());
    QVERIFY(!table.Texts(kWireOpeningRow).has_value());
}

// Builds main without a Qt application object. The moc include supplies the slot metadata QtTest
// reads.
QTEST_APPLESS_MAIN(WireTableTest)
#include "wire_table_test.moc"
