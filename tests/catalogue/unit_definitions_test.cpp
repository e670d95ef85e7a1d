// The unit table checked against what it must agree with, not against a copy of itself: exact
// relations between units from their definitions (the 1959 international yard and pound, the
// SI, the standard atmosphere, the thermochemical calorie ...), converted along the path the
// Conversions window takes (entry text -> base value -> shown text); SI prefix families against
// their base unit; and the names, symbols and order of every category as the unit table's
// description lists them.
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "browsers/conversion.h"
#include "tests/catalogue/built_in_catalogue.h"
#include "tests/catalogue/listed_units.h"
#include "tests/catalogue/table_precision.h"

namespace {

// The catalogue index of the unit of that name in the category, or -1.
Integer UnitNamed(Integer type, const std::string& name) {
    for (Integer i : UnitsOfCategory(BuiltIn(), type))
        if (BuiltIn().conversions[i].name == name)
            return i;
    return -1;
}

// What the Conversions window shows in the row of unit `to` when `entry` is typed with unit
// `from` selected, read back as a number.
double Shown(const std::string& entry, Integer from, Integer to) {
    return Val(ValueText(BuiltIn(), BaseValue(BuiltIn(), entry, from), to));
}

// The same conversion before the window rounds it for display.
double Converted(const std::string& entry, Integer from, Integer to) {
    const ConversionClass& u = BuiltIn().conversions[to];
    return BaseValue(BuiltIn(), entry, from) * u.multiplier + u.offset;
}

// How far (relative) a stored multiplier may lie from its definition: half a unit in its last
// shown digit, so about 5e-6 for a factor rounded to six digits (3.28084), and a few units in
// the last place of a double for one stored as its definition gives it (1 / 0.3048) or for a
// power of ten (1, 0.001).
double Slack(Integer unit) {
    const double m = BuiltIn().conversions[unit].multiplier;
    if (m > 0 && std::pow(10.0, std::round(std::log10(m))) == m)
        return table_precision::kReferenceNoise;
    return table_precision::Tolerance(m, m) / std::abs(m);
}

// Whether converting `entry` from `from` to `to` gives `expected`, as far as the two stored
// multipliers allow: before display, and in the six digits the window shows. Between units
// stored exactly the window shows the expected value itself, rounded to its six digits.
bool Agrees(const std::string& entry, Integer from, Integer to, double expected) {
    const double slack = Slack(from) + Slack(to) + table_precision::kReferenceNoise;
    if (expected == 0)
        return std::abs(Shown(entry, from, to)) < 1e-9;
    int exponent = 0;
    table_precision::RoundedTo(expected, 6, &exponent);
    const double shownHalfUnit = 0.5 * std::pow(10.0, exponent - 5);
    const double allowed = std::abs(expected) * slack;
    return std::abs(Converted(entry, from, to) - expected) <= allowed &&
           std::abs(Shown(entry, from, to) - expected) <= allowed + shownHalfUnit;
}

// How close (relative) a conversion between two rows stored as their definitions lies to the
// relation they state: the few units in the last place that two multipliers and a division
// round off.
constexpr double kStoredWhole = 16 * std::numeric_limits<double>::epsilon();

// Exact definitions the relations are built from.
constexpr double kFoot = 0.3048;                       // m, international foot (1959)
constexpr double kInch = 0.0254;                       // m
constexpr double kPound = 0.45359237;                  // kg, international pound (1959)
constexpr double kGravity = 9.80665;                   // m/s^2, standard gravity (CGPM 1901)
constexpr double kPoundForce = kPound * kGravity;      // N
constexpr double kGallonUS = 231 * kInch * kInch * kInch;   // m^3
constexpr double kBtuIT = 1055.05585262;               // J, International Table Btu
constexpr double kCalTh = 4.184;                       // J, thermochemical calorie
constexpr double kPi = std::numbers::pi;
constexpr double kElementaryCharge = 1.602176634e-19;  // C, the SI of 2019
constexpr double kLightYear = 9460730472580800;        // m, c times the Julian year (IAU)
constexpr double kGrain = kPound / 7000;               // kg
constexpr double kAu = 149597870700;                   // m, IAU 2012
constexpr double kParsec = 648000 / kPi * kAu;         // m, IAU 2015: 648000/pi au
constexpr double kTexasVara = 100 * kInch / 3;         // m, 33 1/3 inches
constexpr double kScotsInch = 12.0648 / 12 * kInch;    // m, the Scots foot of 12.0648 inches
constexpr double kTropicalYear = 31556925.9747;        // s, the tropical year of 1900
constexpr double kIntJoule = 1.000165;                 // J, the international joule
// A column of water at 4 degrees C under standard gravity, per metre of height: 999.972 kg/m3.
constexpr double kWaterColumn = 999.972 * kGravity;    // Pa/m

}  // namespace

class UnitDefinitionsTest : public QObject {
    Q_OBJECT
private slots:
    void exactRelations_data();
    void exactRelations();
    void definitionsShowInBothDirections_data();
    void definitionsShowInBothDirections();
    void prefixFamiliesAgreeWithTheirBase();
    void everyCategoryListsItsUnitsAsDescribed();
    void namesAreUniqueWithinACategory();
};

void UnitDefinitionsTest::exactRelations_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    // Lengths, masses and volumes of the 1959 agreement and the SI.
    QTest::newRow("1 yd = 3 ft") << 12 << "1" << "yard" << "foot [U.S., international]" << 3.0;
    QTest::newRow("1 yd = 36 in") << 12 << "1" << "yard" << "inch" << 36.0;
    QTest::newRow("1 yd = 0.9144 m") << 12 << "1" << "yard" << "meter" << 3 * kFoot;
    QTest::newRow("1 in = 2.54 cm") << 12 << "1" << "inch" << "centimeter" << 2.54;
    QTest::newRow("1 mi = 1760 yd") << 12 << "1" << "mile [international]" << "yard" << 1760.0;
    QTest::newRow("1 nmi = 1852 m") << 12 << "1" << "nautical mile" << "meter" << 1852.0;
    QTest::newRow("1 fathom = 6 ft") << 12 << "1" << "fathom" << "foot [U.S., international]"
                                     << 6.0;
    QTest::newRow("1 furlong = 220 yd") << 12 << "1" << "furlong" << "yard" << 220.0;
    QTest::newRow("1 mil = 0.001 in") << 12 << "1000" << "mil" << "inch" << 1.0;
    QTest::newRow("10 angstrom = 1 nm") << 12 << "10" << "angstrom" << "nanometer" << 1.0;
    QTest::newRow("1 ly = 9460730472580800 m") << 12 << "1" << "light-year" << "meter"
                                               << kLightYear;
    QTest::newRow("1 square ly in m2") << 3 << "1" << "square light year" << "square meter"
                                       << kLightYear * kLightYear;
    QTest::newRow("1 au = 149597870700 m") << 12 << "1" << "astronomical unit" << "meter"
                                           << 149597870700.0;
    QTest::newRow("1 lb = 0.45359237 kg") << 31 << "1" << "pound" << "kilogram" << kPound;
    QTest::newRow("16 oz = 1 lb") << 31 << "16" << "ounce" << "pound" << 1.0;
    QTest::newRow("7000 grain = 1 lb") << 31 << "7000" << "grain" << "pound" << 1.0;
    QTest::newRow("1 stone = 14 lb") << 31 << "1" << "stone" << "pound" << 14.0;
    QTest::newRow("1 short ton = 2000 lb") << 31 << "1" << "ton [short]" << "pound" << 2000.0;
    QTest::newRow("1 long ton = 2240 lb") << 31 << "1" << "ton [long]" << "pound" << 2240.0;
    QTest::newRow("1 t = 1000 kg") << 31 << "1" << "tonne" << "kilogram" << 1000.0;
    QTest::newRow("1 US gal = 231 in3") << 50 << "1" << "gallon (US liquid)" << "cubic inch"
                                        << 231.0;
    QTest::newRow("1 US gal = 3.785411784 L") << 50 << "1" << "gallon (US liquid)" << "liter"
                                              << 3.785411784;
    QTest::newRow("1 US gal = 128 US fl oz") << 50 << "1" << "gallon (US liquid)"
                                             << "fluid ounce (US)" << 128.0;
    QTest::newRow("1 US qt = 2 US pt") << 50 << "1" << "quart (US liq)" << "pint (US liq)" << 2.0;
    QTest::newRow("1 UK gal = 4.54609 L") << 50 << "1" << "gallon (UK)" << "liter" << 4.54609;
    QTest::newRow("1 L = 1 dm3") << 50 << "1" << "liter" << "cubic decimeter" << 1.0;
    QTest::newRow("1 ft3 = 1728 in3") << 50 << "1" << "cubic foot" << "cubic inch" << 1728.0;
    QTest::newRow("1 m3 = 1000 L") << 50 << "1" << "cubic meter" << "liter" << 1000.0;
    QTest::newRow("1 oil barrel = 42 US gal") << 50 << "1" << "barrel (US petroleum)"
                                              << "gallon (US liquid)" << 42.0;
    QTest::newRow("1 oil barrel in m3") << 50 << "1" << "barrel (US petroleum)" << "cubic meter"
                                        << 42 * kGallonUS;

    // Pressure, energy, power.
    QTest::newRow("1 atm = 101325 Pa") << 36 << "1" << "atmosphere (standard)" << "pascal"
                                       << 101325.0;
    QTest::newRow("1 atm = 760 torr") << 36 << "1" << "atmosphere (standard)" << "torr" << 760.0;
    QTest::newRow("1 bar = 100 kPa") << 36 << "1" << "bar" << "kilopascal" << 100.0;
    QTest::newRow("1 at = 98066.5 Pa") << 36 << "1" << "atmosphere (metric)" << "pascal"
                                       << 98066.5;
    // The column of water at 4 degrees C: one density for every height.
    QTest::newRow("1 inH2O in Pa") << 36 << "1" << "inch of water [4 °C]" << "pascal"
                                   << kInch * kWaterColumn;
    QTest::newRow("1 inH2O = 25.4 mmH2O") << 36 << "1" << "inch of water [4 °C]"
                                          << "millimeter of water [4 °C]" << 25.4;
    QTest::newRow("1 inH2O = 2.54 cmH2O") << 36 << "1" << "inch of water [4 °C]"
                                          << "centimeter Water [4 °C]" << 2.54;
    QTest::newRow("1 ftH2O = 12 inH2O") << 36 << "1" << "foot of water [4 °C]"
                                        << "inch of water [4 °C]" << 12.0;
    QTest::newRow("1 foot of head = 1 ftH2O") << 36 << "1" << "foot of head"
                                              << "foot of water [4 °C]" << 1.0;
    QTest::newRow("1 mmH2O = 1000 umH2O") << 36 << "1" << "millimeter of water [4 °C]"
                                          << "micrometer of water [4 °C]" << 1000.0;
    QTest::newRow("1 WC inch = 1 inH2O") << 36 << "1" << "Water Column [inch]"
                                         << "inch of water [4 °C]" << 1.0;
    QTest::newRow("1 WC cm = 1 cmH2O") << 36 << "1" << "Water Column [centimeter]"
                                       << "centimeter Water [4 °C]" << 1.0;
    QTest::newRow("1 WC mm = 1 mmH2O") << 36 << "1" << "Water Column [millimeter]"
                                       << "millimeter of water [4 °C]" << 1.0;
    QTest::newRow("1 WC inch = 25.4 WC mm") << 36 << "1" << "Water Column [inch]"
                                            << "Water Column [millimeter]" << 25.4;
    QTest::newRow("1 psi in Pa") << 36 << "1" << "pound force per square inch" << "pascal"
                                 << kPoundForce / (kInch * kInch);
    QTest::newRow("1 cal = 4.184 J") << 14 << "1" << "calorie" << "joule" << kCalTh;
    QTest::newRow("1 kWh = 3.6 MJ") << 14 << "1" << "kilowatt-hour" << "joule" << 3.6e6;
    QTest::newRow("1 Wh = 3600 J") << 14 << "1" << "watt-hour" << "joule" << 3600.0;
    QTest::newRow("1 erg = 1e-7 J") << 14 << "1e7" << "erg" << "joule" << 1.0;
    QTest::newRow("1 eV = 1.602176634e-19 J") << 14 << "1" << "electronvolt" << "joule"
                                              << kElementaryCharge;
    QTest::newRow("1 Btu in J") << 14 << "1" << "British thermal unit" << "joule" << kBtuIT;
    QTest::newRow("1 ft lbf in J") << 14 << "1" << "foot-pound" << "joule" << kFoot * kPoundForce;
    QTest::newRow("1 hp = 550 ft lbf/s") << 35 << "1" << "horsepower [British]"
                                         << "foot pound-force/second" << 550.0;
    QTest::newRow("1 kW = 1000 W") << 35 << "1" << "kilowatt" << "watt" << 1000.0;
    QTest::newRow("1 metric hp = 735.49875 W") << 35 << "1" << "horsepower [metric]" << "watt"
                                               << 75 * kGravity;

    // Time, angle, temperature.
    QTest::newRow("1 day = 86400 s") << 44 << "1" << "day" << "second" << 86400.0;
    QTest::newRow("1 h = 3600 s") << 44 << "1" << "hour" << "second" << 3600.0;
    QTest::newRow("1 week = 7 days") << 44 << "1" << "week" << "day" << 7.0;
    QTest::newRow("1 fortnight = 14 days") << 44 << "1" << "fortnight" << "day" << 14.0;
    QTest::newRow("1 ms = 1000 us") << 44 << "1" << "millisecond" << "microsecond" << 1000.0;
    QTest::newRow("1 deg = pi/180 rad") << 2 << "1" << "degree" << "radian" << kPi / 180;
    QTest::newRow("1 deg = 60 minutes") << 2 << "1" << "degree" << "minute" << 60.0;
    QTest::newRow("1 minute = 60 seconds") << 2 << "1" << "minute" << "second" << 60.0;
    QTest::newRow("1 circle = 360 deg") << 2 << "1" << "circle" << "degree" << 360.0;
    QTest::newRow("1 revolution = 400 grade") << 2 << "1" << "revolution" << "grade" << 400.0;
    QTest::newRow("1 quadrant = 90 deg") << 2 << "1" << "quadrant" << "degree" << 90.0;
    QTest::newRow("0 C = 32 F") << 40 << "0" << "Celsius degree" << "Fahrenheit degree" << 32.0;
    QTest::newRow("0 C = 273.15 K") << 40 << "0" << "Celsius degree" << "kelvin" << 273.15;
    QTest::newRow("32 F = 273.15 K") << 40 << "32" << "Fahrenheit degree" << "kelvin" << 273.15;
    QTest::newRow("-40 C = -40 F") << 40 << "-40" << "Celsius degree" << "Fahrenheit degree"
                                   << -40.0;
    QTest::newRow("-40 F = -40 C") << 40 << "-40" << "Fahrenheit degree" << "Celsius degree"
                                   << -40.0;
    QTest::newRow("0 C = 491.67 R") << 40 << "0" << "Celsius degree" << "Rankine degree "
                                    << 491.67;

    // One exact relation in every other category.
    QTest::newRow("1 ft/s2 = 0.3048 m/s2") << 1 << "1" << "foot per square second"
                                           << "meters per square second" << kFoot;
    QTest::newRow("1 g = 9.80665 m/s2") << 1 << "1" << "g (gravity)" << "meters per square second"
                                        << kGravity;
    QTest::newRow("1 gal = 1 cm/s2") << 1 << "1" << "gal" << "centimeters per square second"
                                     << 1.0;
    QTest::newRow("1 ha = 10000 m2") << 3 << "1" << "hectare" << "square meter" << 10000.0;
    QTest::newRow("1 acre = 43560 ft2") << 3 << "1" << "acre" << "square foot" << 43560.0;
    QTest::newRow("1 in2 = 6.4516 cm2") << 3 << "1" << "square inch" << "square centimeter"
                                        << 6.4516;
    QTest::newRow("1 mi2 = 640 acre") << 3 << "1" << "square mile" << "acre" << 640.0;
    QTest::newRow("1 uF = 1e6 pF") << 4 << "1" << "microfarad" << "picofarad" << 1e6;
    QTest::newRow("1 F = 1 C/V") << 4 << "1" << "farad (SI)" << "coulomb per volt" << 1.0;
    QTest::newRow("1 Ah = 3600 C") << 5 << "1" << "ampere-hour" << "coulomb" << 3600.0;
    QTest::newRow("1 a.u. of charge = e") << 5 << "1" << "a.u. of charge" << "coulomb"
                                          << kElementaryCharge;
    QTest::newRow("1 a.u. of charge = 1 electronic charge") << 5 << "1" << "a.u. of charge"
                                                            << "electronic charge" << 1.0;
    QTest::newRow("1 Fr = 1 statC") << 5 << "1" << "franklin" << "statcoulomb" << 1.0;
    QTest::newRow("1 C = 2997924580 Fr") << 5 << "1" << "coulomb" << "franklin"
                                         << 2997924580.0;
    QTest::newRow("1 abC = 10 C") << 5 << "1" << "abcoulomb" << "coulomb" << 10.0;
    QTest::newRow("1 g/L = 1 kg/m3") << 6 << "1" << "grams per liter" << "kg per cubic meter"
                                     << 1.0;
    QTest::newRow("1 lb/US gal in kg/m3") << 6 << "1" << "pounds per US gallon"
                                          << "kg per cubic meter" << kPound / kGallonUS;
    QTest::newRow("1 in/yr = 25.4 mm/yr") << 7 << "1" << "inch per year" << "millimeter per year"
                                          << 25.4;
    QTest::newRow("1 in/yr = 1000 mil/yr") << 7 << "1" << "inch per year" << "mil per year"
                                           << 1000.0;
    QTest::newRow("1 g/cm3 = 1000 kg/m3") << 10 << "1" << "gram per cubic centimeter"
                                          << "kilogram per cubic meter" << 1000.0;
    QTest::newRow("1 lb/ft3 in kg/m3") << 10 << "1" << "pound per cubic foot "
                                       << "kilogram per cubic meter"
                                       << kPound / (kFoot * kFoot * kFoot);
    QTest::newRow("1 lb/ft3 in kg/m3, category 6") << 6 << "1" << "pounds per cubic foot"
                                                   << "kg per cubic meter"
                                                   << kPound / (kFoot * kFoot * kFoot);
    QTest::newRow("1 ft3/s in m3/s") << 11 << "1" << "cubic foot per second"
                                     << "cubic meter per second" << kFoot * kFoot * kFoot;
    QTest::newRow("3600 m3/h = 1 m3/s") << 11 << "3600" << "cubic meter per hour"
                                        << "cubic meter per second" << 1.0;
    QTest::newRow("1 S = 1 mho") << 13 << "1" << "siemens" << "mho" << 1.0;
    QTest::newRow("1 abmho = 1e9 S") << 13 << "1" << "abmho" << "siemens" << 1e9;
    QTest::newRow("1 cal/g mol = 4.184 J/g mol") << 15 << "1" << "calorie per gram•mol"
                                                 << "Joule per gram•mol" << kCalTh;
    QTest::newRow("1 IT cal/g mol = 4.1868 J/g mol") << 15 << "1"
                                                     << "International calorie per gram•mol"
                                                     << "Joule per gram•mol" << 4.1868;
    QTest::newRow("1 kJ/kg mol = 1 J/g mol") << 15 << "1" << "kiloJoule per kilogram•mol"
                                             << "Joule per gram•mol" << 1.0;
    QTest::newRow("1 cal/g = 4.184 J/g") << 16 << "1" << "calorie per gram" << "Joule per gram"
                                         << kCalTh;
    QTest::newRow("1 kJ/kg = 1 J/g") << 16 << "1" << "kiloJoule per kilogram" << "Joule per gram"
                                     << 1.0;
    QTest::newRow("1 J/cm3 = 1000 J/L") << 17 << "1" << "Joule per cubic centimeter"
                                        << "Joule per liter" << 1000.0;
    QTest::newRow("1 kWh/m3 = 3600 kJ/m3") << 17 << "1" << "Kilowatt•hour per cubic meter"
                                           << "KiloJoule / meter^3" << 3600.0;
    QTest::newRow("1 cal/g K = 4.184 J/g K") << 18 << "1" << "calorie per gram•Kelvin"
                                             << "Joule per gram•Kelvin" << kCalTh;
    QTest::newRow("1 J/g K = 1000 J/kg K") << 18 << "1" << "Joule per gram•Kelvin"
                                           << "Joule per kilogram•Kelvin" << 1000.0;
    QTest::newRow("1 lbf in N") << 19 << "1" << "pound force" << "newton" << kPoundForce;
    QTest::newRow("1 kgf = 9.80665 N") << 19 << "1" << "kilogram force" << "newton" << kGravity;
    QTest::newRow("1 dyn = 1e-5 N") << 19 << "1e5" << "dyne" << "newton" << 1.0;
    QTest::newRow("1 kip = 1000 lbf") << 19 << "1" << "kip" << "pound force" << 1000.0;
    QTest::newRow("1 kHz = 1000 Hz") << 20 << "1" << "kilohertz" << "hertz" << 1000.0;
    QTest::newRow("60 rpm = 1 rev/s") << 20 << "60" << "revolution/minute" << "revolution/second"
                                      << 1.0;
    QTest::newRow("1 rev/s = 2 pi rad/s") << 20 << "1" << "revolution/second" << "radian/second"
                                          << 2 * kPi;
    QTest::newRow("1 Btu/lb F = 4186.8 J/kg K") << 21 << "1" << "Btu per pound•Fahrenheit"
                                                << "Joule per Kilogram•Kelvin" << 4186.8;
    QTest::newRow("1 kJ/kg K = 1 J/g K") << 21 << "1" << "KiloJoule per Kilogram•Kelvin"
                                         << "Joule per gram•Kelvin" << 1.0;
    QTest::newRow("1 kW/m2 = 1000 W/m2") << 22 << "1" << "KiloWatt per square meter"
                                         << "Watt per square meter" << 1000.0;
    QTest::newRow("1 W/cm2 = 10000 W/m2") << 22 << "1" << "Watt per square centimeter"
                                          << "Watt per square meter" << 10000.0;
    QTest::newRow("1 kW = 1000 W (heat)") << 23 << "1" << "Kilowatt" << "Watt" << 1000.0;
    QTest::newRow("1 J/s = 1 W") << 23 << "1" << "Joule per second" << "Watt" << 1.0;
    QTest::newRow("1 Btu/h in W") << 23 << "1" << "Btu per hour" << "Watt" << kBtuIT / 3600;
    QTest::newRow("1 kW/K m2 = 1000 W/K m2") << 24 << "1" << "KiloWatt per Kelvin•square meter"
                                             << "Watt per Kelvin•square meter" << 1000.0;
    QTest::newRow("1 W/C cm2 = 10000 W/K m2") << 24 << "1" << "Watt per Celsius•square centimeter"
                                              << "Watt per Kelvin•square meter" << 10000.0;
    // Weights per area: the mass and the area that the name states.
    QTest::newRow("1 g/in2 in g/m2") << 25 << "1" << "grams per square inch"
                                     << "grams per square meter" << 1 / (kInch * kInch);
    QTest::newRow("1 g/50 in2 in g/m2") << 25 << "1" << "grams per 50 square inch"
                                        << "grams per square meter" << 1 / (50 * kInch * kInch);
    QTest::newRow("1 g/ft2 in g/m2") << 25 << "1" << "grams per square foot"
                                     << "grams per square meter" << 1 / (kFoot * kFoot);
    QTest::newRow("1 g/yd2 in g/m2") << 25 << "1" << "grams per square yard"
                                     << "grams per square meter" << 1 / (9 * kFoot * kFoot);
    QTest::newRow("1 mg/in2 in g/m2") << 25 << "1" << "milligrams per square inch"
                                      << "grams per square meter" << 1e-3 / (kInch * kInch);
    QTest::newRow("1 lb/in2 in g/m2") << 25 << "1" << "pounds per square inch"
                                      << "grams per square meter" << 1000 * kPound / (kInch * kInch);
    QTest::newRow("1 lb/ft2 in g/m2") << 25 << "1" << "pounds per square foot"
                                      << "grams per square meter" << 1000 * kPound / (kFoot * kFoot);
    QTest::newRow("1 lb/ft2 = 16 oz/ft2") << 25 << "1" << "pounds per square foot"
                                          << "ounces per square foot" << 16.0;
    QTest::newRow("1 lb/yd2 = 16 oz/yd2") << 25 << "1" << "pounds per square yard"
                                          << "ounces per square yard" << 16.0;
    QTest::newRow("1 lb/ft2 = 9 lb/yd2") << 25 << "1" << "pounds per square foot"
                                         << "pounds per square yard" << 9.0;
    QTest::newRow("1 lb/ft2 = 480 lb/480 ft2") << 25 << "1" << "pounds per square foot"
                                               << "pounds per 480 square feet" << 480.0;
    QTest::newRow("1 lb/ft2 = 1000 lb/1000 ft2") << 25 << "1" << "pounds per square foot"
                                                 << "pounds per 1000 square feet" << 1000.0;
    QTest::newRow("1 lb/ft2 = 2100 lb/2100 ft2") << 25 << "1" << "pounds per square foot"
                                                 << "pounds per 2100 square feet" << 2100.0;
    QTest::newRow("1 lb/ft2 = 3000 lb/3000 ft2") << 25 << "1" << "pounds per square foot"
                                                 << "pounds per 3000 square feet" << 3000.0;
    QTest::newRow("1 lb/ft2 = 3300 lb/3300 ft2") << 25 << "1" << "pounds per square foot"
                                                 << "pounds per 3300 square feet" << 3300.0;
    QTest::newRow("1 lb/yd2 = 100 lb/100 yd2") << 25 << "1" << "pounds per square yard"
                                               << "pounds per 100 square yard" << 100.0;
    QTest::newRow("1 lb/in2 = 31360 lb/base box") << 25 << "1" << "pounds per square inch"
                                                  << "pounds per base box" << 31360.0;
    QTest::newRow("1 grain/ft2 in g/m2") << 25 << "1" << "Grains per square foot"
                                         << "grams per square meter"
                                         << 1000 * kGrain / (kFoot * kFoot);
    QTest::newRow("1 grain/24 in2 in g/m2") << 25 << "1" << "Grains per 4 by 6 inch"
                                            << "grams per square meter"
                                            << 1000 * kGrain / (24 * kInch * kInch);
    QTest::newRow("1 lb/3000 ft2 = 1 lb/ream") << 25 << "1" << "pounds per 3000 square feet"
                                               << "pounds per ream" << 1.0;
    QTest::newRow("1 mg/cm2 = 10 g/m2") << 25 << "1" << "milligrams per square centimeter"
                                        << "grams per square meter" << 10.0;
    QTest::newRow("1 nit = 1 cd/m2") << 26 << "1" << "nit" << "candela per square meter" << 1.0;
    QTest::newRow("1 sb = 10000 cd/m2") << 26 << "1" << "stilb" << "candela per square meter"
                                        << 10000.0;
    QTest::newRow("1 fL = 1/pi cd/ft2") << 26 << "1" << "foot-lambert" << "candle per square foot"
                                        << 1 / kPi;
    QTest::newRow("1 fL in cd/m2") << 26 << "1" << "foot-lambert" << "candela per square meter"
                                   << 1 / (kPi * kFoot * kFoot);
    QTest::newRow("1 new candle = 1 cd") << 27 << "1" << "candle (new unit)" << "candela" << 1.0;
    QTest::newRow("1 Oe = 1000/4pi A/m") << 28 << "1" << "oersted" << "ampere per meter"
                                         << 1000 / (4 * kPi);
    QTest::newRow("1 Wb = 1e8 Mx") << 29 << "1" << "weber" << "maxell" << 1e8;
    QTest::newRow("1 line = 1 Mx") << 29 << "1" << "line" << "maxell" << 1.0;
    QTest::newRow("1 unit pole = 4 pi 1e-8 Wb") << 29 << "1" << "unit pole" << "weber"
                                                << 4 * kPi * 1e-8;
    QTest::newRow("1 unit pole = 4 pi Mx") << 29 << "1" << "unit pole" << "maxell" << 4 * kPi;
    QTest::newRow("1 T = 10000 G") << 30 << "1" << "tesla" << "gauss" << 10000.0;
    QTest::newRow("1 G = 1e5 gamma") << 30 << "1" << "gauss" << "gamma" << 1e5;
    QTest::newRow("1 kg/s = 3600 kg/h") << 32 << "1" << "kilogram/second" << "kilogram/hour"
                                        << 3600.0;
    QTest::newRow("1 lb/s in kg/s") << 32 << "1" << "pound/second" << "kilogram/second" << kPound;
    QTest::newRow("1 kgf m = 9.80665 N m") << 33 << "1" << "kilogram force-meter"
                                           << "newton-meter " << kGravity;
    QTest::newRow("1 lbf ft = 12 lbf in") << 33 << "1" << "pound force-foot" << "pound force-inch"
                                          << 12.0;
    QTest::newRow("1 lbf ft in N m") << 33 << "1" << "pound force-foot" << "newton-meter "
                                     << kFoot * kPoundForce;
    QTest::newRow("1 kg m/s = 3600 kg m/h") << 34 << "1" << "Kilogram•meter per second"
                                            << "Kilogram•meter per hour" << 3600.0;
    QTest::newRow("1 lb ft/s in kg m/s") << 34 << "1" << "Pound•foot per second"
                                         << "Kilogram•meter per second" << kPound * kFoot;
    QTest::newRow("1 Ci = 3.7e10 Bq") << 37 << "1" << "curie" << "becquerel" << 3.7e10;
    QTest::newRow("1 mCi = 37 MBq") << 37 << "1" << "millicurie" << "mega becquerel" << 37.0;
    QTest::newRow("1 MPa = 1e6 Pa") << 38 << "1" << "MegaPascal" << "Pascal" << 1e6;
    QTest::newRow("1 N/mm2 = 1 MPa") << 38 << "1" << "Newton per square millimeter"
                                     << "MegaPascal" << 1.0;
    QTest::newRow("1 psi in Pa (stress)") << 38 << "1" << "Pound per square inch" << "Pascal"
                                          << kPoundForce / (kInch * kInch);
    QTest::newRow("1 N/m = 1000 mN/m") << 39 << "1" << "Newton per meter"
                                       << "MilliNewton per meter" << 1000.0;
    QTest::newRow("1 dyn/cm = 1 mN/m") << 39 << "1" << "Dyne per centimeter"
                                       << "MilliNewton per meter" << 1.0;
    QTest::newRow("1 kcal/(h m C/m) in W/m K") << 41 << "1"
                                               << "kCal per hour•sq meter•Celsius per meter"
                                               << "W per square meter•Kelvin per meter"
                                               << 1000 * kCalTh / 3600;
    QTest::newRow("1 cal/(s cm C/cm) = 360 kcal/(h m C/m)")
        << 41 << "1" << "Cal per second•square cm•Celsius per cm"
        << "kCal per hour•sq meter•Celsius per meter" << 360.0;
    QTest::newRow("1 kW/m K = 1000 W/m K") << 41 << "1" << "kW per square meter•Kelvin per meter"
                                           << "W per square meter•Kelvin per meter" << 1000.0;
    QTest::newRow("1 Btu/h ft F in W/m K") << 41 << "1" << "Btu per hour•square foot•Fahr. per foot"
                                           << "W per square meter•Kelvin per meter"
                                           << kBtuIT / 3600 / kFoot * 1.8;
    QTest::newRow("1 ft/F = 12 in/F") << 42 << "1" << "Foot per degree Fahrenheit"
                                      << "Inch per degree Fahrenheit" << 12.0;
    QTest::newRow("1 yd/F = 3 ft/F") << 42 << "1" << "Yard per degree Fahrenheit"
                                     << "Foot per degree Fahrenheit" << 3.0;
    QTest::newRow("1 m/C = 1000 mm/C") << 42 << "1" << "Meter per degree Celsius"
                                       << "Millimeter per degree Celsius" << 1000.0;
    QTest::newRow("1 ft3/F = 1728 in3/F") << 43 << "1" << "Cubic foot per degree Fahrenheit"
                                          << "Cubic inch per degree Fahrenheit" << 1728.0;
    QTest::newRow("1 US gal/F = 231 in3/F") << 43 << "1" << "US gallon per degree Fahrenheit"
                                            << "Cubic inch per degree Fahrenheit" << 231.0;
    QTest::newRow("1 m3/C = 1000 L/C") << 43 << "1" << "Cubic meter per degree Celsius"
                                       << "Liter per degree Celsius" << 1000.0;
    QTest::newRow("1 in = 72 pt") << 45 << "1" << "Inch" << "Point" << 72.0;
    QTest::newRow("1 pica = 12 pt") << 45 << "1" << "Pica" << "Point" << 12.0;
    QTest::newRow("1 in = 2.54 cm (type)") << 45 << "1" << "Inch" << "Centimeter" << 2.54;
    QTest::newRow("1 mph = 0.44704 m/s") << 46 << "1" << "mile/hour" << "meter/second" << 0.44704;
    QTest::newRow("1 knot = 1852 m/h") << 46 << "1" << "knot" << "meter/hour" << 1852.0;
    QTest::newRow("36 km/h = 10 m/s") << 46 << "36" << "kilometer/hour" << "meter/second" << 10.0;
    QTest::newRow("1 ft/s = 0.3048 m/s") << 46 << "1" << "foot/second" << "meter/second" << kFoot;
    QTest::newRow("1 P = 0.1 Pa s") << 47 << "1" << "poise" << "pascal second" << 0.1;
    QTest::newRow("1 cP = 1 mPa s") << 47 << "1" << "centipoise" << "millipascal second" << 1.0;
    QTest::newRow("1 Pa s = 1 N s/m2") << 47 << "1" << "pascal second" << "newton second/sq m"
                                       << 1.0;
    QTest::newRow("1 St = 1 cm2/s") << 48 << "1" << "stokes" << "sq cm/second" << 1.0;
    QTest::newRow("1 cSt = 1 mm2/s") << 48 << "1" << "centistokes" << "sq mm/second" << 1.0;
    QTest::newRow("1 m2/s = 1e4 St") << 48 << "1" << "sq m/second" << "stokes" << 1e4;
    QTest::newRow("1 P = 100 cP") << 49 << "1" << "Poise" << "Centipoise" << 100.0;
    QTest::newRow("1 N s/m2 = 10 P") << 49 << "1" << "N-S/ square meter" << "Poise" << 10.0;
    QTest::newRow("1 m3/s = 60 m3/min") << 51 << "1" << "cubic meter per second"
                                        << "cubic meter per minute" << 60.0;
    QTest::newRow("1 L/s = 60 L/min") << 51 << "1" << "liter per second" << "liter per minute"
                                      << 60.0;
    QTest::newRow("1 gpm = 231 in3/min") << 51 << "1" << "gallon (US, liq.) per minute"
                                         << "cubic inch per minute" << 231.0;
    QTest::newRow("1 cfm = 60 cfh") << 51 << "1" << "cubic foot per minute" << "cubic foot per hour"
                                    << 60.0;
    // Categories the window does not offer, still in the catalogue.
    QTest::newRow("1 rev/s2 = 2 pi rad/s2") << 52 << "1" << "revolution per square second"
                                            << "radian per square second" << 2 * kPi;
    QTest::newRow("1 acoustic ohm = 1 Pa s/m3") << 53 << "1" << "ohm (acoustic, SI)"
                                                << "pascal second per cubic meter" << 1.0;
    QTest::newRow("1 byte = 8 bit") << 54 << "1" << "byte" << "bit" << 8.0;
    QTest::newRow("1 KiB = 1024 byte") << 54 << "1" << "kibibyte" << "byte" << 1024.0;
    QTest::newRow("1 MB = 1e6 byte") << 54 << "1" << "megabyte" << "byte" << 1e6;
    QTest::newRow("1 B/s = 8 bit/s") << 55 << "1" << "byte per second" << "bit per second" << 8.0;
    QTest::newRow("1 kbit/s = 1000 bit/s") << 55 << "1" << "kilobit per second"
                                           << "bit per second" << 1000.0;
    QTest::newRow("1 mol/s = 60 mol/min") << 56 << "1" << "mole/second" << "mole/minute" << 60.0;
    QTest::newRow("1 kmol/s = 1000 mol/s") << 56 << "1" << "kilomole/second" << "mole/second"
                                           << 1000.0;
    QTest::newRow("1 B = 10 dB") << 57 << "1" << "bel" << "decibel" << 10.0;
    QTest::newRow("1 mol/L = 1000 mol/m3") << 58 << "1" << "mol/liter" << "mol/cubic meter"
                                           << 1000.0;
    QTest::newRow("1 g/L = 1000 mg/L") << 59 << "1" << "gram/liter" << "milligram/liter"
                                       << 1000.0;
}

void UnitDefinitionsTest::exactRelations() {
    QFETCH(int, type);
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    const Integer source = UnitNamed(type, from.toStdString());
    const Integer target = UnitNamed(type, to.toStdString());
    QVERIFY2(source >= 0, qPrintable(from));
    QVERIFY2(target >= 0, qPrintable(to));
    const double shown = Shown(entry.toStdString(), source, target);
    const double converted = Converted(entry.toStdString(), source, target);
    QVERIFY2(Agrees(entry.toStdString(), source, target, expected),
             qPrintable(QString("%1 %2 shows %3 %4 (%5 before display), expected %6")
                            .arg(entry, from, QString::number(shown, 'g', 10), to,
                                 QString::number(converted, 'g', 17),
                                 QString::number(expected, 'g', 17))));
}

// Rows whose unit has a definition or a published value with more digits than six: 1 of the
// unit shows the definition's six digits in the other row, and 1 of the other row shows its
// reciprocal's six digits in the unit's row, as the Conversions window writes them; before
// display the two rows keep the relation to the last few places of a double.
void UnitDefinitionsTest::definitionsShowInBothDirections_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("size");   // 1 unit in the other row's unit

    // Astronomy: the parsec of 648000/pi au, the sidereal and tropical periods.
    QTest::newRow("1 pc = 648000/pi au") << 12 << "parsec" << "astronomical unit"
                                         << 648000 / kPi;
    QTest::newRow("1 pc in m") << 12 << "parsec" << "meter" << kParsec;
    QTest::newRow("1 kpc in m") << 12 << "kiloparsec" << "meter" << 1e3 * kParsec;
    QTest::newRow("1 Mpc in m") << 12 << "megaparsec" << "meter" << 1e6 * kParsec;
    QTest::newRow("1 Gpc in m") << 12 << "gigaparsec" << "meter" << 1e9 * kParsec;
    QTest::newRow("1 Gpc = 1e9 pc") << 12 << "gigaparsec" << "parsec" << 1e9;
    QTest::newRow("1 pc2 in m2") << 3 << "square parsec" << "square meter" << kParsec * kParsec;
    QTest::newRow("1 sidereal day = 86164.0905 s") << 44 << "day (sidereal)" << "second"
                                                   << 86164.0905;
    QTest::newRow("1 sidereal day in hours") << 44 << "day (sidereal)" << "hour"
                                             << 86164.0905 / 3600;
    QTest::newRow("1 sidereal month = 27.321661 d") << 44 << "month (sidereal)" << "day"
                                                    << 27.321661;
    QTest::newRow("1 sidereal year = 365.256363004 d") << 44 << "year (sidereal)" << "day"
                                                       << 365.256363004;
    QTest::newRow("1 tropical year in s") << 44 << "year (tropical)" << "second"
                                          << kTropicalYear;
    QTest::newRow("1 mean solar year in s") << 44 << "year (solar mean)" << "second"
                                            << kTropicalYear;
    QTest::newRow("12 mean solar months = 1 tropical year")
        << 44 << "month (solar mean)" << "year (tropical)" << 1 / 12.0;
    QTest::newRow("1 synodic month = 29 d 12 h 44 min 2.8 s")
        << 44 << "month (synodic, lunar)" << "second" << 29 * 86400 + 12 * 3600 + 44 * 60 + 2.8;
    QTest::newRow("1 quadrant = 10001965.729 m") << 12 << "quadrant" << "meter" << 10001965.729;

    // Atomic units, CODATA 2018.
    QTest::newRow("1 bohr = 0.529177210903 A") << 12 << "bohr" << "angstrom" << 0.529177210903;
    QTest::newRow("1 bohr in m") << 12 << "bohr" << "meter" << 5.29177210903e-11;
    QTest::newRow("1 Ry in J") << 14 << "rydberg" << "joule" << 2.1798723611035e-18;
    QTest::newRow("1 Ry = 13.6057 eV") << 14 << "rydberg" << "electronvolt"
                                       << 2.1798723611035e-18 / kElementaryCharge;
    QTest::newRow("1 a.u. of force in N") << 19 << "a.u. of fource" << "newton"
                                          << 8.2387234983e-8;
    QTest::newRow("1 a.u. of magnetic flux density in T")
        << 30 << "a.u. of magnetic flux density" << "tesla" << 2.35051756758e5;
    QTest::newRow("1 Da in kg") << 31 << "dalton" << "kilogram" << 1.66053906660e-27;
    QTest::newRow("1 kDa in kg") << 31 << "kilodalton" << "kilogram" << 1.66053906660e-24;
    QTest::newRow("1 MDa in kg") << 31 << "megadalton" << "kilogram" << 1.66053906660e-21;
    QTest::newRow("1 mDa in kg") << 31 << "millidalton" << "kilogram" << 1.66053906660e-30;
    QTest::newRow("1 mu in kg") << 31 << "millimass unit" << "kilogram" << 1.66053906660e-30;
    QTest::newRow("1 electron mass in kg") << 31 << "electron" << "kilogram" << 9.1093837015e-31;

    // Electromagnetism, energy, power, mass.
    QTest::newRow("1 Oe = 1000/(4 pi) A/m") << 28 << "oersted" << "ampere per meter"
                                            << 1000 / (4 * kPi);
    QTest::newRow("1 EC therm = 105.506 MJ") << 14 << "therm (EU)" << "joule" << 105.506e6;
    QTest::newRow("1 EC therm = 1e5 ISO Btu of 1055.06 J") << 14 << "therm (EU)"
                                                           << "British thermal unit"
                                                           << 1e5 * 1055.06 / kBtuIT;
    QTest::newRow("1 int J/g mol = 1.000165 J/g mol") << 15 << "International Joule per gram•mol"
                                                      << "Joule per gram•mol" << kIntJoule;
    QTest::newRow("1 int J/g = 1.000165 J/g") << 16 << "International Joule per gram"
                                              << "Joule per gram" << kIntJoule;
    QTest::newRow("1 int J/cm3 = 1.000165 J/cm3") << 17 << "Int Joule per cubic cmr"
                                                  << "Joule per cubic centimeter" << kIntJoule;
    QTest::newRow("1 int J/(g C) = 1.000165 J/(g K)") << 21 << "Int. Joule per gram•Celsius"
                                                      << "Joule per gram•Kelvin" << kIntJoule;
    QTest::newRow("1 int J/s = 1.000165 J/s") << 23 << "International Joule per second"
                                              << "Joule per second" << kIntJoule;
    QTest::newRow("1 boiler hp = 9809.5 W") << 35 << "horsepower [boiler]" << "watt" << 9809.5;
    QTest::newRow("1 water hp = 746.043 W") << 35 << "horsepower [water]" << "watt" << 746.043;
    QTest::newRow("1 crith = 0.089885 g") << 31 << "crith" << "gram" << 0.089885;
    QTest::newRow("1 Arab mann = 0.9 kg") << 31 << "mahnd [Arab]" << "kilogram" << 0.9;
    // The international farad, a second per international ohm of 1.000495 ohm.
    QTest::newRow("1 F (int) = 1/1.000495 F") << 4 << "farad (international)" << "farad (SI)"
                                              << 1 / 1.000495;

    // Columns of a fluid of the stated density under standard gravity.
    QTest::newRow("1 ft of air at 0 C in Pa") << 36 << "foot of air [0 °C]" << "pascal"
                                              << 1.2929 * kGravity * kFoot;
    QTest::newRow("1 in of air at 0 C in Pa") << 36 << "inch of air [0 °C]" << "pascal"
                                              << 1.2929 * kGravity * kInch;
    QTest::newRow("1 m of air at 0 C in Pa") << 36 << "meter of air [0 °C]" << "pascal"
                                             << 1.2929 * kGravity;
    QTest::newRow("1 ft of air at 15 C in Pa") << 36 << "foot of air [15 °C]" << "pascal"
                                               << 1.2250 * kGravity * kFoot;
    QTest::newRow("1 in of air at 15 C in Pa") << 36 << "inch of air [15 °C]" << "pascal"
                                               << 1.2250 * kGravity * kInch;
    QTest::newRow("1 m of air at 15 C in Pa") << 36 << "meter of air [15 °C]" << "pascal"
                                              << 1.2250 * kGravity;
    QTest::newRow("1 ft of air = 12 in of air") << 36 << "foot of air [0 °C]"
                                                << "inch of air [0 °C]" << 12.0;
    QTest::newRow("1 inHg at 60 F in Pa") << 36 << "inch of mercury [15.56 °C] " << "pascal"
                                          << 13556.8 * kGravity * kInch;
    QTest::newRow("1 inH2O at 0 C in Pa") << 36 << "inch of water [0 °C] " << "pascal"
                                          << 999.8395 * kGravity * kInch;
    QTest::newRow("1 inH2O at 60 F in Pa") << 36 << "inch of water [15.56 °C] " << "pascal"
                                           << 999.0 * kGravity * kInch;

    // Light in a medium of the stated refractive index.
    QTest::newRow("light in air") << 46 << "speed of light [air]" << "meter/second"
                                  << 299792458 / 1.000293;
    QTest::newRow("light in glass") << 46 << "speed of light [glass]" << "meter/second"
                                    << 299792458 / 1.5;
    QTest::newRow("light in ice") << 46 << "speed of light [ice]" << "meter/second"
                                  << 299792458 / 1.31;
    QTest::newRow("light in water") << 46 << "speed of light [water]" << "meter/second"
                                    << 299792458 / 1.333;

    // Lengths and areas from the figure or the relation their rows state.
    QTest::newRow("1 Didot point = 0.376 mm") << 12 << "didot point" << "meter" << 0.376e-3;
    QTest::newRow("1 point [Didot] = 0.376 mm") << 12 << "point [Didot]" << "meter" << 0.376e-3;
    QTest::newRow("1 Scots foot = 12.0648 in") << 12 << "Scots foot" << "inch" << 12.0648;
    QTest::newRow("1 Scots ell = 37 Scots inches") << 12 << "ell [Scotland]" << "meter"
                                                   << 37 * kScotsInch;
    QTest::newRow("1 Scots ell in Scots feet") << 12 << "ell [Scotland]" << "Scots foot"
                                               << 37 / 12.0;
    QTest::newRow("1 Scots fall = 6 Scots ells") << 12 << "fall [Scotland]" << "ell [Scotland]"
                                                 << 6.0;
    QTest::newRow("1 Scots fall in m") << 12 << "fall [Scotland]" << "meter"
                                       << 6 * 37 * kScotsInch;
    QTest::newRow("1 Scots mile = 1814 m") << 12 << "mile [Scottish]" << "meter" << 1814.0;
    QTest::newRow("1 Scots mile = 1814 m, second row") << 12 << "Scots mile" << "meter"
                                                       << 1814.0;
    QTest::newRow("1 mille = 1000 toises") << 12 << "mille [French]" << "toise" << 1000.0;
    QTest::newRow("1 mille in m") << 12 << "mille [French]" << "meter" << 864000 / 443.296;
    QTest::newRow("1 nail = 2.25 in") << 12 << "nail" << "inch" << 2.25;
    QTest::newRow("1 span = 9 in") << 12 << "span" << "inch" << 9.0;
    QTest::newRow("1 span in m") << 12 << "span" << "meter" << 9 * kInch;
    QTest::newRow("1 goad = 4.5 ft") << 12 << "goad" << "foot [U.S., international]" << 4.5;
    QTest::newRow("1 goad in m") << 12 << "goad" << "meter" << 4.5 * kFoot;
    QTest::newRow("1 rope = 20 ft") << 12 << "rope" << "foot [U.S., international]" << 20.0;
    QTest::newRow("1 Vienna klafter = 1.89648384 m") << 12 << "klafter [Austria]" << "meter"
                                                     << 1.89648384;
    QTest::newRow("1 dessiatina = 2400 square sazhen") << 3 << "dessiatina" << "square meter"
                                                       << 2400 * 2.1336 * 2.1336;
    QTest::newRow("1 labor = 1e6 square Texas varas") << 3 << "labor" << "square meter"
                                                      << 1e6 * kTexasVara * kTexasVara;
    QTest::newRow("1 sitio = 25e6 square Mexican varas") << 3 << "sitio" << "square meter"
                                                         << 25e6 * 0.838 * 0.838;
    QTest::newRow("1 tunnland = 14000 square Swedish ells") << 3 << "tunnland" << "square meter"
                                                            << 14000 * 0.5938 * 0.5938;
}

void UnitDefinitionsTest::definitionsShowInBothDirections() {
    QFETCH(int, type);
    QFETCH(QString, unit);
    QFETCH(QString, other);
    QFETCH(double, size);
    const Integer u = UnitNamed(type, unit.toStdString());
    const Integer o = UnitNamed(type, other.toStdString());
    QVERIFY2(u >= 0, qPrintable(unit));
    QVERIFY2(o >= 0, qPrintable(other));
    const auto shown = [](Integer from, Integer to) {
        return QString::fromStdString(ValueText(BuiltIn(), BaseValue(BuiltIn(), "1", from), to));
    };
    QCOMPARE(shown(u, o), QString::fromStdString(Str(size)));
    QCOMPARE(shown(o, u), QString::fromStdString(Str(1 / size)));
    const double converted = Converted("1", u, o);
    QVERIFY2(std::abs(converted - size) <= kStoredWhole * size,
             qPrintable(QString("1 %1 is %2 %3 before display, expected %4")
                            .arg(unit, QString::number(converted, 'g', 17), other,
                                 QString::number(size, 'g', 17))));
}

// Every unit named as an SI prefix of another unit of its category ("kilometer", "square
// millimeter", "mega becquerel") shows that power of ten of it, as closely as the two
// multipliers are stored.
void UnitDefinitionsTest::prefixFamiliesAgreeWithTheirBase() {
    struct Prefix {
        const char* word;
        int power;
    };
    static const Prefix kPrefixes[] = {
        {"yotta", 24}, {"zetta", 21}, {"exa", 18},  {"peta", 15},  {"tera", 12},
        {"giga", 9},   {"mega", 6},   {"kilo", 3},  {"hecto", 2},  {"deka", 1},
        {"deca", 1},   {"deci", -1},  {"centi", -2}, {"milli", -3}, {"micro", -6},
        {"nano", -9},  {"pico", -12}, {"femto", -15}, {"atto", -18}, {"zepto", -21},
        {"yocto", -24},
    };
    // Units whose prefixed name keeps an older, non-decimal meaning on purpose.
    const std::map<std::pair<Integer, std::string>, const char*> kept = {
        {{55, "kilobyte per second"}, "steps by 1024"},
        {{55, "megabyte per second"}, "steps by 1024"},
        {{55, "gigabyte per second"}, "steps by 1024"},
        {{55, "terabyte per second"}, "steps by 1024"},
    };
    QStringList wrong;
    QStringList families;
    const Catalogue& c = BuiltIn();
    for (Integer type = 1; type <= 59; ++type) {
        const std::vector<Integer> units = UnitsOfCategory(c, type);
        for (Integer prefixed : units) {
            const std::string& name = c.conversions[prefixed].name;
            for (const Prefix& p : kPrefixes) {
                // The prefix stands at the start of the name or after "square " or "cubic ".
                for (const auto& [lead, dimension] :
                     {std::pair<std::string, int>{"", 1}, {"square ", 2}, {"cubic ", 3}}) {
                    const std::string head = lead + p.word;
                    if (name.rfind(head, 0) != 0 || name.size() == head.size())
                        continue;
                    std::string rest = name.substr(head.size());
                    if (rest.front() == ' ')   // "kilo becquerel"
                        rest.erase(0, 1);
                    const Integer base = UnitNamed(type, lead + rest);
                    if (base < 0 || base == prefixed || kept.count({type, name}))
                        continue;
                    const double expected = std::pow(10.0, p.power * dimension);
                    families << QString::fromStdString(name);
                    if (!Agrees("1", prefixed, base, expected))
                        wrong << QString("%1: 1 %2 shows %3 %4, expected %5")
                                     .arg(type)
                                     .arg(QString::fromStdString(name))
                                     .arg(Converted("1", prefixed, base), 0, 'g', 17)
                                     .arg(QString::fromStdString(lead + rest))
                                     .arg(expected, 0, 'g', 10);
                }
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    // The matching finds the families a reader expects.
    for (const char* unit : {"kilometer", "millimeter", "square kilometer", "cubic centimeter",
                             "kilo becquerel", "milligram", "kilonewton", "megapascal",
                             "microcurie", "kilowatt", "yottabar", "gigabit"})
        QVERIFY2(families.contains(unit), unit);
}

// Names, symbols and order of the units of every category, as the Conversions window lists
// them, against the unit table's description.
void UnitDefinitionsTest::everyCategoryListsItsUnitsAsDescribed() {
    const Catalogue& c = BuiltIn();
    std::map<int, QStringList> described;
    for (const ListedUnit& unit : kListedUnits)
        described[unit.type] << QString::fromUtf8(unit.name.data(), qsizetype(unit.name.size())) +
                                    " / " +
                                    QString::fromUtf8(unit.symbol.data(),
                                                      qsizetype(unit.symbol.size()));
    QCOMPARE(described.size(), std::size_t(57));
    for (const auto& [type, rows] : described) {
        QStringList listed;
        for (Integer i : UnitsOfCategory(c, type))
            listed << QString::fromStdString(c.conversions[i].name) + " / " +
                          QString::fromStdString(c.conversions[i].units);
        if (listed != rows) {
            for (qsizetype r = 0; r < std::min(listed.size(), rows.size()); ++r)
                QVERIFY2(listed[r] == rows[r],
                         qPrintable(QString("%1 row %2: %3, described %4")
                                        .arg(QString::fromStdString(c.conversionTypeNames[type]))
                                        .arg(r)
                                        .arg(listed[r], rows[r])));
            QCOMPARE(listed.size(), rows.size());
        }
    }
}

void UnitDefinitionsTest::namesAreUniqueWithinACategory() {
    const Catalogue& c = BuiltIn();
    QStringList repeated;
    for (Integer type = 1; type <= 59; ++type) {
        std::map<std::string, int> seen;
        for (Integer i : UnitsOfCategory(c, type))
            if (++seen[c.conversions[i].name] == 2)
                repeated << QString("%1: %2").arg(type).arg(
                                QString::fromStdString(c.conversions[i].name));
    }
    QCOMPARE(repeated, QStringList{"25: pounds per ream"});
    // The two are kept apart by position: the last two rows of their category.
    const std::vector<Integer> ream = UnitsOfCategory(c, 25);
    QCOMPARE(c.conversions[ream[ream.size() - 2]].units, std::string("lb/3000 ft^2"));
    QCOMPARE(c.conversions[ream.back()].units, std::string("lb/3300 ft^2"));
}

QTEST_GUILESS_MAIN(UnitDefinitionsTest)
#include "unit_definitions_test.moc"
