// The application shell as the user meets it: start-up, the menu bar in every window, the
// commands and where they go, tool windows, About and the web pages, quitting.
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <stdexcept>
#include <string>

#include "browsers/unit_window.h"
#include "gauges/sheet_window.h"
#include "gauges/wire_window.h"
#include "prefs/prefs_window.h"
#include "tests/support/test_app.h"

namespace {

// Flattens a menu into one string per entry so that a whole menu can be compared with a
// QStringList. A separator becomes "-" and any other action becomes objectName|text|shortcut. The
// shortcut is written as portable text so the string does not depend on the platform's key names.
// An action without a shortcut ends in an empty field, as in "EditClear|Clear|".
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else
            texts << action->objectName() + "|" + action->text() + "|" +
                         action->shortcut().toString(QKeySequence::PortableText);
    }
    return texts;
}

// Searches the window's widget tree for a QMenuBar child and returns null when there is none, so a
// caller that might meet such a window has to check the result.
QMenuBar* BarOf(Window& window) { return window.Widget()->findChild<QMenuBar*>(); }

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // Right after opening, the Conversions window must be the only open window, visible and titled
    // "Conversions", and start-up must have produced no messages.
    void startUpShowsConversionsOnly() {
        TestApp t;
        t.Open();
        const auto open = Window::OpenWindows();
        QCOMPARE(open.size(), std::size_t(1));
        QVERIFY(Window::IsOpen<UnitWindow>());
        QVERIFY(UnitWindow::instance().Visible());
        QCOMPARE(UnitWindow::instance().Title(), std::string("Conversions"));
        QVERIFY(t.messages.empty());
        // Every record slot exists and those above the counts are blank.
        App& a = t.app();
        // The record arrays are read directly at index 5000 and 1000, so those slots must exist
        // and be blank even though they lie above the counts.
        QVERIFY(a.numConversions > 0);
        QCOMPARE(a.conversions[5000].name, std::string());
        QCOMPARE(a.constants[1000].name, std::string());
    }

    // Each row gives one top-level menu: its index in the bar, its title including any & mnemonic
    // marker, and the MenuTexts form of each of its items in order.
    void menuTree_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << 0 << "&File"
                              << QStringList{"FileClose|Close|Ctrl+W", "-", "FileQuit|Quit|Ctrl+Q"};
        QTest::newRow("Edit") << 1 << "&Edit"
                              << QStringList{"EditUndo|&Undo|Ctrl+Z", "-", "EditCut|Cu&t|Ctrl+X",
                                             "EditCopy|&Copy|Ctrl+C", "EditPaste|&Paste|Ctrl+V",
                                             "EditClear|Clear|", "-", "EditPreferences|Preferences...|"};
        QTest::newRow("Windows") << 2 << "Windows"
                                 << QStringList{"WindowsConversions|Conversions|", "WindowsConstants|Constants|",
                                                "WindowsWireGauge|Wire Gauge|", "WindowsSheetGauge|Sheet Gauge|",
                                                "WindowsBasisWeight|Basis Weight|", "WindowsFractions|Fractions|",
                                                "WindowsSolids|Solids|", "WindowsThermalNoise|Thermal Noise|"};
        QTest::newRow("Help") << 3 << "Help"
                              << QStringList{"HelpOpenHelp|Open Help|", "-",
                                             "AppleAboutDimensa|About Dimensa...|",
                                             "GoToWebsite|Go To Dimensa WebSite...|",
                                             "AppleCheckForLatestVersion|Check For Latest Version...|"};
    }
    void menuTree() {
        QFETCH(int, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        TestApp t;
        t.Open();
        // Opening Wire Gauge first lets the loop check both a window built at start-up and one
        // built later from a command.
        TestApp::Choose("WindowsWireGauge");
        // The same menus in the first window and in one opened later: no "Download Currencies".
        for (Window* window : {static_cast<Window*>(&UnitWindow::instance()), static_cast<Window*>(&WireWindow::instance())}) {
            QMenuBar* bar = BarOf(*window);
            QVERIFY(bar);
            // The bar must hold exactly four top-level menus, and the row's menu index picks one
            // of them.
            QCOMPARE(bar->actions().size(), 4);
            QMenu* qmenu = bar->actions().at(menu)->menu();
            QCOMPARE(qmenu->title(), title);
            QCOMPARE(MenuTexts(qmenu), items);
        }
        // The item is absent twice over: TestApp's lookup does not find it and the File menu has
        // no child of that name.
        QVERIFY(!TestApp::MenuAction("FileDownloadCurrencies0"));
        QVERIFY(!FileMenu().Child("FileDownloadCurrencies0"));
    }

    // Builds three front windows times eight items, 24 rows named "front: item". Close is disabled
    // only under Preferences, Copy is enabled only under Conversions, Cut is disabled in all three
    // (no field selection), and the other items are always enabled.
    void enabling_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enabled");
        for (const char* front : {"Conversions", "Wire", "Preferences"}) {
            const bool prefs = QLatin1String(front) == QLatin1String("Preferences");
            const bool conversions = QLatin1String(front) == QLatin1String("Conversions");
            QTest::newRow((std::string(front) + ": Close").c_str()) << front << "FileClose" << !prefs;
            QTest::newRow((std::string(front) + ": Quit").c_str()) << front << "FileQuit" << true;
            QTest::newRow((std::string(front) + ": Copy").c_str()) << front << "EditCopy" << conversions;
            QTest::newRow((std::string(front) + ": Cut").c_str()) << front << "EditCut" << false;
            QTest::newRow((std::string(front) + ": Solids").c_str()) << front << "WindowsSolids" << true;
            QTest::newRow((std::string(front) + ": Open Help").c_str()) << front << "HelpOpenHelp" << true;
            QTest::newRow((std::string(front) + ": Preferences").c_str()) << front << "EditPreferences" << true;
            QTest::newRow((std::string(front) + ": About").c_str()) << front << "AppleAboutDimensa" << true;
        }
    }
    void enabling() {
        QFETCH(QString, front);
        QFETCH(QString, item);
        QFETCH(bool, enabled);
        TestApp t;
        t.Open();
        // Conversions needs no command because it is already the front window after start-up,
        // while Wire and Preferences are brought up through their menu commands.
        if (front == "Wire")
            QVERIFY(TestApp::Choose("WindowsWireGauge"));
        else if (front == "Preferences")
            QVERIFY(TestApp::Choose("EditPreferences"));
        Window* window = Window::Front();
        QVERIFY(window);
        STEP(TestApp::ShowAndActivate(*window));
        // The Wire window's title is "Wire Gauges", not its row label, so that label is mapped;
        // for the other two rows the label equals the title.
        QCOMPARE(QString::fromStdString(window->Title()),
                 front == "Wire" ? QString("Wire Gauges") : front);
        QAction* action = TestApp::MenuAction(item.toStdString());
        QVERIFY(action);
        // Emitting aboutToShow on every menu does what opening them would, so any enabling done on
        // that signal has run before the state is read.
        for (QAction* menu : BarOf(*window)->actions())
            emit menu->menu()->aboutToShow();
        QCOMPARE(action->isEnabled(), enabled);
    }

    void editItemsFollowTheFocusedField() {
        TestApp t;
        t.Open();
        UnitWindow& w = UnitWindow::instance();
        STEP(TestApp::ShowAndActivate(w));
        // The cast assumes that the entry field's widget is a QLineEdit.
        auto* edit = static_cast<QLineEdit*>(w.EntryEdit().Widget());
        edit->setFocus();
        edit->selectAll();
        for (QAction* menu : BarOf(w)->actions())
            emit menu->menu()->aboutToShow();
        // With the field focused and all its text selected, Cut and Clear become enabled; with no
        // selection they are not, as the enabling rows show.
        QVERIFY(TestApp::MenuAction("EditCut")->isEnabled());
        QVERIFY(TestApp::MenuAction("EditClear")->isEnabled());
        // Copy goes to the field when it has a selection ...
        SetClipboardText("");
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // "1.00" is the field's start-up text, the same value closeAndReopenBuildsAFreshWindow
        // expects from a new window.
        QCOMPARE(ClipboardText(), std::string("1.00"));
        // ... and to the window (the selected row's value) when it has none.
        edit->deselect();
        // Once the field has no selection, the same Ctrl+C copies cell (1, 0), the first column of
        // list row 1.
        w.ListBox1().SetListIndex(1);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardText(), w.ListBox1().Cell(1, 0));
    }

    void dispatchTriesWindowThenApp() {
        TestApp t;
        t.Open();
        int appCopies = 0;
        // The handler counts calls in appCopies, captured by reference, and returns true to report
        // the command as handled.
        t.app().AddMenuHandler("EditCopy", std::function<bool()>([&] {
            ++appCopies;
            return true;
        }));
        // A window that binds no Copy: the application's handler.
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        QVERIFY(TestApp::Choose("EditCopy"));
        QCOMPARE(appCopies, 1);
        // The Conversions window takes Copy while a row is selected (True ends the search) ...
        UnitWindow& w = UnitWindow::instance();
        STEP(TestApp::ShowAndActivate(w));
        // With row 2 selected, the window handles Copy itself: the count stays at 1 and the
        // clipboard receives cell (2, 0).
        w.ListBox1().SetListIndex(2);
        SetClipboardText("");
        QVERIFY(TestApp::Choose("EditCopy"));
        QCOMPARE(appCopies, 1);
        QCOMPARE(ClipboardText(), w.ListBox1().Cell(2, 0));
        // ... and passes it on (False) when none is.
        w.ListBox1().SetListIndex(-1);
        QVERIFY(TestApp::Choose("EditCopy"));
        QCOMPARE(appCopies, 2);
    }

    void closeAndReopenBuildsAFreshWindow() {
        TestApp t;
        t.Open();
        UnitWindow& first = UnitWindow::instance();
        STEP(TestApp::ShowAndActivate(first));
        // Setting "5" makes a reused window distinguishable from a new one, whose field reads
        // "1.00".
        first.EntryEdit().SetText("5");
        // Ctrl+W closes the only open window, which leaves no window open.
        QTest::keyClick(first.EntryEdit().Widget(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!Window::IsOpen<UnitWindow>());
        QVERIFY(Window::OpenWindows().empty());
        TestApp::SettleDeletes();
        // The reopen comes only after SettleDeletes, and the check below needs the start-up value
        // "1.00" rather than the "5" typed before closing.
        QVERIFY(TestApp::Choose("WindowsConversions"));
        QVERIFY(Window::IsOpen<UnitWindow>());
        QCOMPARE(UnitWindow::instance().EntryEdit().Text(), std::string("1.00"));
    }

    void secondCommandBringsTheWindowForward() {
        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        Window* wire = &WireWindow::instance();
        QVERIFY(TestApp::Choose("WindowsSheetGauge"));
        QCOMPARE(Window::Front(), static_cast<Window*>(&SheetWindow::instance()));
        // A repeated Wire Gauge command brings the existing window to the front instead of
        // building another: the pointer is unchanged and the count stays at 3 (Conversions, Wire
        // and Sheet).
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        QCOMPARE(Window::Front(), wire);
        QCOMPARE(&WireWindow::instance(), wire);
        QCOMPARE(Window::OpenWindows().size(), std::size_t(3));
        // Preferences behaves the same way: two commands add a single window, for four in all.
        QVERIFY(TestApp::Choose("EditPreferences"));
        QVERIFY(TestApp::Choose("EditPreferences"));
        QCOMPARE(Window::OpenWindows().size(), std::size_t(4));
    }

    void aboutBox() {
        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose("AppleAboutDimensa"));
        QCOMPARE(t.messages.size(), std::size_t(1));
        // The expected text is joined from the version macro at compile time, so a version change
        // needs no edit here.
        QCOMPARE(t.messages[0], std::string("Dimensa " DIMENSA_VERSION_TEXT "\n\u00a9 2026 The Dimensa developers"));
    }

    void webPages() {
        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose("GoToWebsite"));
        QVERIFY(TestApp::Choose("AppleCheckForLatestVersion"));
        // t.urls records the pages in the order chosen; the second URL carries the version text as
        // a query parameter.
        QCOMPARE(t.urls, std::vector<std::string>({
                             "http://" DIMENSA_MAKER_HOST "/software/dimensa.html",
                             "http://" DIMENSA_MAKER_HOST "/version.html?prog=dimensa&version=" DIMENSA_VERSION_TEXT,
                         }));
        // The two indexed items pass their index, 1.
        std::vector<Integer> indexes;
        // Handlers that take an Integer are registered for both items, so each later choice
        // records the index it receives.
        for (const char* name : {"GoToWebsite", "AppleCheckForLatestVersion"})
            t.app().AddMenuHandler(name, std::function<bool(Integer)>([&](Integer i) {
                                       indexes.push_back(i);
                                       return true;
                                   }));
        TestApp::Choose("GoToWebsite");
        TestApp::Choose("AppleCheckForLatestVersion");
        QCOMPARE(indexes, std::vector<Integer>({1, 1}));
    }

    void closingTheLastWindowQuitsOnce() {
        TestApp t;
        t.Open();
        // The file must not exist at the start, so its appearance later shows that closing the
        // last window wrote it.
        const QString prefs = t.Home() + "/config/Dimensa Preferences";
        QVERIFY(!QFileInfo::exists(prefs));
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        // Closing a window that is not the last one must not start quitting.
        WireWindow::instance().Widget()->close();
        QVERIFY(!t.app().Quitting());
        UnitWindow::instance().Widget()->close();   // the last window's close button
        QVERIFY(t.app().Quitting());
        QVERIFY(QFileInfo::exists(prefs));
        QFile::remove(prefs);
        // The file was deleted just before, so its absence afterwards shows that this Quit did not
        // save again.
        t.app().Quit();   // Quit after that writes nothing more: Close ran once
        QVERIFY(!QFileInfo::exists(prefs));
    }

    // Choosing Quit must both set Quitting and write the preferences file.
    void quitWritesPreferencesOnce() {
        TestApp t;
        t.Open();
        const QString prefs = t.Home() + "/config/Dimensa Preferences";
        QVERIFY(TestApp::Choose("FileQuit"));
        QVERIFY(t.app().Quitting());
        QVERIFY(QFileInfo::exists(prefs));
    }

    void aFailedStartWritesNoPreferences() {
        TestApp t;
        // A bar without the File menu makes the start fail half-way (after the preferences
        // were read, before the catalogue is built).
        static MenuBar bare;
        t.app().SetMenuBar(bare);
        t.Open();
        QCOMPARE(t.messages.size(), std::size_t(1));
        // rfind with position 0 only matches at the start, so this tests the message for that
        // prefix.
        QVERIFY(t.messages[0].rfind("An unexpected error occurred:", 0) == 0);
        QVERIFY(t.app().Quitting());
        QVERIFY(Window::OpenWindows().empty());
        // A Quit after the failed start must leave no preferences file behind.
        t.app().Quit();
        QVERIFY(!QFileInfo::exists(t.Home() + "/config/Dimensa Preferences"));
        // Puts back the shared bar so that later tests start with the full menus.
        t.app().SetMenuBar(MenuBar1::instance());
    }

    void errorInACommandIsReportedAndTheProgramGoesOn() {
        TestApp t;
        t.Open();
        t.app().AddMenuHandler("HelpOpenHelp", std::function<bool()>([]() -> bool {
                                   throw std::runtime_error("help is broken");
                               }));
        // Choose still returns true; the exception becomes one message, the fixed prefix followed
        // by what().
        QVERIFY(TestApp::Choose("HelpOpenHelp"));
        QCOMPARE(t.messages.size(), std::size_t(1));
        QCOMPARE(t.messages[0], std::string("An unexpected error occurred:\nhelp is broken"));
        // After the reported error, commands still run and the program is not quitting.
        QVERIFY(TestApp::Choose("WindowsWireGauge"));
        QVERIFY(Window::IsOpen<WireWindow>());
        QVERIFY(!t.app().Quitting());
    }
};

// QTEST_MAIN supplies main and runs each test slot, feeding it every row of the same-named _data
// slot; the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
