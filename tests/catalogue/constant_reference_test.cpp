// The constants table against references that do not come from it: the mathematical constants
// computed, the physical ones from the exact 2019 SI values and CODATA 2018, the planets from the
// NASA planetary fact sheets and the IAU, the prefixes from the SI brochure, the amino acids
// from the IUPAC-IUB one- and three-letter codes. The table keeps values of older editions, so
// every row states the relative tolerance its edition needs; a digit slipped in a shown value,
// a value a tenth of itself or a wrong symbol falls outside it. Every unit text is the SI unit
// of the constant's quantity.
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace {

const Catalogue& BuiltIn() {
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->numConstants = 0;
        c->InitConstants();
        return c;
    }();
    return *catalogue;
}

const ConstantClass* Named(const QString& name) {
    for (Integer i = 0; i < BuiltIn().numConstants; ++i)
        if (QString::fromStdString(BuiltIn().constants[i].name) == name)
            return &BuiltIn().constants[i];
    return nullptr;
}

bool Within(double actual, double reference, double tolerance) {
    return std::abs(actual / reference - 1) <= tolerance;
}

// Exact in the SI since 2019.
constexpr double kNA = 6.02214076e23;     // mol^-1
constexpr double kK = 1.380649e-23;       // J/K
constexpr double kE = 1.602176634e-19;    // C
constexpr double kH = 6.62607015e-34;     // J s
constexpr double kC = 299792458;          // m/s
// Exact before 2019, which is what the table's electromagnetic rows follow.
constexpr double kMu0 = 4e-7 * std::numbers::pi;   // H/m
// CODATA 2018.
constexpr double kG = 6.67430e-11;        // m^3 kg^-1 s^-2
constexpr double kHbar = kH / (2 * std::numbers::pi);

// Every constant with a number: its reference value and the relative tolerance of the edition
// the table follows.
struct NumberReference {
    const char* tag;
    const char* quantity;   // what the value measures; its unit is in kQuantityUnits
    const char* name;
    const char* symbol;   // the usual symbol in the table's plain letters
    double reference;
    double tolerance;     // relative
};

const std::vector<NumberReference>& Numbers() {
    static const std::vector<NumberReference> rows = {
        // Mathematical: computed here; the table shows nine or ten digits.
        {"golden mean", "number", "Golden Mean", "", (std::sqrt(5.0) - 1) / 2, 1e-9},
        {"sqrt 2", "number", "Pythagoras' constant", "", std::numbers::sqrt2, 1e-9},
        {"e", "number", "Natural logarithmic base", "e", std::numbers::e, 1e-9},
        {"pi", "number", "Pi", "π", std::numbers::pi, 1e-9},
        {"gamma", "number", "Euler-Mascheroni", "", std::numbers::egamma, 1e-9},

        // Physical. Where the 2019 SI fixes the value, the tolerance is the rounding of the shown
        // digits; otherwise the distance of the edition the row follows from CODATA 2018.
        {"N_A, 6 digits", "number", "Avogadro's Number", "N", kNA, 1e-6},
        {"k, CODATA 1986 (1.380658), 8e-6 off", "entropy", "Boltzmann Constant", "k", kK, 1e-5},
        {"Z0 = mu0 c, exact before 2019", "impedance",
         "Characteristic Impedance", "Zo", kMu0 * kC, 1e-10},
        {"G0 = 2e^2/h, 7 digits", "conductance",
         "Conductance quantum", "G0", 2 * kE * kE / kH, 1e-7},
        {"eps0 = 1/(mu0 c^2), 7 digits", "permittivity", "Electric (permittivity) constant", "e0",
         1 / (kMu0 * kC * kC), 1e-7},
        {"e, CODATA 2006 to 7 digits", "charge", "Elementary charge", "e", kE, 5e-7},
        {"R in L atm/(K mol), 4 digits", "molar entropy",
         "Gas Constant", "R", kNA * kK / 101325 * 1000, 5e-5},
        {"G, 1969 adjustment (6.6732), 1.7e-4 off", "force times area over mass squared",
         "Gravitational constant", "G", kG, 2.5e-4},
        {"mu0 = 4 pi 1e-7, 7 digits", "permeability",
         "Magnetic (permeability) constant", "m0", kMu0, 1e-7},
        {"Phi0 = h/2e, 7 digits", "magnetic flux",
         "Magnetic flux quantum", "F0", kH / (2 * kE), 1e-7},
        {"h, CODATA 2006 to 7 digits", "action", "Planck constant", "h", kH, 3e-7},
        // CODATA 1998 gives the three Planck units with a standard uncertainty of 7.5e-4.
        {"Planck length, CODATA 1998", "length",
         "Planck length", "", std::sqrt(kHbar * kG / (kC * kC * kC)), 7.5e-4},
        {"Planck mass, CODATA 1998", "mass", "Planck mass", "", std::sqrt(kHbar * kC / kG), 7.5e-4},
        {"Planck time, CODATA 1998", "time", "Planck time", "",
         std::sqrt(kHbar * kG / (kC * kC * kC)) / kC, 7.5e-4},
        {"c, exact, 7 digits", "speed", "Speed of light in vacuum", "c", kC, 2e-7},
        // Ideal dry air (gamma 1.4, M 28.9645 g/mol) at 0 C gives 331.3; the table rounds to 331.
        {"sound in air at 0 C", "speed", "Speed of sound at STP", "",
         std::sqrt(1.4 * kNA * kK * 273.15 / 0.0289645), 2e-3},
        {"m_e, CODATA 1986, 7e-7 off", "mass", "Electron Mass", "", 9.1093837015e-31, 1e-6},
        {"m_p, 6 digits", "mass", "Proton Mass", "", 1.67262192369e-27, 3e-6},
        {"m_n, 6 digits", "mass", "Neutron Mass", "", 1.67492749804e-27, 3e-6},
        {"F = N_A e, CODATA 1998 (96485.3415), 9.7e-8 off", "charge per amount of substance",
         "Faraday Constant", "F", kNA * kE, 1.2e-7},
        {"m_u, CODATA 1998, 2.0e-7 off", "mass",
         "Atomic Mass Constant", "", 1.66053906660e-27, 3e-7},
        {"R = N_A k, CODATA 2006 (8.314472), 1.1e-6 off", "molar entropy",
         "Molar Gas Constant", "R", kNA * kK,
         2e-6},
        {"R_inf, CODATA 1998, 3.5e-11 off", "wavenumber",
         "Rydberg Constant", "", 10973731.568160, 1e-10},

        // Planets: masses from the NASA fact sheets (which use the 2018 G; the table's older G puts
        // them 2.5e-4 higher), radii the fact sheets' volumetric mean or, for the giants, the
        // equatorial radius at 1 bar; the Sun's radius is the IAU 2015 nominal one. Three shown
        // digits (Sun, Moon) allow 2e-3.
        {"Sun mass", "mass", "Mass of the Sun", "", 1.9885e30, 2e-3},
        {"Moon mass", "mass", "Mass of the Moon", "", 7.346e22, 2e-3},
        {"Mercury mass", "mass", "Mass of Mercury", "", 3.3010e23, 5e-4},
        {"Venus mass", "mass", "Mass of Venus", "", 4.8673e24, 5e-4},
        {"Earth mass", "mass", "Mass of Earth", "", 5.9722e24, 5e-4},
        {"Mars mass", "mass", "Mass of Mars", "", 6.4169e23, 5e-4},
        {"Jupiter mass", "mass", "Mass of Jupiter", "", 1.89813e27, 5e-4},
        {"Saturn mass", "mass", "Mass of Saturn", "", 5.6832e26, 5e-4},
        {"Uranus mass", "mass", "Mass of Uranus", "", 8.6811e25, 5e-4},
        {"Neptune mass", "mass", "Mass of Neptune", "", 1.02409e26, 5e-4},
        {"Pluto mass", "mass", "Mass of Pluto", "", 1.303e22, 5e-4},
        {"Sun radius", "length", "Radius of the Sun", "", 6.957e8, 1e-6},
        {"Moon radius", "length", "Radius of the Moon", "", 1737.4e3, 5e-4},
        {"Mercury radius", "length", "Radius of Mercury", "", 2439.7e3, 5e-4},
        {"Venus radius", "length", "Radius of Venus", "", 6051.8e3, 5e-4},
        {"Earth radius", "length", "Radius of Earth", "", 6371.0e3, 5e-4},
        {"Mars radius", "length", "Radius of Mars", "", 3389.5e3, 5e-4},
        {"Jupiter radius", "length", "Radius of Jupiter", "", 71492e3, 5e-4},
        {"Saturn radius", "length", "Radius of Saturn", "", 60268e3, 5e-4},
        {"Uranus radius", "length", "Radius of Uranus", "", 25559e3, 5e-4},
        {"Neptune radius", "length", "Radius of Neptune", "", 24622e3, 5e-4},
        {"Pluto radius", "length", "Radius of Pluto", "", 1188.3e3, 5e-4},
    };
    return rows;
}

// The coherent SI unit of each quantity (SI brochure, 9th edition, tables 2 to 6, with the
// factors in the order CODATA lists them), written the way the table writes units: "-" joins the
// factors of a product, each divisor follows a "/", and "^" raises what follows it up to the next
// blank.
struct QuantityUnit {
    const char* quantity;
    const char* units;
};

constexpr QuantityUnit kQuantityUnits[] = {
    {"number", ""},   // a count or a ratio has no unit
    {"length", "m"},
    {"mass", "kg"},
    {"time", "s"},
    {"speed", "m/s"},
    {"wavenumber", "/m"},
    {"charge", "C"},
    {"conductance", "S"},
    {"impedance", "Ω"},
    {"magnetic flux", "Wb"},
    {"permittivity", "F/m"},
    {"permeability", "H/m"},
    {"action", "J-s"},                 // energy times time
    {"entropy", "J/K"},                // energy over temperature
    {"molar entropy", "J/mol/K"},      // energy over amount of substance and temperature
    {"charge per amount of substance", "C/mol"},
    {"force times area over mass squared", "N-m^2 /kg^2"},   // F = G m1 m2 / r^2
};

// Constants whose unit text is not the SI unit of their quantity, each with the text it shows
// and why; still checked against that text.
struct UnitWritten {
    const char* name;
    const char* units;
    const char* reason;
};

constexpr UnitWritten kUnitsWrittenOtherwise[] = {
    {"Characteristic Impedance", "Ohms", "the ohm written out as a word"},
    {"Gas Constant", "L atm / K / mole",
     "in litre atmospheres per kelvin and mole, the unit its value 0.08206 is in (the SI one is "
     "the Molar Gas Constant's)"},
};

struct Prefix {
    const char* name;
    const char* symbol;
    int power;
};

// SI brochure; micro is written with a plain u.
constexpr Prefix kPrefixes[] = {
    {"yotta", "Y", 24}, {"zetta", "Z", 21}, {"exa", "E", 18},    {"peta", "P", 15},
    {"tera", "T", 12},  {"giga", "G", 9},   {"mega", "M", 6},    {"kilo", "k", 3},
    {"hecto", "h", 2},  {"deca", "da", 1},  {"deci", "d", -1},   {"centi", "c", -2},
    {"milli", "m", -3}, {"micro", "u", -6}, {"nano", "n", -9},   {"pico", "p", -12},
    {"femto", "f", -15}, {"atto", "a", -18}, {"zepto", "z", -21}, {"yocto", "y", -24},
};

struct AminoAcid {
    const char* name;
    const char* three;
    const char* one;
};

// IUPAC-IUB Joint Commission on Biochemical Nomenclature (1983).
constexpr AminoAcid kAminoAcids[] = {
    {"Alanine", "Ala", "A"},       {"Arginine", "Arg", "R"},      {"Asparagine", "Asn", "N"},
    {"Aspartic acid", "Asp", "D"}, {"Cysteine", "Cys", "C"},      {"Glutamic acid", "Glu", "E"},
    {"Glutamine", "Gln", "Q"},     {"Glycine", "Gly", "G"},       {"Histidine", "His", "H"},
    {"Isoleucine", "Ile", "I"},    {"Leucine", "Leu", "L"},       {"Lysine", "Lys", "K"},
    {"Methionine", "Met", "M"},    {"Phenylalanine", "Phe", "F"}, {"Proline", "Pro", "P"},
    {"Serine", "Ser", "S"},        {"Threonine", "Thr", "T"},     {"Tryptophan", "Trp", "W"},
    {"Tyrosine", "Tyr", "Y"},      {"Valine", "Val", "V"},        {"Unspecified aa", "Xaa", "X"},
};

}  // namespace

class ConstantReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void metricPrefixes_data();
    void metricPrefixes();
    void aminoAcids_data();
    void aminoAcids();
    void everyConstantHasAReference();
    void unitsAreThoseOfTheQuantity_data();
    void unitsAreThoseOfTheQuantity();
};

// The shown text, read as a number, and the stored value are both within the row's tolerance
// (the stored value has six digits of its own); the symbol is the usual one.
void ConstantReferenceTest::numbers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("tolerance");
    for (const NumberReference& r : Numbers())
        QTest::newRow(r.tag) << QString::fromUtf8(r.name) << QString::fromUtf8(r.symbol)
                             << r.reference << r.tolerance;
}

void ConstantReferenceTest::numbers() {
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(double, reference);
    QFETCH(double, tolerance);
    const ConstantClass* k = Named(name);
    QVERIFY2(k, qPrintable(name));
    QVERIFY2(Within(Val(k->val), reference, tolerance),
             qPrintable(QString("shows %1, reference %2")
                            .arg(QString::fromStdString(k->val))
                            .arg(reference, 0, 'g', 12)));
    QVERIFY2(Within(k->value, reference, tolerance + 5e-6),
             qPrintable(QString::number(k->value, 'g', 12)));
    QCOMPARE(QString::fromStdString(k->symbol), symbol);
}

void ConstantReferenceTest::metricPrefixes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("power");
    for (const Prefix& p : kPrefixes)
        QTest::newRow(p.name) << p.name << p.symbol << p.power;
}

void ConstantReferenceTest::metricPrefixes() {
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(int, power);
    const ConstantClass* k = Named(name);
    QVERIFY2(k, qPrintable(name));
    const double reference = std::pow(10.0, power);
    QVERIFY2(Within(Val(k->val), reference, 1e-15), k->val.c_str());
    QVERIFY(Within(k->value, reference, 1e-15));
    QCOMPARE(QString::fromStdString(k->symbol), symbol);
}

void ConstantReferenceTest::aminoAcids_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("one");
    for (const AminoAcid& a : kAminoAcids)
        QTest::newRow(a.one) << a.name << a.three << a.one;
}

void ConstantReferenceTest::aminoAcids() {
    QFETCH(QString, name);
    const ConstantClass* k = Named(name);
    QVERIFY2(k, qPrintable(name));
    QTEST(QString::fromStdString(k->symbol), "three");
    QTEST(QString::fromStdString(k->val), "one");
    QVERIFY(k->units.empty());
}

// Every constant of the table has one of the references above.
void ConstantReferenceTest::everyConstantHasAReference() {
    std::set<QString> referenced;
    for (const NumberReference& r : Numbers())
        referenced.insert(QString::fromUtf8(r.name));
    for (const Prefix& p : kPrefixes)
        referenced.insert(p.name);
    for (const AminoAcid& a : kAminoAcids)
        referenced.insert(a.name);
    QStringList unreferenced;
    for (Integer i = 0; i < BuiltIn().numConstants; ++i) {
        const QString name = QString::fromStdString(BuiltIn().constants[i].name);
        if (!referenced.count(name))
            unreferenced << name;
    }
    QVERIFY2(unreferenced.isEmpty(), qPrintable(unreferenced.join(", ")));
    QCOMPARE(referenced.size(), std::size_t(BuiltIn().numConstants));
}

// The unit shown beside each value is the SI unit of what the value measures, so a wrong unit
// beside a right number is caught; the prefixes are pure numbers.
void ConstantReferenceTest::unitsAreThoseOfTheQuantity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("units");
    const auto unitOf = [](const char* quantity) {
        for (const QuantityUnit& q : kQuantityUnits)
            if (std::string_view(q.quantity) == quantity)
                return QString::fromUtf8(q.units);
        qFatal("no unit for the quantity %s", quantity);
    };
    for (const NumberReference& r : Numbers()) {
        QString units = unitOf(r.quantity);
        for (const UnitWritten& w : kUnitsWrittenOtherwise)
            if (std::string_view(w.name) == r.name) {
                QVERIFY2(units != QString::fromUtf8(w.units), w.name);   // the list stays true
                units = QString::fromUtf8(w.units);
            }
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << units;
    }
    for (const Prefix& p : kPrefixes)
        QTest::newRow(p.name) << p.name << unitOf("number");
}

void ConstantReferenceTest::unitsAreThoseOfTheQuantity() {
    QFETCH(QString, name);
    const ConstantClass* k = Named(name);
    QVERIFY2(k, qPrintable(name));
    QTEST(QString::fromStdString(k->units), "units");
}

QTEST_GUILESS_MAIN(ConstantReferenceTest)
#include "constant_reference_test.moc"
