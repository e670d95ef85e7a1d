// The Thermal Noise window as a user works it: typing the three inputs, choosing the scale,
// pressing Calculate, and reading the three results.
#include <QTest>

#include <memory>

#include "calculators/thermal_noise_window.h"
#include "tests/calculators/calculator_gui.h"
#include "tests/support/test_app.h"

using namespace calculators_test;

class ThermalNoiseWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensEmptyOnCelsius();
    void calculateOnTheButton_data();
    void calculateOnTheButton();
    void returnCalculatesNothing();
    void resultsStandUntilTheNextPress();
    void reopenedWindowStartsAfresh();

private:
    ThermalNoiseWindow& W() { return ThermalNoiseWindow::instance(); }
    QStringList Results() {
        return {Text(W(), "EditNoise"), Text(W(), "EditdBu"), Text(W(), "EditdBV")};
    }
    void Fill(const QString& t, const QString& b, const QString& r) {
        STEP(Type(W(), "EditTemperature", t));
        STEP(Type(W(), "EditBandwidth", b));
        STEP(Type(W(), "EditResistance", r));
    }
    std::unique_ptr<TestApp> app_;
};

void ThermalNoiseWindowTest::init() {
    app_ = std::make_unique<TestApp>();
    QVERIFY(TestApp::Choose("WindowsThermalNoise"));
    QVERIFY(Window::IsOpen<ThermalNoiseWindow>());
    STEP(TestApp::ShowAndActivate(W()));
}

void ThermalNoiseWindowTest::cleanup() { app_.reset(); }

void ThermalNoiseWindowTest::opensEmptyOnCelsius() {
    ThermalNoiseWindow& w = W();
    Screenshot(w, "thermal_noise_window");
    QVERIFY(w.Visible());
    QCOMPARE(w.Title(), std::string("Thermal Noise Calculator"));
    QCOMPARE(w.Width(), 436);
    QCOMPARE(w.Height(), 228);
    for (const char* field : {"EditTemperature", "EditBandwidth", "EditResistance", "EditNoise",
                              "EditdBu", "EditdBV"})
        QCOMPARE(Text(w, field), QString());
    PopupMenu& scale = Get<PopupMenu>(w, "PopupTemp");
    QCOMPARE(scale.ListCount(), 3);
    QCOMPARE(scale.List(0) + scale.List(1) + scale.List(2), std::string("CFK"));
    QCOMPARE(scale.ListIndex(), 0);
    QCOMPARE(Text(w, "StaticText4"), QString("RMS Noise voltage:"));
    QCOMPARE(Get<PushButton>(w, "PushButton1").Caption(), std::string("Calculate"));
    QVERIFY(!Get<PushButton>(w, "PushButton1").Default());
}

void ThermalNoiseWindowTest::calculateOnTheButton_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QStringList>("results");
    const QStringList room = {"1.820774", "-112.576392", "-114.794879"};
    QTest::newRow("27 C") << "C" << "27" << "20000" << room;
    QTest::newRow("80.6 F") << "F" << "80.6" << "20000" << room;
    QTest::newRow("300.15 K") << "K" << "300.15" << "20000" << room;
    QTest::newRow("empty bandwidth") << "C" << "27" << "" << QStringList{"0", "-inf", "-inf"};
    QTest::newRow("below absolute zero") << "K" << "-1" << "20000"
                                         << QStringList{"nan", "nan", "nan"};
}

void ThermalNoiseWindowTest::calculateOnTheButton() {
    QFETCH(QString, scale);
    QFETCH(QString, temperature);
    QFETCH(QString, bandwidth);
    STEP(Choose(W(), "PopupTemp", scale));
    QCOMPARE(QString::fromStdString(Get<PopupMenu>(W(), "PopupTemp").Text()), scale);
    STEP(Fill(temperature, bandwidth, "10000"));
    Click(W(), "PushButton1");
    QTEST(Results(), "results");
    // The inputs stay as typed.
    QCOMPARE(Text(W(), "EditTemperature"), temperature);
}

void ThermalNoiseWindowTest::returnCalculatesNothing() {
    STEP(Fill("27", "20000", "10000"));
    for (const char* field : {"EditTemperature", "EditBandwidth", "EditResistance"})
        Key(W(), field, Qt::Key_Return);
    QCOMPARE(Results(), QStringList({"", "", ""}));
    Click(W(), "PushButton1");
    QCOMPARE(Results(), QStringList({"1.820774", "-112.576392", "-114.794879"}));
}

void ThermalNoiseWindowTest::resultsStandUntilTheNextPress() {
    STEP(Fill("27", "20000", "10000"));
    Click(W(), "PushButton1");
    const QStringList first = Results();
    STEP(Choose(W(), "PopupTemp", "K"));
    STEP(Type(W(), "EditNoise", "edited by hand"));
    QCOMPARE(Text(W(), "EditTemperature"), QString("27"));
    QCOMPARE(Text(W(), "EditdBu"), first[1]);
    QCOMPARE(Text(W(), "EditNoise"), QString("edited by hand"));
    // 27 K now: a new press uses the new scale and overwrites the edited result.
    Click(W(), "PushButton1");
    QCOMPARE(Results(), QStringList({"0.546096", "-123.036137", "-125.254625"}));
}

void ThermalNoiseWindowTest::reopenedWindowStartsAfresh() {
    STEP(Fill("27", "20000", "10000"));
    STEP(Choose(W(), "PopupTemp", "F"));
    Click(W(), "PushButton1");
    QVERIFY(TestApp::Choose("FileClose"));
    TestApp::SettleDeletes();
    QVERIFY(!Window::IsOpen<ThermalNoiseWindow>());
    QVERIFY(TestApp::Choose("WindowsThermalNoise"));
    QCOMPARE(Get<PopupMenu>(W(), "PopupTemp").ListIndex(), 0);
    QCOMPARE(Text(W(), "EditTemperature"), QString());
    QCOMPARE(Results(), QStringList({"", "", ""}));
}

QTEST_MAIN(ThermalNoiseWindowTest)
#include "thermal_noise_window_test.moc"
