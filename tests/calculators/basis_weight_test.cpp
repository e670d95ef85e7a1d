// Basis weight, thickness and density: which field is calculated and what it shows, and how
// the pop-up rows find their catalogue records.
#include <QTest>

#include <memory>

#include "calculators/basis_weight.h"

// Registering Field as a metatype lets QTest::addColumn<Field> store it in data rows and lets
// QTEST compare the result's field against them.
Q_DECLARE_METATYPE(basis_weight::Field)

using basis_weight::Field;

namespace {

// A few records of the real catalogue, with other categories between them, and a name of the
// distance category ("mil") also used by another category.
std::unique_ptr<Catalogue> SmallCatalogue() {
    auto c = std::make_unique<Catalogue>();
    // Each add writes the next free slot and then bumps numConversions, so record indices follow
    // call order: centimeter is 0, grams per square meter 1, micrometer 2, the two mils 3 and 4,
    // and so on up to meter at 9. Type 25 records become basis rows and type 12 records become
    // thickness rows; the type 3 mil and the type 7 ream are there to be skipped.
    auto add = [&c](Integer type, const char* name, double multiplier) {
        ConversionClass& r = c->conversions[c->numConversions];
        r.type = type;
        r.name = name;
        r.multiplier = multiplier;
        ++c->numConversions;
    };
    add(12, "centimeter", 100);
    add(25, "grams per square meter", 1);
    add(12, "micrometer", 1000000);
    add(12, "mil", 39370.1);
    add(3, "mil", 1000);
    // 3000 square feet is about 278.7 m², and dividing by 453.59237 grams per pound gives about
    // 0.6145 units per g/m². So 20 of these units is about 32.55 g/m².
    add(25, "pounds per 3000 square feet", 3000 * 0.3048 * 0.3048 / 453.59237);
    add(7, "pounds per ream", 99);
    add(25, "pounds per ream", 3000 * 0.3048 * 0.3048 / 453.59237);
    add(25, "pounds per ream", 3300 * 0.3048 * 0.3048 / 453.59237);
    add(12, "meter", 1);
    return c;
}

}  // namespace

class BasisWeightTest : public QObject {
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
    void popupRows();
    void recordsByRow();
    void eachReamRowItsOwnMultiplier_data();
    void eachReamRowItsOwnMultiplier();
    void noUnitWritesNothing();
    void onTheFullCatalogue_data();
    void onTheFullCatalogue();
};

void BasisWeightTest::calculate_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("density");
    QTest::addColumn<double>("basisMultiplier");
    QTest::addColumn<double>("thicknessMultiplier");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("shown");
    // Opening: 2 g/m^2 at density 1 in centimetres; the double just below 0.0002.
    QTest::newRow("on opening") << "2" << "" << "1" << 1.0 << 100.0 << Field::Thickness
                                << "0.0002";
    // 80 / (0.8 × 1e6) = 1e-4 m, which × 1e6 is 100 micrometres.
    QTest::newRow("80 g/m2, 0.8, um") << "80" << "" << "0.8" << 1.0 << 1e6 << Field::Thickness
                                      << "100";
    // With weight and density both present, thickness is recalculated and the typed 55 is ignored.
    QTest::newRow("thickness filled is recalculated") << "80" << "55" << "0.8" << 1.0 << 1e6
                                                      << Field::Thickness << "100";
    // The field chosen follows the rows below. An empty weight with density present gives Weight,
    // an empty density gives Density, and anything else gives Thickness. Here 100e-6 m × 0.8e6 =
    // 80.
    QTest::newRow("weight empty") << "" << "100" << "0.8" << 1.0 << 1e6 << Field::Weight << "80";
    QTest::newRow("density empty") << "80" << "100" << "" << 1.0 << 1e6 << Field::Density
                                   << "0.8";
    QTest::newRow("weight and density empty") << "" << "100" << "" << 1.0 << 1e6
                                              << Field::Density << "0";
    // With density empty the Density field is chosen even when nothing can be derived, and the
    // text is then "Undefined".
    QTest::newRow("all empty") << "" << "" << "" << 1.0 << 1e6 << Field::Density << "Undefined";
    QTest::newRow("weight, density empty, thickness 0") << "" << "0" << "" << 1.0 << 1e6
                                                        << Field::Density << "Undefined";
    // A zero, negative or non-numeric density makes the thickness "Undefined" rather than a
    // division result.
    QTest::newRow("density 0") << "80" << "" << "0" << 1.0 << 1e6 << Field::Thickness
                               << "Undefined";
    QTest::newRow("density negative") << "80" << "" << "-1" << 1.0 << 1e6 << Field::Thickness
                                      << "Undefined";
    QTest::newRow("density not a number") << "80" << "" << "thick" << 1.0 << 1e6
                                          << Field::Thickness << "Undefined";
    QTest::newRow("density 0 with weight empty") << "" << "100" << "0" << 1.0 << 1e6
                                                 << Field::Weight << "0";
    QTest::newRow("density empty, thickness 0") << "80" << "0" << "" << 1.0 << 1e6
                                                << Field::Density << "Undefined";
    QTest::newRow("weight and thickness empty") << "" << "" << "1" << 1.0 << 1e6
                                                << Field::Weight << "0";
    // A single space counts as filled, so Thickness is chosen and the blank weight reads as 0,
    // giving 0.
    QTest::newRow("blank weight is not empty") << " " << "100" << "0.8" << 1.0 << 1e6
                                               << Field::Thickness << "0";
    // The text "Undefined" in the thickness field reads as 0, so the density 80 / 0 is itself
    // "Undefined".
    QTest::newRow("Undefined read back as 0") << "80" << "Undefined" << "" << 1.0 << 1e6
                                              << Field::Density << "Undefined";
    // A pound per 3000 or 3300 square feet, in units per g/m^2.
    const double lb3000 = 3000 * 0.3048 * 0.3048 / 453.59237;
    const double lb3300 = 3300 * 0.3048 * 0.3048 / 453.59237;
    // 20 / 0.6145 is about 32.55 g/m², which at density 1 is 32.5495 micrometres. The 3300 row
    // scales by 3000/3300 and gives 29.5905.
    QTest::newRow("20 lb/3000 ft2 in um") << "20" << "" << "1" << lb3000 << 1e6
                                          << Field::Thickness << "32.5495";
    QTest::newRow("20 lb/3300 ft2 in um") << "20" << "" << "1" << lb3300 << 1e6
                                          << Field::Thickness << "29.5905";
    // This is the inverse of the row above: 29.5905 micrometres at density 1 in the 3300 unit
    // calculates back to a weight of 20.
    QTest::newRow("weight in lb/3300 ft2") << "" << "29.5905" << "1" << lb3300 << 1e6
                                           << Field::Weight << "20";
    // 1e-4 m × 39.3701 = 0.00393701.
    QTest::newRow("inches") << "80" << "" << "0.8" << 1.0 << 39.3701 << Field::Thickness
                            << "0.00393701";
    // 1e308 / 1e-10 overflows to infinity, and that is shown as "inf", not "Undefined".
    QTest::newRow("huge weight") << "1e308" << "" << "1e-10" << 1.0 << 1e6 << Field::Thickness
                                 << "inf";
}

void BasisWeightTest::calculate() {
    QFETCH(QString, weight);
    QFETCH(QString, thickness);
    QFETCH(QString, density);
    QFETCH(double, basisMultiplier);
    QFETCH(double, thicknessMultiplier);
    // This overload takes the raw multipliers instead of catalogue rows, so it tests the
    // arithmetic and the field choice on their own.
    const basis_weight::Result r =
        basis_weight::CalcValues(weight.toStdString(), thickness.toStdString(),
                                 density.toStdString(), basisMultiplier, thicknessMultiplier);
    QTEST(r.field, "field");
    QTEST(QString::fromStdString(r.text), "shown");
}

void BasisWeightTest::popupRows() {
    const auto c = SmallCatalogue();
    // Rows keep catalogue order and keep duplicate names: both category-25 "pounds per ream"
    // records appear. The category-7 ream and the category-3 mil are left out.
    const basis_weight::UnitRows rows = basis_weight::PopupRows(*c);
    const std::vector<std::string> basis = {"grams per square meter",
                                            "pounds per 3000 square feet", "pounds per ream",
                                            "pounds per ream"};
    const std::vector<std::string> thickness = {"centimeter", "micrometer", "mil", "meter"};
    QVERIFY(rows.basis == basis);
    QVERIFY(rows.thickness == thickness);
}

void BasisWeightTest::recordsByRow() {
    const auto c = SmallCatalogue();
    // A basis row maps to the index of the row-th category-25 record, so rows 0, 2 and 3 give
    // records 1, 7 and 8. Rows past the end or below 0 give -1.
    QCOMPARE(basis_weight::BasisRecord(*c, 0), Integer(1));
    QCOMPARE(basis_weight::BasisRecord(*c, 2), Integer(7));
    QCOMPARE(basis_weight::BasisRecord(*c, 3), Integer(8));
    QCOMPARE(basis_weight::BasisRecord(*c, 4), Integer(-1));
    QCOMPARE(basis_weight::BasisRecord(*c, -1), Integer(-1));
    // A name shared with another category matches only in the distance category.
    QCOMPARE(basis_weight::ThicknessRecord(*c, "mil"), Integer(3));
    QCOMPARE(basis_weight::ThicknessRecord(*c, "meter"), Integer(9));
    // An empty name or a name found only outside the thickness category gives -1.
    QCOMPARE(basis_weight::ThicknessRecord(*c, ""), Integer(-1));
    QCOMPARE(basis_weight::ThicknessRecord(*c, "grams per square meter"), Integer(-1));
}

void BasisWeightTest::eachReamRowItsOwnMultiplier_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<QString>("shown");
    // Rows 2 and 3 share the name "pounds per ream" but give different thicknesses, so the lookup
    // goes by row, not by name.
    QTest::newRow("lb/3000 ft^2") << qint64(2) << "32.5495";
    QTest::newRow("lb/3300 ft^2") << qint64(3) << "29.5905";
    QTest::newRow("pounds per 3000 square feet") << qint64(1) << "32.5495";
    // At density 1, 20 g/m² is 20 micrometres.
    QTest::newRow("grams per square meter") << qint64(0) << "20";
}

void BasisWeightTest::eachReamRowItsOwnMultiplier() {
    QFETCH(qint64, row);
    const auto c = SmallCatalogue();
    const basis_weight::Result r =
        basis_weight::CalcValues(*c, row, "micrometer", "20", "", "1");
    QCOMPARE(r.field, Field::Thickness);
    QTEST(QString::fromStdString(r.text), "shown");
}

void BasisWeightTest::noUnitWritesNothing() {
    const auto c = SmallCatalogue();
    // A basis row outside the list, an empty thickness unit or an unknown one ("furlong") gives
    // Field::None, with no field to write.
    QCOMPARE(basis_weight::CalcValues(*c, -1, "micrometer", "20", "", "1").field, Field::None);
    QCOMPARE(basis_weight::CalcValues(*c, 0, "", "20", "", "1").field, Field::None);
    QCOMPARE(basis_weight::CalcValues(*c, 0, "furlong", "20", "", "1").field, Field::None);
}

// The pop-ups' rows and the worked values on the catalogue the program builds.
void BasisWeightTest::onTheFullCatalogue_data() {
    QTest::addColumn<qint64>("basisRow");
    QTest::addColumn<QString>("thicknessUnit");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("thickness");
    QTest::newRow("on opening") << qint64(0) << "centimeter" << "2" << "1" << "0.0002";
    QTest::newRow("80 g/m2 in um") << qint64(0) << "micrometer" << "80" << "0.8" << "100";
    // 80 g/m² at 0.8 is 100 micrometres, or 0.1 mm.
    QTest::newRow("in mm") << qint64(0) << "millimeter" << "80" << "0.8" << "0.1";
    // The rows follow the mass and the area they name: each ream row is the row of its area.
    QTest::newRow("lb/3000 ft^2") << qint64(21) << "micrometer" << "20" << "1" << "32.5495";
    QTest::newRow("pounds per 3000 square feet") << qint64(6) << "micrometer" << "20" << "1"
                                                  << "32.5495";
    QTest::newRow("lb/3300 ft^2") << qint64(22) << "micrometer" << "20" << "1" << "29.5905";
    QTest::newRow("pounds per 3300 square feet") << qint64(7) << "micrometer" << "20" << "1"
                                                  << "29.5905";
    // 1 lb/ft² is about 4882.43 g/m², so at density 1 it is 4882.43 micrometres, or 4.88243 mm.
    QTest::newRow("pounds per square foot") << qint64(2) << "millimeter" << "1" << "1"
                                            << "4.88243";
    // 1 oz/yd² is about 33.906 g/m², so 3 of them is 101.72 micrometres, about 0.00400462 inch.
    QTest::newRow("ounces per square yard") << qint64(12) << "inch" << "3" << "1"
                                            << "0.00400462";
    QTest::newRow("grams per square foot") << qint64(15) << "micrometer" << "1" << "1"
                                           << "10.7639";
}

void BasisWeightTest::onTheFullCatalogue() {
    QFETCH(qint64, basisRow);
    QFETCH(QString, thicknessUnit);
    QFETCH(QString, weight);
    QFETCH(QString, density);
    auto c = std::make_unique<Catalogue>();
    // InitConversionStuff builds the full catalogue the program uses, which these rows and record
    // indices are checked against.
    c->InitConversionStuff();

    const basis_weight::UnitRows rows = basis_weight::PopupRows(*c);
    QCOMPARE(rows.basis.size(), std::size_t(23));
    QCOMPARE(rows.thickness.size(), std::size_t(297));
    QCOMPARE(rows.basis.front(), std::string("grams per square meter"));
    QCOMPARE(rows.basis[21], std::string("pounds per ream"));
    QCOMPARE(rows.basis[22], std::string("pounds per ream"));
    QCOMPARE(rows.thickness[31], std::string("centimeter"));
    // Basis rows 0 and 22 sit at records 734 and 756. With 23 rows over those 23 indices, the
    // basis records there are contiguous.
    QCOMPARE(basis_weight::BasisRecord(*c, 0), Integer(734));
    QCOMPARE(basis_weight::BasisRecord(*c, 22), Integer(756));

    const basis_weight::Result r = basis_weight::CalcValues(
        *c, basisRow, thicknessUnit.toStdString(), weight.toStdString(), "", density.toStdString());
    QCOMPARE(r.field, Field::Thickness);
    QTEST(QString::fromStdString(r.text), "thickness");
}

// QTEST_APPLESS_MAIN runs without a QApplication, which is enough because these tests call only
// the free calculation functions.
QTEST_APPLESS_MAIN(BasisWeightTest)
#include "basis_weight_test.moc"
