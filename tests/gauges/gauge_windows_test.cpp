// The Wire Gauge and Sheet Gauge windows as a user works them: opened from the Windows menu,
// a gauge picked in the pop-up with the keyboard, the sizes read off the labels.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gauges/sheet_window.h"
#include "gauges/wire_window.h"
#include "tests/support/test_app.h"

namespace {

using Texts = std::vector<std::pair<std::string, QString>>;   // label name, text shown

QString Shown(const Window& window, const std::string& label) {
    auto* widget = qobject_cast<QLabel*>(window.ControlAs<Label>(label).Widget());
    return widget ? widget->text() : QString("(no label)");
}

QString ShownGauge(const Window& window) {
    auto* box = qobject_cast<QComboBox*>(window.ControlAs<PopupMenu>("GaugePopup").Widget());
    return box ? box->currentText() : QString("(no pop-up)");
}

void CheckShown(const Window& window, const Texts& expected) {
    for (const auto& [label, text] : expected)
        QVERIFY2(Shown(window, label) == text,
                 (label + " shows \"" + Shown(window, label).toStdString() + "\"").c_str());
}

// With DIMENSA_SCREENSHOTS set to a folder, saves the window as <name>.png there.
void Keep(const Window& window, const QString& name) {
    const QByteArray folder = qgetenv("DIMENSA_SCREENSHOTS");
    if (!folder.isEmpty())
        window.Widget()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
}

// Steps through the pop-up with the arrow keys until the gauge is selected.
void PickGauge(const Window& window, const QString& gauge) {
    PopupMenu& popup = window.ControlAs<PopupMenu>("GaugePopup");
    auto* box = qobject_cast<QComboBox*>(popup.Widget());
    QVERIFY(box);
    const int target = box->findText(gauge, Qt::MatchExactly);
    QVERIFY2(target >= 0, qPrintable(gauge));
    box->setFocus();
    for (int guard = 0; guard < 100 && box->currentIndex() != target; ++guard)
        QTest::keyClick(box, target > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(box->currentIndex(), target);
    QCOMPARE(popup.ListIndex(), Integer{target});
}

const Texts kWireCaptions = {
    {"StaticText1", "Gauge:"},
    {"StaticAmerican", "American (A.W.G.): "},
    {"StaticBritish", "British (S.W.G.): "},
    {"StaticBirmingham", "Birmingham / Stubs: "},
    {"StaticWashburn", "Washburn & Moen: "},
};

const Texts kWireGauge4 = {
    {"StaticAmericanInch", "0.2043 inch"},    {"StaticAmericanMM", "5.1894 mm"},
    {"StaticBritishInch", "0.232 inch"},      {"StaticBritishMM", "5.8928 mm"},
    {"StaticBirminghamInch", "0.238 inch"},   {"StaticBirminghamMM", "6.0452 mm"},
    {"StaticWashburnInch", "0.2253 inch"},    {"StaticWashburnMM", "5.7226 mm"},
};

const Texts kSheetCaptions = {
    {"StaticText1", "Gauge:"},
    {"StaticAluminum", "Aluminum: "},
    {"StaticGalvanized", "Galvanized Steel: "},
    {"StaticStandard", "Standard Steel: "},
};

const Texts kSheetGauge13 = {
    {"StaticAluminumInch", "0.072 inch"},     {"StaticAluminumMM", "1.8278 mm"},
    {"StaticGalvanizedInch", "0.0934 inch"},  {"StaticGalvanizedMM", "2.3724 mm"},
    {"StaticStandardInch", "0.0897 inch"},    {"StaticStandardMM", "2.2784 mm"},
};

}  // namespace

Q_DECLARE_METATYPE(Texts)

class GaugeWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wireOpensOnGauge4();
    void wireGauges_data();
    void wireGauges();
    void sheetOpensOnGauge13();
    void sheetGauges_data();
    void sheetGauges();
    void aluminumIsTheAmericanWireGauge();
    void menuCommandKeepsTheSelection_data();
    void menuCommandKeepsTheSelection();
    void closedWindowReopensOnItsOpeningGauge_data();
    void closedWindowReopensOnItsOpeningGauge();
    void noSelectionShowsNothingNew();

private:
    std::unique_ptr<TestApp> app_;
};

void GaugeWindowsTest::init() { app_ = std::make_unique<TestApp>(); }

void GaugeWindowsTest::cleanup() { app_.reset(); }

void GaugeWindowsTest::wireOpensOnGauge4() {
    QVERIFY(!Window::IsOpen<WireWindow>());
    QVERIFY(TestApp::Choose("WindowsWireGauge"));
    QVERIFY(Window::IsOpen<WireWindow>());
    WireWindow& w = WireWindow::instance();
    QVERIFY(w.Visible());
    QCOMPARE(w.Title(), std::string("Wire Gauges"));
    QCOMPARE(w.Width(), Integer{451});
    QCOMPARE(w.Height(), Integer{171});
    QCOMPARE(ShownGauge(w), QString("4"));
    QCOMPARE(w.GaugePopup().ListCount(), Integer{57});
    QCOMPARE(w.GaugePopup().List(0), std::string("0000000"));
    QCOMPARE(w.GaugePopup().List(56), std::string("50"));
    CheckShown(w, kWireCaptions);
    CheckShown(w, kWireGauge4);
}

void GaugeWindowsTest::wireGauges_data() {
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<Texts>("shown");
    QTest::newRow("0000000: no American, no Birmingham")
        << "0000000"
        << Texts{{"StaticAmericanInch", "---- inch"},   {"StaticAmericanMM", "---- mm"},
                 {"StaticBritishInch", "0.5 inch"},     {"StaticBritishMM", "12.7 mm"},
                 {"StaticBirminghamInch", "---- inch"}, {"StaticBirminghamMM", "---- mm"},
                 {"StaticWashburnInch", "0.49 inch"},   {"StaticWashburnMM", "12.446 mm"}};
    QTest::newRow("000000: the largest size")
        << "000000"
        << Texts{{"StaticAmericanInch", "0.58 inch"},   {"StaticAmericanMM", "14.7333 mm"},
                 {"StaticBirminghamInch", "---- inch"}, {"StaticBirminghamMM", "---- mm"}};
    // The American millimetres come from the unrounded diameter, not from the inch size shown.
    QTest::newRow("20: American millimetres from the diameter")
        << "20"
        << Texts{{"StaticAmericanInch", "0.032 inch"},  {"StaticAmericanMM", "0.8118 mm"},
                 {"StaticBritishInch", "0.036 inch"},   {"StaticBritishMM", "0.9144 mm"}};
    QTest::newRow("40: American millimetres from the diameter")
        << "40"
        << Texts{{"StaticAmericanInch", "0.0031 inch"}, {"StaticAmericanMM", "0.0799 mm"},
                 {"StaticBritishInch", "0.0048 inch"},  {"StaticBritishMM", "0.1219 mm"},
                 {"StaticBirminghamInch", "---- inch"}, {"StaticBirminghamMM", "---- mm"},
                 {"StaticWashburnInch", "0.007 inch"},  {"StaticWashburnMM", "0.1778 mm"}};
    QTest::newRow("50: no Birmingham only")
        << "50"
        << Texts{{"StaticAmericanInch", "0.001 inch"},   {"StaticAmericanMM", "0.0251 mm"},
                 {"StaticBritishInch", "0.001 inch"},    {"StaticBritishMM", "0.0254 mm"},
                 {"StaticBirminghamInch", "---- inch"},  {"StaticBirminghamMM", "---- mm"},
                 {"StaticWashburnInch", "0.0044 inch"},  {"StaticWashburnMM", "0.1118 mm"}};
    QTest::newRow("back to 4") << "4" << kWireGauge4;
}

// Each pick comes from gauge 50 first, so every label has to change to pass.
void GaugeWindowsTest::wireGauges() {
    QFETCH(QString, gauge);
    QFETCH(Texts, shown);
    QVERIFY(TestApp::Choose("WindowsWireGauge"));
    WireWindow& w = WireWindow::instance();
    if (gauge != "50")
        PickGauge(w, "50");
    PickGauge(w, gauge);
    CheckShown(w, shown);
    CheckShown(w, kWireCaptions);
    Keep(w, "wire-gauge-" + gauge);
}

void GaugeWindowsTest::sheetOpensOnGauge13() {
    QVERIFY(!Window::IsOpen<SheetWindow>());
    QVERIFY(TestApp::Choose("WindowsSheetGauge"));
    QVERIFY(Window::IsOpen<SheetWindow>());
    SheetWindow& w = SheetWindow::instance();
    QVERIFY(w.Visible());
    QCOMPARE(w.Title(), std::string("Sheet Metal Gauges"));
    QCOMPARE(w.Width(), Integer{451});
    QCOMPARE(w.Height(), Integer{171});
    QCOMPARE(ShownGauge(w), QString("13"));
    QCOMPARE(w.GaugePopup().ListCount(), Integer{34});
    QCOMPARE(w.GaugePopup().List(0), std::string("3"));
    QCOMPARE(w.GaugePopup().List(33), std::string("36"));
    CheckShown(w, kSheetCaptions);
    CheckShown(w, kSheetGauge13);
}

void GaugeWindowsTest::sheetGauges_data() {
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<Texts>("shown");
    QTest::newRow("3: no galvanized")
        << "3"
        << Texts{{"StaticAluminumInch", "0.2294 inch"},   {"StaticAluminumMM", "5.8273 mm"},
                 {"StaticGalvanizedInch", "---- inch"},   {"StaticGalvanizedMM", "---- mm"},
                 {"StaticStandardInch", "0.2391 inch"},   {"StaticStandardMM", "6.0731 mm"}};
    QTest::newRow("32: the last galvanized")
        << "32"
        << Texts{{"StaticGalvanizedInch", "0.0134 inch"}, {"StaticGalvanizedMM", "0.3404 mm"}};
    QTest::newRow("36: standard steel only")
        << "36"
        << Texts{{"StaticAluminumInch", "---- inch"},     {"StaticAluminumMM", "---- mm"},
                 {"StaticGalvanizedInch", "---- inch"},   {"StaticGalvanizedMM", "---- mm"},
                 {"StaticStandardInch", "0.0067 inch"},   {"StaticStandardMM", "0.1702 mm"}};
    QTest::newRow("back to 13") << "13" << kSheetGauge13;
}

// Each pick comes from gauge 3 first, so every label has to change to pass.
void GaugeWindowsTest::sheetGauges() {
    QFETCH(QString, gauge);
    QFETCH(Texts, shown);
    QVERIFY(TestApp::Choose("WindowsSheetGauge"));
    SheetWindow& w = SheetWindow::instance();
    if (gauge != "3")
        PickGauge(w, "3");
    PickGauge(w, gauge);
    CheckShown(w, shown);
    CheckShown(w, kSheetCaptions);
}

// Sheet aluminium is made to the American wire gauge: for every gauge both windows list, the
// Sheet Gauge window's aluminium sizes read as the Wire Gauge window's American ones, in
// inches and in millimetres.
void GaugeWindowsTest::aluminumIsTheAmericanWireGauge() {
    QVERIFY(TestApp::Choose("WindowsWireGauge"));
    WireWindow& wire = WireWindow::instance();
    QVERIFY(TestApp::Choose("WindowsSheetGauge"));
    SheetWindow& sheet = SheetWindow::instance();
    QStringList differ;
    QStringList compared;
    for (Integer r = 0; r < sheet.GaugePopup().ListCount(); ++r) {
        const QString gauge = QString::fromStdString(sheet.GaugePopup().List(r));
        STEP(PickGauge(sheet, gauge));
        const QString aluminum = Shown(sheet, "StaticAluminumInch") + " / " + Shown(sheet, "StaticAluminumMM");
        if (aluminum.startsWith("----"))
            continue;   // no aluminium sheet of this gauge
        STEP(PickGauge(wire, gauge));
        const QString american = Shown(wire, "StaticAmericanInch") + " / " + Shown(wire, "StaticAmericanMM");
        compared << gauge;
        if (american != aluminum)
            differ << QString("gauge %1: wire %2, sheet %3").arg(gauge, american, aluminum);
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join("\n")));
    QCOMPARE(compared.size(), 33);
    QCOMPARE(compared.first(), QString("3"));
    QCOMPARE(compared.last(), QString("35"));
}

void GaugeWindowsTest::menuCommandKeepsTheSelection_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("wire") << "WindowsWireGauge" << "10" << "StaticAmericanInch" << "0.1019 inch";
    QTest::newRow("sheet") << "WindowsSheetGauge" << "20" << "StaticAluminumMM" << "0.8118 mm";
}

void GaugeWindowsTest::menuCommandKeepsTheSelection() {
    QFETCH(QString, command);
    QFETCH(QString, gauge);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QVERIFY(TestApp::Choose(command.toStdString()));
    Window* first = Window::Front();
    QVERIFY(first);
    PickGauge(*first, gauge);
    QCOMPARE(Shown(*first, label.toStdString()), text);

    QVERIFY(TestApp::Choose(command.toStdString()));
    QCOMPARE(Window::OpenWindows().size(), std::size_t{1});
    QCOMPARE(Window::Front(), first);
    QCOMPARE(ShownGauge(*first), gauge);
    QCOMPARE(Shown(*first, label.toStdString()), text);
}

void GaugeWindowsTest::closedWindowReopensOnItsOpeningGauge_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<Texts>("shown");
    QTest::newRow("wire, File > Close") << "WindowsWireGauge" << false << "4" << kWireGauge4;
    QTest::newRow("wire, close button") << "WindowsWireGauge" << true << "4" << kWireGauge4;
    QTest::newRow("sheet, File > Close") << "WindowsSheetGauge" << false << "13" << kSheetGauge13;
    QTest::newRow("sheet, close button") << "WindowsSheetGauge" << true << "13" << kSheetGauge13;
}

void GaugeWindowsTest::closedWindowReopensOnItsOpeningGauge() {
    QFETCH(QString, command);
    QFETCH(bool, closeButton);
    QFETCH(QString, opening);
    QFETCH(Texts, shown);
    QVERIFY(TestApp::Choose(command.toStdString()));
    Window* first = Window::Front();
    QVERIFY(first);
    PickGauge(*first, opening == "4" ? "0000000" : "3");
    STEP(TestApp::ShowAndActivate(*first));
    if (closeButton)
        first->Widget()->close();
    else
        QVERIFY(TestApp::Choose("FileClose"));
    TestApp::SettleDeletes();
    QVERIFY(Window::OpenWindows().empty());

    QVERIFY(TestApp::Choose(command.toStdString()));
    Window* second = Window::Front();
    QVERIFY(second);
    QCOMPARE(ShownGauge(*second), opening);
    CheckShown(*second, shown);
}

// The program can leave the pop-up without a selection (while its rows are rebuilt); the
// labels then keep what they show.
void GaugeWindowsTest::noSelectionShowsNothingNew() {
    QVERIFY(TestApp::Choose("WindowsWireGauge"));
    WireWindow& wire = WireWindow::instance();
    for (Integer row : {Integer{-1}, Integer{57}, Integer{-2147483648LL}}) {
        wire.GaugePopup().SetListIndex(row);
        QCOMPARE(wire.GaugePopup().ListIndex(), Integer{-1});
        CheckShown(wire, kWireGauge4);
    }

    QVERIFY(TestApp::Choose("WindowsSheetGauge"));
    SheetWindow& sheet = SheetWindow::instance();
    sheet.GaugePopup().DeleteAllRows();
    sheet.GaugePopup().SetListIndex(10);   // no rows: no selection
    QCOMPARE(sheet.GaugePopup().ListIndex(), Integer{-1});
    CheckShown(sheet, kSheetGauge13);
}

QTEST_MAIN(GaugeWindowsTest)
#include "gauge_windows_test.moc"
