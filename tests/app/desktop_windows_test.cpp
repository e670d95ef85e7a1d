// The tool windows as a desktop user meets them: minimised windows brought back by their
// Windows command, menus opened from the bar of a window that is not in front, and windows
// that show as their records say.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "calculators/basis_weight_window.h"
#include "calculators/fractions_window.h"
#include "calculators/thermal_noise_window.h"
#include "gauges/sheet_window.h"
#include "gauges/wire_window.h"
#include "prefs/prefs_window.h"
#include "solids/volume_calculator.h"
#include "tests/support/test_app.h"

namespace {

// Each Windows command with its window's accessor.
const std::map<QString, std::function<Window&()>>& Accessors() {
    static const std::map<QString, std::function<Window&()>> accessors{
        {"WindowsConversions", [] { return std::ref<Window>(UnitWindow::instance()); }},
        {"WindowsConstants", [] { return std::ref<Window>(ConstantsWindow::instance()); }},
        {"WindowsWireGauge", [] { return std::ref<Window>(WireWindow::instance()); }},
        {"WindowsSheetGauge", [] { return std::ref<Window>(SheetWindow::instance()); }},
        {"WindowsBasisWeight", [] { return std::ref<Window>(BasisWeightWindow::instance()); }},
        {"WindowsFractions", [] { return std::ref<Window>(FractionsWindow::instance()); }},
        {"WindowsSolids", [] { return std::ref<Window>(VolumeCalculator::instance()); }},
        {"WindowsThermalNoise", [] { return std::ref<Window>(ThermalNoiseWindow::instance()); }},
        {"EditPreferences", [] { return std::ref<Window>(PrefsWindow::instance()); }},
    };
    return accessors;
}

void Minimise(Window& window) {
    window.Widget()->showMinimized();
    QTRY_VERIFY(window.Widget()->isMinimized());
}

}  // namespace

class DesktopWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void windowsCommandRestoresAMinimisedWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("other");   // a second window, in front while the first is down
        QTest::newRow("Conversions") << "WindowsConversions" << "WindowsConstants";
        QTest::newRow("Constants") << "WindowsConstants" << "WindowsWireGauge";
        QTest::newRow("Wire Gauge") << "WindowsWireGauge" << "WindowsSheetGauge";
        QTest::newRow("Fractions, hidden until shown") << "WindowsFractions" << "WindowsSolids";
        QTest::newRow("Thermal Noise behind Preferences") << "WindowsThermalNoise" << "EditPreferences";
    }
    void windowsCommandRestoresAMinimisedWindow() {
        QFETCH(QString, command);
        QFETCH(QString, other);
        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose(command.toStdString()));
        Window& window = Accessors().at(command)();
        const QSize size = window.Widget()->size();
        QVERIFY(TestApp::Choose(other.toStdString()));
        Window& second = Accessors().at(other)();
        TestApp::ShowAndActivate(window);
        Minimise(window);
        QCOMPARE(Window::Front(), &second);

        QVERIFY(TestApp::Choose(command.toStdString()));
        QCOMPARE(&Accessors().at(command)(), &window);   // the same window, not a new one
        QVERIFY(!window.Widget()->isMinimized());
        QVERIFY(window.Visible());
        QCOMPARE(window.Widget()->size(), size);
        QCOMPARE(Window::Front(), &window);
        QTRY_COMPARE(QApplication::activeWindow(), window.Widget());

        // File > Close now closes that window, and only that one.
        QVERIFY(TestApp::Choose("FileClose"));
        QVERIFY(!window.Visible());
        const auto open = Window::OpenWindows();
        QVERIFY(std::find(open.begin(), open.end(), &window) == open.end());
        QVERIFY(std::find(open.begin(), open.end(), &second) != open.end());
    }

    void aMinimisedWindowTakesNoCommand() {
        TestApp t;
        t.Open();
        UnitWindow& conversions = UnitWindow::instance();
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        TestApp::ShowAndActivate(conversions);
        Minimise(conversions);
        // The Wire Gauge window is in front: Copy, which only Conversions binds, is off, and
        // Close closes the Wire Gauge window.
        QCOMPARE(Window::Front(), static_cast<Window*>(&WireWindow::instance()));
        QVERIFY(!TestApp::Choose("EditCopy"));
        QVERIFY(TestApp::Choose("FileClose"));
        QVERIFY(!Window::IsOpen<WireWindow>());
        QVERIFY(Window::IsOpen<UnitWindow>());
        // With only minimised windows left, Close is off and nothing closes.
        QCOMPARE(Window::Front(), static_cast<Window*>(nullptr));
        QVERIFY(!TestApp::Choose("FileClose"));
        QVERIFY(Window::IsOpen<UnitWindow>());
        QVERIFY(!t.app().Quitting());
    }

    void aMenuOpenedInAWindowBehindServesThatWindow() {
        TestApp t;
        t.Open();
        UnitWindow& conversions = UnitWindow::instance();
        QVERIFY(TestApp::Choose("EditPreferences"));
        TestApp::ShowAndActivate(PrefsWindow::instance());
        QCOMPARE(Window::Front(), static_cast<Window*>(&PrefsWindow::instance()));
        // The first click on File in the Conversions window's own bar.
        auto* bar = conversions.Widget()->findChild<QMenuBar*>();
        QMenu* file = FileMenu().Menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        QAction* close = TestApp::MenuAction("FileClose");
        QVERIFY(close->isEnabled());
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(close).center());
        QTRY_VERIFY(!file->isVisible());
        // Close went to the Conversions window, not to Preferences in front before the click.
        QVERIFY(!Window::IsOpen<UnitWindow>());
        QVERIFY(Window::IsOpen<PrefsWindow>());
        QVERIFY(t.messages.empty());
    }

    void builtWindowsShowAsTheirRecordsSay_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("visible");
        for (const auto& [command, accessor] : Accessors())
            QTest::newRow(qPrintable(command)) << command << (command != "WindowsFractions");
    }
    void builtWindowsShowAsTheirRecordsSay() {
        QFETCH(QString, command);
        QFETCH(bool, visible);
        TestApp t;
        t.Open();
        if (command == "WindowsConversions") {
            QVERIFY(TestApp::Choose("WindowsConstants"));
            UnitWindow::instance().Close();
            TestApp::SettleDeletes();
        }
        // Built by its accessor and not shown by anyone yet.
        Window& window = Accessors().at(command)();
        QCOMPARE(window.Visible(), visible);
        QCOMPARE(window.Widget()->isVisible(), visible);
        // Its command shows it in any case.
        QVERIFY(TestApp::Choose(command.toStdString()));
        QVERIFY(window.Visible());
        QCOMPARE(Window::Front(), &window);
    }
};

QTEST_MAIN(DesktopWindowsTest)
#include "desktop_windows_test.moc"
