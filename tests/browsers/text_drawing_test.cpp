// Number and unit drawing, through a Graphics that records every string drawn with its
// position and size; its widths carry fractions, so "0.08206" ends at 49, not at 51.45.
#include <QtTest>

#include <limits>

#include "browsers/text_drawing.h"
#include "tests/browsers/recording_graphics.h"

class TextDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void units_data();
    void units();
    void normalCharactersKeepTheCallersSize();
    void valueThenUnitOnOneLine();
    void extremePositionsStayDefined();
};

void TextDrawingTest::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<qint64>("after");

    QTest::newRow("signed exponent drops its zero")
        << "1.5e-05"
        << "1@0,20/12|.@7,20/12|5@14,20/12| x 10@21,20/12|-@59,17/9|5@64,17/9|  @69,20/12"
        << qint64(83);
    QTest::newRow("only the zero after the sign goes")
        << "1e+00" << "1@0,20/12| x 10@7,20/12|0@45,17/9|  @50,20/12" << qint64(64);
    QTest::newRow("three-digit exponent")
        << "2e+100" << "2@0,20/12| x 10@7,20/12|1@45,17/9|0@50,17/9|0@55,17/9|  @60,20/12"
        << qint64(74);
    QTest::newRow("unsigned exponent keeps its zero")
        << "1.5e05"
        << "1@0,20/12|.@7,20/12|5@14,20/12| x 10@21,20/12|0@59,17/9|5@64,17/9|  @69,20/12"
        << qint64(83);
    QTest::newRow("plain number, zeros drawn, fractions dropped")
        << "0.08206"
        << "0@0,20/12|.@7,20/12|0@14,20/12|8@21,20/12|2@28,20/12|0@35,20/12|6@42,20/12|  @49,20/12"
        << qint64(63);
    QTest::newRow("empty text draws the two blanks") << "" << "  @0,20/12" << qint64(14);
    QTest::newRow("trailing e raises nothing")
        << "5e" << "5@0,20/12| x 10@7,20/12|  @45,20/12" << qint64(59);
    QTest::newRow("every e starts an exponent")
        << "1e5e3" << "1@0,20/12| x 10@7,20/12|5@45,17/9| x 10@50,20/12|3@88,17/9|  @93,20/12"
        << qint64(107);
    QTest::newRow("plus outside an exponent is drawn")
        << "+5" << "+@0,20/12|5@7,20/12|  @14,20/12" << qint64(28);
    QTest::newRow("blank ends the exponent and is not drawn")
        << "1e+5 7" << "1@0,20/12| x 10@7,20/12|5@45,17/9|7@50,20/12|  @57,20/12" << qint64(71);
    QTest::newRow("caret is an ordinary character")
        << "2^3" << "2@0,20/12|^@7,20/12|3@14,20/12|  @21,20/12" << qint64(35);
    QTest::newRow("caret in an exponent is raised")
        << "1e^2" << "1@0,20/12| x 10@7,20/12|^@45,17/9|2@50,17/9|  @55,20/12" << qint64(69);
    QTest::newRow("Avogadro's number")
        << "6.02214e+23"
        << "6@0,20/12|.@7,20/12|0@14,20/12|2@21,20/12|2@28,20/12|1@35,20/12|4@42,20/12|"
           " x 10@49,20/12|2@87,17/9|3@92,17/9|  @97,20/12"
        << qint64(111);
    QTest::newRow("stored exponent without a leading zero")
        << "7.748092e-5"
        << "7@0,20/12|.@7,20/12|7@14,20/12|4@21,20/12|8@28,20/12|0@35,20/12|9@42,20/12|"
           "2@49,20/12| x 10@56,20/12|-@94,17/9|5@99,17/9|  @104,20/12"
        << qint64(118);
    QTest::newRow("negative mantissa")
        << "-1e+9" << "-@0,20/12|1@7,20/12| x 10@14,20/12|9@52,17/9|  @57,20/12" << qint64(71);
    // Text equality is exact: the amino acid code "E" is a letter, not an exponent.
    QTest::newRow("upper-case E is a letter") << "E" << "E@0,20/12|  @7,20/12" << qint64(21);
    // Nothing lies two places before the second character, so its zero is raised.
    QTest::newRow("no look-back before the text")
        << "e0" << " x 10@0,20/12|0@38,17/9|  @43,20/12" << qint64(57);
    QTest::newRow("infinity as Str writes it")
        << "inf" << "i@0,20/12|n@7,20/12|f@14,20/12|  @21,20/12" << qint64(35);
}

void TextDrawingTest::numbers() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    QFETCH(qint64, after);
    RecordingGraphics g;
    const Integer x = DrawFormattedString(g, 0, 20, text.toStdString());
    QCOMPARE(g.Drawn(), drawn);
    QCOMPARE(x, after);
    QCOMPARE(g.TextSize(), 12.0);
}

void TextDrawingTest::units_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");

    QTest::newRow("powers joined without a gap")
        << "N-m^2 /kg^2"
        << "N@5,20/12|-@12,20/12|m@19,20/12|2@26,17/9|/@31,20/12|k@38,20/12|g@45,20/12|2@52,17/9";
    QTest::newRow("blanks are never drawn")
        << "L atm / K / mole"
        << "L@5,20/12|a@12,20/12|t@19,20/12|m@26,20/12|/@33,20/12|K@40,20/12|/@47,20/12|"
           "m@54,20/12|o@61,20/12|l@68,20/12|e@75,20/12";
    QTest::newRow("final caret draws nothing") << "ft^" << "f@5,20/12|t@12,20/12";
    QTest::newRow("double caret as one") << "m^^2 " << "m@5,20/12|2@12,17/9";
    QTest::newRow("power ended by a blank") << "m^2 " << "m@5,20/12|2@12,17/9";
    QTest::newRow("empty symbol draws nothing") << "" << "";
    QTest::newRow("negative power") << "s^-1" << "s@5,20/12|-@12,17/9|1@17,17/9";
    QTest::newRow("multi-byte characters are one character each")
        << QString::fromUtf8("Btu/(h\u2022ft^2 \u2022\u00b0F/ft)")
        << QString::fromUtf8("B@5,20/12|t@12,20/12|u@19,20/12|/@26,20/12|(@33,20/12|h@40,20/12|"
                             "\u2022@47,20/12|f@54,20/12|t@61,20/12|2@68,17/9|\u2022@73,20/12|"
                             "\u00b0@80,20/12|F@87,20/12|/@94,20/12|f@101,20/12|t@108,20/12|"
                             ")@115,20/12");
}

void TextDrawingTest::units() {
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    RecordingGraphics g;
    DrawUnitsFormattedString(g, 5, 20, text.toStdString());
    QCOMPARE(g.Drawn(), drawn);
}

void TextDrawingTest::normalCharactersKeepTheCallersSize() {
    // Before the first raised character the caller's size holds; afterwards it is 12.
    RecordingGraphics g(10.0);
    const Integer x = DrawFormattedString(g, 3, 16, "1.5e+05");
    QCOMPARE(g.Drawn(),
             QString("1@3,16/10|.@9,16/10|5@15,16/10| x 10@21,16/10|5@53,13/9|  @58,16/12"));
    QCOMPARE(x, Integer(72));
    QCOMPARE(g.TextSize(), 12.0);

    RecordingGraphics u(10.0);
    DrawUnitsFormattedString(u, 0, 16, "m^2 s");
    QCOMPARE(u.Drawn(), QString("m@0,16/10|2@6,13/9|s@11,16/12"));
    QCOMPARE(u.TextSize(), 12.0);
}

void TextDrawingTest::valueThenUnitOnOneLine() {
    // The unit starts one double blank's width after the value.
    RecordingGraphics g;
    const Integer x = DrawFormattedString(g, 4, 20, "3.28084");
    DrawUnitsFormattedString(g, x, 20, "ft/sec^2");
    QCOMPARE(g.Drawn(), QString("3@4,20/12|.@11,20/12|2@18,20/12|8@25,20/12|0@32,20/12|"
                                "8@39,20/12|4@46,20/12|  @53,20/12|f@67,20/12|t@74,20/12|"
                                "/@81,20/12|s@88,20/12|e@95,20/12|c@102,20/12|2@109,17/9"));
}

void TextDrawingTest::extremePositionsStayDefined() {
    // Positions at the ends of the Integer range: nothing overflows, x never moves backwards.
    constexpr Integer kLowest = std::numeric_limits<Integer>::min();
    constexpr Integer kHighest = std::numeric_limits<Integer>::max();
    RecordingGraphics g;
    QCOMPARE(DrawFormattedString(g, kHighest, kLowest, "1e+5"), kHighest);
    DrawUnitsFormattedString(g, kHighest, kLowest, "m^2");
    QCOMPARE(g.Drawn().count("/9"), 2);   // both raised characters drawn
    QCOMPARE(g.TextSize(), 12.0);
}

QTEST_MAIN(TextDrawingTest)
#include "text_drawing_test.moc"
