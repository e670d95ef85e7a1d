// The Preferences window as the user sees and drives it: the check box shows the update check,
// OK stores, Cancel, Escape and the close button do not, there is one window, and File > Close
// has nothing to do while it is in front.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPushButton>

#include <filesystem>
#include <memory>

#include "prefs/prefs_file.h"
#include "prefs/prefs_window.h"
#include "tests/support/test_app.h"


class PrefsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void looksAsDesigned();
    void opensShowingTheSetting_data();
    void opensShowingTheSetting();
    void closing_data();
    void closing();
    void okWithoutChangeKeepsTheValue();
    void oneWindowKeepsAnUnconfirmedChange();
    void reopenedWindowReadsTheSettingAgain();
    void fileCloseIsDisabledInFront();
    void quitStoresTheConfirmedValueOnly();
    void okSavesWhatTheBoxShows_data();
    void okSavesWhatTheBoxShows();

private:
    PrefsWindow& OpenPrefs();
    std::unique_ptr<TestApp> app_;
};

namespace {

void Click(Control& control, QPoint at = {}) {
    QWidget* w = control.Widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// The check box's box, where a click toggles it.
void ClickBox(CheckBox& box) { Click(box, QPoint(8, box.Widget()->height() / 2)); }

}  // namespace

void PrefsWindowTest::init() { app_ = std::make_unique<TestApp>(); }

void PrefsWindowTest::cleanup() {
    app_.reset();
    TestApp::SettleDeletes();
}

PrefsWindow& PrefsWindowTest::OpenPrefs() {
    if (!TestApp::Choose("EditPreferences"))
        qFatal("the Preferences command is not available");
    PrefsWindow& window = PrefsWindow::instance();
    // A window that never becomes active fails the test here; the caller stops (STOP_ON_FAILURE).
    TestApp::ShowAndActivate(window);
    return window;
}

void PrefsWindowTest::looksAsDesigned() {
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    QCOMPARE(w.Title(), std::string("Preferences"));
    QCOMPARE(w.Width(), Integer{436});
    QCOMPARE(w.Height(), Integer{122});
    w.Resize(600, 300);   // fixed size
    QCOMPARE(w.Width(), Integer{436});
    QCOMPARE(w.Height(), Integer{122});

    auto* ok = qobject_cast<QPushButton*>(w.PushButton1().Widget());
    auto* cancel = qobject_cast<QPushButton*>(w.PushButton2().Widget());
    auto* box = qobject_cast<QCheckBox*>(w.CheckBoxUpdateCheck().Widget());
    QVERIFY(ok && cancel && box);
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(cancel->text(), QString("Cancel"));
    QCOMPARE(box->text(), QString("Check For Updates"));
    QCOMPARE(ok->geometry(), QRect(255, 82, 80, 20));
    QCOMPARE(cancel->geometry(), QRect(105, 82, 80, 20));
    QCOMPARE(box->geometry(), QRect(25, 19, 345, 20));
    QVERIFY(w.PushButton1().Default() && !w.PushButton1().Cancel());
    QVERIFY(w.PushButton2().Cancel() && !w.PushButton2().Default());
    QVERIFY(ok->isDefault());
}

void PrefsWindowTest::opensShowingTheSetting_data() {
    QTest::addColumn<bool>("noUpdateCheck");
    QTest::addColumn<bool>("boxOn");
    QTest::newRow("check on: box on") << false << true;
    QTest::newRow("check off: box off") << true << false;
}

void PrefsWindowTest::opensShowingTheSetting() {
    QFETCH(bool, noUpdateCheck);
    QFETCH(bool, boxOn);
    app_->app().noUpdateCheck = noUpdateCheck;
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    QCOMPARE(w.CheckBoxUpdateCheck().Value(), boxOn);
    QCOMPARE(qobject_cast<QCheckBox*>(w.CheckBoxUpdateCheck().Widget())->isChecked(), boxOn);
}

// Each row turns the box off (the check is on at first) and ends the window its way.
void PrefsWindowTest::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stored");
    QTest::newRow("OK clicked") << "ok" << true;
    QTest::newRow("Return presses OK") << "return" << true;
    QTest::newRow("Cancel clicked") << "cancel" << false;
    QTest::newRow("Escape presses Cancel") << "escape" << false;
    QTest::newRow("close button") << "close" << false;
}

void PrefsWindowTest::closing() {
    QFETCH(QString, how);
    QFETCH(bool, stored);
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    ClickBox(w.CheckBoxUpdateCheck());
    QCOMPARE(w.CheckBoxUpdateCheck().Value(), false);
    QWidget* top = w.Widget();
    if (how == "ok")
        Click(w.PushButton1());
    else if (how == "cancel")
        Click(w.PushButton2());
    else if (how == "return")
        QTest::keyClick(top, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(top, Qt::Key_Escape);
    else
        top->close();
    QVERIFY(!Window::IsOpen<PrefsWindow>());
    QCOMPARE(app_->app().noUpdateCheck, stored);
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{0});
}

void PrefsWindowTest::okWithoutChangeKeepsTheValue() {
    for (const bool setting : {false, true}) {
        app_->app().noUpdateCheck = setting;
        PrefsWindow& w = OpenPrefs();
        STOP_ON_FAILURE();
        Click(w.PushButton1());
        QVERIFY(!Window::IsOpen<PrefsWindow>());
        QCOMPARE(app_->app().noUpdateCheck, setting);
        TestApp::SettleDeletes();
    }
    // And turning the check back on stores False.
    app_->app().noUpdateCheck = true;
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    ClickBox(w.CheckBoxUpdateCheck());
    Click(w.PushButton1());
    QCOMPARE(app_->app().noUpdateCheck, false);
}

void PrefsWindowTest::oneWindowKeepsAnUnconfirmedChange() {
    PrefsWindow& first = OpenPrefs();
    STOP_ON_FAILURE();
    ClickBox(first.CheckBoxUpdateCheck());
    PrefsWindow& second = OpenPrefs();
    STOP_ON_FAILURE();
    QCOMPARE(&second, &first);
    int shown = 0;
    for (Window* w : Window::OpenWindows())
        shown += dynamic_cast<PrefsWindow*>(w) != nullptr;
    QCOMPARE(shown, 1);
    QCOMPARE(second.CheckBoxUpdateCheck().Value(), false);   // Open did not run again
    QCOMPARE(app_->app().noUpdateCheck, false);
}

void PrefsWindowTest::reopenedWindowReadsTheSettingAgain() {
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    ClickBox(w.CheckBoxUpdateCheck());
    Click(w.PushButton2());
    TestApp::SettleDeletes();
    app_->app().noUpdateCheck = true;
    PrefsWindow& again = OpenPrefs();
    STOP_ON_FAILURE();
    QCOMPARE(again.CheckBoxUpdateCheck().Value(), false);
}

void PrefsWindowTest::fileCloseIsDisabledInFront() {
    OpenPrefs();
    STOP_ON_FAILURE();
    QVERIFY(Window::Front() == &PrefsWindow::instance());
    QVERIFY(!TestApp::Choose("FileClose"));
    QVERIFY(Window::IsOpen<PrefsWindow>());
}

// Quitting with the window open stores what App holds, not the unconfirmed box.
void PrefsWindowTest::quitStoresTheConfirmedValueOnly() {
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    ClickBox(w.CheckBoxUpdateCheck());
    app_->app().RaiseClose();
    const auto file = PrefsFile();
    QVERIFY(file && file->Exists());
    PrefsValues values{true, 99};
    ReadPrefsFile(*file, values);
    QCOMPARE(values.noUpdateCheck, false);
    QCOMPARE(values.lastUpdateCheckVersion, Integer{0});
}

// The box changed by the keyboard, by an accessibility client or by the toolkit itself: OK and
// the quit write what it showed.
void PrefsWindowTest::okSavesWhatTheBoxShows_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("noUpdateCheck");   // the setting before
    QTest::newRow("accessible Toggle turns the check off") << "accessible" << false;
    QTest::newRow("accessible Toggle turns the check on") << "accessible" << true;
    QTest::newRow("space turns the check off") << "space" << false;
    QTest::newRow("space turns the check on") << "space" << true;
    QTest::newRow("toggle() turns the check off") << "toggle" << false;
}

void PrefsWindowTest::okSavesWhatTheBoxShows() {
    QFETCH(QString, how);
    QFETCH(bool, noUpdateCheck);
    app_->app().noUpdateCheck = noUpdateCheck;
    PrefsWindow& w = OpenPrefs();
    STOP_ON_FAILURE();
    auto* box = qobject_cast<QCheckBox*>(w.CheckBoxUpdateCheck().Widget());
    QVERIFY(box);
    QCOMPARE(box->isChecked(), !noUpdateCheck);
    if (how == "accessible") {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face && face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else if (how == "space") {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        box->toggle();
    }
    const bool shown = box->isChecked();
    QCOMPARE(shown, noUpdateCheck);   // the box changed
    Click(w.PushButton1());
    QVERIFY(!Window::IsOpen<PrefsWindow>());
    app_->app().RaiseClose();
    const auto file = PrefsFile();
    QVERIFY(file && file->Exists());
    PrefsValues values{!shown, 99};
    ReadPrefsFile(*file, values);
    QCOMPARE(values.noUpdateCheck, !shown);
}

QTEST_MAIN(PrefsWindowTest)
#include "prefs_window_test.moc"
