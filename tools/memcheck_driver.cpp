// Drives the real program the way a user would, for the memory check (tools/memcheck.sh): the
// real start-up, a conversion typed into the Conversions window, every window opened from the
// Windows menu (and Preferences from the Edit menu), something typed into each of its fields,
// the window closed, Help > Open Help through the desktop's opener (tools/memcheck.sh puts a
// stand-in first on PATH that stays running, as a viewer does), and the program quit through
// File > Quit with that opener still running. Alerts are answered at once so
// that no modal loop waits for a person. Not a test: it prints what it did and returns the
// program's exit status, or 2 when a step could not be done.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace {

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "memcheck driver: %s\n", what.c_str());
    ++failures;
}

QAction* MenuAction(const QString& name) {
    MenuBar& bar = MenuBar1::instance();
    for (Integer m = 0; m < bar.Count(); ++m) {
        QMenu* menu = bar.Item(m).Menu();
        if (!menu)
            continue;
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
    }
    return nullptr;
}

// As the user chooses it: the menu is about to show (which sets the enabled states), then the
// item is chosen if it is enabled.
bool Choose(const QString& name) {
    QAction* action = MenuAction(name);
    if (!action) {
        Fail("no menu item " + name.toStdString());
        return false;
    }
    MenuBar& bar = MenuBar1::instance();
    for (Integer m = 0; m < bar.Count(); ++m)
        if (QMenu* menu = bar.Item(m).Menu(); menu && menu->actions().contains(action))
            emit menu->aboutToShow();
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

QWidget* VisibleWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    return nullptr;
}

QWidget* WaitForWindow(const QString& title) {
    QWidget* found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = VisibleWindow(title)) != nullptr; }, 60000))
        Fail("window \"" + title.toStdString() + "\" did not appear");
    return found;
}

void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Every button that computes (OK and Cancel would close the window before its turn).
void PressButtons(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString caption = button->text();
        if (button->isVisible() && button->isEnabled() && caption != QStringLiteral("OK") &&
            caption != QStringLiteral("Cancel"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Opens a window from its menu item, types into each of its fields and presses its buttons.
QWidget* Open(const QString& item, const QString& title) {
    std::fprintf(stderr, "memcheck driver: %s\n", title.toStdString().c_str());
    if (app().Quitting())
        Fail("the program quit before File > Quit");
    if (!Choose(item)) {
        Fail("menu item " + item.toStdString() + " could not be chosen");
        return nullptr;
    }
    QWidget* window = WaitForWindow(title);
    if (!window)
        return nullptr;
    QApplication::setActiveWindow(window);
    QTest::qWait(20);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible())
            TypeInto(field, QStringLiteral("12.5"));
    PressButtons(window);
    // Again with the first field left blank: the field a calculator solves for.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible()) {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            PressButtons(window);
            break;
        }
    QTest::qWait(20);
    return window;
}

// Closes it through File > Close where the window allows that, else through its close button.
void Close(QPointer<QWidget> window, const QString& title) {
    if (!window) {
        Fail("window \"" + title.toStdString() + "\" went before it was closed");
        return;
    }
    QApplication::setActiveWindow(window);
    QTest::qWait(20);
    if (!Choose(QStringLiteral("FileClose")) && window)
        window->close();
    if (!QTest::qWaitFor([&] { return VisibleWindow(title) == nullptr; }, 10000))
        Fail("window \"" + title.toStdString() + "\" did not close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Visit(const QString& item, const QString& title) { Close(Open(item, title), title); }

void Script() {
    // The application's Open event shows the Conversions window.
    const QString conversionsTitle = QStringLiteral("Conversions");
    QWidget* conversions = WaitForWindow(conversionsTitle);
    if (!conversions) {
        QCoreApplication::exit(2);
        return;
    }
    std::fprintf(stderr, "memcheck driver: a conversion\n");
    QApplication::setActiveWindow(conversions);
    if (auto* category = conversions->findChild<QComboBox*>()) {
        category->setFocus();
        QTest::keyClick(category, Qt::Key_Down);   // the next category
    }
    if (auto* entry = conversions->findChild<QLineEdit*>())
        TypeInto(entry, QStringLiteral("1234.5e3"));
    else
        Fail("the Conversions window has no entry");
    QTest::qWait(50);

    // Closing the last window quits, so the Conversions window is closed and opened again
    // while the Constants window stays open.
    const QString constantsTitle = QStringLiteral("Constants");
    QWidget* constants = Open(QStringLiteral("WindowsConstants"), constantsTitle);
    Close(conversions, conversionsTitle);
    conversions = Open(QStringLiteral("WindowsConversions"), conversionsTitle);
    Close(constants, constantsTitle);

    Visit(QStringLiteral("WindowsWireGauge"), QStringLiteral("Wire Gauges"));
    Visit(QStringLiteral("WindowsSheetGauge"), QStringLiteral("Sheet Metal Gauges"));
    Visit(QStringLiteral("WindowsBasisWeight"), QStringLiteral("Basis Weight Calculator"));
    Visit(QStringLiteral("WindowsFractions"), QStringLiteral("Fractions Calculator"));
    Visit(QStringLiteral("WindowsSolids"), QStringLiteral("Calculate the Volume of Solids"));
    Visit(QStringLiteral("WindowsThermalNoise"), QStringLiteral("Thermal Noise Calculator"));
    Visit(QStringLiteral("EditPreferences"), QStringLiteral("Preferences"));

    // The application menu's commands that stay inside the program: the About alert (answered
    // at once) and the check for the latest version (its page's address is only printed).
    std::fprintf(stderr, "memcheck driver: About and the update check\n");
    if (conversions)
        QApplication::setActiveWindow(conversions);
    if (!Choose(QStringLiteral("AppleAboutDimensa")))
        Fail("About could not be chosen");
    if (!Choose(QStringLiteral("AppleCheckForLatestVersion")))
        Fail("Check For Latest Version could not be chosen");
    QTest::qWait(50);

    // The manual, through the real launcher; the opener is still running at the quit below.
    std::fprintf(stderr, "memcheck driver: Open Help\n");
    if (!Choose(QStringLiteral("HelpOpenHelp")))
        Fail("Open Help could not be chosen");
    QTest::qWait(kLaunchGraceMs + 500);   // past the grace time: it counts as opened

    std::fprintf(stderr, "memcheck driver: quit\n");
    if (conversions)
        QApplication::setActiveWindow(conversions);
    if (!Choose(QStringLiteral("FileQuit"))) {
        Fail("File > Quit could not be chosen");
        QCoreApplication::exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // RunDimensa's steps, with the script started from the event loop before Open.
    PlatformInit(argc, argv);
    SetDialogResponder([](const DialogRequest& request) {
        std::fprintf(stderr, "memcheck driver: alert \"%s\"\n", request.message.c_str());
        return MessageDialog::Button::Cancel;
    });
    // No request leaves the machine, whatever the preferences say, and no browser is started:
    // addresses are only printed. Files go to the desktop's opener, which memcheck.sh stands in
    // for.
    SetOnlineOverride(false);
    SetURLRecorder([](const std::string& url) { std::fprintf(stderr, "memcheck driver: address %s\n", url.c_str()); });
    int status = 1;
    Guarded([&] {
        InitFileTypes();
        std::unique_ptr<App> application = NewAppInstance();
        ApplicationAddMenuHandlers();
        QTimer::singleShot(0, [] { Script(); });
        status = application->Run();
    });
    SetDialogResponder(nullptr);
    SetOnlineOverride(std::nullopt);
    SetURLRecorder(nullptr);
    PlatformShutdown();
    if (failures > 0)
        return 2;
    return status;
}
