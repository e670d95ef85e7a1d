// The Fractions window as a user works it: each row calculated by Return in its field or by its
// Enter button, never touching the other row.
#include <QTest>

#include <memory>

#include "calculators/fractions_window.h"
#include "tests/calculators/calculator_gui.h"
#include "tests/support/test_app.h"

using namespace calculators_test;

class FractionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builtHiddenUntilShown();
    void opensEmpty();
    void returnCalculatesItsRowOnly_data();
    void returnCalculatesItsRowOnly();
    void enterButtonsCalculateTheirRow_data();
    void enterButtonsCalculateTheirRow();
    void otherKeysCalculateNothing();
    void resultStandsWhileEditing();
    void reopenedWindowStartsAfresh();

private:
    FractionsWindow& W() { return FractionsWindow::instance(); }
    std::unique_ptr<TestApp> app_;
};

void FractionsWindowTest::init() { app_ = std::make_unique<TestApp>(); }

void FractionsWindowTest::cleanup() { app_.reset(); }

void FractionsWindowTest::builtHiddenUntilShown() {
    FractionsWindow& w = FractionsWindow::instance();
    QVERIFY(!w.Visible());
    QVERIFY(!w.Widget()->isVisible());
    QVERIFY(TestApp::Choose("WindowsFractions"));
    QCOMPARE(&FractionsWindow::instance(), &w);
    QVERIFY(w.Visible());
}

void FractionsWindowTest::opensEmpty() {
    QVERIFY(TestApp::Choose("WindowsFractions"));
    FractionsWindow& w = W();
    STEP(TestApp::ShowAndActivate(w));
    Screenshot(w, "fractions_window");
    QCOMPARE(w.Title(), std::string("Fractions Calculator"));
    QCOMPARE(w.Width(), 400);
    QCOMPARE(w.Height(), 160);
    QCOMPARE(Text(w, "EditFraction"), QString());
    QCOMPARE(Text(w, "EditDecimal"), QString());
    QCOMPARE(Text(w, "StaticResultFraction"), QString("Result:"));
    QCOMPARE(Text(w, "StaticResultDecimal"), QString("Result:"));
    QCOMPARE(Get<PushButton>(w, "ButtonFraction").Caption(), std::string("Enter"));
    QVERIFY(!Get<PushButton>(w, "ButtonFraction").Default());
    QVERIFY(!Get<PushButton>(w, "ButtonDecimal").Default());
}

void FractionsWindowTest::returnCalculatesItsRowOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fractionResult");
    QTest::addColumn<QString>("decimalResult");
    QTest::newRow("3/4") << "EditFraction" << "3/4" << "Result: 0.75" << "Result:";
    QTest::newRow("1/2/3") << "EditFraction" << "1/2/3" << "Result: 0.5" << "Result:";
    QTest::newRow("no slash") << "EditFraction" << "3" << "Result: Undefined" << "Result:";
    QTest::newRow("abc/def") << "EditFraction" << "abc/def" << "Result: Undefined" << "Result:";
    QTest::newRow("1.2") << "EditDecimal" << "1.2" << "Result:" << "Result: 6 / 5";
    QTest::newRow("0.3333333") << "EditDecimal" << "0.3333333" << "Result:"
                               << "Result: 333333 / 1000000";
    QTest::newRow("-0.25") << "EditDecimal" << "-0.25" << "Result:" << "Result: -1 / 4";
    QTest::newRow("1e13") << "EditDecimal" << "1e13" << "Result:" << "Result: Undefined";
    QTest::newRow("empty") << "EditDecimal" << "" << "Result:" << "Result: Undefined";
}

void FractionsWindowTest::returnCalculatesItsRowOnly() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QVERIFY(TestApp::Choose("WindowsFractions"));
    STEP(TestApp::ShowAndActivate(W()));
    const QByteArray name = field.toLatin1();
    STEP(Type(W(), name.constData(), typed));
    Key(W(), name.constData(), Qt::Key_Return);
    QTEST(Text(W(), "StaticResultFraction"), "fractionResult");
    QTEST(Text(W(), "StaticResultDecimal"), "decimalResult");
    // Return is not swallowed: the text stays as typed.
    QCOMPARE(Text(W(), name.constData()), typed);
}

void FractionsWindowTest::enterButtonsCalculateTheirRow_data() {
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fractionResult");
    QTest::addColumn<QString>("decimalResult");
    QTest::newRow("fraction button") << "1/-2" << "0.125" << "ButtonFraction" << "Result: -0.5"
                                     << "Result:";
    QTest::newRow("decimal button") << "1/-2" << "0.125" << "ButtonDecimal" << "Result:"
                                    << "Result: 1 / 8";
}

void FractionsWindowTest::enterButtonsCalculateTheirRow() {
    QFETCH(QString, fraction);
    QFETCH(QString, decimal);
    QFETCH(QString, button);
    QVERIFY(TestApp::Choose("WindowsFractions"));
    STEP(TestApp::ShowAndActivate(W()));
    STEP(Type(W(), "EditFraction", fraction));
    STEP(Type(W(), "EditDecimal", decimal));
    Click(W(), button.toLatin1().constData());
    QTEST(Text(W(), "StaticResultFraction"), "fractionResult");
    QTEST(Text(W(), "StaticResultDecimal"), "decimalResult");
}

void FractionsWindowTest::otherKeysCalculateNothing() {
    QVERIFY(TestApp::Choose("WindowsFractions"));
    STEP(TestApp::ShowAndActivate(W()));
    STEP(Type(W(), "EditFraction", "3/4"));
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left})
        Key(W(), "EditFraction", key);
    STEP(Type(W(), "EditDecimal", "0.5"));
    QCOMPARE(Text(W(), "StaticResultFraction"), QString("Result:"));
    QCOMPARE(Text(W(), "StaticResultDecimal"), QString("Result:"));
}

void FractionsWindowTest::resultStandsWhileEditing() {
    QVERIFY(TestApp::Choose("WindowsFractions"));
    STEP(TestApp::ShowAndActivate(W()));
    STEP(Type(W(), "EditDecimal", "2.5"));
    Key(W(), "EditDecimal", Qt::Key_Enter);   // the keypad's Enter as well
    QCOMPARE(Text(W(), "StaticResultDecimal"), QString("Result: 5 / 2"));
    STEP(Type(W(), "EditDecimal", "0.1"));
    QCOMPARE(Text(W(), "StaticResultDecimal"), QString("Result: 5 / 2"));
    Key(W(), "EditDecimal", Qt::Key_Return);
    QCOMPARE(Text(W(), "StaticResultDecimal"), QString("Result: 1 / 10"));
}

void FractionsWindowTest::reopenedWindowStartsAfresh() {
    QVERIFY(TestApp::Choose("WindowsFractions"));
    STEP(TestApp::ShowAndActivate(W()));
    STEP(Type(W(), "EditFraction", "3/4"));
    Key(W(), "EditFraction", Qt::Key_Return);
    QVERIFY(TestApp::Choose("FileClose"));
    TestApp::SettleDeletes();
    QVERIFY(!Window::IsOpen<FractionsWindow>());
    QVERIFY(TestApp::Choose("WindowsFractions"));
    QVERIFY(W().Visible());
    QCOMPARE(Text(W(), "EditFraction"), QString());
    QCOMPARE(Text(W(), "StaticResultFraction"), QString("Result:"));
}

QTEST_MAIN(FractionsWindowTest)
#include "fractions_window_test.moc"
