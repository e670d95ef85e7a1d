// The application as start-up makes it, for GUI tests.
//
//   TestApp app;                          // file types, App with MenuBar1 and its bindings
//   app.Open();                           // optional: App's Open event (preferences, catalogue,
//                                         // the Conversions window)
//   app.Choose("WindowsWireGauge");       // a menu command, as the user chooses it
//   QAction* close = app.MenuAction("FileClose");   // the shared action shown in every window
//   app.messages                          // every MsgBox / MessageDialog text, in order
//   app.answer = MessageDialog::Button::Cancel;     // how dialogs are answered (default Action)
//   app.urls, app.launches                // what ShowURL and file launches were asked to open
//   app.launchSucceeds = false;           // make launches fail
//   STEP(TestApp::ShowAndActivate(window));   // show a Window and wait until it is the active
//                                             // one; STEP ends the test when it never is
//
// Before anything else it points HOME and the XDG folders at a fresh temporary folder, so a
// test never reads or writes the user's preferences or temporary files, and it answers the
// network state as offline (no update request leaves the machine). One TestApp at a time:
// destroying it closes every window and removes the seams.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tests/support/step.h"

class TestApp {
public:
    std::vector<std::string> messages;          // message (and explanation) of every alert
    std::vector<DialogRequest> dialogs;          // the alerts in full
    MessageDialog::Button answer = MessageDialog::Button::Action;
    std::vector<std::string> urls;
    std::vector<std::string> launches;
    bool launchSucceeds = true;

    TestApp() {
        QDir root(home_.path());
        for (const char* sub : {"config", "data", "cache", "run"})
            root.mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(root.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Through Qt's environment lock: QtTest's watchdog thread, and the toolkit's own threads,
        // read the environment while a test runs, and setenv() may move the variables under them.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toUtf8());

        static int argc = 1;
        static char name[] = "dimensa-test";
        static char* argv[] = {name, nullptr};
        PlatformInit(argc, argv);
        SetDialogResponder([this](const DialogRequest& request) {
            dialogs.push_back(request);
            messages.push_back(request.explanation.empty() ? request.message
                                                           : request.message + "\n" + request.explanation);
            return answer;
        });
        SetURLRecorder([this](const std::string& url) { urls.push_back(url); });
        SetLaunchRecorder([this](const std::string& path) {
            launches.push_back(path);
            return launchSucceeds;
        });
        SetOnlineOverride(false);

        InitFileTypes();
        app_ = NewAppInstance();
        ApplicationAddMenuHandlers();
    }

    ~TestApp() {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDialogResponder(nullptr);
        SetURLRecorder(nullptr);
        SetLaunchRecorder(nullptr);
        SetOnlineOverride(std::nullopt);
    }

    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    App& app() const { return *app_; }
    QString Home() const { return home_.path(); }

    // App's Open event, as the event loop raises it first.
    void Open() { app_->RaiseOpen(); }

    // The shared action of a menu item of MenuBar1 (or "EditPreferences"), as every window's
    // menu bar shows it; null when there is none (a removed item).
    static QAction* MenuAction(const std::string& name) {
        const QString wanted = QString::fromStdString(name);
        for (QAction* action : AllMenuActions())
            if (action->objectName() == wanted)
                return action;
        return nullptr;
    }

    // Chooses a menu command as the user does: the item's action is triggered when enabled.
    // Returns false when the item is missing or disabled.
    static bool Choose(const std::string& name) {
        QAction* action = MenuAction(name);
        if (!action)
            return false;
        // What a menu shows when it opens: the enabled state for the front window now.
        if (QMenu* menu = MenuOf(action))
            emit menu->aboutToShow();
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    // Checks that the window became active: call it through STEP.
    static void ShowAndActivate(Window& window) {
        window.Show();
        QWidget* widget = window.Widget();
        QApplication::setActiveWindow(widget);
        QVERIFY(QTest::qWaitForWindowActive(widget));
    }

    // Lets closed windows go (they are deleted after the running event).
    static void SettleDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    static std::vector<QAction*> AllMenuActions() {
        std::vector<QAction*> all;
        MenuBar& bar = MenuBar1::instance();
        for (Integer m = 0; m < bar.Count(); ++m) {
            QMenu* menu = bar.Item(m).Menu();
            all.push_back(menu->menuAction());
            for (QAction* action : menu->actions())
                all.push_back(action);
        }
        return all;
    }

    static QMenu* MenuOf(QAction* action) {
        MenuBar& bar = MenuBar1::instance();
        for (Integer m = 0; m < bar.Count(); ++m) {
            QMenu* menu = bar.Item(m).Menu();
            if (menu->actions().contains(action))
                return menu;
        }
        return nullptr;
    }

    QTemporaryDir home_;
    std::unique_ptr<App> app_;
};
