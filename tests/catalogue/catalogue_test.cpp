// The built catalogue as the rest of the system reads it: counts, category names, positions,
// records above the counts, multipliers, and conversions a user would check by hand.
#include <QtTest>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

std::unique_ptr<Catalogue> Built() {
    auto c = std::make_unique<Catalogue>();
    c->numConstants = 0;
    c->InitConstants();
    c->InitConversionStuff();
    return c;
}

// Catalogue index of the unit named name in category type, or -1.
Integer Find(const Catalogue& c, Integer type, const std::string& name) {
    for (Integer i = 0; i < c.numConversions; ++i)
        if (c.conversions[i].type == type && c.conversions[i].name == name) return i;
    return -1;
}

// Converts value from one unit to another of the same category through the base unit.
double Convert(const Catalogue& c, Integer type, const std::string& from, double value,
               const std::string& to) {
    const ConversionClass& a = c.conversions[Find(c, type, from)];
    const ConversionClass& b = c.conversions[Find(c, type, to)];
    const double base = (value - a.offset) / a.multiplier;
    return base * b.multiplier + b.offset;
}

bool SixDigits(double actual, double expected) {
    if (expected == 0) return std::abs(actual) < 1e-9;
    return std::abs(actual / expected - 1) <= 1e-5;
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Catalogue> c = Built();

private slots:
    void counts() {
        QCOMPARE(c->numConversions, Integer{1650});
        QCOMPARE(c->numConstants, Integer{91});
        QCOMPARE(c->numConstantTypes, Integer{5});
        QCOMPARE(c->numConversionTypes, Integer{51});
    }

    void constantCategories() {
        QCOMPARE(c->constantTypeNames[1], std::string("Mathematical"));
        QCOMPARE(c->constantTypeNames[2], std::string("Physical"));
        QCOMPARE(c->constantTypeNames[3], std::string("Planets"));
        QCOMPARE(c->constantTypeNames[4], std::string("Metric Prefix"));
        QCOMPARE(c->constantTypeNames[5], std::string("Amino Acids"));
        for (Integer i : {0, 6, 7, 8, 9, 10}) QVERIFY(c->constantTypeNames[i].empty());
        // Each category is one unbroken run, in rising number.
        const Integer firsts[] = {0, 5, 28, 50, 70, 91};
        for (Integer t = 1; t <= 5; ++t)
            for (Integer i = firsts[t - 1]; i < firsts[t]; ++i) QCOMPARE(c->constants[i].type, t);
    }

    void constants_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("val");
        QTest::addColumn<double>("value");
        QTest::newRow("golden mean, ninth digit mended") << 0 << 1 << "Golden Mean" << "" << "" << "0.618033989" << 0.618034;
        QTest::newRow("pi has the two-byte symbol") << 3 << 1 << "Pi" << "π" << "" << "3.141592654" << 3.14159;
        QTest::newRow("avogadro") << 5 << 2 << "Avogadro's Number" << "N" << "" << "6.02214e+23" << 6.02214e23;
        QTest::newRow("boltzmann") << 6 << 2 << "Boltzmann Constant" << "k" << "J/K" << "1.38066e-23" << 1.38066e-23;
        QTest::newRow("impedance to six digits") << 7 << 2 << "Characteristic Impedance" << "Zo" << "Ohms" << "376.730313461" << 376.73;
        QTest::newRow("gravitational units") << 12 << 2 << "Gravitational constant" << "G" << "N-m^2 /kg^2" << "6.6732e-11" << 6.6732e-11;
        QTest::newRow("speed of light") << 19 << 2 << "Speed of light in vacuum" << "c" << "m/s" << "2.997925e+8" << 2.99792e8;
        QTest::newRow("speed of sound") << 20 << 2 << "Speed of sound at STP" << "" << "m/s" << "331.0" << 331.0;
        QTest::newRow("rydberg") << 27 << 2 << "Rydberg Constant" << "" << "/m" << "10973731.568549" << 1.09737e7;
        QTest::newRow("sun mass") << 28 << 3 << "Mass of the Sun" << "" << "kg" << "1.99e+30" << 1.99e30;
        QTest::newRow("jupiter as entered") << 34 << 3 << "Mass of Jupiter" << "" << "kg" << "18986e+23" << 1.8986e27;
        QTest::newRow("pluto mass mended") << 38 << 3 << "Mass of Pluto" << "" << "kg" << "0.1303e+23" << 1.303e22;
        QTest::newRow("sun radius in metres") << 39 << 3 << "Radius of the Sun" << "" << "m" << "6.957e+8" << 6.957e8;
        QTest::newRow("uranus radius mended") << 47 << 3 << "Radius of Uranus" << "" << "m" << "25559e+3" << 2.5559e7;
        QTest::newRow("neptune radius") << 48 << 3 << "Radius of Neptune" << "" << "m" << "24624e+3" << 2.4624e7;
        QTest::newRow("pluto radius mended") << 49 << 3 << "Radius of Pluto" << "" << "m" << "1188.3e+3" << 1188300.0;
        QTest::newRow("yotta") << 50 << 4 << "yotta" << "Y" << "" << "1e+24" << 1e24;
        QTest::newRow("micro is a plain u") << 63 << 4 << "micro" << "u" << "" << "1e-6" << 1e-6;
        QTest::newRow("yocto") << 69 << 4 << "yocto" << "y" << "" << "1e-24" << 1e-24;
        QTest::newRow("alanine") << 70 << 5 << "Alanine" << "Ala" << "" << "A" << 1e-24;
        QTest::newRow("unspecified") << 90 << 5 << "Unspecified aa" << "Xaa" << "" << "X" << 1e-24;
    }
    void constants() {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, units);
        QFETCH(QString, val);
        QFETCH(double, value);
        const ConstantClass& k = c->constants[index];
        QCOMPARE(k.type, Integer{type});
        QCOMPARE(QString::fromStdString(k.name), name);
        QCOMPARE(QString::fromStdString(k.symbol), symbol);
        QCOMPARE(QString::fromStdString(k.units), units);
        QVERIFY(k.text.empty());
        QCOMPARE(QString::fromStdString(k.val), val);
        QCOMPARE(k.value, value);
    }

    // Every numeric constant's value is its shown number to six significant digits.
    void constantValuesFollowTheirText() {
        for (Integer i = 0; i < 70; ++i) {
            const ConstantClass& k = c->constants[i];
            const double shown = Val(k.val);
            QVERIFY2(SixDigits(k.value, shown), k.name.c_str());
            QVERIFY(k.text.empty());
        }
        for (Integer i = 70; i < 91; ++i) {
            QCOMPARE(c->constants[i].val.size(), std::size_t{1});
            QVERIFY(c->constants[i].units.empty());
        }
    }

    void categoryNames() {
        QCOMPARE(c->conversionTypeNames[1], std::string("Acceleration"));
        QCOMPARE(c->conversionTypeNames[12], std::string("Distance"));
        QCOMPARE(c->conversionTypeNames[25], std::string("Industrial Weight Per Area Units"));
        QCOMPARE(c->conversionTypeNames[51], std::string("Volume Flow Rate"));
        QCOMPARE(c->conversionTypeNames[52], std::string("Angular Acceleration"));
        QCOMPARE(c->conversionTypeNames[55], std::string("Data Tansfer Rate"));
        QCOMPARE(c->conversionTypeNames[59], std::string("Liquid Solution Concentration"));
        QVERIFY(c->conversionTypeNames[0].empty());
        QVERIFY(c->conversionTypeNames[8].empty());
        QVERIFY(c->conversionTypeNames[9].empty());
        for (Integer i = 60; i <= 100; ++i) QVERIFY(c->conversionTypeNames[i].empty());
        Integer named = 0;
        for (Integer i = 0; i <= 100; ++i) named += c->conversionTypeNames[i].empty() ? 0 : 1;
        QCOMPARE(named, Integer{57});
    }

    void categoryRows_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
    QTest::newRow("1 Acceleration") << 1 << 21 << 0 << 20;
    QTest::newRow("2 Angle") << 2 << 11 << 21 << 31;
    QTest::newRow("3 Area") << 3 << 123 << 32 << 154;
    QTest::newRow("4 Capacitance") << 4 << 24 << 155 << 178;
    QTest::newRow("5 Charge (Electrical)") << 5 << 9 << 179 << 187;
    QTest::newRow("6 Concentration") << 6 << 20 << 188 << 207;
    QTest::newRow("7 Corrosion Rate") << 7 << 4 << 208 << 211;
    QTest::newRow("10 Density") << 10 << 17 << 212 << 228;
    QTest::newRow("11 Diffusitivity") << 11 << 6 << 229 << 234;
    QTest::newRow("12 Distance") << 12 << 297 << 235 << 531;
    QTest::newRow("13 Electrical Conductance") << 13 << 5 << 532 << 536;
    QTest::newRow("14 Energy") << 14 << 41 << 537 << 577;
    QTest::newRow("15 Enthalpy - mol basis") << 15 << 11 << 578 << 588;
    QTest::newRow("16 Enthalpy - mass basis") << 16 << 11 << 589 << 599;
    QTest::newRow("17 Enthalpy - volume basis") << 17 << 17 << 600 << 616;
    QTest::newRow("18 Entropy") << 18 << 7 << 617 << 623;
    QTest::newRow("19 Force") << 19 << 43 << 624 << 666;
    QTest::newRow("20 Frequency") << 20 << 17 << 667 << 683;
    QTest::newRow("21 Heat Capacity") << 21 << 12 << 684 << 695;
    QTest::newRow("22 Heat Flux") << 22 << 9 << 696 << 704;
    QTest::newRow("23 Heat Rate") << 23 << 18 << 705 << 722;
    QTest::newRow("24 Heat Transfer Coefficient") << 24 << 11 << 723 << 733;
    QTest::newRow("25 Industrial Weight Per Area Units") << 25 << 23 << 734 << 756;
    QTest::newRow("26 Luminous Luminence") << 26 << 10 << 757 << 766;
    QTest::newRow("27 Luminous Intensity") << 27 << 9 << 767 << 775;
    QTest::newRow("28 Magnetic Field Strength") << 28 << 3 << 776 << 778;
    QTest::newRow("29 Magnetic Flux") << 29 << 4 << 779 << 782;
    QTest::newRow("30 Magnetic Flux Density") << 30 << 4 << 783 << 786;
    QTest::newRow("31 Mass") << 31 << 194 << 787 << 980;
    QTest::newRow("32 Mass Flow Rate") << 32 << 21 << 981 << 1001;
    QTest::newRow("33 Moment-Torque") << 33 << 20 << 1002 << 1021;
    QTest::newRow("34 Momentum") << 34 << 6 << 1022 << 1027;
    QTest::newRow("35 Power") << 35 << 81 << 1028 << 1108;
    QTest::newRow("36 Pressure") << 36 << 84 << 1109 << 1192;
    QTest::newRow("37 Radiation Activity") << 37 << 9 << 1193 << 1201;
    QTest::newRow("38 Stress") << 38 << 11 << 1202 << 1212;
    QTest::newRow("39 Surface Tension") << 39 << 12 << 1213 << 1224;
    QTest::newRow("40 Temperature") << 40 << 4 << 1225 << 1228;
    QTest::newRow("41 Thermal Conductivity") << 41 << 13 << 1229 << 1241;
    QTest::newRow("42 Thermal expansion - linear") << 42 << 8 << 1242 << 1249;
    QTest::newRow("43 Thermal expansion - volume") << 43 << 10 << 1250 << 1259;
    QTest::newRow("44 Time") << 44 << 26 << 1260 << 1285;
    QTest::newRow("45 Type [printers]") << 45 << 5 << 1286 << 1290;
    QTest::newRow("46 Velocity") << 46 << 70 << 1291 << 1360;
    QTest::newRow("47 Viscosity - Dynamic") << 47 << 23 << 1361 << 1383;
    QTest::newRow("48 Viscosity - Kinematic") << 48 << 28 << 1384 << 1411;
    QTest::newRow("50 Volume") << 50 << 100 << 1412 << 1511;
    QTest::newRow("51 Volume Flow Rate") << 51 << 18 << 1512 << 1529;
    QTest::newRow("49 Viscosity - Oil and Water") << 49 << 16 << 1530 << 1545;
    QTest::newRow("52 Angular Acceleration") << 52 << 5 << 1546 << 1550;
    QTest::newRow("53 Acoustic impedance") << 53 << 4 << 1551 << 1554;
    QTest::newRow("54 Computer Storage") << 54 << 34 << 1555 << 1588;
    QTest::newRow("55 Data Tansfer Rate") << 55 << 10 << 1589 << 1598;
    QTest::newRow("56 Mole Flow Rate") << 56 << 24 << 1599 << 1622;
    QTest::newRow("57 Sound") << 57 << 3 << 1623 << 1625;
    QTest::newRow("58 Molar Concentration") << 58 << 12 << 1626 << 1637;
    QTest::newRow("59 Liquid Solution Concentration") << 59 << 12 << 1638 << 1649;
    }
    void categoryRows() {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        QCOMPARE(last - first + 1, count);
        Integer seen = 0;
        for (Integer i = 0; i < c->numConversions; ++i)
            if (c->conversions[i].type == type) {
                QVERIFY2(i >= first && i <= last, c->conversions[i].name.c_str());
                ++seen;
            }
        QCOMPARE(seen, Integer{count});
        QVERIFY(!c->conversionTypeNames[type].empty());
    }

    void namedIndexes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("multiplier");
        QTest::newRow("first row") << 0 << 1 << "meters per square second" << "m/s^2" << 1.0;
        QTest::newRow("centimeter") << 266 << 12 << "centimeter" << "cm" << 100.0;
        QTest::newRow("meter") << 392 << 12 << "meter" << "m" << 1.0;
        QTest::newRow("microinch") << 395 << 12 << "microinch" << "µin" << 3.93701e7;
        QTest::newRow("basis weight base") << 734 << 25 << "grams per square meter" << "g/m^2" << 1.0;
        QTest::newRow("ream 3000") << 755 << 25 << "pounds per ream" << "lb/3000 ft^2" << 0.614448;
        QTest::newRow("ream 3300") << 756 << 25 << "pounds per ream" << "lb/3300 ft^2" << 0.675893;
        QTest::newRow("tesla") << 786 << 30 << "tesla" << "T" << 1.0;
        QTest::newRow("first mass row") << 787 << 31 << "arratel, artel [Arab]" << "" << 1.0 / 0.459;
        QTest::newRow("last row") << 1649 << 59 << "pound/million gallon (US)" << "" << 8345.404373932184;
    }
    void namedIndexes() {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, units);
        QFETCH(double, multiplier);
        const ConversionClass& u = c->conversions[index];
        QCOMPARE(u.type, Integer{type});
        QCOMPARE(QString::fromStdString(u.name), name);
        QCOMPARE(QString::fromStdString(u.units), units);
        QVERIFY2(SixDigits(u.multiplier, multiplier), u.name.c_str());
    }

    void textsAsEntered() {
        QCOMPARE(c->conversions[Find(*c, 2, "second")].units, std::string("\""));
        QCOMPARE(c->conversions[Find(*c, 2, "minute")].units, std::string("'"));
        QCOMPARE(c->conversions[Find(*c, 2, "degree")].units, std::string("\xC2\xB0"));
        QCOMPARE(c->conversions[Find(*c, 12, "micrometer")].units, std::string("\xC2\xB5m"));
        QCOMPARE(c->conversions[Find(*c, 3, "square micron")].units, std::string("um^2"));
        QVERIFY(Find(*c, 10, "pound per cubic foot ") >= 0);
        QCOMPARE(Find(*c, 10, "pound per cubic foot"), Integer{-1});
        QVERIFY(Find(*c, 40, "Rankine degree ") >= 0);
        QCOMPARE(c->conversions[Find(*c, 21, "Joule per Kilogram•Kelvin")].units, std::string("J/(kg•°K) "));
        QCOMPARE(c->conversions[Find(*c, 54, "terabyte")].units, std::string("TB "));
        QCOMPARE(c->conversions[Find(*c, 41, "W per square centimeter•Kelvin per cm")].units,
                 std::string(" W/(cm^2 •°K/cm)"));
        QVERIFY(Find(*c, 47, "poundal second/sq ft;") >= 0);
        QVERIFY(Find(*c, 50, "register ton *shipping)") >= 0);
        QVERIFY(Find(*c, 14, "cntijoule") >= 0);
        Integer noSymbol = 0;
        for (Integer i = 0; i < 787; ++i) noSymbol += c->conversions[i].units.empty() ? 1 : 0;
        QCOMPARE(noSymbol, Integer{464});
        for (Integer i = 787; i < c->numConversions; ++i) noSymbol += c->conversions[i].units.empty() ? 1 : 0;
        QCOMPARE(noSymbol, Integer{1002});
    }

    // Names are no key: 22 occur in more than one category, and category 25 repeats one.
    void namesAcrossCategories() {
        std::map<std::string, std::set<Integer>> categories;
        for (Integer i = 0; i < c->numConversions; ++i)
            categories[c->conversions[i].name].insert(c->conversions[i].type);
        Integer shared = 0;
        for (const auto& [name, types] : categories) shared += types.size() > 1 ? 1 : 0;
        QCOMPARE(shared, Integer{22});
        QCOMPARE(c->conversions[Find(*c, 12, "line")].multiplier, 1 / 2.1167e-3);
        QCOMPARE(c->conversions[Find(*c, 29, "line")].multiplier, 1e8);
        QCOMPARE(c->conversions[Find(*c, 2, "mil")].multiplier, 6400 / (2 * std::numbers::pi));
        QCOMPARE(c->conversions[Find(*c, 12, "mil")].multiplier, 1 / 2.54e-5);
        QVERIFY(SixDigits(c->conversions[Find(*c, 31, "kip")].multiplier, 0.00220462));
        QCOMPARE(c->conversions[Find(*c, 19, "kip")].multiplier, 1 / (1000 * 0.45359237 * 9.80665));
        QCOMPARE(c->conversions[Find(*c, 31, "point")].multiplier, 500000.0);
    }

    // Symbols that named another unit now name their own.
    void ownSymbols_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("units");
        QTest::newRow("momentum base") << 34 << "Kilogram•meter per second" << "kg•m/s";
        QTest::newRow("poundal per foot") << 39 << "Poundal per foot" << "pdl/ft";
        QTest::newRow("poundal per inch") << 39 << "Poundal per inch" << "pdl/in";
        QTest::newRow("dyne per cm") << 39 << "Dyne per centimeter" << "dyn/cm";
        QTest::newRow("kcal per h in2") << 22 << "KiloCalorie per hour•square inch" << "kcal/(h•in^2 )";
        QTest::newRow("W per m2 K per cm") << 41 << "W per square meter•Kelvin per cm" << " W/(m^2 •°K/cm)";
        QTest::newRow("cubic yard") << 43 << "Cubic yard per degree Fahrenheit" << "yd^3 /°F";
        QTest::newRow("cubic foot") << 43 << "Cubic foot per degree Fahrenheit" << "ft^3 /°F";
        QTest::newRow("cubic inch") << 43 << "Cubic inch per degree Fahrenheit" << "in^3 /°F";
        QTest::newRow("cubic meter") << 43 << "Cubic meter per degree Celsius" << "m^3 /°C";
        QTest::newRow("cubic centimeter") << 43 << "Cubic centimeter per degree Celsius" << "cm^3 /°C";
        QTest::newRow("cubic millimeter") << 43 << "Cubic millimeter per degree Celsius" << "mm^3 /°C";
        QTest::newRow("UK gallon") << 43 << "UK gallon per degree Fahrenheit" << "UK gal/°F";
        QTest::newRow("shake") << 44 << "shake" << "shake";
        QTest::newRow("week keeps w") << 44 << "week" << "w";
        QTest::newRow("jigger") << 50 << "jigger" << "jigger";
        QTest::newRow("drop keeps drop") << 50 << "drop" << "drop";
    }
    void ownSymbols() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, units);
        const Integer i = Find(*c, type, name.toStdString());
        QVERIFY(i >= 0);
        QCOMPARE(QString::fromStdString(c->conversions[i].units), units);
    }

    // Values mended to the unit's usual definition, and kept definition choices.
    void mendedMultipliers_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("multiplier");
        QTest::newRow("angle minute") << 2 << "minute" << 3437.75;
        QTest::newRow("angle second") << 2 << "second" << 206265.0;
        QTest::newRow("electronic charge") << 5 << "electronic charge" << 6.24151e18;
        QTest::newRow("statcoulomb") << 5 << "statcoulomb" << 2.99792e9;
        QTest::newRow("barleycorn") << 12 << "barleycorn" << 118.11;
        QTest::newRow("point Britain US") << 12 << "point [Britain, US]" << 2845.28;
        QTest::newRow("didot point") << 12 << "didot point" << 2659.57;
        QTest::newRow("point Didot") << 12 << "point [Didot]" << 2659.57;
        QTest::newRow("caliber") << 12 << "caliber" << 3937.01;
        QTest::newRow("kiloton TNT") << 14 << "kiloton-equivalent (TNT)" << 2.39006e-13;
        QTest::newRow("megaton TNT") << 14 << "megaton-equivalent (TNT)" << 2.39006e-16;
        QTest::newRow("IT Btu per lb F") << 21 << "Btu per pound•Fahrenheit" << 0.000238846;
        QTest::newRow("base box") << 25 << "pounds per base box" << 0.0446044;
        QTest::newRow("grains per 24 in2") << 25 << "Grains per 4 by 6 inch" << 0.238952;
        QTest::newRow("lambert") << 26 << "lambert" << 0.000314159;
        QTest::newRow("pound force-foot") << 33 << "pound force-foot" << 0.737562;
        QTest::newRow("pound force-inch") << 33 << "pound force-inch" << 8.85075;
        QTest::newRow("torr") << 36 << "torr" << 0.00750062;
        QTest::newRow("centimeter Hg") << 36 << "centimeter Hg" << 0.000750062;
        QTest::newRow("printer point") << 45 << "Point" << 72.0;
        QTest::newRow("poundal hour") << 47 << "poundal hour/sq ft" << 0.000186658;
        QTest::newRow("lbf s per ft2") << 49 << "lbf-S/square foot" << 0.00208854;
        QTest::newRow("metric cup") << 50 << "cup (metric)" << 4000.0;
        QTest::newRow("board foot") << 50 << "board foot" << 423.776;
        QTest::newRow("m3 per minute") << 51 << "cubic meter per minute" << 60.0;
        QTest::newRow("liter per minute") << 51 << "liter per minute" << 60000.0;
        QTest::newRow("ton of water a day") << 51 << "ton of water per 24 hour" << 95239.7;
        QTest::newRow("degree per s2") << 52 << "degree per square second" << 180 / std::numbers::pi;
        QTest::newRow("neper") << 57 << "neper" << std::log(10.0) / 2;
        // Definition choices that stay.
        QTest::newRow("calendar year of 365 days") << 44 << "year (calendar)" << 1 / (365 * 86400.0);
        QTest::newRow("kilobyte per second steps by 1024") << 55 << "kilobyte per second" << 1 / 1024.0;
        QTest::newRow("second ream of 3300 square feet") << 25 << "pounds per ream" << 0.675893;
    }
    void mendedMultipliers() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(double, multiplier);
        Integer i = -1;
        for (Integer k = 0; k < c->numConversions; ++k)
            if (c->conversions[k].type == type && c->conversions[k].name == name.toStdString()) i = k;
        QVERIFY(i >= 0);
        QVERIFY2(SixDigits(c->conversions[i].multiplier, multiplier), qPrintable(name));
    }

    // Quotients and exact binary steps are stored at full double precision.
    void exactMultipliers() {
        QCOMPARE(c->conversions[Find(*c, 12, "klafter [Austria]")].multiplier, 1 / 1.89648384);
        QCOMPARE(c->conversions[Find(*c, 49, "Water(40 C)")].multiplier, 1.0 / 0.0065);
        QCOMPARE(c->conversions[Find(*c, 54, "yobibit")].multiplier, std::ldexp(1.0, -80));
        QCOMPARE(c->conversions[Find(*c, 54, "yobibyte")].multiplier, std::ldexp(1.0, -83));
        QCOMPARE(c->conversions[Find(*c, 54, "megabyte")].multiplier, 1.25e-7);
        QCOMPARE(c->conversions[Find(*c, 56, "kilomole/hour")].multiplier, 0.06 * 60);
        QCOMPARE(c->conversions[Find(*c, 56, "megamole/minute")].multiplier, 1e-6 * 60);
        QCOMPARE(Convert(*c, 54, "bit", 8192, "kibibyte"), 1.0);
        QCOMPARE(Convert(*c, 55, "byte per second", 1024, "kilobyte per second"), 1.0);
    }

    // Units of an exact definition carry it at full double precision (tests/catalogue/
    // unit_expressions_test.cpp holds each to it); the quotients of category 53 are shown to
    // six significant digits.
    void sixDigitMultipliers() {
        QVERIFY(SixDigits(c->conversions[Find(*c, 53, "psi second per cubic foot")].multiplier,
                          4.10701e-6));
        QVERIFY(SixDigits(c->conversions[Find(*c, 53, "psi second per cubic inch")].multiplier,
                          2.37674e-9));
    }

    void multipliersAndBaseUnits() {
        for (Integer i = 0; i < c->numConversions; ++i) {
            const ConversionClass& u = c->conversions[i];
            QVERIFY2(u.multiplier > 0 && std::isfinite(u.multiplier), u.name.c_str());
            const bool temperature = u.type == 40 &&
                                     (u.name == "Celsius degree" || u.name == "Fahrenheit degree");
            if (!temperature) QCOMPARE(u.offset, 0.0);
        }
        QCOMPARE(c->conversions[Find(*c, 40, "Celsius degree")].offset, -273.15);
        QCOMPARE(c->conversions[Find(*c, 40, "Fahrenheit degree")].offset, -459.67);
        // Every category with rows has a base unit.
        for (Integer t = 1; t <= 59; ++t) {
            if (t == 8 || t == 9) continue;
            bool base = false;
            for (Integer i = 0; i < c->numConversions; ++i)
                if (c->conversions[i].type == t && c->conversions[i].multiplier == 1 &&
                    c->conversions[i].offset == 0)
                    base = true;
            QVERIFY2(base, c->conversionTypeNames[t].c_str());
        }
    }

    void baseUnits_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("centiare") << 3 << "centiare";
        QTest::newRow("square meter") << 3 << "square meter";
        QTest::newRow("farad SI") << 4 << "farad (SI)";
        QTest::newRow("second/ohm") << 4 << "second/ohm";
        QTest::newRow("hertz") << 20 << "hertz";
        QTest::newRow("revolution/second") << 20 << "revolution/second";
        QTest::newRow("libra") << 31 << "libra";
        QTest::newRow("seer Pakistan") << 31 << "seer [Pakistan]";
        QTest::newRow("newton-meter ") << 33 << "newton-meter ";
        QTest::newRow("volt ampere") << 35 << "volt ampere";
        QTest::newRow("kelvin") << 40 << "kelvin";
        QTest::newRow("benz") << 46 << "benz";
        QTest::newRow("poiseuille") << 47 << "poiseuille [France]";
        QTest::newRow("stere") << 50 << "stere";
        QTest::newRow("Poise") << 49 << "Poise";
        QTest::newRow("bel") << 57 << "bel";
        QTest::newRow("mol/liter") << 58 << "mol/liter";
    }
    void baseUnits() {
        QFETCH(int, type);
        QFETCH(QString, name);
        const Integer i = Find(*c, type, name.toStdString());
        QVERIFY(i >= 0);
        QCOMPARE(c->conversions[i].multiplier, 1.0);
        QCOMPARE(c->conversions[i].offset, 0.0);
    }

    void recordsAboveCountsAreBlank() {
        for (Integer i = c->numConstants; i <= c->constants.Ubound(); ++i) {
            const ConstantClass& k = c->constants[i];
            QVERIFY(k.type == 0 && k.name.empty() && k.symbol.empty() && k.units.empty() &&
                    k.text.empty() && k.val.empty() && k.value == 0);
        }
        for (Integer i = c->numConversions; i <= c->conversions.Ubound(); ++i) {
            const ConversionClass& u = c->conversions[i];
            QVERIFY(u.type == 0 && u.name.empty() && u.units.empty() && u.multiplier == 0 &&
                    u.offset == 0);
        }
    }

    void rebuildWritesTheSameRows() {
        Catalogue again;
        again.InitConversionStuff();
        const std::vector<std::string> namesBefore = [&] {
            std::vector<std::string> v;
            for (Integer i = 0; i < again.numConversions; ++i) v.push_back(again.conversions[i].name);
            return v;
        }();
        again.InitConversionStuff();
        QCOMPARE(again.numConversions, Integer{1650});
        for (Integer i = 0; i < 1650; ++i) {
            QCOMPARE(again.conversions[i].name, namesBefore[static_cast<std::size_t>(i)]);
            QCOMPARE(again.conversions[i].type, c->conversions[i].type);
            QCOMPARE(again.conversions[i].units, c->conversions[i].units);
            QCOMPARE(again.conversions[i].multiplier, c->conversions[i].multiplier);
            QCOMPARE(again.conversions[i].offset, c->conversions[i].offset);
        }
        QVERIFY(again.conversions[1650].name.empty());
        // The unit builder alone appends a second copy.
        again.InitConversions();
        QCOMPARE(again.numConversions, Integer{3300});
        QCOMPARE(again.conversions[1650].name, std::string("meters per square second"));
    }

    void fillsAtCapacityAreIgnored() {
        auto small = std::make_unique<Catalogue>();
        for (Integer i = 0; i <= 5000; ++i) small->AddConversion(1, "u", "", 1, 0);
        QCOMPARE(small->numConversions, Integer{5001});
        small->AddConversion(2, "one too many", "", 2, 0);
        QCOMPARE(small->numConversions, Integer{5001});
        QCOMPARE(small->conversions[5000].name, std::string("u"));
        for (Integer i = 0; i <= 1000; ++i) small->AddConstant(1, "k", "", "", "", "1", 1);
        small->AddConstant(2, "one too many", "", "", "", "2", 2);
        QCOMPARE(small->numConstants, Integer{1001});
        small->SetConversionType(101, "outside");
        small->SetConversionType(-1, "outside");
        small->SetConstantType(11, "outside");
        small->SetConversionType(100, "Last");
        QCOMPARE(small->conversionTypeNames[100], std::string("Last"));
        small->SetConversionType(100, "Replaced");
        QCOMPARE(small->conversionTypeNames[100], std::string("Replaced"));
    }

    // Conversions a user would check by hand, to six significant digits.
    void userConversions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("inch to cm") << 12 << "inch" << 1.0 << "centimeter" << 2.54;
        QTest::newRow("mile to km") << 12 << "mile [international]" << 1.0 << "kilometer" << 1.609344;
        QTest::newRow("meter to inch") << 12 << "meter" << 1.0 << "inch" << 39.3701;
        QTest::newRow("pound to kg") << 31 << "pound" << 1.0 << "kilogram" << 0.45359237;
        QTest::newRow("100 C to F") << 40 << "Celsius degree" << 100.0 << "Fahrenheit degree" << 212.0;
        QTest::newRow("100 C to K") << 40 << "Celsius degree" << 100.0 << "kelvin" << 373.15;
        QTest::newRow("212 F to K") << 40 << "Fahrenheit degree" << 212.0 << "kelvin" << 373.15;
        QTest::newRow("0 C to R") << 40 << "Celsius degree" << 0.0 << "Rankine degree " << 491.67;
        QTest::newRow("atm to Pa") << 36 << "atmosphere (standard)" << 1.0 << "pascal" << 101325.0;
        QTest::newRow("kWh to J") << 14 << "kilowatt-hour" << 1.0 << "joule" << 3.6e6;
        QTest::newRow("US gallon to L") << 50 << "gallon (US liquid)" << 1.0 << "liter" << 3.785411784;
        QTest::newRow("centipoise") << 49 << "Centipoise" << 1.0 << "Water(20 C)" << 1.0;
        QTest::newRow("psi s per ft3") << 53 << "psi second per cubic foot" << 1.0 << "pascal second per cubic meter" << 243486.0;
    }
    void userConversions() {
        QFETCH(int, type);
        QFETCH(QString, from);
        QFETCH(double, value);
        QFETCH(QString, to);
        QFETCH(double, expected);
        const double got = Convert(*c, type, from.toStdString(), value, to.toStdString());
        QVERIFY2(SixDigits(got, expected), qPrintable(QString::number(got, 'g', 12)));
    }
    void kelvinToCelsiusIsExact() {
        QCOMPARE(Convert(*c, 40, "kelvin", 273.15, "Celsius degree"), 0.0);
    }

    // One row of every category against its definition: base units in one unit.
    void everyCategory_data() {
        constexpr double lbf = 4.4482216152605, lb = 0.45359237, ft = 0.3048, btu = 1055.05585262;
        constexpr double gal = 0.003785411784, pi = std::numbers::pi;
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("baseUnits");
        QTest::newRow("1 foot/s2") << 1 << "foot per square second" << ft;
        QTest::newRow("2 degree") << 2 << "degree" << pi / 180;
        QTest::newRow("3 square foot") << 3 << "square foot" << ft * ft;
        QTest::newRow("4 millifarad") << 4 << "millifarad" << 1e-3;
        QTest::newRow("5 ampere-hour") << 5 << "ampere-hour" << 3600.0;
        QTest::newRow("6 lb per US gal") << 6 << "pounds per US gallon" << lb / gal;
        QTest::newRow("7 mm per year") << 7 << "millimeter per year" << 1 / 25.4;
        QTest::newRow("10 lb per ft3") << 10 << "pound per cubic foot " << lb / (ft * ft * ft);
        QTest::newRow("11 ft3 per s") << 11 << "cubic foot per second" << ft * ft * ft;
        QTest::newRow("12 US cable") << 12 << "cable [U.S.]" << 720 * ft;
        QTest::newRow("13 abmho") << 13 << "abmho" << 1e9;
        QTest::newRow("14 Btu") << 14 << "British thermal unit" << btu;
        QTest::newRow("15 cal per g mol") << 15 << "calorie per gram•mol" << 4.184;
        QTest::newRow("16 Btu per lb") << 16 << "Btu per pound" << btu / lb / 1000;
        QTest::newRow("17 Btu per ft3") << 17 << "Btu per cubic foot" << gal / (ft * ft * ft);
        QTest::newRow("18 J per g K") << 18 << "Joule per gram•Kelvin" << 1 / 4.184;
        QTest::newRow("19 pound force") << 19 << "pound force" << lbf;
        QTest::newRow("20 kilohertz") << 20 << "kilohertz" << 1000.0;
        QTest::newRow("21 kJ per kg K") << 21 << "KiloJoule per Kilogram•Kelvin" << 1000.0;
        QTest::newRow("22 W per m2") << 22 << "Watt per square meter" << 1e-3;
        QTest::newRow("23 kilowatt") << 23 << "Kilowatt" << 1000 / (btu / 60);
        QTest::newRow("24 W per K m2") << 24 << "Watt per Kelvin•square meter" << 1e-3;
        QTest::newRow("25 g per in2") << 25 << "grams per square inch" << 1 / (0.0254 * 0.0254);
        QTest::newRow("26 foot-lambert") << 26 << "foot-lambert" << 1 / (pi * ft * ft);
        QTest::newRow("27 candela") << 27 << "candela" << 1.0;
        QTest::newRow("28 oersted") << 28 << "oersted" << 1000 / (4 * pi);
        QTest::newRow("29 maxwell") << 29 << "maxell" << 1e-8;
        QTest::newRow("30 gauss") << 30 << "gauss" << 1e-4;
        QTest::newRow("31 stone") << 31 << "stone" << 14 * lb;
        QTest::newRow("31 Dutch pond") << 31 << "pond [Dutch]" << 0.49409;
        QTest::newRow("31 livre") << 31 << "livre [France]" << 0.4895058;
        QTest::newRow("31 gros") << 31 << "gros" << 0.4895058 / 128;
        QTest::newRow("31 denier") << 31 << "denier [France]" << 0.4895058 / 384;
        QTest::newRow("31 UK carat") << 31 << "carat [UK]" << 4 * 64.79891e-6;
        QTest::newRow("32 pound/second") << 32 << "pound/second" << lb;
        QTest::newRow("33 kgf m") << 33 << "kilogram force-meter" << 9.80665;
        QTest::newRow("34 lb ft per s") << 34 << "Pound•foot per second" << lb * ft;
        QTest::newRow("35 metric hp") << 35 << "horsepower [metric]" << 735.49875;
        QTest::newRow("36 psi") << 36 << "pound force per square inch" << lbf / (0.0254 * 0.0254);
        QTest::newRow("37 curie") << 37 << "curie" << 3.7e10;
        QTest::newRow("38 psi") << 38 << "Pound per square inch" << lbf / (0.0254 * 0.0254);
        QTest::newRow("39 N per m") << 39 << "Newton per meter" << ft / lbf;
        QTest::newRow("40 Rankine") << 40 << "Rankine degree " << 1 / 1.8;
        QTest::newRow("41 Btu h ft F per ft") << 41 << "Btu per hour•square foot•Fahr. per foot" << 1.730735;
        QTest::newRow("42 in per F") << 42 << "Inch per degree Fahrenheit" << 25.4 * 1.8;
        QTest::newRow("43 US gal per F") << 43 << "US gallon per degree Fahrenheit" << gal * 1e9 * 1.8;
        QTest::newRow("44 day") << 44 << "day" << 86400.0;
        QTest::newRow("45 centimeter") << 45 << "Centimeter" << 1 / 2.54;
        QTest::newRow("46 mile/hour") << 46 << "mile/hour" << 0.44704;
        QTest::newRow("47 poise") << 47 << "poise" << 0.1;
        QTest::newRow("48 stokes") << 48 << "stokes" << 1e-4;
        QTest::newRow("49 centipoise") << 49 << "Centipoise" << 0.01;
        QTest::newRow("50 cubic foot") << 50 << "cubic foot" << ft * ft * ft;
        QTest::newRow("51 gpm") << 51 << "gallon (US, liq.) per minute" << gal / 60;
        QTest::newRow("52 rev per s2") << 52 << "revolution per square second" << 2 * pi;
        QTest::newRow("53 psi s per in3") << 53 << "psi second per cubic inch" << (lbf / (0.0254 * 0.0254)) / (0.0254 * 0.0254 * 0.0254);
        QTest::newRow("54 kibibyte") << 54 << "kibibyte" << 8192.0;
        QTest::newRow("55 kilobit per s") << 55 << "kilobit per second" << 125.0;
        QTest::newRow("56 kilomole per h") << 56 << "kilomole/hour" << 1000 / 3600.0;
        QTest::newRow("57 decibel") << 57 << "decibel" << 0.1;
        QTest::newRow("58 mol per m3") << 58 << "mol/cubic meter" << 1e-3;
        QTest::newRow("59 mg per L") << 59 << "milligram/liter" << 1e-3;
    }
    void everyCategory() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(double, baseUnits);
        const Integer i = Find(*c, type, name.toStdString());
        QVERIFY(i >= 0);
        const double m = c->conversions[i].multiplier;
        QVERIFY2(SixDigits(m, 1 / baseUnits), qPrintable(QString::number(m, 'g', 12)));
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
