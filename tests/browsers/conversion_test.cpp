// The Conversions and Constants windows' computations on the built-in catalogue and on small
// catalogues that hold the faults a catalogue or a list row could carry.
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>

#include "browsers/conversion.h"

namespace {

// The built-in catalogue, built once.
const Catalogue& BuiltIn() {
    // The function-local static runs the lambda once, on the first call. Every test then reads the
    // same catalogue through a const reference, so no test can change what another sees.
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        // The constant count is set to 0 before InitConstants fills the constants. The conversion
        // tables are filled first.
        c->numConstants = 0;
        c->InitConstants();
        return c;
    }();
    return *catalogue;
}

// Returns -1 for a name that no offered category carries. Categories are numbered from 1, so
// callers can test the result against 0.
Integer CategoryNamed(const Catalogue& c, const QString& name) {
    for (const OfferedCategory& category : OfferedCategories(c))
        if (QString::fromStdString(category.name) == name)
            return category.type;
    return -1;
}

// The catalogue index of the occurrence-th unit of that name in the category, or -1.
Integer UnitNamed(const Catalogue& c, Integer type, const QString& name, int occurrence = 1) {
    // The decrement runs only when the name matches, because && stops early. An occurrence of 2
    // therefore skips the first match and returns the second. An occurrence of 0 or less never
    // reaches 0, so the result is -1.
    for (Integer i : UnitsOfCategory(c, type))
        if (QString::fromStdString(c.conversions[i].name) == name && --occurrence == 0)
            return i;
    return -1;
}

// One category 1 of three units: a base unit, one with the multiplier 0, one with 1e10.
std::unique_ptr<Catalogue> FaultyCatalogue() {
    // The units are added at indices 0, 1 and 2, in that order. ValueText is called with these
    // indices in the overflow test, and hiddenIndexReadsOnlyUnitsInUse treats 3 as the first index
    // not in use.
    auto c = std::make_unique<Catalogue>();
    c->SetConversionType(1, "Things");
    c->numConversionTypes = 1;
    c->AddConversion(1, "base", "b", 1, 0);
    c->AddConversion(1, "zero", "z", 0, 0);
    c->AddConversion(1, "big", "B", 1e10, 0);
    return c;
}

}  // namespace

class ConversionTest : public QObject {
    Q_OBJECT
private slots:
    void convertsLikeTheUserReadsIt_data();
    void convertsLikeTheUserReadsIt();
    void zeroMultiplierAndOverflowShowWhatStrWrites_data();
    void zeroMultiplierAndOverflowShowWhatStrWrites();
    void hiddenIndexReadsOnlyUnitsInUse_data();
    void hiddenIndexReadsOnlyUnitsInUse();
    void offeredCategories();
    void categoryCountsBeyondTheArraysAreCut();
    void unitsOfCategoryInCatalogueOrder();
    void statusLinesAndCopyText();
    void constantsByCategory();
};

void ConversionTest::convertsLikeTheUserReadsIt_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("sourceOccurrence");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");

    const QString mps2 = "meters per square second";
    // Each row converts the entry from the source unit to the base value, then shows that value in
    // the target unit. For example, 1.00 meters per square second appears as 3.28084 in the celo
    // unit.
    QTest::newRow("celo at 1.00") << "Acceleration" << mps2 << 1 << "1.00" << "celo" << "3.28084";
    QTest::newRow("g at 1.00") << "Acceleration" << mps2 << 1 << "1.00" << "g (gravity)"
                               << "0.101972";
    QTest::newRow("own row shows the double, not the typed text")
        << "Acceleration" << mps2 << 1 << "1.00" << mps2 << "1";
    QTest::newRow("100 C in kelvin") << "Temperature" << "Celsius degree" << 1 << "100" << "kelvin"
                                     << "373.15";
    QTest::newRow("100 C in Rankine") << "Temperature" << "Celsius degree" << 1 << "100"
                                      << "Rankine degree " << "671.67";
    // 1.8 x 373.15 - 459.67 is two units in the last place below 212.
    QTest::newRow("100 C in Fahrenheit") << "Temperature" << "Celsius degree" << 1 << "100"
                                         << "Fahrenheit degree" << "212";
    // An empty entry reads as 0, so 0 kelvin shows absolute zero in the other scales.
    QTest::newRow("empty entry in kelvin to C") << "Temperature" << "kelvin" << 1 << ""
                                                << "Celsius degree" << "-273.15";
    QTest::newRow("empty entry in kelvin to F") << "Temperature" << "kelvin" << 1 << ""
                                                << "Fahrenheit degree" << "-459.67";
    QTest::newRow("text that is no number converts 0")
        << "Distance" << "meter" << 1 << "abc" << "inch" << "0";
    // Only the leading number of "2 m" is read, so 2 meters shows as 200 centimeters.
    QTest::newRow("leading number of a text") << "Distance" << "meter" << 1 << "2 m" << "centimeter"
                                              << "200";
    QTest::newRow("exponent in the result")
        << "Distance" << "meter" << 1 << "1234567" << "centimeter" << "1.23457e+08";
    // Units of exact definitions show the definition's figures, not the sixth digit that
    // two factors rounded to six digits would leave.
    QTest::newRow("acre in square yards") << "Area" << "acre" << 1 << "1" << "square yard"
                                          << "4840";
    QTest::newRow("acre in roods") << "Area" << "acre" << 1 << "1" << "rood" << "4";
    QTest::newRow("revolution in mils") << "Angle" << "revolution" << 1 << "1" << "mil" << "6400";
    QTest::newRow("g in milligals") << "Acceleration" << "g (gravity)" << 1 << "1" << "milligal"
                                    << "980665";
    QTest::newRow("mile/hour second in mile/hour minute")
        << "Acceleration" << "mile/hour second" << 1 << "1" << "mile/hour minute" << "60";
    QTest::newRow("mile/hour second in m/s2") << "Acceleration" << "mile/hour second" << 1 << "1"
                                              << mps2 << "0.44704";
    QTest::newRow("psi in pascals") << "Pressure" << "pound force per square inch" << 1 << "1"
                                    << "pascal" << "6894.76";
    QTest::newRow("metric atmosphere in pascals") << "Pressure" << "atmosphere (metric)" << 1
                                                  << "1" << "pascal" << "98066.5";
    QTest::newRow("20 knots in km/h") << "Velocity" << "knot" << 1 << "20" << "kilometer/hour"
                                      << "37.04";
    QTest::newRow("yard/F in in/F") << "Thermal expansion - linear"
                                    << "Yard per degree Fahrenheit" << 1 << "1"
                                    << "Inch per degree Fahrenheit" << "36";
    QTest::newRow("blink in seconds") << "Time" << "blink" << 1 << "1" << "second" << "0.864";
    // The second "pounds per ream" converts from its own unit, a pound per 3300 square feet;
    // the first is a pound per 3000 square feet.
    QTest::newRow("second of two same-named units")
        << "Industrial Weight Per Area Units" << "pounds per ream" << 2 << "1"
        << "grams per square meter" << "1.47952";
    QTest::newRow("first of two same-named units")
        << "Industrial Weight Per Area Units" << "pounds per ream" << 2 << "1"
        << "pounds per ream" << "0.909091";

    // Rows that name one unit show one value, in whichever category the unit stands.
    const QString charge = "Charge (Electrical)";
    QTest::newRow("a.u. of charge is the elementary charge")
        << charge << "a.u. of charge" << 1 << "1" << "electronic charge" << "1";
    QTest::newRow("a.u. of charge in ampere-hours")
        << charge << "a.u. of charge" << 1 << "1" << "ampere-hour" << "4.45049e-23";
    QTest::newRow("coulomb in a.u. of charge")
        << charge << "coulomb" << 1 << "1" << "a.u. of charge" << "6.24151e+18";
    QTest::newRow("franklin is the statcoulomb")
        << charge << "franklin" << 1 << "1" << "statcoulomb" << "1";
    QTest::newRow("coulomb in franklins") << charge << "coulomb" << 1 << "1" << "franklin"
                                          << "2.99792e+09";
    QTest::newRow("joule in electronvolts") << "Energy" << "joule" << 1 << "1" << "electronvolt"
                                            << "6.24151e+18";
    QTest::newRow("g/cm3 in lb/ft3") << "Density" << "gram per cubic centimeter" << 1 << "1"
                                     << "pound per cubic foot " << "62.428";
    QTest::newRow("g/cm3 in lb/ft3, concentration")
        << "Concentration" << "grams per cubic centimeter" << 1 << "1" << "pounds per cubic foot"
        << "62.428";
    QTest::newRow("light-year in meters") << "Distance" << "light-year" << 1 << "1" << "meter"
                                          << "9.46073e+15";
    QTest::newRow("light-year in astronomical units")
        << "Distance" << "light-year" << 1 << "1" << "astronomical unit" << "63241.1";
    QTest::newRow("hubble in light-years")
        << "Distance" << "hubble" << 1 << "1" << "light-year" << "1e+09";
    QTest::newRow("square light year in square meters")
        << "Area" << "square light year" << 1 << "1" << "square meter" << "8.95054e+31";
    QTest::newRow("W/(m K) in kcal/(h m C)")
        << "Thermal Conductivity" << "W per square meter•Kelvin per meter" << 1 << "1"
        << "kCal per hour•sq meter•Celsius per meter" << "0.860421";
    QTest::newRow("cal/(s cm C) in kcal/(h m C)")
        << "Thermal Conductivity" << "Cal per second•square cm•Celsius per cm" << 1 << "1"
        << "kCal per hour•sq meter•Celsius per meter" << "360";
    QTest::newRow("4.1868 J/g mol in IT cal/g mol")
        << "Enthalpy - mol basis" << "Joule per gram•mol" << 1 << "4.1868"
        << "International calorie per gram•mol" << "1";
    const QString pressure = "Pressure";
    QTest::newRow("inch of water in mm of water")
        << pressure << "inch of water [4 °C]" << 1 << "1" << "millimeter of water [4 °C]"
        << "25.4";
    QTest::newRow("inch of water in cm of water")
        << pressure << "inch of water [4 °C]" << 1 << "1" << "centimeter Water [4 °C]" << "2.54";
    QTest::newRow("foot of water in inches of water")
        << pressure << "foot of water [4 °C]" << 1 << "1" << "inch of water [4 °C]" << "12";
    QTest::newRow("foot of head is the foot of water")
        << pressure << "foot of head" << 1 << "1" << "foot of water [4 °C]" << "1";
    QTest::newRow("mm of water in um of water")
        << pressure << "millimeter of water [4 °C]" << 1 << "1" << "micrometer of water [4 °C]"
        << "1000";
    QTest::newRow("water column inch in water column mm")
        << pressure << "Water Column [inch]" << 1 << "1" << "Water Column [millimeter]" << "25.4";
    QTest::newRow("water column inch in water column cm")
        << pressure << "Water Column [inch]" << 1 << "1" << "Water Column [centimeter]" << "2.54";
    QTest::newRow("water column inch is the inch of water")
        << pressure << "Water Column [inch]" << 1 << "1" << "inch of water [4 °C]" << "1";
    QTest::newRow("water column mm is the mm of water")
        << pressure << "Water Column [millimeter]" << 1 << "1" << "millimeter of water [4 °C]"
        << "1";
    QTest::newRow("inch of water in pascals")
        << pressure << "inch of water [4 °C]" << 1 << "1" << "pascal" << "249.082";

    // Rows of exactly defined units show the definition.
    QTest::newRow("petroleum barrel in US gallons")
        << "Volume" << "barrel (US petroleum)" << 1 << "1" << "gallon (US liquid)" << "42";
    QTest::newRow("cubic meter in petroleum barrels")
        << "Volume" << "cubic meter" << 1 << "1" << "barrel (US petroleum)" << "6.28981";
    QTest::newRow("foot-lambert in cd/m2")
        << "Luminous Luminence" << "foot-lambert" << 1 << "1" << "candela per square meter"
        << "3.42626";
    QTest::newRow("cd/m2 in foot-lamberts")
        << "Luminous Luminence" << "candela per square meter" << 1 << "1" << "foot-lambert"
        << "0.291864";
    QTest::newRow("foot-lambert in candles per square foot")
        << "Luminous Luminence" << "foot-lambert" << 1 << "1" << "candle per square foot"
        << "0.31831";
    QTest::newRow("weber in unit poles") << "Magnetic Flux" << "weber" << 1 << "1"
                                         << "unit pole" << "7.95775e+06";
    QTest::newRow("unit pole in webers") << "Magnetic Flux" << "unit pole" << 1 << "1" << "weber"
                                         << "1.25664e-07";

    // Weights per area from the mass and the area their names state.
    const QString basis = "Industrial Weight Per Area Units";
    QTest::newRow("lb/ft2 in oz/ft2") << basis << "pounds per square foot" << 1 << "1"
                                      << "ounces per square foot" << "16";
    QTest::newRow("lb/ft2 in g/m2") << basis << "pounds per square foot" << 1 << "1"
                                    << "grams per square meter" << "4882.43";
    QTest::newRow("50 lb/3000 ft2 in g/m2") << basis << "pounds per 3000 square feet" << 1 << "50"
                                            << "grams per square meter" << "81.3738";
    QTest::newRow("g/ft2 in g/m2") << basis << "grams per square foot" << 1 << "1"
                                   << "grams per square meter" << "10.7639";
    QTest::newRow("grain/ft2 in g/m2") << basis << "Grains per square foot" << 1 << "1"
                                       << "grams per square meter" << "0.69749";
    QTest::newRow("lb/yd2 in lb/ft2") << basis << "pounds per square yard" << 1 << "1"
                                      << "pounds per square foot" << "0.111111";
    QTest::newRow("lb/1000 ft2 in lb/ft2") << basis << "pounds per 1000 square feet" << 1 << "1000"
                                           << "pounds per square foot" << "1";
    QTest::newRow("g/in2 in g/50 in2") << basis << "grams per square inch" << 1 << "1"
                                       << "grams per 50 square inch" << "50";
    QTest::newRow("mg/in2 in g/in2") << basis << "milligrams per square inch" << 1 << "1000"
                                     << "grams per square inch" << "1";
    QTest::newRow("g/yd2 in g/ft2") << basis << "grams per square yard" << 1 << "9"
                                    << "grams per square foot" << "1";
    QTest::newRow("oz/yd2 in g/m2") << basis << "ounces per square yard" << 1 << "1"
                                    << "grams per square meter" << "33.9057";
    QTest::newRow("first ream is the pound per 3000 ft2")
        << basis << "pounds per ream" << 1 << "1" << "pounds per 3000 square feet" << "1";
    QTest::newRow("second ream is the pound per 3300 ft2")
        << basis << "pounds per ream" << 2 << "1" << "pounds per 3300 square feet" << "1";
}

void ConversionTest::convertsLikeTheUserReadsIt() {
    QFETCH(QString, category);
    QFETCH(QString, source);
    QFETCH(int, sourceOccurrence);
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QFETCH(QString, shown);
    const Catalogue& c = BuiltIn();
    const Integer type = CategoryNamed(c, category);
    // The category name goes into the failure message, so a renamed or missing category can be
    // told apart from a missing unit.
    QVERIFY2(type > 0, qPrintable(category));
    const Integer from = UnitNamed(c, type, source, sourceOccurrence);
    const Integer to = UnitNamed(c, type, target);
    QVERIFY(from >= 0 && to >= 0);
    // The second step uses the catalogue index of the target unit, not its position in the
    // category.
    const double base = BaseValue(c, entry.toStdString(), from);
    QCOMPARE(QString::fromStdString(ValueText(c, base, to)), shown);
}

void ConversionTest::zeroMultiplierAndOverflowShowWhatStrWrites_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("big");

    // The expected texts follow from dividing the entry by the source unit's multiplier and
    // multiplying the base value by the target's. For 1 in the zero unit: 1/0 = inf, then inf×0 =
    // nan and inf×1e10 = inf.
    QTest::newRow("1 in the zero unit") << 1 << "1" << "inf" << "nan" << "inf";
    QTest::newRow("-1 in the zero unit") << 1 << "-1" << "-inf" << "nan" << "-inf";
    // 0/0 is nan, and nan stays nan in every unit.
    QTest::newRow("0 in the zero unit") << 1 << "0" << "nan" << "nan" << "nan";
    // From the base unit, 1e300 stays finite, becomes 0 in the zero unit, and overflows to inf
    // when multiplied by 1e10.
    QTest::newRow("result overflows") << 0 << "1e300" << "1e+300" << "0" << "inf";
    // 1e999 is beyond a double, so it is read as inf before any unit is applied.
    QTest::newRow("entry overflows") << 0 << "1e999" << "inf" << "nan" << "inf";
}

void ConversionTest::zeroMultiplierAndOverflowShowWhatStrWrites() {
    QFETCH(int, source);
    QFETCH(QString, entry);
    const auto c = FaultyCatalogue();
    const double base = BaseValue(*c, entry.toStdString(), source);
    // The base value is shown in each of the three units in turn, and each result is compared with
    // its own column.
    QTEST(QString::fromStdString(ValueText(*c, base, 0)), "base");
    QTEST(QString::fromStdString(ValueText(*c, base, 1)), "zero");
    QTEST(QString::fromStdString(ValueText(*c, base, 2)), "big");
}

void ConversionTest::hiddenIndexReadsOnlyUnitsInUse_data() {
    QTest::addColumn<QString>("text");
    // A parsed value is truncated toward zero before the unit indices are checked: "2.9" gives 2
    // and "-0.5" gives 0.
    QTest::addColumn<int>("index");   // -1: no unit, the row is left alone

    QTest::newRow("digits") << "2" << 2;
    QTest::newRow("truncated toward zero") << "2.9" << 2;
    QTest::newRow("small negative truncates to 0") << "-0.5" << 0;
    QTest::newRow("no number reads as 0") << "x" << 0;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("first index not in use") << "3" << -1;
    // A value can lie inside the catalogue's array but past the units in use; such a value gives
    // no unit. categoryCountsBeyondTheArraysAreCut places the array's last index at 5000.
    QTest::newRow("inside the array but not in use") << "4999" << -1;
    // Values that do not fit an Integer, including either infinity, give no unit, where a plain
    // conversion would overflow.
    QTest::newRow("beyond any Integer") << "1e300" << -1;
    QTest::newRow("infinite") << "1e999" << -1;
    QTest::newRow("minus infinite") << "-1e999" << -1;
}

void ConversionTest::hiddenIndexReadsOnlyUnitsInUse() {
    QFETCH(QString, text);
    QFETCH(int, index);
    const auto c = FaultyCatalogue();
    const std::optional<Integer> unit = UnitIndex(*c, text.toStdString());
    // No unit is mapped to -1 so that it can be compared with the data column.
    QCOMPARE(unit ? int(*unit) : -1, index);
}

void ConversionTest::offeredCategories() {
    const auto offered = OfferedCategories(BuiltIn());
    // 49 is the 51 categories that the status line counts, less types 8 and 9. The loop checks
    // that neither is ever offered.
    QCOMPARE(offered.size(), std::size_t(49));
    QCOMPARE(QString::fromStdString(offered.front().name), QString("Acceleration"));
    QCOMPARE(offered.front().type, Integer(1));
    QCOMPARE(QString::fromStdString(offered.back().name), QString("Volume Flow Rate"));
    QCOMPARE(offered.back().type, Integer(51));
    for (const OfferedCategory& category : offered) {
        QVERIFY(category.type != 8 && category.type != 9 && category.type <= 51);
        // Every offered category has at least one unit, so the pop-up never offers an empty list.
        QVERIFY(!UnitsOfCategory(BuiltIn(), category.type).empty());
    }
}

void ConversionTest::categoryCountsBeyondTheArraysAreCut() {
    auto c = FaultyCatalogue();
    // Category 100 sits far past the one category in use. Offering it shows that the type count is
    // cut to the array, not dropped, when numConversionTypes is far too large.
    c->SetConversionType(100, "Last");
    c->numConversionTypes = 100000;
    // Only the three units added to the catalogue belong to category 1, so raising the unit count
    // leaves category 1 at three units.
    c->numConversions = 100000;
    // 50 constant categories are cut to the 10 the names can hold.
    c->numConstantTypes = 50;
    // A negative constant count gives no constants rather than a wrapped, huge count.
    c->numConstants = -3;
    const auto offered = OfferedCategories(*c);
    QCOMPARE(offered.size(), std::size_t(2));
    QCOMPARE(offered.back().type, Integer(100));
    QCOMPARE(UnitsOfCategory(*c, 1).size(), std::size_t(3));
    QCOMPARE(ConstantCategoryNames(*c).size(), std::size_t(10));
    QVERIFY(ConstantsOfCategory(*c, 0).empty());
    // With the count cut to the array, 5000 is still a unit index and 5001 is not.
    QCOMPARE(*UnitIndex(*c, "5000"), Integer(5000));
    QVERIFY(!UnitIndex(*c, "5001"));
}

void ConversionTest::unitsOfCategoryInCatalogueOrder() {
    const Catalogue& c = BuiltIn();
    const auto distance = UnitsOfCategory(c, 12);
    // The distance units run without gaps from 235 to 531: 531 − 235 + 1 = 297.
    QCOMPARE(distance.size(), std::size_t(297));
    QCOMPARE(distance.front(), Integer(235));
    QCOMPARE(distance.back(), Integer(531));
    // distance[31] is catalogue index 235 + 31 = 266.
    QCOMPARE(QString::fromStdString(c.conversions[distance[31]].name), QString("centimeter"));
    QVERIFY(std::is_sorted(distance.begin(), distance.end()));
}

void ConversionTest::statusLinesAndCopyText() {
    QCOMPARE(QString::fromStdString(UnitsStatusLine(BuiltIn())),
             QString("1650 units in 51 categories"));
    QCOMPARE(QString::fromStdString(ConstantsStatusLine(BuiltIn())),
             QString("91 constants in 5 categories"));
    // The copy text joins the value and the units with one space.
    QCOMPARE(QString::fromStdString(ValueCopyText("3.28084", "ft/sec^2")),
             QString("3.28084 ft/sec^2"));
    // With no units, the space still follows the value.
    QCOMPARE(QString::fromStdString(ValueCopyText("3.28084", "")), QString("3.28084 "));
}

void ConversionTest::constantsByCategory() {
    const Catalogue& c = BuiltIn();
    QCOMPARE(ConstantCategoryNames(c),
             (std::vector<std::string>{"Mathematical", "Physical", "Planets", "Metric Prefix",
                                       "Amino Acids"}));
    QStringList first;
    for (Integer i : ConstantsOfCategory(c, 1))
        first << QString::fromStdString(c.constants[i].name);
    QCOMPARE(first, (QStringList{"Golden Mean", "Pythagoras' constant", "Natural logarithmic base",
                                 "Pi", "Euler-Mascheroni"}));
    // 5 + 23 + 22 + 20 + 21 = 91, the count shown by the status line.
    QCOMPARE(ConstantsOfCategory(c, 2).size(), std::size_t(23));
    QCOMPARE(ConstantsOfCategory(c, 3).size(), std::size_t(22));
    QCOMPARE(ConstantsOfCategory(c, 4).size(), std::size_t(20));
    QCOMPARE(ConstantsOfCategory(c, 5).size(), std::size_t(21));
    // No selection in the pop-up asks for category 0, which no constant has.
    QVERIFY(ConstantsOfCategory(c, 0).empty());
}

QTEST_MAIN(ConversionTest)
#include "conversion_test.moc"
