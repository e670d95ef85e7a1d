// Message boxes over the windows. A box belongs to the code that shows it, never to a window:
// the window in front may close and go while the box is up (an accessibility client presses
// Cancel in Preferences and chooses About in the same breath), and the box stays up until it is
// answered. It still sits over the window that was in front: centred on it, kept above it by
// the window system, and modal.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/errors.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_window.h"
#include "tests/support/test_app.h"

namespace {

// Carries out an accessible action on a widget or a menu item, as an accessibility client does.
void DoAction(QAccessibleInterface* face, const QString& action) {
    QVERIFY(face);
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(action));
    actions->doAction(action);
}

void PressButton(QWidget* button) {
    STEP(DoAction(QAccessible::queryAccessibleInterface(button), QAccessibleActionInterface::pressAction()));
}

// The menu item's accessible object in the menu that holds it.
void PressMenuItem(const std::string& name) {
    QAction* action = TestApp::MenuAction(name);
    QVERIFY(action);
    QMenu* menu = nullptr;
    for (QObject* holder : action->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(holder)))
            break;
    QVERIFY(menu);
    emit menu->aboutToShow();   // the enabled state, as when the menu opens
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(face);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* item = face->child(i);
        if (item && item->object() == action) {
            STEP(DoAction(item, QAccessibleActionInterface::pressAction()));
            return;
        }
    }
    QFAIL("the menu offers no accessible item for the action");
}

// What a box showed while it was up. Once `ready` holds (or after five seconds), the watch
// reads the box from within the box's own event loop and presses its first button.
struct BoxWatch {
    std::function<bool()> ready = [] { return true; };
    bool seen = false;
    bool readyInTime = false;
    QString text;
    QRect geometry;
    QPointer<QWindow> transientParent;
    Qt::WindowType type = Qt::Widget;
    Qt::WindowModality modality = Qt::NonModal;
    bool modalWindow = false;

    void Start() {
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [this] { Look(); });
        poll.start(10);
    }

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const bool timedOut = clock.elapsed() > 5000;
        if (!ready() && !timedOut)
            return;
        poll.stop();
        seen = true;
        readyInTime = !timedOut;
        text = box->text();
        geometry = box->frameGeometry();
        transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        type = box->windowType();
        modality = box->windowModality();
        modalWindow = QGuiApplication::modalWindow() == box->windowHandle();
        box->buttons().constFirst()->click();
    }

    QTimer poll;
    QElapsedTimer clock;
};

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        app_ = std::make_unique<TestApp>();
        SetDialogResponder(nullptr);   // the real boxes
    }
    void cleanup() {
        app_.reset();
        TestApp::SettleDeletes();
    }

    // Each row opens its box right after Cancel was pressed in Preferences: the window closes
    // and is deleted while the box is up.
    void boxOutlivesTheWindowClosingUnderIt_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("Help > About") << "about";
        QTest::newRow("the error report") << "error";
        QTest::newRow("a question with three buttons") << "question";
    }
    void boxOutlivesTheWindowClosingUnderIt() {
        QFETCH(QString, box);
        PrefsWindow& prefs = OpenPrefs();
        STOP_ON_FAILURE();
        QPointer<QWidget> prefsWidget = prefs.Widget();
        BoxWatch watch;
        watch.ready = [&] { return prefsWidget.isNull(); };
        watch.Start();

        // One turn of the event loop, as the client sends its requests.
        STEP(PressButton(prefs.PushButton2().Widget()));
        if (box == "about") {
            STEP(PressMenuItem("AppleAboutDimensa"));
        } else if (box == "error") {
            ReportUnhandledError(std::make_exception_ptr(std::runtime_error("the disk is full")));
        } else {
            MessageDialog dialog;
            dialog.Message = "Go on?";
            dialog.AlternateCaption = "Later";
            dialog.AlternateVisible = true;
            QCOMPARE(dialog.ShowModal(), MessageDialog::Button::Action);
        }

        QVERIFY(watch.seen);
        QVERIFY2(watch.readyInTime, "Preferences did not go while the box was up");
        QVERIFY(!Window::IsOpen<PrefsWindow>());
        if (box == "about")
            QVERIFY(watch.text.startsWith(QStringLiteral("Dimensa")));
        else if (box == "error")
            QVERIFY(watch.text.contains(QStringLiteral("the disk is full")));
        else
            QCOMPARE(watch.text, QStringLiteral("Go on?"));

        // The program carries on and its preferences are saved at the quit.
        app_->app().noUpdateCheck = true;
        app_->app().RaiseClose();
        const auto file = PrefsFile();
        QVERIFY(file && file->Exists());
        PrefsValues values{false, 0};
        ReadPrefsFile(*file, values);
        QCOMPARE(values.noUpdateCheck, true);
    }

    // What the box had from the window in front when it was the box's parent: it opens centred
    // on that window, the window system keeps it above the window (and off the taskbar), and
    // it is modal. With no window in front it is centred on the screen.
    void boxSitsOverTheFrontWindow_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("windowInFront");
        QTest::newRow("message over Preferences") << "message" << true;
        QTest::newRow("question over Preferences") << "question" << true;
        QTest::newRow("message, no window") << "message" << false;
    }
    void boxSitsOverTheFrontWindow() {
        QFETCH(QString, box);
        QFETCH(bool, windowInFront);
        QWidget* front = nullptr;
        if (windowInFront) {
            PrefsWindow& prefs = OpenPrefs();
            STOP_ON_FAILURE();
            front = prefs.Widget();
            front->move(30, 40);   // away from the middle of the screen
            QTRY_COMPARE(front->pos(), QPoint(30, 40));
        }
        BoxWatch watch;
        watch.Start();
        if (box == "message") {
            MsgBox("Over the window");
        } else {
            MessageDialog dialog;
            dialog.Message = "Over the window?";
            dialog.ShowModal();
        }
        QVERIFY(watch.seen);

        const QPoint centre = watch.geometry.center();
        const QPoint wanted = front ? front->frameGeometry().center()
                                    : QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the frame the toolkit allows for when the window system shows none (10 by
        // 40); the screen's middle is hundreds of points away from the window's.
        QVERIFY2((centre - wanted).manhattanLength() <= 60,
                 qPrintable(QStringLiteral("box centred at %1,%2, not %3,%4")
                                .arg(centre.x()).arg(centre.y()).arg(wanted.x()).arg(wanted.y())));
        if (front)
            QCOMPARE(watch.transientParent.data(), front->windowHandle());
        QCOMPARE(watch.type, Qt::Dialog);   // a dialog to the window system: no taskbar entry
        QCOMPARE(watch.modality, Qt::ApplicationModal);
        QVERIFY(watch.modalWindow);
    }

private:
    PrefsWindow& OpenPrefs() {
        if (!TestApp::Choose("EditPreferences"))
            qFatal("the Preferences command is not available");
        PrefsWindow& window = PrefsWindow::instance();
        TestApp::ShowAndActivate(window);
        return window;
    }

    std::unique_ptr<TestApp> app_;
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
