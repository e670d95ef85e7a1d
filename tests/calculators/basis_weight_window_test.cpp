// The Basis Weight window as a user works it: the units it opens on, typing into the fields,
// choosing units by typing their names, pressing Return or clicking Calculate.
#include <QTest>

#include <memory>

#include "calculators/basis_weight_window.h"
#include "tests/calculators/calculator_gui.h"
#include "tests/support/test_app.h"

using namespace calculators_test;

class BasisWeightWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheFirstCalculation();
    void returnInAnyFieldCalculates_data();
    void returnInAnyFieldCalculates();
    void theEmptyFieldIsCalculated_data();
    void theEmptyFieldIsCalculated();
    void eachReamRowItsOwnMultiplier_data();
    void eachReamRowItsOwnMultiplier();
    void weightUnitsAreTheMassOverTheAreaTheyName_data();
    void weightUnitsAreTheMassOverTheAreaTheyName();
    void typingAndChoosingCalculateNothing();
    void reopenedWindowStartsAfresh();

private:
    // This returns the window singleton, which exists only after init has chosen it from the
    // Windows menu.
    BasisWeightWindow& W() { return BasisWeightWindow::instance(); }
    // The list is in weight, thickness, density order, matching the order of the typed and shown
    // data columns.
    QStringList Fields() {
        return {Text(W(), "EditWeight"), Text(W(), "EditThickness"), Text(W(), "EditDensity")};
    }
    // Typing alone does not calculate (see typingAndChoosingCalculateNothing), so callers must
    // follow Fill with Return or a click.
    void Fill(const QString& weight, const QString& thickness, const QString& density) {
        STEP(Type(W(), "EditWeight", weight));
        STEP(Type(W(), "EditThickness", thickness));
        STEP(Type(W(), "EditDensity", density));
    }
    std::unique_ptr<TestApp> app_;
};

// Every test starts from Windows > Basis Weight in an application that has built its
// catalogue.
void BasisWeightWindowTest::init() {
    // A new TestApp per test, released in cleanup, lets each test open the window from a fresh
    // application.
    app_ = std::make_unique<TestApp>();
    app_->Open();
    QVERIFY(TestApp::Choose("WindowsBasisWeight"));
    QVERIFY(Window::IsOpen<BasisWeightWindow>());
    STEP(TestApp::ShowAndActivate(W()));
}

void BasisWeightWindowTest::cleanup() { app_.reset(); }

void BasisWeightWindowTest::opensWithTheFirstCalculation() {
    BasisWeightWindow& w = W();
    Screenshot(w, "basis_weight_window");
    QCOMPARE(w.Title(), std::string("Basis Weight Calculator"));
    QCOMPARE(w.Width(), 500);
    QCOMPARE(w.Height(), 145);
    // These are the opening values: 2 g/m² at density 1 in centimetres gives 0.0002 cm, the same
    // as the first row of the pure-function test.
    QCOMPARE(Fields(), QStringList({"2", "0.0002", "1"}));
    PopupMenu& basis = Get<PopupMenu>(w, "BasisPopup");
    PopupMenu& thickness = Get<PopupMenu>(w, "ThicknessPopup");
    QCOMPARE(basis.ListCount(), 23);
    QCOMPARE(basis.Text(), std::string("grams per square meter"));
    QCOMPARE(basis.List(22), std::string("pounds per ream"));
    QCOMPARE(thickness.ListCount(), 297);
    QCOMPARE(thickness.Text(), std::string("centimeter"));
    QCOMPARE(thickness.List(0), std::string("alen [Danish]"));
    QCOMPARE(Text(w, "StaticText1"), QString("Basis Weight:"));
    // PushButton1 is checked to be the default button, which goes with Return in any field
    // calculating.
    QVERIFY(Get<PushButton>(w, "PushButton1").Default());
    // Opening must raise no messages.
    QVERIFY(app_->messages.empty());
}

void BasisWeightWindowTest::returnInAnyFieldCalculates_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("weight") << "EditWeight";
    QTest::newRow("thickness") << "EditThickness";
    QTest::newRow("density") << "EditDensity";
}

void BasisWeightWindowTest::returnInAnyFieldCalculates() {
    QFETCH(QString, field);
    STEP(Choose(W(), "ThicknessPopup", "micrometer"));
    QCOMPARE(Get<PopupMenu>(W(), "ThicknessPopup").Text(), std::string("micrometer"));
    STEP(Fill("80", "", "0.8"));
    // The thickness field is empty, so Return in any of the three fields gives 80 / 0.8 = 100
    // micrometres.
    Key(W(), field.toLatin1().constData(), Qt::Key_Return);
    QCOMPARE(Fields(), QStringList({"80", "100", "0.8"}));
}

void BasisWeightWindowTest::theEmptyFieldIsCalculated_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    // The typed 7 is replaced by the recalculated 100, because weight and density are both
    // present.
    QTest::newRow("thickness, filled or not")
        << QStringList{"80", "7", "0.8"} << QStringList{"80", "100", "0.8"};
    QTest::newRow("weight empty") << QStringList{"", "100", "0.8"}
                                  << QStringList{"80", "100", "0.8"};
    QTest::newRow("density empty") << QStringList{"80", "100", ""}
                                   << QStringList{"80", "100", "0.8"};
    // With all three empty only density is written, and it shows "Undefined". The other two stay
    // empty.
    QTest::newRow("weight and density empty") << QStringList{"", "", ""}
                                              << QStringList{"", "", "Undefined"};
    // A zero density leaves the typed values in place and writes "Undefined" into thickness.
    // Non-numeric input does the same.
    QTest::newRow("density 0") << QStringList{"80", "100", "0"}
                               << QStringList{"80", "Undefined", "0"};
    QTest::newRow("not numbers") << QStringList{"heavy", "thin", "dense"}
                                 << QStringList{"heavy", "Undefined", "dense"};
}

void BasisWeightWindowTest::theEmptyFieldIsCalculated() {
    QFETCH(QStringList, typed);
    STEP(Choose(W(), "ThicknessPopup", "micrometer"));
    STEP(Fill(typed[0], typed[1], typed[2]));
    Click(W(), "PushButton1");
    QTEST(Fields(), "shown");
    QVERIFY(app_->messages.empty());
}

// The two "pounds per ream" rows share a name; each calculates with its own unit.
void BasisWeightWindowTest::eachReamRowItsOwnMultiplier_data() {
    QTest::addColumn<int>("further");
    QTest::addColumn<QString>("thickness");
    QTest::newRow("lb/3000 ft^2") << 0 << "32.5495";
    QTest::newRow("lb/3300 ft^2") << 1 << "29.5905";
}

void BasisWeightWindowTest::eachReamRowItsOwnMultiplier() {
    QFETCH(int, further);
    // The fourth argument picks a later entry with the same name. The ListIndex check confirms
    // that 0 and 1 land on rows 21 and 22.
    STEP(Choose(W(), "BasisPopup", "pounds per ream", further));
    QCOMPARE(Get<PopupMenu>(W(), "BasisPopup").ListIndex(), Integer(21 + further));
    STEP(Choose(W(), "ThicknessPopup", "micrometer"));
    STEP(Fill("20", "", "1"));
    Key(W(), "EditWeight", Qt::Key_Return);
    // These give the same 32.5495 and 29.5905 as the catalogue-level test, so the window uses the
    // selected row's own multiplier.
    QTEST(Text(W(), "EditThickness"), "thickness");
}

// One of a weight unit, at density 1 g/cm^3, is as many micrometres thick as it is grams per
// square metre: the mass the unit names over the area it names.
void BasisWeightWindowTest::weightUnitsAreTheMassOverTheAreaTheyName_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("further");
    QTest::addColumn<QString>("thickness");
    QTest::newRow("pound per square foot") << "pounds per square foot" << 0 << "4882.43";
    QTest::newRow("ounce per square foot") << "ounces per square foot" << 0 << "305.152";
    // 1 lb/in² is about 703070 g/m², so it is that many micrometres at density 1.
    QTest::newRow("pound per square inch") << "pounds per square inch" << 0 << "703070";
    QTest::newRow("gram per square foot") << "grams per square foot" << 0 << "10.7639";
    QTest::newRow("grain per square foot") << "Grains per square foot" << 0 << "0.69749";
    QTest::newRow("pound per 3000 square feet") << "pounds per 3000 square feet" << 0
                                                << "1.62748";
    // Each ream row matches the named-area row it shares a multiplier with: 1.62748 for 3000
    // square feet and 1.47952 for 3300.
    QTest::newRow("first pound per ream") << "pounds per ream" << 0 << "1.62748";
    QTest::newRow("pound per 3300 square feet") << "pounds per 3300 square feet" << 0
                                                << "1.47952";
    QTest::newRow("second pound per ream") << "pounds per ream" << 1 << "1.47952";
}

void BasisWeightWindowTest::weightUnitsAreTheMassOverTheAreaTheyName() {
    QFETCH(QString, unit);
    QFETCH(int, further);
    STEP(Choose(W(), "BasisPopup", unit, further));
    STEP(Choose(W(), "ThicknessPopup", "micrometer"));
    STEP(Fill("1", "", "1"));
    Click(W(), "PushButton1");
    QTEST(Text(W(), "EditThickness"), "thickness");
}

void BasisWeightWindowTest::typingAndChoosingCalculateNothing() {
    STEP(Type(W(), "EditWeight", "80"));
    STEP(Choose(W(), "ThicknessPopup", "millimeter"));
    STEP(Choose(W(), "BasisPopup", "ounces per square yard"));
    // Typing a weight and changing both units leaves the opening results in place.
    QCOMPARE(Fields(), QStringList({"80", "0.0002", "1"}));
    Click(W(), "PushButton1");
    // The click recalculates with the new units: 80 oz/yd² is about 2712.46 g/m², which at density
    // 1 is 2712.46 micrometres, or 2.71246 mm.
    QCOMPARE(Fields(), QStringList({"80", "2.71246", "1"}));
}

void BasisWeightWindowTest::reopenedWindowStartsAfresh() {
    STEP(Choose(W(), "ThicknessPopup", "inch"));
    STEP(Fill("", "3", "2"));
    Click(W(), "PushButton1");
    QVERIFY(TestApp::Choose("FileClose"));
    // SettleDeletes lets the closed window's deferred deletion finish before IsOpen is checked.
    TestApp::SettleDeletes();
    QVERIFY(!Window::IsOpen<BasisWeightWindow>());
    QVERIFY(TestApp::Choose("WindowsBasisWeight"));
    // The reopened window shows the opening values and centimetres, not the inch calculation made
    // before it was closed.
    QCOMPARE(Fields(), QStringList({"2", "0.0002", "1"}));
    QCOMPARE(Get<PopupMenu>(W(), "ThicknessPopup").Text(), std::string("centimeter"));
}

QTEST_MAIN(BasisWeightWindowTest)
#include "basis_weight_window_test.moc"
