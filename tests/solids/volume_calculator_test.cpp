// The Solids window as a user works it: choosing solids, typing sizes, pressing Calculate and
// reading the entries and messages.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "solids/volume_calculator.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

// Expected word for word when every shown entry holds text. blankCountMessages compares the whole
// string, so any change to the window's wording must be copied here.
constexpr const char* kNoBlank =
    "You must leave at least one entry, the one you wish to be calculated, blank.";
// Expected when two or more shown entries are empty. The all-blank Wedge row gets this message,
// not kNoBlank.
constexpr const char* kTwoBlanks =
    "You may only leave one entry blank, the one you wish to be calculated.";

// Every helper reaches the window through the instance. After the window is closed and opened
// again, it therefore reaches the new window, not a stale one.
VolumeCalculator& Solids() { return VolumeCalculator::instance(); }

}  // namespace

// QTest runs each private slot as a test, with init before it and cleanup after it. The _data
// slots supply rows to the slot of the same name.
class VolumeCalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnBarrel();
    void choosingSolidsShowsTheirFields_data();
    void choosingSolidsShowsTheirFields();
    void switchingKeepsTypedTexts();
    void calculateFillsTheBlankField_data();
    void calculateFillsTheBlankField();
    void blankCountMessages_data();
    void blankCountMessages();
    void solverMessageThenWriteBack();
    void noSolutionLeavesTheBlankEmpty_data();
    void noSolutionLeavesTheBlankEmpty();
    void reopenedWindowStartsAfresh();

private:
    // Picks a solid with the keyboard, as a user steps through the pop-up; types into a field.
    // Both check what they did: call them through STEP.
    void Choose(const std::string& solid);
    // Field indexes run from 0 to 7, the eight entries the window always has, whether or not they
    // are shown.
    void Type(Integer field, const QString& text);
    // Reads the text the window's entry holds. noSolutionLeavesTheBlankEmpty also checks the
    // underlying QLineEdit, because the two could differ.
    QString EntryText(Integer field) const;
    // Not called through STEP. The tests read app_->messages and the entries straight after the
    // click, with no waiting in between.
    void PressCalculate();

    // Owns the application for one test. Its messages list collects every message shown, in order.
    // Tests clear it between presses when they count messages per press.
    std::unique_ptr<TestApp> app_;
};

// Every test starts from Windows > Solids in a fresh application.
void VolumeCalculatorTest::init() {
    // The TestApp must exist before the WindowsSolids menu command can open the window. Both
    // QVERIFYs end the test early if the window did not open.
    app_ = std::make_unique<TestApp>();
    QVERIFY(TestApp::Choose("WindowsSolids"));
    QVERIFY(Window::IsOpen<VolumeCalculator>());
}

// Destroying the TestApp after each test means the next init opens a new window on Barrel with
// empty entries.
void VolumeCalculatorTest::cleanup() { app_.reset(); }

void VolumeCalculatorTest::Choose(const std::string& solid) {
    // The name must match a list entry's text exactly, as in "Single Ended Hemispherical
    // Cylinder".
    gui_test::ChooseByKeys(Solids().PopupSolid(), QString::fromStdString(solid));
}

void VolumeCalculatorTest::Type(Integer field, const QString& text) {
    gui_test::Type(Solids().EditEntry(field), text);
}

QString VolumeCalculatorTest::EntryText(Integer field) const {
    // This is the same instance that Solids() returns. The entry's std::string is converted so
    // that it compares against the QStringList rows.
    return QString::fromStdString(VolumeCalculator::instance().EditEntry(field).Text());
}

void VolumeCalculatorTest::PressCalculate() {
    // Clicks the widget behind PushButton1, whose caption opensOnBarrel checks is "Calculate".
    QTest::mouseClick(Solids().PushButton1().Widget(), Qt::LeftButton);
}

void VolumeCalculatorTest::opensOnBarrel() {
    VolumeCalculator& w = Solids();
    QCOMPARE(w.Title(), std::string("Calculate the Volume of Solids"));
    QCOMPARE(w.Width(), 420);
    QCOMPARE(w.Height(), 300);
    QCOMPARE(w.PopupSolid().Text(), std::string("Barrel"));
    QCOMPARE(w.PopupSolid().ListCount(), 15);
    QCOMPARE(w.PushButton1().Caption(), std::string("Calculate"));
    const char* captions[] = {"Radius 1", "Radius 2", "Height", "Volume"};
    // Entries stand 25 apart with the first at 54, so entry 3 is at 54 + 75 = 129. Only the first
    // four entries are visible: Barrel's three sizes and Volume.
    for (Integer i = 0; i < 8; ++i) {
        QCOMPARE(w.StaticField(i).Index(), i);
        QCOMPARE(w.EditEntry(i).Index(), i);
        QCOMPARE(w.EditEntry(i).Top(), 54 + 25 * i);
        QCOMPARE(w.EditEntry(i).Text(), std::string());
        QCOMPARE(w.EditEntry(i).Visible(), i < 4);
        QCOMPARE(w.StaticField(i).Visible(), i < 4);
        if (i < 4)
            QCOMPARE(w.StaticField(i).Text(), std::string(captions[i]));
    }
}

// Captions are listed in field order, and the last is always Volume. The number of captions is how
// many entries must be visible.
void VolumeCalculatorTest::choosingSolidsShowsTheirFields_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("cube") << "Cube" << QStringList{"Side", "Volume"};
    QTest::newRow("single ended") << "Single Ended Hemispherical Cylinder"
                                  << QStringList{"Radius", "Length", "Volume"};
    QTest::newRow("toroid") << "Toroid" << QStringList{"Diameter", "Thickness", "Volume"};
    QTest::newRow("trapezoid") << "Trapezoid"
                               << QStringList{"Base 1", "Base 2", "Height", "Length", "Volume"};
    QTest::newRow("wedge") << "Wedge"
                           << QStringList{"Height", "Base A", "Base B", "Length C", "Volume"};
    QTest::newRow("barrel again") << "Barrel"
                                  << QStringList{"Radius 1", "Radius 2", "Height", "Volume"};
}

void VolumeCalculatorTest::choosingSolidsShowsTheirFields() {
    QFETCH(QString, solid);
    QFETCH(QStringList, captions);
    // Starting from Wedge, a five-field solid, means each row's solid must hide the entries it
    // does not use rather than simply never show them. The "barrel again" row checks going back to
    // the starting solid.
    STEP(Choose("Wedge"));
    STEP(Choose(solid.toStdString()));
    VolumeCalculator& w = Solids();
    for (Integer i = 0; i < 8; ++i) {
        // For Cube's two captions, entries 2 to 7 must be hidden.
        const bool shown = i < captions.size();
        QCOMPARE(w.StaticField(i).Visible(), shown);
        QCOMPARE(w.EditEntry(i).Visible(), shown);
        if (shown)
            QCOMPARE(QString::fromStdString(w.StaticField(i).Text()), captions[i]);
    }
}

// Entry 2 keeps "3" while Cube hides it, and shows it again when Barrel returns. Switching solids
// neither clears nor rewrites the texts.
void VolumeCalculatorTest::switchingKeepsTypedTexts() {
    STEP(Type(0, "2"));
    STEP(Type(1, "1"));
    STEP(Type(2, "3"));
    STEP(Choose("Cube"));
    QCOMPARE(EntryText(0), QString("2"));
    QCOMPARE(EntryText(1), QString("1"));
    QVERIFY(!Solids().EditEntry(2).Visible());
    STEP(Choose("Barrel"));
    QCOMPARE(EntryText(2), QString("3"));
    QCOMPARE(EntryText(3), QString());
    // Choosing the solid already shown changes nothing either.
    Solids().PopupSolid().SetListIndex(0);
    QCOMPARE(EntryText(0), QString("2"));
    QCOMPARE(EntryText(2), QString("3"));
    QVERIFY(app_->messages.empty());
}

// The shown column holds all eight entries after Calculate. Typed texts come back as numbers, so
// "2.50" becomes "2.5", and hidden entries read "0". In the first row the volume is pi·3·(2·4 +
// 1)/3 = 9pi = 28.2743. In the wedge row, 2·3·(8 + c)/6 = 9 gives c = 1. The toroid volume is
// pi²·(8 − 4)·16/4 = 16pi² = 157.914.
void VolumeCalculatorTest::calculateFillsTheBlankField_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("barrel volume") << "Barrel" << QStringList{"2", "1", "3", ""}
                                   << QStringList{"2", "1", "3", "28.2743", "0", "0", "0", "0"};
    QTest::newRow("barrel height, typed texts normalised")
        << "Barrel" << QStringList{"2.50", "1", "", "28.2743"}
        << QStringList{"2.5", "1", "2", "28.2743", "0", "0", "0", "0"};
    // A field of only a space counts as filled and reads as 0, so the cube's side is 0 and its
    // volume 0.
    QTest::newRow("space-only field reads as 0")
        << "Cube" << QStringList{" ", ""} << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("wedge length c")
        << "Wedge" << QStringList{"3", "4", "2", "", "9"}
        << QStringList{"3", "4", "2", "1", "9", "0", "0", "0"};
    QTest::newRow("hemispherical ended cylinder radius")
        << "Hemispherical Ended Cylinder" << QStringList{"", "300", "1.24355e+08"}
        << QStringList{"250", "300", "1.24355e+08", "0", "0", "0", "0", "0"};
    // With base 3 and height 1, the top a satisfies (a + 3 + sqrt(3a))/3 = 1, and only a = 0 does.
    QTest::newRow("pyramid top of a full pyramid")
        << "Pyramid" << QStringList{"", "3", "1", "1"}
        << QStringList{"0", "3", "1", "1", "0", "0", "0", "0"};
    QTest::newRow("cylinder of radius 0")
        << "Cylinder" << QStringList{"0", "2", ""}
        << QStringList{"0", "2", "0", "0", "0", "0", "0", "0"};
    // The thickest ring, half its diameter thick, whose volume as shown is a hair above its own.
    QTest::newRow("toroid thickness of the thickest ring")
        << "Toroid" << QStringList{"8", "", "157.914"}
        << QStringList{"8", "4", "157.914", "0", "0", "0", "0", "0"};
}

void VolumeCalculatorTest::calculateFillsTheBlankField() {
    QFETCH(QString, solid);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    STEP(Choose(solid.toStdString()));
    for (int i = 0; i < typed.size(); ++i)
        STEP(Type(i, typed[i]));
    PressCalculate();
    // Shows the first message as the failure text, if there is one.
    QVERIFY2(app_->messages.empty(), app_->messages.empty() ? "" : app_->messages.front().c_str());
    QStringList texts;
    // Reads all eight entries, hidden ones included, so the written-back "0"s are checked too.
    for (Integer i = 0; i < 8; ++i)
        texts << EntryText(i);
    QCOMPARE(texts, shown);
}

// Exactly one shown entry must be blank; otherwise a message and nothing changes.
void VolumeCalculatorTest::blankCountMessages_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    // "2.50" is typed unnormalised. The check at 727 then shows that the entries are not written
    // back when the blank count is refused.
    QTest::newRow("none blank") << "Barrel" << QStringList{"2.50", "1", "3", "4"} << kNoBlank;
    QTest::newRow("a space is not blank") << "Barrel" << QStringList{"2", " ", "3", "4"}
                                          << kNoBlank;
    QTest::newRow("two blank") << "Barrel" << QStringList{"2.50", "", "3", ""} << kTwoBlanks;
    QTest::newRow("all blank") << "Wedge" << QStringList{"", "", "", "", ""} << kTwoBlanks;
    // The hidden fields of a smaller solid are empty but never count.
    QTest::newRow("none blank among the shown") << "Cube" << QStringList{"3", "27"} << kNoBlank;
}

void VolumeCalculatorTest::blankCountMessages() {
    QFETCH(QString, solid);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    STEP(Choose(solid.toStdString()));
    for (int i = 0; i < typed.size(); ++i)
        STEP(Type(i, typed[i]));
    PressCalculate();
    // Exactly one message, so a refused press must not also run a solver and add its own message.
    QCOMPARE(app_->messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(app_->messages.front()), message);
    // Each typed text must come back character for character, and every entry past the typed ones
    // must stay empty.
    for (Integer i = 0; i < 8; ++i)
        QCOMPARE(EntryText(i), i < typed.size() ? typed[static_cast<int>(i)] : QString());
}

// A solver's message is shown first; the entries are written back after it.
void VolumeCalculatorTest::solverMessageThenWriteBack() {
    // Inner radius 3 is over outer radius 2, so the solver refuses. Even so, entry 1's "2.0" comes
    // back as "2" and the blank volume stays blank.
    STEP(Choose("Hollow Cylinder"));
    STEP(Type(0, "3"));
    STEP(Type(1, "2.0"));
    STEP(Type(2, "1"));
    STEP(Type(3, ""));
    PressCalculate();
    QCOMPARE(app_->messages.size(), std::size_t{1});
    QCOMPARE(app_->messages.front(),
             std::string("The inner radius cannot be greater than the outer radius."));
    QCOMPARE(EntryText(1), QString("2"));
    QCOMPARE(EntryText(3), QString());

    // Without this clear, the first part's message would still be in the list when the second
    // press is counted.
    app_->messages.clear();
    STEP(Choose("Single Ended Hemispherical Cylinder"));
    STEP(Type(0, ""));
    // The typed "-1e9" comes back as "-1e+09", the format numbers are written back in. The blank
    // radius stays empty after "Improper input values".
    STEP(Type(1, "-1e9"));
    STEP(Type(2, "1"));
    PressCalculate();
    QCOMPARE(app_->messages.size(), std::size_t{1});
    QCOMPARE(app_->messages.front(), std::string("Improper input values"));
    QCOMPARE(EntryText(0), QString());
    QCOMPARE(EntryText(1), QString("-1e+09"));
}

// Fields that no solid fits: the message, and the blank field stays blank (what the formula
// would have written is in brackets); the typed fields come back as numbers as always.
void VolumeCalculatorTest::noSolutionLeavesTheBlankEmpty_data() {
    // For the barrel row, 1 = pi·1·(2r² + 4)/3 gives 2r² = 3/pi − 4 ≈ −3.045, so there is no
    // radius. The bracketed 1.23391 is sqrt(3.045/2).
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown");
    const QString noValue = "Unable to calculate the value.";
    const QString improper = "Improper input values";
    QTest::newRow("barrel radius 1, root of an absolute value [1.23391]")
        << "Barrel" << QStringList{"", "2", "1", "1.0"} << noValue
        << QStringList{"", "2", "1", "1", "0", "0", "0", "0"};
    QTest::newRow("cone radius 2 below the full cone [0]")
        << "Cone" << QStringList{"1", "", "3", "1"} << noValue
        << QStringList{"1", "", "3", "1", "0", "0", "0", "0"};
    QTest::newRow("hemispherical ended cylinder length [-1.01502]")
        << "Hemispherical Ended Cylinder" << QStringList{"1", "", "1"} << improper
        << QStringList{"1", "", "1", "0", "0", "0", "0", "0"};
    QTest::newRow("single ended cylinder radius [-1]")
        << "Single Ended Hemispherical Cylinder" << QStringList{"", "1", "-10"} << improper
        << QStringList{"", "1", "-10", "0", "0", "0", "0", "0"};
    QTest::newRow("toroid thicker than its diameter [-22.2066]")
        << "Toroid" << QStringList{"2", "3", ""} << noValue
        << QStringList{"2", "3", "", "0", "0", "0", "0", "0"};
    QTest::newRow("hollow cylinder of outer radius 0 [-3.14159]")
        << "Hollow Cylinder" << QStringList{"1", "0", "1", ""}
        << "The inner radius cannot be greater than the outer radius."
        << QStringList{"1", "0", "1", "", "0", "0", "0", "0"};
    QTest::newRow("box with width 0 [inf]")
        << "Rectangular Box" << QStringList{"", "0", "1", "1"} << noValue
        << QStringList{"", "0", "1", "1", "0", "0", "0", "0"};
    QTest::newRow("ellipsoid with minor axis 0 [inf]")
        << "Ellipsoid" << QStringList{"", "0", "2", "1"} << noValue
        << QStringList{"", "0", "2", "1", "0", "0", "0", "0"};
    QTest::newRow("elliptical tank with nothing [nan]")
        << "Elliptical Tank" << QStringList{"0", "0", "", "0"} << noValue
        << QStringList{"0", "0", "", "0", "0", "0", "0", "0"};
    QTest::newRow("trapezoid base 1 [-2.66667]")
        << "Trapezoid" << QStringList{"", "4", "3", "5", "10"} << noValue
        << QStringList{"", "4", "3", "5", "10", "0", "0", "0"};
    QTest::newRow("trapezoid of height 0 [nan]")
        << "Trapezoid" << QStringList{"", "4", "0", "5", "45"} << noValue
        << QStringList{"", "4", "0", "5", "45", "0", "0", "0"};
    QTest::newRow("wedge base a [-4.5]")
        << "Wedge" << QStringList{"3", "", "2", "10", "1"} << noValue
        << QStringList{"3", "", "2", "10", "1", "0", "0", "0"};
    QTest::newRow("wedge length c [-7]")
        << "Wedge" << QStringList{"3", "4", "2", "", "1"} << noValue
        << QStringList{"3", "4", "2", "", "1", "0", "0", "0"};
    QTest::newRow("pyramid top, no root gives the volume [0]")
        << "Pyramid" << QStringList{"", "3", "1", "0.9"} << noValue
        << QStringList{"", "3", "1", "0.9", "0", "0", "0", "0"};
    // A typed negative size: no solid has it, whatever the formula makes of it.
    QTest::newRow("cylinder of a negative radius [56.5487]")
        << "Cylinder" << QStringList{"-3", "2", ""} << noValue
        << QStringList{"-3", "2", "", "0", "0", "0", "0", "0"};
    QTest::newRow("cone of a negative radius 1 [29.3215]")
        << "Cone" << QStringList{"-1", "3", "4", ""} << noValue
        << QStringList{"-1", "3", "4", "", "0", "0", "0", "0"};
    QTest::newRow("barrel radius 2 beside a negative radius 1 [1]")
        << "Barrel" << QStringList{"-2", "", "3", "28.2743"} << noValue
        << QStringList{"-2", "", "3", "28.2743", "0", "0", "0", "0"};
    QTest::newRow("hollow cylinder inner radius of a negative length [1]")
        << "Hollow Cylinder" << QStringList{"", "2", "-1", "-9.42478"}
        << "Unable to calculate the inner radius, the input data is not valid."
        << QStringList{"", "2", "-1", "-9.42478", "0", "0", "0", "0"};
    QTest::newRow("hemispherical ended cylinder length of a negative radius [1.65174]")
        << "Hemispherical Ended Cylinder" << QStringList{"-1", "", "1"} << improper
        << QStringList{"-1", "", "1", "0", "0", "0", "0", "0"};
    QTest::newRow("box of two negative sizes [6]")
        << "Rectangular Box" << QStringList{"-1", "-2", "3", ""} << noValue
        << QStringList{"-1", "-2", "3", "", "0", "0", "0", "0"};
    QTest::newRow("wedge of a negative base a [2]")
        << "Wedge" << QStringList{"3", "-1", "2", "4", ""} << noValue
        << QStringList{"3", "-1", "2", "4", "", "0", "0", "0"};
    // A toroid over half its diameter thick: no ring.
    QTest::newRow("toroid over half its diameter thick [315.827]")
        << "Toroid" << QStringList{"10", "8", ""} << noValue
        << QStringList{"10", "8", "", "0", "0", "0", "0", "0"};
    // 315.827 is 32pi², the volume of the 10-by-8 toroid above. It is more than the thickest ring
    // of diameter 10 holds (pi²·10³/32 = 308.425), so no thickness up to 5 gives it.
    QTest::newRow("toroid thickness of a volume only thicker toroids hold [5.1231]")
        << "Toroid" << QStringList{"10", "", "315.827"} << noValue
        << QStringList{"10", "", "315.827", "0", "0", "0", "0", "0"};
    QTest::newRow("toroid diameter under twice the thickness [10]")
        << "Toroid" << QStringList{"", "8", "315.827"} << noValue
        << QStringList{"", "8", "315.827", "0", "0", "0", "0", "0"};
}

void VolumeCalculatorTest::noSolutionLeavesTheBlankEmpty() {
    QFETCH(QString, solid);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, shown);
    STEP(Choose(solid.toStdString()));
    for (int i = 0; i < typed.size(); ++i)
        STEP(Type(i, typed[i]));
    PressCalculate();
    // Comparing the whole list fails on a second message as well as on a wrong one.
    QCOMPARE(app_->messages, std::vector<std::string>{message.toStdString()});
    QStringList texts;
    for (Integer i = 0; i < 8; ++i)
        texts << EntryText(i);
    QCOMPARE(texts, shown);
    // What the user sees in the blank field, not only what the control holds.
    const int blank = static_cast<int>(typed.indexOf(QString()));
    // The widget's displayed text must be empty and the widget visible, so the blank is empty on
    // screen and not merely in the control's value.
    QCOMPARE(gui_test::Edit(Solids().EditEntry(blank))->text(), QString());
    QVERIFY(gui_test::Edit(Solids().EditEntry(blank))->isVisible());
}

// Choosing WindowsSolids while the window is open gives back the same instance with its solid and
// entries kept. Only after FileClose does choosing it again start over on Barrel.
void VolumeCalculatorTest::reopenedWindowStartsAfresh() {
    STEP(Choose("Sphere"));
    STEP(Type(0, "1"));
    VolumeCalculator* first = &VolumeCalculator::instance();
    QVERIFY(TestApp::Choose("WindowsSolids"));
    QCOMPARE(&VolumeCalculator::instance(), first);   // the open window, unchanged
    QCOMPARE(first->PopupSolid().Text(), std::string("Sphere"));
    QCOMPARE(EntryText(0), QString("1"));

    // FileClose is chosen with this window shown and active.
    STEP(TestApp::ShowAndActivate(*first));
    QVERIFY(TestApp::Choose("FileClose"));
    // Pending deletions are processed before IsOpen is checked, so the closed window no longer
    // counts as open.
    TestApp::SettleDeletes();
    QVERIFY(!Window::IsOpen<VolumeCalculator>());
    QVERIFY(TestApp::Choose("WindowsSolids"));
    VolumeCalculator& second = Solids();
    QCOMPARE(second.PopupSolid().Text(), std::string("Barrel"));
    QCOMPARE(EntryText(0), QString());
}

// QTEST_MAIN builds the main that runs every private slot. The .moc include supplies the
// meta-object code that Q_OBJECT needs for a class declared in this .cpp.
QTEST_MAIN(VolumeCalculatorTest)
#include "volume_calculator_test.moc"
