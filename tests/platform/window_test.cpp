// The window framework as the system's windows use it: edge locks, record limits, single
// instances, the shared menu bar with its dispatch and enabling, the last window quitting,
// unhandled errors.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

// An application that counts its Open and Close events. failOpen makes Open throw, so a test can
// check how a failed start is reported and that Close is then skipped.
class ProbeApp final : public Application {
public:
    int opens = 0;
    int closes = 0;
    bool failOpen = false;

protected:
    void Event_Open() override {
        ++opens;
        if (failOpen)
            throw std::runtime_error("cannot start");
    }
    void Event_Close() override { ++closes; }
};

// Builds one menu item from its Name, shown text and shortcut; the kind is Plain unless given.
std::unique_ptr<MenuItem> Item(const std::string& name, const std::string& text, const std::string& keys = "",
                               MenuItem::Kind kind = MenuItem::Kind::Plain) {
    auto item = std::make_unique<MenuItem>(kind);
    item->Name = name;
    item->Text = text;
    item->KeyboardShortcut = keys;
    return item;
}

// Built once on the first call and never deleted, this bar is handed to each test's fresh
// ProbeApp. An item removed by one test therefore stays removed in every later test.
MenuBar& ProbeBar() {
    static MenuBar* bar = [] {
        auto* b = new MenuBar();
        auto file = Item("FileMenu", "&File");
        // Written with Cmd, and shown as Ctrl+W according to menusAreSharedAndArranged.
        file->Append(Item("FileClose", "Close", "Cmd+W"));
        file->Append(Item("FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit));
        b->Append(std::move(file));
        auto edit = Item("EditMenu", "&Edit");
        edit->Append(Item("EditUndo", "&Undo", "Cmd+Z"));
        // An item whose text is "-" appears as a separator.
        edit->Append(Item("UntitledMenu0", "-"));
        edit->Append(Item("EditCut", "Cu&t", "Cmd+X"));
        edit->Append(Item("EditCopy", "&Copy", "Cmd+C"));
        edit->Append(Item("EditPaste", "&Paste", "Cmd+V"));
        edit->Append(Item("EditClear", "Clear"));
        // Placed in Edit, yet the tests expect it to appear at the end of Help, after a separator.
        edit->Append(Item("AppleAbout", "About...", "", MenuItem::Kind::ApplicationMenu));
        b->Append(std::move(edit));
        auto tools = Item("ToolsMenu", "Tools");
        tools->Append(Item("ToolsProbe", "Probe"));
        tools->Append(Item("ToolsOther", "Other"));
        b->Append(std::move(tools));
        b->Append(Item("HelpMenu", "Help"));
        // Index 3 is Help, after File, Edit and Tools; the child is added after the menu is
        // already in the bar.
        b->Item(3).Append(Item("HelpOpen", "Open Help"));
        return b;
    }();
    return *bar;
}

// A window like the system's: a record, controls with locks, menu handlers.
class ProbeWindow final : public Window {
public:
    // Returns the single live ProbeWindow and builds one when none exists; after a close and a run
    // of deferred deletes, the next call builds a fresh window.
    static ProbeWindow& instance() { return Window::Instance<ProbeWindow>(); }
    // These counters are static, so they survive windows being destroyed and rebuilt; tests reset
    // the ones they read.
    static inline int built = 0;
    static inline int opened = 0;
    static inline int copies = 0;
    static inline bool throwInButton = false;
    static inline int enableEvents = 0;

    // These point at controls owned by the window, and are valid only while this instance lives.
    TextField* field = nullptr;
    PushButton* button = nullptr;

private:
    friend class Window;
    ProbeWindow() {
        ++built;
        // For this record, recordLimits expects the width to stay within 480..600 and the height
        // within 64..32000.
        Layout(WindowRecord(600, 300, "Probe", true, true, 480, 600));
        field = &AddControl<TextField>(ControlRecord("Field", 11, 8, 100, 22, 1));
        button = &AddControl<PushButton>(ControlRecord("Button", 120, 8, 80, 20, 0, {{"Caption", "Go"}}));
        // Throws only when a test sets throwInButton, to check that an error in a handler is
        // reported and the program goes on; init clears the flag.
        button->Action = [](PushButton&) {
            if (throwInButton)
                throw std::runtime_error("the button failed");
        };
        // Returning true marks the command as handled. Ctrl+W in this window reaches Close only
        // through this handler.
        AddMenuHandler("FileClose", [this] {
            Close();
            return true;
        });
        // Reached only when the focused field has no selection; with a selection, the field copies
        // by itself.
        AddMenuHandler("EditCopy", [] {
            ++copies;
            return true;
        });
    }
    // Runs while the window is being built, before any Show: opened rises with built.
    void Event_Open() override { ++opened; }
    // Runs once for each menu about to show while this window is in front.
    void Event_EnableMenuItems() override { ++enableEvents; }
};

// A fixed-size window that binds nothing, like the Preferences window.
class QuietWindow final : public Window {
public:
    static QuietWindow& instance() { return Window::Instance<QuietWindow>(); }

private:
    friend class Window;
    // A fixed-size record: recordLimits expects the minimum and maximum sizes to be equal and no
    // maximise button.
    QuietWindow() { Layout(WindowRecord(436, 122, "Quiet", false)); }
};

// A window whose building fails at a chosen step. Each step it reaches is noted, so a test sees
// where the building stopped.
class FragileWindow final : public Window {
public:
    static FragileWindow& instance() { return Window::Instance<FragileWindow>(); }
    // Step throws when the step it is given equals this name; once cleared, no step matches and
    // building completes.
    static inline std::string failAt;
    // Filled across a build; tests clear it before each attempt.
    static inline std::vector<std::string> steps;

private:
    friend class Window;
    FragileWindow() {
        Layout(WindowRecord(300, 120, "Fragile", false));
        Step("record");
        PopupMenu& first = AddControl<PopupMenu>(ControlRecord("First", 10, 10, 100, 20, 0, {{"InitialValue", "a\nb"}}));
        // The reference stays valid because the control lives as long as the window does. Building
        // runs each control's Open in the order the controls were added, with the nested Change
        // inside First.Open, then the window's Event_Open.
        first.Open = [&first] {
            Step("First.Open");
            first.SetListIndex(1);   // raises Change at once, nested
        };
        first.Change = [](PopupMenu&) { Step("First.Change"); };
        TextField& second = AddControl<TextField>(ControlRecord("Second", 10, 40, 100, 22, 1));
        second.Open = [] { Step("Second.Open"); };
    }
    // The step is recorded before the throw, so the step that fails is itself the last entry in
    // steps.
    static void Step(const std::string& step) {
        steps.push_back(step);
        if (step == failAt)
            throw std::runtime_error("cannot build at " + step);
    }
    void Event_Open() override { Step("Event_Open"); }
    // Records directly instead of through Step, so Close can never throw; its entry would show
    // that Close ran, and the tests expect it absent.
    void Event_Close() override { steps.push_back("Event_Close"); }
};

// A window whose record keeps it hidden until it is shown.
class HiddenWindow final : public Window {
public:
    static HiddenWindow& instance() { return Window::Instance<HiddenWindow>(); }

private:
    friend class Window;
    // The record keeps the window hidden; recordVisibleDecidesWhetherABuiltWindowShows relies on
    // this.
    HiddenWindow() { Layout(WindowRecord(400, 160, "Hidden", false, false)); }
};

// Controls with every combination of locks, for the resize table.
class LockWindow final : public Window {
public:
    static LockWindow& instance() { return Window::Instance<LockWindow>(); }

private:
    friend class Window;
    LockWindow() {
        // Height may go down to 64, so the edgeLocks rows can shrink every control below zero
        // size.
        Layout(WindowRecord(600, 300, "Locks", true, true, 64, 32000));
        // Sixteen labels, Lock0 to Lock15, each with the locks of its index's bits: 1 left, 2 top,
        // 4 right, 8 bottom. They all share one rectangle, so each edgeLocks row picks one by
        // name.
        for (int locks = 0; locks < 16; ++locks) {
            AddControl<Label>(ControlRecord("Lock" + std::to_string(locks), 100, 50, 200, 100, locks,
                                            {{"LockLeft", locks & 1}, {"LockTop", (locks >> 1) & 1},
                                             {"LockRight", (locks >> 2) & 1}, {"LockBottom", (locks >> 3) & 1}}));
        }
    }
};

// Searches every menu of the shared bar for the action whose objectName equals the item's Name.
// Callers use the result without checking it, so each name they ask for must exist.
QAction* ActionNamed(const char* name) {
    for (Integer m = 0; m < ProbeBar().Count(); ++m)
        for (QAction* action : ProbeBar().Item(m).Menu()->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
    return nullptr;
}

// Emits aboutToShow on every top menu, as opening them would. This is when enabling is worked out,
// so tests call it before reading isEnabled.
void RefreshMenus() {
    for (Integer m = 0; m < ProbeBar().Count(); ++m)
        emit ProbeBar().Item(m).Menu()->aboutToShow();
}

// Activation arrives asynchronously, so the helper waits for it. A failed QVERIFY here returns
// only from this helper; the calling test goes on with a failure already recorded.
void ShowActive(Window& window) {
    window.Show();
    QApplication::setActiveWindow(window.Widget());
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
}

// Minimises a window as its title-bar button does.
void Minimise(Window& window) {
    // Minimising is asynchronous too, so the helper waits until the widget reports it.
    window.Widget()->showMinimized();
    QTRY_VERIFY(window.Widget()->isMinimized());
}

// The visible top-level windows with this title.
int ShownWithTitle(const QString& title) {
    // Counts across every top-level widget, so a half-built window that reached the screen would
    // be caught even if Window no longer listed it.
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            ++shown;
    return shown;
}

// Presses the menu of that title in the window's own menu bar, as a mouse user does, and
// returns the menu it opened.
QMenu* PressMenu(Window& window, const QString& title) {
    // Uses the window's own QMenuBar, not the shared menus, so the press goes to this window as a
    // mouse click would.
    auto* bar = window.Widget()->findChild<QMenuBar*>();
    for (QAction* action : bar->actions()) {
        if (action->text() != title)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        return action->menu();
    }
    return nullptr;
}

// Clicks an item of an open menu.
void ClickItem(QMenu* menu, QAction* item) {
    // The item must belong to this open menu for its geometry to fall within it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProbeApp> app_;
    // Gathers the text of every dialog the responder receives, in place of showing message boxes.
    std::vector<std::string> messages_;

private slots:
    // QtTest calls this before each test and each data row, so every row gets a fresh application
    // and responder.
    void init() {
        static int argc = 1;
        static char name[] = "window_test";
        static char* argv[] = {name, nullptr};
        PlatformInit(argc, argv);
        messages_.clear();
        // Answers every dialog with the Action button at once, so errors reported during a test
        // never block it.
        SetDialogResponder([this](const DialogRequest& request) {
            messages_.push_back(request.message);
            return MessageDialog::Button::Action;
        });
        app_ = std::make_unique<ProbeApp>();
        app_->SetMenuBar(ProbeBar());
        // The flag is static and would otherwise carry over from
        // errorInHandlerIsReportedAndProgramGoesOn.
        ProbeWindow::throwInButton = false;
    }
    // The application is destroyed first, then deferred deletions run, so closed windows are gone
    // and the next instance() builds afresh; the responder is removed last.
    void cleanup() {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDialogResponder(nullptr);
    }

    // Control (100, 50, 200, 100) in a 600 by 300 window has margins of 100 left, 50 top, 300
    // right and 150 bottom. At a width of 500, a right lock gives x = 500 - 300 - 200 = 0, and
    // left plus right locks give a width of 500 - 100 - 300 = 100.
    void edgeLocks_data() {
        QTest::addColumn<int>("locks");   // 1 left, 2 top, 4 right, 8 bottom
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("expected");
        // The record puts every control at (100, 50) 200 x 100 in a 600 x 300 window.
        QTest::newRow("none stays") << 0 << 500 << 200 << QRect(100, 50, 200, 100);
        QTest::newRow("left and top stay") << 3 << 500 << 200 << QRect(100, 50, 200, 100);
        QTest::newRow("right follows") << 4 << 500 << 200 << QRect(0, 50, 200, 100);
        QTest::newRow("left+right stretches") << 5 << 500 << 200 << QRect(100, 50, 100, 100);
        // Bottom margin 150: in a window 400 high, y = 400 - 150 - 100 = 150.
        QTest::newRow("bottom follows") << 8 << 500 << 400 << QRect(100, 150, 200, 100);
        QTest::newRow("top+bottom stretches") << 10 << 500 << 400 << QRect(100, 50, 200, 200);
        // At 700 by 400: width 700 - 100 - 300 = 300, height 400 - 50 - 150 = 200.
        QTest::newRow("all four grow") << 15 << 700 << 400 << QRect(100, 50, 300, 200);
        // At 64 by 64, both the width (64 - 400) and the height (64 - 200) come out negative and
        // are held at 0.
        QTest::newRow("all four shrink below nothing") << 15 << 64 << 64 << QRect(100, 50, 0, 0);
        // At 650 by 320: x = 650 - 300 - 200 = 150, y = 320 - 150 - 100 = 70.
        QTest::newRow("right+bottom move") << 12 << 650 << 320 << QRect(150, 70, 200, 100);
    }
    void edgeLocks() {
        QFETCH(int, locks);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, expected);
        LockWindow& window = LockWindow::instance();
        // The window is resized while still hidden; the geometry must already be right before it
        // is shown.
        window.Resize(width, height);
        QCOMPARE(window.Width(), width);
        QCOMPARE(window.Height(), height);
        QWidget* control = window.ControlByName("Lock" + std::to_string(locks)).Widget();
        QCOMPARE(control->geometry(), expected);
        // Shown, the same geometry holds (the layout does not move anything back).
        ShowActive(window);
        QCOMPARE(control->geometry(), expected);
        window.Close();
    }

    // Resize holds each dimension within the record's limits: 100 by 10 becomes 480 by 64, and
    // 5000 by 50000 becomes 600 by 32000.
    void recordLimits() {
        ProbeWindow& probe = ProbeWindow::instance();
        QCOMPARE(probe.Width(), 600);
        QCOMPARE(probe.Height(), 300);
        QCOMPARE(probe.Title(), std::string("Probe"));
        probe.Resize(100, 10);
        QCOMPARE(probe.Width(), 480);
        QCOMPARE(probe.Height(), 64);
        probe.Resize(5000, 50000);
        QCOMPARE(probe.Width(), 600);
        QCOMPARE(probe.Height(), 32000);
        // The content area lies under the menu bar; the window's frame limits include it.
        auto* bar = probe.Widget()->findChild<QMenuBar*>();
        QVERIFY(bar && bar->height() > 0);
        QCOMPARE(probe.Widget()->minimumWidth(), 480);
        QCOMPARE(probe.Widget()->maximumWidth(), 600);
        // Width and Height measure the content area, so the frame's minimum height adds the bar's
        // height, while the width limits stay the same.
        QCOMPARE(probe.Widget()->minimumHeight(), 64 + bar->height());

        QuietWindow& quiet = QuietWindow::instance();
        QCOMPARE(quiet.Width(), 436);
        QCOMPARE(quiet.Height(), 122);
        // A fixed-size window ignores Resize and keeps its record size.
        quiet.Resize(600, 300);
        QCOMPARE(quiet.Width(), 436);
        QCOMPARE(quiet.Widget()->minimumSize(), quiet.Widget()->maximumSize());
        QVERIFY(!(quiet.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(probe.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    void singleInstanceAndFreshReopen() {
        // The counters are static and hold counts from earlier tests.
        ProbeWindow::built = ProbeWindow::opened = 0;
        ProbeWindow& first = ProbeWindow::instance();
        // A second call returns the same object, and nothing is rebuilt.
        QCOMPARE(&ProbeWindow::instance(), &first);
        QCOMPARE(ProbeWindow::built, 1);
        // Open has already run, without any Show.
        QCOMPARE(ProbeWindow::opened, 1);
        ShowActive(first);
        first.field->SetText("typed");
        // Ctrl+W in the front window closes it through its own handler.
        QTest::keyClick(first.Widget(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!Window::IsOpen<ProbeWindow>());
        QVERIFY(!first.Widget()->isVisible());
        // The closed window is deleted only when deferred deletions run; they are flushed before a
        // new window is asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProbeWindow& second = ProbeWindow::instance();
        QCOMPARE(ProbeWindow::built, 2);
        QCOMPARE(ProbeWindow::opened, 2);
        // The new window starts from its record, and nothing typed into the old one carries over.
        QCOMPARE(second.field->Text(), std::string());
    }

    void showBringsForward() {
        ProbeWindow& probe = ProbeWindow::instance();
        ShowActive(probe);
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(quiet);
        QCOMPARE(Window::Front(), static_cast<Window*>(&quiet));
        ShowActive(ProbeWindow::instance());
        QCOMPARE(Window::Front(), static_cast<Window*>(&probe));
        // Both windows are counted while both are open.
        QCOMPARE(Window::OpenWindows().size(), std::size_t(2));
    }

    void menusAreSharedAndArranged() {
        ProbeWindow& probe = ProbeWindow::instance();
        QuietWindow& quiet = QuietWindow::instance();
        auto* barA = probe.Widget()->findChild<QMenuBar*>();
        auto* barB = quiet.Widget()->findChild<QMenuBar*>();
        // Each window's bar holds the same QAction objects, so a change to one menu shows in every
        // window.
        QCOMPARE(barA->actions(), barB->actions());
        QMenu* file = ProbeBar().Item(0).Menu();
        QStringList texts;
        for (QAction* a : file->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + "|" + a->shortcut().toString());
        // A separator is added before Quit that the bar was never given, and Cmd appears as Ctrl.
        QCOMPARE(texts, QStringList({"Close|Ctrl+W", "-", "Quit|Ctrl+Q"}));
        texts.clear();
        for (QAction* a : ProbeBar().Item(1).Menu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // About has moved out of Edit, and a separator and Preferences... have been added, though
        // ProbeBar gives neither.
        QCOMPARE(texts, QStringList({"&Undo", "-", "Cu&t", "&Copy", "&Paste", "Clear", "-", "Preferences..."}));
        texts.clear();
        for (QAction* a : ProbeBar().Item(3).Menu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, QStringList({"Open Help", "-", "About..."}));
        // Removing an item removes it from every window at once.
        ProbeBar().Item(2).Child("ToolsOther")->Remove();
        QCOMPARE(ProbeBar().Item(2).Menu()->actions().size(), 1);
        QCOMPARE(barA->actions(), barB->actions());
    }

    void dispatchAndEnabling() {
        int appCopies = 0;
        int appProbes = 0;
        app_->AddMenuHandler("EditCopy", [&] {
            ++appCopies;
            return true;
        });
        app_->AddMenuHandler("ToolsProbe", [&] {
            ++appProbes;
            return false;
        });
        ProbeWindow& probe = ProbeWindow::instance();
        ShowActive(probe);
        ProbeWindow::copies = 0;
        ProbeWindow::enableEvents = 0;
        RefreshMenus();
        // The front window hears of every menu about to show.
        QCOMPARE(ProbeWindow::enableEvents, int(ProbeBar().Count()));
        QVERIFY(ActionNamed("FileClose")->isEnabled());
        QVERIFY(ActionNamed("ToolsProbe")->isEnabled());
        // Neither the window nor the application binds it, so it is disabled.
        QVERIFY(!ActionNamed("HelpOpen")->isEnabled());   // nobody binds it
        // Enabled without any handler, through its Quit kind.
        QVERIFY(ActionNamed("FileQuit")->isEnabled());
        // The focused field has no selection: Copy goes to the window, which takes it.
        probe.field->SetText("abc");
        probe.field->SetFocus();
        ActionNamed("EditCopy")->trigger();
        QCOMPARE(ProbeWindow::copies, 1);
        QCOMPARE(appCopies, 0);
        // With a selection the field copies and nobody else hears of it.
        static_cast<QLineEdit*>(probe.field->Widget())->selectAll();
        RefreshMenus();
        QVERIFY(ActionNamed("EditCut")->isEnabled());
        // The clipboard is cleared first, so finding "abc" afterwards proves the field copied just
        // now.
        SetClipboardText("");
        ActionNamed("EditCopy")->trigger();
        QCOMPARE(ProbeWindow::copies, 1);
        QCOMPARE(ClipboardText(), std::string("abc"));
        // Cut and Paste by keyboard in the field.
        QTest::keyClick(probe.field->Widget(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(probe.field->Text(), std::string());
        RefreshMenus();
        QVERIFY(!ActionNamed("EditCut")->isEnabled());
        QVERIFY(ActionNamed("EditPaste")->isEnabled());
        QTest::keyClick(probe.field->Widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(probe.field->Text(), std::string("abc"));
        // A window handler returning False lets the application's run.
        ActionNamed("ToolsProbe")->trigger();
        QCOMPARE(appProbes, 1);

        // A window that binds nothing: Close is disabled, Copy goes to the application.
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(quiet);
        RefreshMenus();
        // Neither the quiet window nor the application binds FileClose, so it is disabled; Copy
        // stays on through the application's handler.
        QVERIFY(!ActionNamed("FileClose")->isEnabled());
        QVERIFY(ActionNamed("EditCopy")->isEnabled());
        QVERIFY(!ActionNamed("EditCut")->isEnabled());
        ActionNamed("EditCopy")->trigger();
        QCOMPARE(appCopies, 1);
        // The shortcut of a disabled item does nothing, so the window stays open.
        QTest::keyClick(quiet.Widget(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(Window::IsOpen<QuietWindow>());
    }

    // Closing the last visible window runs the application's Close once and starts quitting; a
    // later Quit or RaiseClose must not run Close a second time.
    void lastWindowClosedQuitsOnce() {
        app_->RaiseOpen();
        QCOMPARE(app_->opens, 1);
        ProbeWindow& probe = ProbeWindow::instance();
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(quiet);
        ShowActive(probe);
        // Another window is still open, so nothing quits yet.
        probe.Close();
        QCOMPARE(app_->closes, 0);
        QVERIFY(!app_->Quitting());
        // The title bar's path must count as a close just as Window::Close does.
        quiet.Widget()->close();   // the title bar's close button
        QCOMPARE(app_->closes, 1);
        QVERIFY(app_->Quitting());
        app_->Quit();
        app_->RaiseClose();
        QCOMPARE(app_->closes, 1);
    }

    void failedOpenSkipsClose() {
        app_->failOpen = true;
        app_->RaiseOpen();
        // The exception's text reaches the responder exactly once.
        QCOMPARE(messages_.size(), std::size_t(1));
        QVERIFY(messages_[0].find("cannot start") != std::string::npos);
        app_->Quit();
        // A start whose Open failed never runs Close, even when the program quits.
        QCOMPARE(app_->closes, 0);
    }

    void errorInHandlerIsReportedAndProgramGoesOn() {
        ProbeWindow& probe = ProbeWindow::instance();
        ShowActive(probe);
        ProbeWindow::throwInButton = true;
        QTest::mouseClick(probe.button->Widget(), Qt::LeftButton);
        QCOMPARE(messages_.size(), std::size_t(1));
        // The report is the fixed prefix followed by the exception's own text.
        QCOMPARE(messages_[0], std::string("An unexpected error occurred:\nthe button failed"));
        app_->AddMenuHandler("ToolsProbe", []() -> bool { throw std::out_of_range("array index 7"); });
        // After a reported error the window still handles its commands, so Ctrl+W closes it.
        QTest::keyClick(probe.Widget(), Qt::Key_W, Qt::ControlModifier);   // still works
        QVERIFY(!Window::IsOpen<ProbeWindow>());
        ActionNamed("ToolsProbe")->trigger();
        QCOMPARE(messages_.size(), std::size_t(2));
        QVERIFY(messages_[1].find("array index 7") != std::string::npos);
        QVERIFY(!app_->Quitting());
    }

    // Five rows, each failing one step later than the previous row. The expected steps run up to
    // and including the failing one; for example, failing at First.Change expects record,
    // First.Open and First.Change.
    void buildingStopsAtTheFirstError_data() {
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<QStringList>("steps");
        const QStringList all{"record", "First.Open", "First.Change", "Second.Open", "Event_Open"};
        for (int last = 0; last < all.size(); ++last)
            QTest::newRow(qPrintable(all[last])) << all[last] << all.mid(0, last + 1);
    }
    void buildingStopsAtTheFirstError() {
        QFETCH(QString, failAt);
        QFETCH(QStringList, steps);
        // The application has already started, so a failure here is not a failed start; compare
        // aWindowThatCannotBeBuiltFailsTheStart.
        app_->RaiseOpen();
        int shown = 0;
        // shown rises only if instance() and Show return; when building throws, the handler stops
        // before the increment.
        app_->AddMenuHandler("ToolsProbe", [&] {
            FragileWindow::instance().Show();
            ++shown;
            return true;
        });
        FragileWindow::failAt = failAt.toStdString();
        FragileWindow::steps.clear();
        // Enabling is worked out before the trigger, as it would be when the menu opens.
        RefreshMenus();
        ActionNamed("ToolsProbe")->trigger();
        // No later step ran, the window's Close did not, and the caller did not go on.
        QStringList reached;
        for (const std::string& step : FragileWindow::steps)
            reached << QString::fromStdString(step);
        QCOMPARE(reached, steps);
        QCOMPARE(shown, 0);
        // One report, through the command's own report of unhandled errors.
        QCOMPARE(messages_, std::vector<std::string>({"An unexpected error occurred:\ncannot build at " +
                                                      failAt.toStdString()}));
        // The half-built window is gone and was never on screen; the program goes on.
        QVERIFY(!Window::IsOpen<FragileWindow>());
        QCOMPARE(ShownWithTitle("Fragile"), 0);
        QVERIFY(Window::OpenWindows().empty());
        QVERIFY(!app_->Quitting());
        QCOMPARE(app_->closes, 0);
        // Runs deferred deletions so that the half-built window is gone before the next build.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next command builds a whole new window.
        FragileWindow::failAt.clear();
        FragileWindow::steps.clear();
        RefreshMenus();
        ActionNamed("ToolsProbe")->trigger();
        // All five steps run once nothing fails.
        QCOMPARE(FragileWindow::steps.size(), std::size_t(5));
        QCOMPARE(shown, 1);
        QVERIFY(FragileWindow::instance().Visible());
        // A successful build adds no report.
        QCOMPARE(messages_.size(), std::size_t(1));
    }

    void aWindowThatCannotBeBuiltFailsTheStart() {
        // The first window, built by the application's Open, fails: a failed start, which
        // ends the program without its Close.
        struct StartApp final : public Application {
            int closes = 0;
            void Event_Open() override { FragileWindow::instance().Show(); }
            void Event_Close() override { ++closes; }
        };
        // The fixture's application is destroyed and its deferred deletions run before StartApp
        // takes its place.
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto start = std::make_unique<StartApp>();
        start->SetMenuBar(ProbeBar());
        // The build fails at the first control's Open, inside the application's own Open.
        FragileWindow::failAt = "First.Open";
        FragileWindow::steps.clear();
        start->RaiseOpen();
        QCOMPARE(messages_, std::vector<std::string>({"An unexpected error occurred:\ncannot build at First.Open"}));
        QVERIFY(start->Quitting());
        QVERIFY(Window::OpenWindows().empty());
        QCOMPARE(ShownWithTitle("Fragile"), 0);
        start->Quit();
        QCOMPARE(start->closes, 0);
        // Cleared so that later FragileWindow builds run to the end.
        FragileWindow::failAt.clear();
    }

    void recordVisibleDecidesWhetherABuiltWindowShows() {
        // Visible 1: on screen as soon as it is built, before anyone shows it.
        ProbeWindow& probe = ProbeWindow::instance();
        // Its record is visible, so instance() alone puts it on screen.
        QVERIFY(probe.Visible());
        QCOMPARE(ShownWithTitle("Probe"), 1);
        // Visible 0: hidden until Show, and never the front window while hidden.
        HiddenWindow& hidden = HiddenWindow::instance();
        QVERIFY(!hidden.Visible());
        QCOMPARE(ShownWithTitle("Hidden"), 0);
        QCOMPARE(Window::Front(), static_cast<Window*>(&probe));
        // Asking again returns the same hidden window and still does not show it.
        QCOMPARE(&HiddenWindow::instance(), &hidden);
        QVERIFY(!hidden.Visible());
        hidden.Show();
        QVERIFY(hidden.Visible());
        QCOMPARE(Window::Front(), static_cast<Window*>(&hidden));
    }

    void showRestoresAMinimisedWindow_data() {
        QTest::addColumn<QSize>("resizeTo");   // the size the user gave it; empty: the record's
        QTest::addColumn<bool>("maximised");
        QTest::newRow("as built") << QSize() << false;
        QTest::newRow("resized by the user") << QSize(520, 180) << false;
        QTest::newRow("maximised") << QSize() << true;
    }
    void showRestoresAMinimisedWindow() {
        QFETCH(QSize, resizeTo);
        QFETCH(bool, maximised);
        ProbeWindow& probe = ProbeWindow::instance();
        ShowActive(probe);
        // An empty QSize is invalid, so the row keeps the record's size.
        if (resizeTo.isValid())
            probe.Resize(resizeTo.width(), resizeTo.height());
        if (maximised) {
            probe.Widget()->showMaximized();
            QTRY_VERIFY(probe.Widget()->isMaximized());
        }
        // The size is captured before minimising, to check that restoring brings back this exact
        // size.
        const QSize size = probe.Widget()->size();
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(quiet);
        ShowActive(probe);
        Minimise(probe);
        // The minimised window gives up the front to the quiet one.
        QCOMPARE(Window::Front(), static_cast<Window*>(&quiet));

        probe.Show();
        QVERIFY(!probe.Widget()->isMinimized());
        // A maximised window stays maximised; the offscreen platform sizes that beyond the
        // window's limits, so only the state is compared.
        QCOMPARE(probe.Widget()->isMaximized(), maximised);
        if (!maximised)
            QTRY_COMPARE(probe.Widget()->size(), size);
        QCOMPARE(Window::Front(), static_cast<Window*>(&probe));
        // Activation is asynchronous, so the check waits for it.
        QTRY_COMPARE(QApplication::activeWindow(), probe.Widget());
        // The next File > Close closes it, not the window that was in front meanwhile.
        RefreshMenus();
        // The restored probe is in front again, and its own handler enables Close.
        QVERIFY(ActionNamed("FileClose")->isEnabled());
        ActionNamed("FileClose")->trigger();
        QVERIFY(!Window::IsOpen<ProbeWindow>());
        QVERIFY(Window::IsOpen<QuietWindow>());
    }

    void aMinimisedWindowIsNeverTheFrontOne() {
        ProbeWindow& probe = ProbeWindow::instance();
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(quiet);
        ShowActive(probe);
        Minimise(probe);
        QCOMPARE(Window::Front(), static_cast<Window*>(&quiet));
        // Its activation (a window system may still report one) does not bring it forward.
        QApplication::setActiveWindow(probe.Widget());
        QCoreApplication::processEvents();
        QCOMPARE(Window::Front(), static_cast<Window*>(&quiet));
        // The menus follow: Close belongs to the front window, which binds none.
        RefreshMenus();
        QVERIFY(!ActionNamed("FileClose")->isEnabled());
        // With every window minimised there is no front window, and Close is still off.
        Minimise(quiet);
        QCOMPARE(Window::Front(), static_cast<Window*>(nullptr));
        RefreshMenus();
        QVERIFY(!ActionNamed("FileClose")->isEnabled());
        // With Close disabled, the shortcut leaves the minimised window open.
        QTest::keyClick(probe.Widget(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(Window::IsOpen<ProbeWindow>());
    }

    // A press on a window's own menu bar must make that window the front one before the menu
    // opens, so enabling and dispatch follow it.
    void aPressOnAWindowsMenuBarMakesItTheFrontOne() {
        int appCopies = 0;
        app_->AddMenuHandler("EditCopy", [&] {
            ++appCopies;
            return true;
        });
        ProbeWindow& probe = ProbeWindow::instance();
        QuietWindow& quiet = QuietWindow::instance();
        ShowActive(probe);
        ShowActive(quiet);
        QCOMPARE(Window::Front(), static_cast<Window*>(&quiet));
        RefreshMenus();
        QVERIFY(!ActionNamed("FileClose")->isEnabled());

        // Edit > Copy from the probe's own bar goes to the probe's handler.
        ProbeWindow::copies = 0;
        // The title keeps its mnemonic ampersand, as the action's text does.
        QMenu* edit = PressMenu(probe, "&Edit");
        QVERIFY(edit);
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(Window::Front(), static_cast<Window*>(&probe));
        // ActionNamed returns the shared action, which is also an item of this window's open menu.
        ClickItem(edit, ActionNamed("EditCopy"));
        QTRY_VERIFY(!edit->isVisible());
        QCOMPARE(ProbeWindow::copies, 1);
        QCOMPARE(appCopies, 0);

        // Back to the quiet window; the first press on File in the probe shows Close enabled,
        // and Close closes the probe.
        ShowActive(quiet);
        QMenu* file = PressMenu(probe, "&File");
        QVERIFY(file);
        QTRY_VERIFY(file->isVisible());
        // Enabling already reflects the probe on the very first press.
        QVERIFY(ActionNamed("FileClose")->isEnabled());
        ClickItem(file, ActionNamed("FileClose"));
        QTRY_VERIFY(!file->isVisible());
        QVERIFY(!Window::IsOpen<ProbeWindow>());
        QVERIFY(Window::IsOpen<QuietWindow>());
    }

    void msgBoxShowsPlainText() {
        SetDialogResponder(nullptr);
        QString shown;
        Qt::TextFormat format = Qt::RichText;
        // Runs once MsgBox's modal loop is running, reads the box and clicks OK so that MsgBox can
        // return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        MsgBox("<b>1 < 2</b>");
        QCOMPARE(shown, QStringLiteral("<b>1 < 2</b>"));
        // Plain text format, so markup in the message is shown literally and never interpreted.
        QCOMPARE(format, Qt::PlainText);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
