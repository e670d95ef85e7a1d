// The constants table against the sources it follows: the mathematical constants computed, the
// physical ones from the SI (exact since 2019, or exact before it) and the CODATA edition each
// row was taken from, the planets from the NASA planetary fact sheets, the JPL HORIZONS physical
// data and the IAU, the prefixes from the SI brochure, the amino acids from the IUPAC-IUB one-
// and three-letter codes. The table keeps values of several editions, so every row names its
// own and is held to that value within half a unit in the last digit it shows: the shown text,
// and the stored number within the digits it keeps (six, or the text's when fewer). A digit
// slipped or swapped anywhere in either falls outside. Every unit text is the SI unit of the
// constant's quantity.
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "tests/catalogue/table_precision.h"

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
// Exact before 2019.
constexpr double kMu0 = 4e-7 * std::numbers::pi;   // H/m

// Every constant with a number: the source it follows and that source's value, as printed there
// (or computed from exact definitions).
struct NumberReference {
    const char* tag;
    const char* quantity;   // what the value measures; its unit is in kQuantityUnits
    const char* name;
    const char* symbol;     // the usual symbol in the table's plain letters
    double reference;
    const char* source;
};

const std::vector<NumberReference>& Numbers() {
    static const std::vector<NumberReference> rows = {
        // Mathematical: computed here; the table shows nine or ten digits.
        {"golden mean", "number", "Golden Mean", "", (std::sqrt(5.0) - 1) / 2, "(sqrt 5 - 1)/2"},
        {"sqrt 2", "number", "Pythagoras' constant", "", std::numbers::sqrt2, "sqrt 2"},
        {"e", "number", "Natural logarithmic base", "e", std::numbers::e, "e"},
        {"pi", "number", "Pi", "π", std::numbers::pi, "pi"},
        {"gamma", "number", "Euler-Mascheroni", "", std::numbers::egamma, "gamma"},

        // Physical.
        {"N_A", "number", "Avogadro's Number", "N", kNA, "the SI since 2019, exact"},
        {"k", "entropy", "Boltzmann Constant", "k", 1.380658e-23, "CODATA 1986"},
        {"Z0", "impedance", "Characteristic Impedance", "Zo", 376.730313461,
         "CODATA 2006, which prints the exact mu0 c as 376.730 313 461..."},
        {"G0", "conductance", "Conductance quantum", "G0", 2 * kE * kE / kH,
         "2e^2/h, the SI since 2019, exact"},
        {"eps0", "permittivity", "Electric (permittivity) constant", "e0",
         1 / (kMu0 * kC * kC), "1/(mu0 c^2), exact before 2019"},
        {"e", "charge", "Elementary charge", "e", 1.602176487e-19, "CODATA 2006"},
        {"R in L atm/(K mol)", "molar entropy", "Gas Constant", "R", kNA * kK / 101325 * 1000,
         "N_A k over the standard atmosphere, the SI since 2019, exact"},
        {"G", "force times area over mass squared", "Gravitational constant", "G", 6.6732e-11,
         "the 1969 adjustment of the fundamental constants"},
        {"mu0", "permeability", "Magnetic (permeability) constant", "m0", kMu0,
         "4 pi 1e-7, exact before 2019"},
        {"Phi0", "magnetic flux", "Magnetic flux quantum", "F0", kH / (2 * kE),
         "h/2e, the SI since 2019, exact"},
        {"h", "action", "Planck constant", "h", 6.62606896e-34, "CODATA 2006"},
        {"Planck length", "length", "Planck length", "", 1.6160e-35, "CODATA 1998"},
        {"Planck mass", "mass", "Planck mass", "", 2.1767e-8, "CODATA 1998"},
        {"Planck time", "time", "Planck time", "", 5.3906e-44, "CODATA 1998"},
        {"c", "speed", "Speed of light in vacuum", "c", kC, "the SI, exact"},
        // The usual rounded value; ideal dry air (gamma 1.4, M 28.9645 g/mol) at 0 C gives 331.3.
        // The table writes it "331.0".
        {"sound in air at 0 C", "speed", "Speed of sound at STP", "", 331,
         "dry air at 0 C, 331 m/s as usually rounded"},
        {"m_e", "mass", "Electron Mass", "", 9.1093897e-31, "CODATA 1986"},
        {"m_p", "mass", "Proton Mass", "", 1.6726231e-27, "CODATA 1986"},
        {"m_n", "mass", "Neutron Mass", "", 1.6749286e-27, "CODATA 1986"},
        {"F", "charge per amount of substance", "Faraday Constant", "F", 96485.3415,
         "CODATA 1998"},
        {"m_u", "mass", "Atomic Mass Constant", "", 1.66053873e-27, "CODATA 1998"},
        {"R", "molar entropy", "Molar Gas Constant", "R", 8.314472, "CODATA 1998"},
        {"R_inf", "wavenumber", "Rydberg Constant", "", 10973731.568549, "CODATA 1998"},

        // Planets: the masses of the NASA planetary fact sheets before their 2016 revision (with
        // Pluto's of New Horizons), the mean radii of the JPL HORIZONS physical data (for the
        // three giants the equatorial radius at 1 bar), the Moon's usual mean radius, and the
        // Sun's nominal radius of the IAU (2015 resolution B3).
        {"Sun mass", "mass", "Mass of the Sun", "", 1.9891e30, "NASA Sun fact sheet"},
        {"Moon mass", "mass", "Mass of the Moon", "", 0.07349e24, "NASA Moon fact sheet"},
        {"Mercury mass", "mass", "Mass of Mercury", "", 0.3302e24, "NASA fact sheet"},
        {"Venus mass", "mass", "Mass of Venus", "", 4.8685e24, "NASA fact sheet"},
        {"Earth mass", "mass", "Mass of Earth", "", 5.9736e24, "NASA fact sheet"},
        {"Mars mass", "mass", "Mass of Mars", "", 0.64185e24, "NASA fact sheet"},
        {"Jupiter mass", "mass", "Mass of Jupiter", "", 1898.6e24, "NASA fact sheet"},
        {"Saturn mass", "mass", "Mass of Saturn", "", 568.46e24, "NASA fact sheet"},
        {"Uranus mass", "mass", "Mass of Uranus", "", 86.832e24, "NASA fact sheet"},
        {"Neptune mass", "mass", "Mass of Neptune", "", 102.43e24, "NASA fact sheet"},
        {"Pluto mass", "mass", "Mass of Pluto", "", 0.01303e24, "New Horizons"},
        {"Sun radius", "length", "Radius of the Sun", "", 6.957e8, "IAU 2015 B3, nominal"},
        {"Moon radius", "length", "Radius of the Moon", "", 1737.1e3, "usual mean radius"},
        {"Mercury radius", "length", "Radius of Mercury", "", 2440e3, "JPL HORIZONS, mean"},
        {"Venus radius", "length", "Radius of Venus", "", 6051.84e3, "JPL HORIZONS, mean"},
        {"Earth radius", "length", "Radius of Earth", "", 6371.01e3, "JPL HORIZONS, mean"},
        {"Mars radius", "length", "Radius of Mars", "", 3389.92e3, "JPL HORIZONS, mean"},
        {"Jupiter radius", "length", "Radius of Jupiter", "", 71492e3, "equatorial, 1 bar"},
        {"Saturn radius", "length", "Radius of Saturn", "", 60268e3, "equatorial, 1 bar"},
        {"Uranus radius", "length", "Radius of Uranus", "", 25559e3, "equatorial, 1 bar"},
        {"Neptune radius", "length", "Radius of Neptune", "", 24624e3, "JPL HORIZONS, mean"},
        {"Pluto radius", "length", "Radius of Pluto", "", 1188.3e3, "New Horizons"},
    };
    return rows;
}

// Half a unit in the last digit a decimal text writes ("2.1767e-8": 5e-13; "2440e+3": 500;
// "331.0": 0.05), and how many significant digits it writes (5, 4, 4).
double HalfUnitOfLastDigit(const std::string& text, int* digits) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
    *digits = 0;
    bool leading = true;
    for (char c : mantissa)
        if (std::isdigit(static_cast<unsigned char>(c)) && !(leading && c == '0')) {
            leading = false;
            ++*digits;
        }
    return 0.5 * std::pow(10.0, exponent - decimals);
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

// The shown text, read as a number, lies within half a unit in its last digit of the source's
// value; the stored number, which keeps six significant digits (or the text's, when it shows
// fewer), within half a unit in the last digit it keeps. The symbol is the usual one.
void ConstantReferenceTest::numbers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("source");
    for (const NumberReference& r : Numbers())
        QTest::newRow(r.tag) << QString::fromUtf8(r.name) << QString::fromUtf8(r.symbol)
                             << r.reference << QString::fromUtf8(r.source);
}

void ConstantReferenceTest::numbers() {
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(double, reference);
    QFETCH(QString, source);
    const ConstantClass* k = Named(name);
    QVERIFY2(k, qPrintable(name));
    // The reference's own arithmetic (pi, square roots) stays below this.
    const double noise = table_precision::kReferenceNoise * std::abs(reference);

    int digits = 0;
    const double halfUnit = HalfUnitOfLastDigit(k->val, &digits);
    QVERIFY2(std::abs(Val(k->val) - reference) <= halfUnit + noise,
             qPrintable(QString("shows %1, %2 gives %3")
                            .arg(QString::fromStdString(k->val), source)
                            .arg(reference, 0, 'g', 15)));

    const int kept = std::min(digits, table_precision::kTableDigits);
    int exponent = 0;
    table_precision::RoundedTo(k->value, kept, &exponent);
    const double keptHalfUnit = 0.5 * std::pow(10.0, exponent - kept + 1);
    QVERIFY2(std::abs(k->value - reference) <= keptHalfUnit + noise,
             qPrintable(QString("holds %1 to %2 digits, %3 gives %4")
                            .arg(k->value, 0, 'g', 17)
                            .arg(kept)
                            .arg(source)
                            .arg(reference, 0, 'g', 15)));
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
