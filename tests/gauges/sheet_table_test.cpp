// The sheet gauge table as a user reads it: every gauge's six texts, the millimetre rules and
// the order of sizes.
#include <QtTest>

#include <cmath>
#include <limits>
#include <string>

#include "tests/gauges/american_gauge.h"
#include "tests/gauges/column_checks.h"
#include "gauges/sheet_table.h"

namespace {

// Millimetres by the rule: inch times 25.4, to four places. The sizes have at most four
// decimals and the product never ends in a 5 at the fifth, so rounding the scaled product is
// exact enough to compare doubles for equality.
double RuleMM(double inch) { return std::round(inch * 254000.0) / 10000.0; }

}  // namespace

// QtTest runs each private slot as a test function in the order declared. A slot ending in _data
// fills a table, and the slot of the same name then runs once for every row added there.
class SheetTableTest : public QObject {
    Q_OBJECT
private slots:
    // The two _data slots here feed everyRow, aluminumMillimetresFromTheDiameter and
    // rowsOutsideTheTableShowNothing. The other tests run once each.
    void everyRow_data();
    void everyRow();
    void popupRows();
    void aluminumMillimetresFromTheDiameter_data();
    void aluminumMillimetresFromTheDiameter();
    void millimetresFollowTheRule();
    void sizesDecrease();
    void rowsOutsideTheTableShowNothing_data();
    void rowsOutsideTheTableShowNothing();
    void emptyUntilFilled();
};

// Supplies one row per gauge, tagged by the gauge name, with its index in the popup and all six
// texts as the user reads them. Texts drop trailing zeros: for gauge 24, 0.0276 inch times 25.4 is
// 0.70104, which shows as "0.701 mm".
void SheetTableTest::everyRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("galvanizedInch");
    QTest::addColumn<QString>("galvanizedMM");
    QTest::addColumn<QString>("aluminumInch");
    QTest::addColumn<QString>("aluminumMM");
    QTest::addColumn<QString>("standardInch");
    QTest::addColumn<QString>("standardMM");
    // Galvanized sheet has no sizes for gauges 3 to 8 or 33 to 36, and their texts read "----
    // inch" and "---- mm". Aluminium lacks only gauge 36.
    QTest::newRow("3") << 0 << "3" << "---- inch" << "---- mm" << "0.2294 inch" << "5.8273 mm" << "0.2391 inch" << "6.0731 mm";
    QTest::newRow("4") << 1 << "4" << "---- inch" << "---- mm" << "0.2043 inch" << "5.1894 mm" << "0.2242 inch" << "5.6947 mm";
    QTest::newRow("5") << 2 << "5" << "---- inch" << "---- mm" << "0.1819 inch" << "4.6213 mm" << "0.2092 inch" << "5.3137 mm";
    QTest::newRow("6") << 3 << "6" << "---- inch" << "---- mm" << "0.162 inch" << "4.1154 mm" << "0.1943 inch" << "4.9352 mm";
    QTest::newRow("7") << 4 << "7" << "---- inch" << "---- mm" << "0.1443 inch" << "3.6649 mm" << "0.1793 inch" << "4.5542 mm";
    QTest::newRow("8") << 5 << "8" << "---- inch" << "---- mm" << "0.1285 inch" << "3.2636 mm" << "0.1644 inch" << "4.1758 mm";
    QTest::newRow("9") << 6 << "9" << "0.1532 inch" << "3.8913 mm" << "0.1144 inch" << "2.9064 mm" << "0.1495 inch" << "3.7973 mm";
    QTest::newRow("10") << 7 << "10" << "0.1382 inch" << "3.5103 mm" << "0.1019 inch" << "2.5882 mm" << "0.1345 inch" << "3.4163 mm";
    QTest::newRow("11") << 8 << "11" << "0.1233 inch" << "3.1318 mm" << "0.0907 inch" << "2.3048 mm" << "0.1196 inch" << "3.0378 mm";
    QTest::newRow("12") << 9 << "12" << "0.1084 inch" << "2.7534 mm" << "0.0808 inch" << "2.0525 mm" << "0.1046 inch" << "2.6568 mm";
    QTest::newRow("13") << 10 << "13" << "0.0934 inch" << "2.3724 mm" << "0.072 inch" << "1.8278 mm" << "0.0897 inch" << "2.2784 mm";
    QTest::newRow("14") << 11 << "14" << "0.0785 inch" << "1.9939 mm" << "0.0641 inch" << "1.6277 mm" << "0.0747 inch" << "1.8974 mm";
    QTest::newRow("15") << 12 << "15" << "0.071 inch" << "1.8034 mm" << "0.0571 inch" << "1.4495 mm" << "0.0673 inch" << "1.7094 mm";
    QTest::newRow("16") << 13 << "16" << "0.0635 inch" << "1.6129 mm" << "0.0508 inch" << "1.2908 mm" << "0.0598 inch" << "1.5189 mm";
    QTest::newRow("17") << 14 << "17" << "0.0575 inch" << "1.4605 mm" << "0.0453 inch" << "1.1495 mm" << "0.0538 inch" << "1.3665 mm";
    QTest::newRow("18") << 15 << "18" << "0.0516 inch" << "1.3106 mm" << "0.0403 inch" << "1.0237 mm" << "0.0478 inch" << "1.2141 mm";
    QTest::newRow("19") << 16 << "19" << "0.0456 inch" << "1.1582 mm" << "0.0359 inch" << "0.9116 mm" << "0.0418 inch" << "1.0617 mm";
    QTest::newRow("20") << 17 << "20" << "0.0396 inch" << "1.0058 mm" << "0.032 inch" << "0.8118 mm" << "0.0359 inch" << "0.9119 mm";
    QTest::newRow("21") << 18 << "21" << "0.0366 inch" << "0.9296 mm" << "0.0285 inch" << "0.7229 mm" << "0.0329 inch" << "0.8357 mm";
    QTest::newRow("22") << 19 << "22" << "0.0336 inch" << "0.8534 mm" << "0.0253 inch" << "0.6438 mm" << "0.0299 inch" << "0.7595 mm";
    QTest::newRow("23") << 20 << "23" << "0.0306 inch" << "0.7772 mm" << "0.0226 inch" << "0.5733 mm" << "0.0269 inch" << "0.6833 mm";
    QTest::newRow("24") << 21 << "24" << "0.0276 inch" << "0.701 mm" << "0.0201 inch" << "0.5106 mm" << "0.0239 inch" << "0.6071 mm";
    QTest::newRow("25") << 22 << "25" << "0.0247 inch" << "0.6274 mm" << "0.0179 inch" << "0.4547 mm" << "0.0209 inch" << "0.5309 mm";
    QTest::newRow("26") << 23 << "26" << "0.0217 inch" << "0.5512 mm" << "0.0159 inch" << "0.4049 mm" << "0.0179 inch" << "0.4547 mm";
    QTest::newRow("27") << 24 << "27" << "0.0202 inch" << "0.5131 mm" << "0.0142 inch" << "0.3606 mm" << "0.0164 inch" << "0.4166 mm";
    QTest::newRow("28") << 25 << "28" << "0.0187 inch" << "0.475 mm" << "0.0126 inch" << "0.3211 mm" << "0.0149 inch" << "0.3785 mm";
    QTest::newRow("29") << 26 << "29" << "0.0172 inch" << "0.4369 mm" << "0.0113 inch" << "0.2859 mm" << "0.0135 inch" << "0.3429 mm";
    QTest::newRow("30") << 27 << "30" << "0.0157 inch" << "0.3988 mm" << "0.01 inch" << "0.2546 mm" << "0.012 inch" << "0.3048 mm";
    QTest::newRow("31") << 28 << "31" << "0.0142 inch" << "0.3607 mm" << "0.0089 inch" << "0.2268 mm" << "0.0105 inch" << "0.2667 mm";
    QTest::newRow("32") << 29 << "32" << "0.0134 inch" << "0.3404 mm" << "0.008 inch" << "0.2019 mm" << "0.0097 inch" << "0.2464 mm";
    QTest::newRow("33") << 30 << "33" << "---- inch" << "---- mm" << "0.0071 inch" << "0.1798 mm" << "0.009 inch" << "0.2286 mm";
    QTest::newRow("34") << 31 << "34" << "---- inch" << "---- mm" << "0.0063 inch" << "0.1601 mm" << "0.0082 inch" << "0.2083 mm";
    QTest::newRow("35") << 32 << "35" << "---- inch" << "---- mm" << "0.0056 inch" << "0.1426 mm" << "0.0075 inch" << "0.1905 mm";
    // Gauge 36 is the last row, index 33, and has only a standard steel size.
    QTest::newRow("36") << 33 << "36" << "---- inch" << "---- mm" << "---- inch" << "---- mm" << "0.0067 inch" << "0.1702 mm";
}

void SheetTableTest::everyRow() {
    QFETCH(int, row);
    QFETCH(QString, gauge);
    // A fresh table is filled for every data row, so no state carries over from one row to the
    // next.
    SheetTable table;
    table.SetValues();
    // The popup entry at this index must read the gauge name, which ties the index Texts takes to
    // the gauge shown. at() throws std::out_of_range instead of reading past the end if the popup
    // has fewer rows than the data.
    QCOMPARE(QString::fromStdString(table.Gauges().at(static_cast<std::size_t>(row))), gauge);
    // Texts gives an empty optional for a row it cannot show, so every listed row must yield a
    // value before its fields are read.
    const std::optional<SheetGaugeTexts> texts = table.Texts(row);
    QVERIFY(texts.has_value());
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // QTEST compares each text with the data column of the same name.
    QTEST(q(texts->galvanizedInch), "galvanizedInch");
    QTEST(q(texts->galvanizedMM), "galvanizedMM");
    QTEST(q(texts->aluminumInch), "aluminumInch");
    QTEST(q(texts->aluminumMM), "aluminumMM");
    QTEST(q(texts->standardInch), "standardInch");
    QTEST(q(texts->standardMM), "standardMM");
}

void SheetTableTest::popupRows() {
    SheetTable table;
    table.SetValues();
    const std::vector<std::string> gauges = table.Gauges();
    // Count and the gauge list must agree on 34 rows, from "3" at index 0 to "36" at index 33.
    QCOMPARE(table.Count(), Integer{34});
    QCOMPARE(gauges.size(), std::size_t{34});
    QCOMPARE(gauges[0], std::string("3"));
    // "13" sits at index 10 of the list, so this check holds only while kSheetOpeningRow is 10.
    QCOMPARE(gauges[kSheetOpeningRow], std::string("13"));
    QCOMPARE(gauges[33], std::string("36"));
    // Filling twice leaves the same 34 rows, not 68.
    table.SetValues();
    // Comparing the whole list also checks that a second fill keeps the order.
    QCOMPARE(table.Gauges(), gauges);
}

// Each row is tagged with its gauge number and carries the index gauge minus 3, so gauge 3 is row
// 0 and gauge 35 is row 32.
void SheetTableTest::aluminumMillimetresFromTheDiameter_data() {
    QTest::addColumn<int>("row");
    for (int gauge = 3; gauge <= 35; ++gauge)   // 36 has no aluminium sheet
        QTest::newRow(std::to_string(gauge).c_str()) << gauge - 3;
}

// Aluminium sheet is made to the American wire gauge: its millimetres are the gauge's diameter
// times 25.4, rounded to four places from the unrounded diameter, as in the Wire Gauge window.
void SheetTableTest::aluminumMillimetresFromTheDiameter() {
    QFETCH(int, row);
    // The row is read straight from kSheetGaugeRows, so the numbers are compared as doubles, not
    // as text.
    const SheetGaugeRow& r = kSheetGaugeRows[static_cast<std::size_t>(row)];
    // The row's gauge must equal the data tag. That holds only if kSheetGaugeRows starts at gauge
    // 3 and runs on without gaps.
    QCOMPARE(QString(r.gauge), QString(QTest::currentDataTag()));
    // AmericanMM takes the gauge number, row + 3. Gauge 3 lists 5.8273 mm in this table and in the
    // American column of the wire table.
    const RoundedMM mm = AmericanMM(row + 3);
    // The expected value is used only when fromTie exceeds kTieMargin. A case whose four-place
    // rounding could go either way in double arithmetic fails instead of being compared.
    QVERIFY2(mm.fromTie > kTieMargin, "too near a tie to round in double precision");
    // The comparison is exact == on doubles, and on a mismatch the message prints both values.
    QVERIFY2(r.aluminumMM == mm.value,
             qPrintable(QString("%1 mm listed, %2 mm expected").arg(r.aluminumMM).arg(mm.value)));
}

// Galvanized and standard steel are given in inches; their millimetres are the inch size
// times 25.4.
void SheetTableTest::millimetresFollowTheRule() {
    // Every raw row is checked, whatever its gauge. RuleMM(0.0) is 0.0, so a row whose inch size
    // is 0 passes only with 0 millimetres. For gauge 9 galvanized, 0.1532 times 254000 is 38912.8,
    // which rounds to 38913 and gives 3.8913 mm.
    for (const SheetGaugeRow& row : kSheetGaugeRows) {
        // The gauge name goes into the failure message so that a mismatch names its row.
        const QByteArray where = QByteArray("gauge ") + row.gauge;
        QVERIFY2(row.galvanizedMM == RuleMM(row.galvanizedInch), where.constData());
        QVERIFY2(row.standardMM == RuleMM(row.standardInch), where.constData());
    }
}

void SheetTableTest::sizesDecrease() {
    // Each column is given by name and by a pointer to its SheetGaugeRow member.
    // VerifyColumnsDecrease checks all six columns over kSheetGaugeRows.
    STEP(VerifyColumnsDecrease<SheetGaugeRow>(kSheetGaugeRows, {
        {"galvanizedInch", &SheetGaugeRow::galvanizedInch},
        {"galvanizedMM", &SheetGaugeRow::galvanizedMM},
        {"aluminumInch", &SheetGaugeRow::aluminumInch},
        {"aluminumMM", &SheetGaugeRow::aluminumMM},
        {"standardInch", &SheetGaugeRow::standardInch},
        {"standardMM", &SheetGaugeRow::standardMM},
    }));
}

// These indices lie outside 0 to 33: -1 as for no selection, 34 just past the end, and both ends
// of qint64. An index narrowed or shifted before the bounds check must still be rejected.
void SheetTableTest::rowsOutsideTheTableShowNothing_data() {
    QTest::addColumn<qint64>("row");
    QTest::newRow("no selection") << qint64{-1};
    QTest::newRow("one past the last") << qint64{34};
    QTest::newRow("far below") << std::numeric_limits<qint64>::min();
    QTest::newRow("far above") << std::numeric_limits<qint64>::max();
}

void SheetTableTest::rowsOutsideTheTableShowNothing() {
    QFETCH(qint64, row);
    SheetTable table;
    table.SetValues();
    // Even on a filled table, each of these indices must give an empty optional.
    QVERIFY(!table.Texts(row).has_value());
}

// Before SetValues the table holds no rows, so Texts refuses even the opening row, which a filled
// table does show.
void SheetTableTest::emptyUntilFilled() {
    SheetTable table;
    QCOMPARE(table.Count(), Integer{0});
    QVERIFY(table.Gauges().empty());
    QVERIFY(!table.Texts(kSheetOpeningRow).has_value());
}

// QTEST_APPLESS_MAIN builds main without creating a Qt application object. The moc include below
// supplies the slot metadata QtTest uses to find the tests.
QTEST_APPLESS_MAIN(SheetTableTest)
#include "sheet_table_test.moc"
