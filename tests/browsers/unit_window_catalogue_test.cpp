// What the Conversions window shows of the catalogue, through its controls: the 49 categories
// of its pop-up in their order, the units each one lists, the status line, and conversions
// typed from every kind of unit (an offset with a multiplier other than 1, an offset alone, a
// plain multiplier of 1 or another) into every kind, with values worked out by hand.
#include <QtTest>

#include <map>
#include <memory>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "tests/browsers/gui_support.h"
#include "tests/catalogue/listed_units.h"
#include "tests/support/test_app.h"

using namespace browsers_test;

namespace {

struct OfferedCategoryRow {
    int type;
    const char* name;
};

// The categories the pop-up offers, in its order: the named categories 1 to 51 by number.
constexpr OfferedCategoryRow kOffered[] = {
    {1, "Acceleration"},
    {2, "Angle"},
    {3, "Area"},
    {4, "Capacitance"},
    {5, "Charge (Electrical)"},
    {6, "Concentration"},
    {7, "Corrosion Rate"},
    {10, "Density"},
    {11, "Diffusitivity"},
    {12, "Distance"},
    {13, "Electrical Conductance"},
    {14, "Energy"},
    {15, "Enthalpy - mol basis"},
    {16, "Enthalpy - mass basis"},
    {17, "Enthalpy - volume basis"},
    {18, "Entropy"},
    {19, "Force"},
    {20, "Frequency"},
    {21, "Heat Capacity"},
    {22, "Heat Flux"},
    {23, "Heat Rate"},
    {24, "Heat Transfer Coefficient"},
    {25, "Industrial Weight Per Area Units"},
    {26, "Luminous Luminence"},
    {27, "Luminous Intensity"},
    {28, "Magnetic Field Strength"},
    {29, "Magnetic Flux"},
    {30, "Magnetic Flux Density"},
    {31, "Mass"},
    {32, "Mass Flow Rate"},
    {33, "Moment-Torque"},
    {34, "Momentum"},
    {35, "Power"},
    {36, "Pressure"},
    {37, "Radiation Activity"},
    {38, "Stress"},
    {39, "Surface Tension"},
    {40, "Temperature"},
    {41, "Thermal Conductivity"},
    {42, "Thermal expansion - linear"},
    {43, "Thermal expansion - volume"},
    {44, "Time"},
    {45, "Type [printers]"},
    {46, "Velocity"},
    {47, "Viscosity - Dynamic"},
    {48, "Viscosity - Kinematic"},
    {49, "Viscosity - Oil and Water"},
    {50, "Volume"},
    {51, "Volume Flow Rate"},
};

// The unit names of a category as described, in the order the window lists them.
QStringList DescribedUnits(int type) {
    QStringList names;
    for (const ListedUnit& unit : kListedUnits)
        if (unit.type == type)
            names << QString::fromUtf8(unit.name.data(), qsizetype(unit.name.size()));
    return names;
}

}  // namespace

class UnitWindowCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void categoryPopUpAndStatusLine();
    void everyCategoryListsItsOwnUnits();
    void convertsFromEveryKindOfUnit_data();
    void convertsFromEveryKindOfUnit();

private:
    UnitWindow& Fresh();
    std::unique_ptr<TestApp> app_;
};

void UnitWindowCatalogueTest::initTestCase() {
    app_ = std::make_unique<TestApp>();
    app_->Open();
    // A second window keeps the application from ending when the Conversions window closes.
    ConstantsWindow::instance().Show();
    QVERIFY(Window::IsOpen<UnitWindow>());
}

void UnitWindowCatalogueTest::cleanupTestCase() { app_.reset(); }

// The Conversions window as it opens: first category, "1.00".
UnitWindow& UnitWindowCatalogueTest::Fresh() {
    if (Window::IsOpen<UnitWindow>())
        UnitWindow::instance().Close();
    UnitWindow& w = UnitWindow::instance();
    w.Show();
    return w;
}

void UnitWindowCatalogueTest::categoryPopUpAndStatusLine() {
    UnitWindow& w = Fresh();
    QStringList offered;
    for (const OfferedCategoryRow& row : kOffered)
        offered << row.name;
    QCOMPARE(Rows(w.TypePopup()), offered);
    QCOMPARE(QString::fromStdString(w.TypePopup().Text()), QString("Acceleration"));
    QCOMPARE(QString::fromStdString(w.StaticText1().Text()),
             QString("1650 units in 51 categories"));
}

// Each category, chosen as a user does, lists its own units in their order, and the unit
// pop-up offers the same.
void UnitWindowCatalogueTest::everyCategoryListsItsOwnUnits() {
    UnitWindow& w = Fresh();
    for (const OfferedCategoryRow& row : kOffered) {
        QVERIFY2(Choose(w.TypePopup(), row.name), row.name);
        const QStringList described = DescribedUnits(row.type);
        QVERIFY2(Column(w.ListBox1(), 1) == described, row.name);
        QVERIFY2(Rows(w.UnitPopup()) == described, row.name);
        QCOMPARE(QString::fromStdString(w.UnitPopup().Text()), described.first());
    }
}

void UnitWindowCatalogueTest::convertsFromEveryKindOfUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    // What the rows "Celsius degree", "Fahrenheit degree", "kelvin" and "Rankine degree " show.
    QTest::addColumn<QStringList>("shown");

    // Fahrenheit: offset -459.67 and multiplier 1.8; K = (F + 459.67) / 1.8.
    QTest::newRow("100 F") << "Fahrenheit degree" << "100"
                           << QStringList{"37.7778", "100", "310.928", "559.67"};
    QTest::newRow("212 F") << "Fahrenheit degree" << "212"
                           << QStringList{"100", "212", "373.15", "671.67"};
    QTest::newRow("32 F") << "Fahrenheit degree" << "32"
                          << QStringList{"0", "32", "273.15", "491.67"};
    QTest::newRow("0 F") << "Fahrenheit degree" << "0"
                         << QStringList{"-17.7778", "0", "255.372", "459.67"};
    QTest::newRow("-40 F") << "Fahrenheit degree" << "-40"
                           << QStringList{"-40", "-40", "233.15", "419.67"};
    QTest::newRow("absolute zero in F") << "Fahrenheit degree" << "-459.67"
                                        << QStringList{"-273.15", "-459.67", "0", "0"};
    // Celsius: offset -273.15, multiplier 1.
    QTest::newRow("37 C") << "Celsius degree" << "37"
                          << QStringList{"37", "98.6", "310.15", "558.27"};
    QTest::newRow("absolute zero in C") << "Celsius degree" << "-273.15"
                                        << QStringList{"-273.15", "-459.67", "0", "0"};
    // Kelvin: the base unit.
    QTest::newRow("300 K") << "kelvin" << "300"
                           << QStringList{"26.85", "80.33", "300", "540"};
    // Rankine: multiplier 1.8, no offset.
    QTest::newRow("500 R") << "Rankine degree " << "500"
                           << QStringList{"4.62778", "40.33", "277.778", "500"};
    QTest::newRow("671.67 R") << "Rankine degree " << "671.67"
                              << QStringList{"100", "212", "373.15", "671.67"};
}

void UnitWindowCatalogueTest::convertsFromEveryKindOfUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Temperature"));
    QVERIFY(Choose(w.UnitPopup(), unit));
    Type(w.EntryEdit(), typed);
    QCOMPARE(QString::fromStdString(w.EntryEdit().Text()), typed);
    const Listbox& list = w.ListBox1();
    QCOMPARE(Column(list, 1),
             (QStringList{"Celsius degree", "Fahrenheit degree", "kelvin", "Rankine degree "}));
    QCOMPARE(Column(list, 0), shown);
}

QTEST_MAIN(UnitWindowCatalogueTest)
#include "unit_window_catalogue_test.moc"
