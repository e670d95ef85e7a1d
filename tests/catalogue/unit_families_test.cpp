// The relations that the names of the units state, over the whole unit table. Many rows differ
// from another row of their category only in words whose size is exact: "per hour" and "per
// second", "per square inch" and "per square foot", "pounds per 480 square feet", "gram" and
// "pound", "joule" and "erg". The names are read word by word; each row whose name holds such
// words joins the family of the rows whose names read the same once those words are set aside,
// and within a family every multiplier must give the same size to the words set aside, within
// the digits the table shows (tests/catalogue/table_precision.h): members stored at full double
// precision as their definitions give them agree to their last places. Where a base unit of
// the category is in the family, that size is exact. A new row joins its family by itself; a
// row whose words do not give its size is listed with the definition it follows and checked
// against that.
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "browsers/conversion.h"
#include "tests/catalogue/built_in_catalogue.h"
#include "tests/catalogue/table_precision.h"

namespace {

// ---- The words and their sizes -----------------------------------------------------------

// Base quantities a word can measure, as exponents of length, mass, time and amount of
// substance.
struct Dimension {
    int length = 0;
    int mass = 0;
    int time = 0;
    int amount = 0;
};

struct Word {
    std::string_view text;   // as written in names, lower case; a plural "s" is also read
    Dimension dimension;
    double size;             // in metres, kilograms, seconds and their products
};

constexpr Dimension kLength{1, 0, 0};
constexpr Dimension kArea{2, 0, 0};
constexpr Dimension kVolume{3, 0, 0};
constexpr Dimension kMass{0, 1, 0};
constexpr Dimension kTime{0, 0, 1};
constexpr Dimension kAmount{0, 0, 0, 1};
constexpr Dimension kForce{1, 1, -2};
constexpr Dimension kPressure{-1, 1, -2};
constexpr Dimension kEnergy{2, 1, -2};
constexpr Dimension kPower{2, 1, -3};

// Exact definitions: the international yard and pound (1959), the U.S. gallon of 231 cubic
// inches, the imperial gallon of 4.54609 litres, the SI and its prefixes.
constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;
constexpr double kYard = 0.9144;
constexpr double kMile = 1609.344;
constexpr double kPound = 0.45359237;
constexpr double kPoundForce = kPound * 9.80665;
constexpr double kGallonUS = 231 * kInch * kInch * kInch;
constexpr double kGallonUK = 4.54609e-3;

const std::vector<Word>& Words() {
    static const std::vector<Word> words = [] {
        std::vector<Word> w = {
            {"second", kTime, 1},
            {"minute", kTime, 60},
            {"hour", kTime, 3600},
            {"day", kTime, 86400},
            {"week", kTime, 7 * 86400},
            {"fortnight", kTime, 14 * 86400},
            {"inch", kLength, kInch},
            {"foot", kLength, kFoot},
            {"feet", kLength, kFoot},
            {"yard", kLength, kYard},
            {"mile", kLength, kMile},
            {"nautical mile", kLength, 1852},
            {"mil", kLength, kInch / 1000},
            {"micron", kLength, 1e-6},
            {"angstrom", kLength, 1e-10},
            {"acre", kArea, 43560 * kFoot * kFoot},
            {"hectare", kArea, 1e4},
            {"base box", kArea, 31360 * kInch * kInch},   // 112 sheets of 14 by 20 inches
            {"gallon (us)", kVolume, kGallonUS},
            {"gallon (us liquid)", kVolume, kGallonUS},
            {"gallon (us, liq)", kVolume, kGallonUS},
            {"gallon (us, liq.)", kVolume, kGallonUS},
            {"us gallon", kVolume, kGallonUS},
            {"gallon (uk)", kVolume, kGallonUK},
            {"uk gallon", kVolume, kGallonUK},
            {"bbl", kVolume, 42 * kGallonUS},   // the oil barrel
            {"pound", kMass, kPound},
            {"ounce", kMass, kPound / 16},
            {"grain", kMass, kPound / 7000},
            {"dyne", kForce, 1e-5},
            {"erg", kEnergy, 1e-7},
        };
        // The metric words, in both spellings, with their prefixes.
        struct Prefix {
            std::string_view word;
            double factor;
        };
        static const Prefix prefixes[] = {
            {"", 1},        {"kilo", 1e3},  {"hecto", 1e2}, {"deka", 10},   {"deca", 10},
            {"deci", 1e-1}, {"centi", 1e-2}, {"milli", 1e-3}, {"micro", 1e-6}, {"mega", 1e6},
            {"nano", 1e-9},
        };
        static const Word metric[] = {
            {"meter", kLength, 1}, {"metre", kLength, 1}, {"gram", kMass, 1e-3},
            {"liter", kVolume, 1e-3}, {"litre", kVolume, 1e-3}, {"mole", kAmount, 1},
            {"mol", kAmount, 1},     {"newton", kForce, 1},   {"pascal", kPressure, 1},
            {"joule", kEnergy, 1},   {"watt", kPower, 1},
        };
        static std::deque<std::string> spelled;   // keeps the built texts in place
        for (const Prefix& p : prefixes) {
            for (const Word& m : metric) {
                spelled.push_back(std::string(p.word) + std::string(m.text));
                w.push_back({spelled.back(), m.dimension, p.factor * m.size});
            }
            if (!p.word.empty()) {   // "millisecond"; the second itself is listed above
                spelled.push_back(std::string(p.word) + "second");
                w.push_back({spelled.back(), kTime, p.factor});
            }
        }
        return w;
    }();
    return words;
}

// Abbreviations, matched with their letter case as written.
const std::vector<Word>& Abbreviations() {
    static const std::vector<Word> words = {
        {"in", kLength, kInch},  {"ft", kLength, kFoot},  {"yd", kLength, kYard},
        {"mi", kLength, kMile},  {"m", kLength, 1},       {"cm", kLength, 1e-2},
        {"mm", kLength, 1e-3},   {"km", kLength, 1e3},    {"sec", kTime, 1},
        {"min", kTime, 60},      {"hr", kTime, 3600},     {"lb", kMass, kPound},
        {"oz", kMass, kPound / 16}, {"g", kMass, 1e-3},   {"kg", kMass, 1},
        {"mg", kMass, 1e-6},     {"J", kEnergy, 1},       {"kJ", kEnergy, 1e3},
        {"MJ", kEnergy, 1e6},    {"W", kPower, 1},        {"kW", kPower, 1e3},
        {"MW", kPower, 1e6},
    };
    return words;
}

// ---- Reading a name ----------------------------------------------------------------------

// A name read: the words of known size replaced by their dimension (the pattern its family
// shares), and the size those words give together, divisors divided.
struct Reading {
    std::string pattern;
    double size = 1;
    int words = 0;
};

bool IsLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80);
}

constexpr std::string_view kDot = "•";   // joins the factors of a product, like a blank

std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The longest word of known size at position i of the name (which is in lower case in
// `lower`), or nothing; `end` gets the position after it, a plural "s" or "es" included.
const Word* WordAt(const std::string& name, const std::string& lower, std::size_t i,
                   std::size_t& end) {
    if (i > 0 && IsLetter(name[i - 1]))
        return nullptr;
    const Word* best = nullptr;
    const auto consider = [&](const Word& w, const std::string& text) {
        if (text.compare(i, w.text.size(), w.text) != 0)
            return;
        std::size_t after = i + w.text.size();
        for (std::string_view plural : {"es", "s"})
            if (text.compare(after, plural.size(), plural) == 0 &&
                (after + plural.size() == text.size() || !IsLetter(text[after + plural.size()]))) {
                after += plural.size();
                break;
            }
        if (after < text.size() && IsLetter(text[after]))
            return;
        if (!best || w.text.size() > best->text.size()) {
            best = &w;
            end = after;
        }
    };
    for (const Word& w : Words())
        consider(w, lower);
    if (!best)
        for (const Word& w : Abbreviations())
            consider(w, name);
    return best;
}

// A number written before a word of known size ("480 square feet", "million gallon").
bool NumberAt(const std::string& lower, std::size_t i, double& number, std::size_t& end,
              bool& area) {
    if (i > 0 && IsLetter(lower[i - 1]))
        return false;
    if (lower.compare(i, 8, "million ") == 0) {
        number = 1e6;
        end = i + 8;
        return true;
    }
    const auto digits = [&lower](std::size_t from, double& value) {
        std::size_t j = from;
        while (j < lower.size() && std::isdigit(static_cast<unsigned char>(lower[j])))
            ++j;
        if (j == from || j >= lower.size() || lower[j] != ' ')
            return std::string::npos;
        value = std::stod(lower.substr(from, j - from));
        return j + 1;
    };
    end = digits(i, number);
    if (end == std::string::npos)
        return false;
    // "4 by 6 inch": a rectangle, read as 24 square inches.
    double other = 0;
    if (lower.compare(end, 3, "by ") == 0) {
        const std::size_t after = digits(end + 3, other);
        if (after != std::string::npos) {
            number *= other;
            end = after;
            area = true;
        }
    }
    return true;
}

Reading Read(const std::string& rawName) {
    // Blanks at the ends and runs of blanks say nothing; "per" and "/" say the same.
    std::string spaced;
    for (std::size_t at = 0; at < rawName.size(); ++at)
        if (rawName.compare(at, kDot.size(), kDot) == 0) {
            spaced += " * ";
            at += kDot.size() - 1;
        } else {
            spaced += rawName[at];
        }
    std::string name;
    for (char c : spaced) {
        if (c == ' ' && (name.empty() || name.back() == ' '))
            continue;
        name += c;
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const std::string lower = Lower(name);

    Reading r;
    int divisions = 0;   // "per" or "/" so far: an odd count divides
    int power = 1;       // from "square" or "cubic" before the word
    double number = 1;   // from a number before the word
    std::size_t i = 0;
    while (i < name.size()) {
        std::size_t end = 0;
        double n = 0;
        bool area = false;
        if (lower.compare(i, 4, "per ") == 0 && (i == 0 || lower[i - 1] == ' ')) {
            ++divisions;
            if (!r.pattern.empty() && r.pattern.back() == ' ')
                r.pattern.pop_back();
            r.pattern += "/";
            i += 4;
            continue;
        }
        if (name[i] == '/') {
            ++divisions;
            if (!r.pattern.empty() && r.pattern.back() == ' ')
                r.pattern.pop_back();
            r.pattern += "/";
            ++i;
            while (i < name.size() && name[i] == ' ')
                ++i;
            continue;
        }
        if (name[i] == ' ' && i + 1 < name.size() && name[i + 1] == '/') {
            ++i;
            continue;
        }
        bool raised = false;
        for (const auto& [text, p] : {std::pair<std::string_view, int>{"square ", 2},
                                      {"sq. ", 2}, {"sq ", 2}, {"cubic ", 3}, {"cu ", 3}})
            if (lower.compare(i, text.size(), text) == 0 && (i == 0 || !IsLetter(lower[i - 1]))) {
                std::size_t wordEnd = 0;
                if (WordAt(name, lower, i + text.size(), wordEnd)) {
                    power = p;
                    i += text.size();
                    raised = true;
                }
                break;
            }
        if (raised)
            continue;
        if (NumberAt(lower, i, n, end, area)) {
            std::size_t wordEnd = 0;
            std::size_t at = end;
            if (lower.compare(at, 7, "square ") == 0)
                at += 7;
            if (WordAt(name, lower, at, wordEnd)) {
                number = n;
                if (area)
                    power = 2;
                i = end;
                continue;
            }
        }
        if (const Word* w = WordAt(name, lower, i, end)) {
            // "foot squared", "meter^3"
            if (lower.compare(end, 8, " squared") == 0) {
                power = 2;
                end += 8;
            } else if (end + 1 < lower.size() && lower[end] == '^' &&
                       (lower[end + 1] == '2' || lower[end + 1] == '3')) {
                power = lower[end + 1] - '0';
                end += 2;
            }
            const double size = number * std::pow(w->size, power);
            r.size *= divisions % 2 ? 1 / size : size;
            const Dimension d = w->dimension;
            r.pattern += "{";
            for (const auto& [letter, exponent] : {std::pair{'L', d.length}, {'M', d.mass},
                                                   {'T', d.time}, {'N', d.amount}})
                if (exponent != 0)
                    r.pattern += letter + std::to_string(exponent * power);
            r.pattern += "}";
            ++r.words;
            power = 1;
            number = 1;
            i = end;
            continue;
        }
        r.pattern += lower[i];
        ++i;
    }
    return r;
}

// ---- Rows whose words do not give their size ----------------------------------------------

// Rows that follow another definition than the one their words give, each with the multiplier
// that definition gives and why. They leave their family and are checked against that instead.
// A row whose figure nothing but the table itself gives leaves its family too, listed with
// kUnchecked and the reason: checked against its own number it would check nothing.
struct Listed {
    Integer type;
    std::string_view name;
    std::string_view units;   // tells apart the two rows named "pounds per ream"
    double multiplier;
    std::string_view reason;
};

constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

const std::vector<Listed>& ListedRows() {
    static const std::vector<Listed> rows = {
        // The two rows named "pounds per ream" say which ream only in their symbols.
        {25, "pounds per ream", "lb/3000 ft^2", 3000 * kFoot * kFoot / (1000 * kPound),
         "a pound per ream of 3000 square feet, as its symbol says"},
        {25, "pounds per ream", "lb/3300 ft^2", 3300 * kFoot * kFoot / (1000 * kPound),
         "a pound per ream of 3300 square feet, as its symbol says"},
        {59, "grain/gallon (UK)", "", 2.2046226 * 7000 * kGallonUK,
         "the grain of a pound of 1/2.2046226 kg, the pounds per kilogram to eight digits; the "
         "1959 pound gives 70.15688998"},
        {59, "grain/gallon (US)", "", 2.2046226 * 7000 * kGallonUS,
         "the grain of a pound of 1/2.2046226 kg, the pounds per kilogram to eight digits; the "
         "1959 pound gives 58.4178312"},
        {59, "pound/million gallon (UK)", "", kUnchecked,
         "17 digits that match no definition: 1/2.2046226 kg to the pound gives 10022.41275563, "
         "the 1959 pound 10022.41285496"},
        {59, "pound/million gallon (US)", "", kUnchecked,
         "16 digits that match no definition: 1/2.2046226 kg to the pound gives 8345.40436931, "
         "the 1959 pound 8345.40445202"},
        {12, "chinese foot", "", 3, "the chi of a third of a metre"},
        {12, "chinese inch", "", 30, "the cun, a tenth of the chi"},
        {12, "chinese mile", "", 1 / 500.0, "the li of 500 m"},
        {12, "Scots foot", "", 1 / (12.0648 * kInch), "the Scots foot of 12.0648 inches"},
        {12, "Scots mile", "", 1 / 1814.0, "the Scots mile of 1814 m"},
        {31, "ounce [troy]", "", 1 / (480 * kPound / 7000), "480 grains, not 437.5"},
        {31, "pound [troy]", "", 1 / (5760 * kPound / 7000), "5760 grains, not 7000"},
        // Surface tension as a surface energy: these rows' "per centimeter" is per square
        // centimetre (a millijoule per centimetre would be 145.939, an erg 1.45939e6).
        {39, "MilliJoule per centimeter", "mJ/cm", kPoundForce / kFoot / 10,
         "a millijoule per square centimetre, 10 N/m"},
        {39, "erg per centimeter", "erg/cm", kPoundForce / kFoot / 1e-3,
         "an erg per square centimetre, 1 mN/m"},
    };
    return rows;
}

const Listed* ListedAs(const ConversionClass& unit) {
    for (const Listed& l : ListedRows())
        if (unit.type == l.type && unit.name == l.name &&
            (l.units.empty() || unit.units == l.units))
            return &l;
    return nullptr;
}

QStringList FamilyFaults(const Catalogue& c, QStringList& guarded);

}  // namespace

class UnitFamiliesTest : public QObject {
    Q_OBJECT
private slots:
    void namesAreReadAsWritten_data();
    void namesAreReadAsWritten();
    void familiesAgree();
    void listedRowsFollowTheirOwnDefinition_data();
    void listedRowsFollowTheirOwnDefinition();
};

// How names are read: the words of known size, their powers, numbers and divisions.
void UnitFamiliesTest::namesAreReadAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("size");
    const double ft2 = kFoot * kFoot;
    QTest::newRow("per") << "pounds per 480 square feet" << "{M1}/{L2}"
                         << kPound / (480 * ft2);
    QTest::newRow("by") << "Grains per 4 by 6 inch" << "{M1}/{L2}"
                        << kPound / 7000 / (24 * kInch * kInch);
    QTest::newRow("slash, two divisors") << "mile/hour minute" << "{L1}/{T1} {T1}"
                                         << kMile / 3600 / 60;
    QTest::newRow("square time") << "dyne square second/centimeter" << "{L1M1T-2} {T2}/{L1}"
                                 << 1e-5 / 1e-2;
    QTest::newRow("squared, dot") << "Btu per second•foot squared" << "btu/{T1} * {L2}"
                                  << 1 / ft2;
    QTest::newRow("per again multiplies") << "Btu per hour•square foot•Fahr. per inch"
                                          << "btu/{T1} * {L2} * fahr./{L1}"
                                          << kInch / 3600 / ft2;
    QTest::newRow("million, qualified gallon") << "pound/million gallon (UK)"
                                               << "{M1}/{L3}" << kPound / 4.54609e3;
    QTest::newRow("amount of substance") << "kilomol/cubic millimeter" << "{N1}/{L3}"
                                         << 1e3 / 1e-9;
    QTest::newRow("raised") << "KiloJoule / meter^3" << "{L2M1T-2}/{L3}" << 1e3;
    QTest::newRow("abbreviations") << "sq in/day" << "{L2}/{T1}"
                                   << kInch * kInch / 86400;
    QTest::newRow("prefixed, plural, blank at the end") << "milligrams per cubic centimeter "
                                                        << "{M1}/{L3}" << 1e-6 / 1e-6;
    QTest::newRow("words of other units stay") << "poundal per foot" << "poundal/{L1}"
                                               << 1 / kFoot;
}

void UnitFamiliesTest::namesAreReadAsWritten() {
    QFETCH(QString, name);
    const Reading r = Read(name.toStdString());
    QTEST(QString::fromStdString(r.pattern), "pattern");
    QFETCH(double, size);
    QVERIFY2(std::abs(r.size / size - 1) < 1e-14, qPrintable(QString::number(r.size, 'g', 17)));
}

namespace {

// Within each family every multiplier gives the same size to the words set aside, within the
// digits the table shows of each: there is one size that every member, rounded to its shown
// digits, shows. A member that cannot show the size most members agree on is named. The rows
// in families go to `guarded`.
QStringList FamilyFaults(const Catalogue& c, QStringList& guarded) {
    struct Member {
        Integer index;
        double size;   // the size the words set aside get from the row's multiplier
        double low;    // ... and from the lowest and highest multipliers that show as the
        double high;   // row's
    };
    std::map<std::pair<Integer, std::string>, std::vector<Member>> families;
    QStringList wrong;
    for (Integer type = 1; type <= 59; ++type)
        for (Integer i : UnitsOfCategory(c, type)) {
            const ConversionClass& unit = c.conversions[i];
            const Reading r = Read(unit.name);
            if (r.words == 0 || ListedAs(unit))
                continue;
            const double m = unit.multiplier;
            if (!(m > 0) || !std::isfinite(m)) {
                wrong << QString("%1: %2 has the multiplier %3")
                             .arg(QString::fromStdString(c.conversionTypeNames[type]))
                             .arg(QString::fromStdString(unit.name))
                             .arg(m);
                continue;
            }
            // Half a unit in the last shown digit, open at its ends: two members one unit
            // apart in that digit only touch, and do not agree. Plus the noise of doubles.
            int exponent = 0;
            const int digits = table_precision::ShownDigits(m);
            table_precision::RoundedTo(m, digits, &exponent);
            const double h = 0.5 * std::pow(10.0, exponent - digits + 1) * (1 - 1e-6) +
                             table_precision::kReferenceNoise * std::abs(m);
            families[{type, r.pattern}].push_back(
                {i, m * r.size, (m - h) * r.size * (1 - 1e-14), (m + h) * r.size * (1 + 1e-14)});
        }
    for (const auto& [key, members] : families) {
        if (members.size() < 2)
            continue;
        for (const Member& m : members)
            guarded << QString::fromStdString(c.conversions[m.index].name);
        // A base unit of the category in the family fixes the size exactly, its multiplier
        // being 1 by definition, not rounded; otherwise the size most members can show.
        double agreed = 0;
        const auto base = std::find_if(members.begin(), members.end(), [&c](const Member& m) {
            return c.conversions[m.index].multiplier == 1 && c.conversions[m.index].offset == 0;
        });
        if (base != members.end()) {
            agreed = base->size;
        } else {
            std::size_t most = 0;
            for (const Member& candidate : members)
                for (double size : {candidate.low, candidate.high}) {
                    const auto n = static_cast<std::size_t>(
                        std::count_if(members.begin(), members.end(), [size](const Member& m) {
                            return m.low <= size && size <= m.high;
                        }));
                    if (n > most) {
                        most = n;
                        agreed = size;
                    }
                }
        }
        for (const Member& m : members)
            if (!(m.low <= agreed && agreed <= m.high))
                wrong << QString("%1: %2 (%3) shows %4 where its family (%5 rows) shows %6")
                             .arg(QString::fromStdString(c.conversionTypeNames[key.first]))
                             .arg(QString::fromStdString(c.conversions[m.index].name))
                             .arg(c.conversions[m.index].multiplier, 0, 'g', 10)
                             .arg((m.low + m.high) / 2, 0, 'g', 10)
                             .arg(members.size())
                             .arg(agreed, 0, 'g', 10);
    }
    return wrong;
}

}  // namespace

void UnitFamiliesTest::familiesAgree() {
    QStringList guarded;
    const QStringList wrong = FamilyFaults(BuiltIn(), guarded);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    qDebug() << guarded.size() << "rows in families";
    // The reading finds the families a reader sees; a change to it that loses one shows here.
    for (const char* unit : {"liter per minute", "gallon (US, liq.) per hour", "mile/hour minute",
                             "KiloCalorie per hour•square inch", "Grains per 4 by 6 inch",
                             "pounds per base box", "sq in/day", "pound/gallon (UK)",
                             "millimeter/100 microsecond", "Btu per second•foot squared",
                             "W per square meter•Kelvin per cm", "kilogram/meter hour",
                             "erg/hour", "Dyne per centimeter", "megamole/day",
                             "pounds per 3300 square feet", "ounces per square yard",
                             "Grains per square foot", "pound per cubic foot "})
        QVERIFY2(guarded.contains(unit), unit);
}

void UnitFamiliesTest::listedRowsFollowTheirOwnDefinition_data() {
    QTest::addColumn<int>("listed");
    for (std::size_t n = 0; n < ListedRows().size(); ++n) {
        const Listed& l = ListedRows()[n];
        QTest::addRow("%d %s %s", int(l.type), std::string(l.name).c_str(),
                      std::string(l.units).c_str())
            << int(n);
    }
}

void UnitFamiliesTest::listedRowsFollowTheirOwnDefinition() {
    QFETCH(int, listed);
    const Listed& l = ListedRows()[static_cast<std::size_t>(listed)];
    const Catalogue& c = BuiltIn();
    int found = 0;
    for (Integer i : UnitsOfCategory(c, l.type)) {
        const ConversionClass& unit = c.conversions[i];
        if (ListedAs(unit) != &l)
            continue;
        ++found;
        if (std::isnan(l.multiplier))
            continue;
        QVERIFY2(table_precision::Agrees(unit.multiplier, l.multiplier),
                 qPrintable(QString("%1, where %2 gives %3")
                                .arg(unit.multiplier, 0, 'g', 10)
                                .arg(QString::fromUtf8(l.reason.data(), qsizetype(l.reason.size())))
                                .arg(l.multiplier, 0, 'g', 10)));
    }
    QCOMPARE(found, 1);
    if (std::isnan(l.multiplier))
        QSKIP(qPrintable(QString("not checked: ") +
                         QString::fromUtf8(l.reason.data(), qsizetype(l.reason.size()))));
}

QTEST_GUILESS_MAIN(UnitFamiliesTest)
#include "unit_families_test.moc"
