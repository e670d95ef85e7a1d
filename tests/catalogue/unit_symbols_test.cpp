// The unit symbols of the catalogue as the lists draw them: "^" raises everything up to the next
// blank, so a power must be "^", its digits and a blank, unless it ends the symbol; otherwise
// the rest of the symbol ("m^3/h" -> "3/h", "W/(°K•m^2)" -> ")") is drawn raised.
#include <QtTest>

#include <string>

#include "catalogue/catalogue.h"

namespace {

// Whether every power in the symbol is closed: "^", one or more digits, then a blank or the end.
bool PowersClosed(const std::string& symbol) {
    for (std::size_t at = symbol.find('^'); at != std::string::npos; at = symbol.find('^', at + 1)) {
        std::size_t end = at + 1;
        while (end < symbol.size() && symbol[end] >= '0' && symbol[end] <= '9')
            ++end;
        if (end == at + 1)
            return false;   // no digits
        if (end < symbol.size() && symbol[end] != ' ')
            return false;   // something other than a blank follows the digits
    }
    return true;
}

}  // namespace

class UnitSymbolsTest : public QObject {
    Q_OBJECT
private slots:
    void closingRule_data();
    void closingRule();
    void everyPowerIsClosed();
};

// The rule the sweep below applies, on the shapes the table uses and the ones it must refuse.
void UnitSymbolsTest::closingRule_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("closed");
    QTest::newRow("power ends the symbol") << "m/s^2" << true;
    QTest::newRow("closed before more text") << "m^3 /hr" << true;
    QTest::newRow("two closed powers") << "N-m^2 /kg^2" << true;
    QTest::newRow("closed inside brackets") << QString::fromUtf8("W/(°K•m^2 )") << true;
    QTest::newRow("no power at all") << "km/hr sec" << true;
    QTest::newRow("slash right after the digits") << "m^3/h" << false;
    QTest::newRow("bracket right after the digits") << QString::fromUtf8("W/(°K•m^2)") << false;
    QTest::newRow("caret without digits") << "ft^ 2" << false;
    QTest::newRow("caret at the end") << "ft^" << false;
    QTest::newRow("second power open") << "m^2 /s^2x" << false;
}

void UnitSymbolsTest::closingRule() {
    QFETCH(QString, symbol);
    QTEST(PowersClosed(symbol.toStdString()), "closed");
}

// Every unit symbol and every constant's units, as the Conversions and Constants lists draw them.
void UnitSymbolsTest::everyPowerIsClosed() {
    Catalogue c;
    c.InitConversionStuff();
    c.numConstants = 0;
    c.InitConstants();
    QVERIFY(c.numConversions > 1000);
    QVERIFY(c.numConstants > 10);
    QStringList open;
    int powers = 0;
    for (Integer i = 0; i < c.numConversions; ++i) {
        const ConversionClass& u = c.conversions[i];
        powers += u.units.find('^') != std::string::npos;
        if (!PowersClosed(u.units))
            open << QString("%1 %2: %3")
                        .arg(u.type)
                        .arg(QString::fromStdString(u.name), QString::fromStdString(u.units));
    }
    for (Integer i = 0; i < c.numConstants; ++i) {
        const ConstantClass& k = c.constants[i];
        if (!PowersClosed(k.units))
            open << QString::fromStdString(k.name + ": " + k.units);
    }
    QVERIFY2(open.isEmpty(), qPrintable("powers not closed by a blank:\n" + open.join("\n")));
    QVERIFY(powers > 100);   // the sweep saw the table's powers, not an empty catalogue
}

QTEST_GUILESS_MAIN(UnitSymbolsTest)
#include "unit_symbols_test.moc"
