// The controls as the windows rely on them: pop-up and text-field events (raised at once,
// nested, never behind the system's back), keys, default and cancel buttons, list columns,
// cells, clicks and cell painting, timers, visibility.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/window.h"
#include "tests/support/step.h"

namespace {

class Form final : public Window {
public:
    static Form& instance() { return Window::Instance<Form>(); }
    PopupMenu* popup = nullptr;
    PopupMenu* second = nullptr;
    TextField* field = nullptr;
    PushButton* ok = nullptr;
    PushButton* cancel = nullptr;
    Listbox* list = nullptr;
    Timer* timer = nullptr;
    CheckBox* check = nullptr;
    std::vector<std::string> log;

private:
    friend class Window;
    Form() {
        // Hidden until shown, so a test can tell the window's visibility from a control's.
        Layout(WindowRecord(600, 300, "Form", true, false));
        popup = &AddControl<PopupMenu>(ControlRecord("Popup", 10, 10, 150, 20, 0, {{"ListIndex", 0}, {"InitialValue", ""}}));
        second = &AddControl<PopupMenu>(ControlRecord("Second", 170, 10, 150, 20, 1));
        field = &AddControl<TextField>(ControlRecord("Field", 10, 40, 150, 22, 2));
        ok = &AddControl<PushButton>(ControlRecord("OK", 330, 40, 80, 20, 3, {{"Caption", "OK"}, {"Default", 1}}));
        cancel = &AddControl<PushButton>(ControlRecord("Cancel", 420, 40, 80, 20, 4, {{"Caption", "Cancel"}, {"Cancel", 1}}));
        list = &AddControl<Listbox>(ControlRecord("List", 0, 70, 600, 200, 5,
                                                  {{"ColumnCount", 3}, {"ColumnWidths", "40%,60%,0%"}, {"HasHeading", 0}}));
        check = &AddControl<CheckBox>(ControlRecord("Check", 10, 275, 200, 20, 6, {{"Caption", "Check"}}));
        timer = &AddControl<Timer>(LayoutRecord{{"Period", 5}, {"Mode", 2}});
        popup->Change = [this](PopupMenu& p) {
            log.push_back("popup " + std::to_string(p.ListIndex()) + " " + p.Text());
            // Nested, as the Conversions window fills its unit pop-up from its category one.
            if (p.ListIndex() >= 0) {
                second->DeleteAllRows();
                second->AddRow("x");
                second->AddRow("y");
                second->SetListIndex(0);
            }
            log.push_back("popup done");
        };
        second->Change = [this](PopupMenu& p) { log.push_back("second " + std::to_string(p.ListIndex())); };
        field->TextChange = [this](TextField& f) { log.push_back("text " + f.Text()); };
        ok->Action = [this](PushButton&) { log.push_back("ok"); };
        cancel->Action = [this](PushButton&) { log.push_back("cancel"); };
    }
};

void ShowActive(Window& window) {
    window.Show();
    QApplication::setActiveWindow(window.Widget());
    QVERIFY(QTest::qWaitForWindowActive(window.Widget()));
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app_;

private slots:
    void init() {
        static int argc = 1;
        static char name[] = "controls_test";
        static char* argv[] = {name, nullptr};
        PlatformInit(argc, argv);
        app_ = std::make_unique<Application>();
    }
    void cleanup() {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void popupRowsNeverSelectThemselves() {
        Form& form = Form::instance();
        // The record's ListIndex 0 on an empty pop-up selects nothing.
        QCOMPARE(form.popup->ListIndex(), Integer(-1));
        form.popup->AddRow("alpha");
        form.popup->AddRow("beta");
        QCOMPARE(form.popup->ListIndex(), Integer(-1));
        QCOMPARE(form.popup->Text(), std::string());
        QCOMPARE(static_cast<QComboBox*>(form.popup->Widget())->currentIndex(), -1);
        QVERIFY(form.log.empty());
        form.popup->DeleteAllRows();
        QCOMPARE(form.popup->ListIndex(), Integer(-1));
        QVERIFY(form.log.empty());
    }

    void popupChangeRaisedAtOnceEveryTime() {
        Form& form = Form::instance();
        form.popup->AddRow("alpha");
        form.popup->AddRow("beta");
        form.popup->SetListIndex(1);
        const std::vector<std::string> nested{"popup 1 beta", "second 0", "popup done"};
        QCOMPARE(form.log, nested);
        form.log.clear();
        form.popup->SetListIndex(1);   // the same row again
        QCOMPARE(form.log, nested);
        form.log.clear();
        form.popup->SetListIndex(7);   // outside the rows: none
        QCOMPARE(form.popup->ListIndex(), Integer(-1));
        QCOMPARE(form.log, std::vector<std::string>({"popup -1 ", "popup done"}));
        QCOMPARE(form.second->List(1), std::string("y"));
        QCOMPARE(form.second->List(2), std::string());
        QCOMPARE(form.second->List(-1), std::string());
    }

    void popupUserPickRaisesChange() {
        Form& form = Form::instance();
        form.popup->AddRow("alpha");
        form.popup->AddRow("beta");
        form.popup->SetListIndex(0);
        form.log.clear();
        ShowActive(form);
        QTest::keyClick(form.popup->Widget(), Qt::Key_Down);
        QCOMPARE(form.popup->ListIndex(), Integer(1));
        QCOMPARE(form.log.front(), std::string("popup 1 beta"));
    }

    void popupInitialValueRecord() {
        struct Solids final : public Window {
            PopupMenu* p;
            Solids() {
                Layout(WindowRecord(200, 100, "S", false));
                p = &AddControl<PopupMenu>(ControlRecord("P", 0, 0, 100, 20, 0,
                                                         {{"InitialValue", "Barrel\rCone\rCube\r"}, {"ListIndex", 0}}));
            }
        };
        Solids s;
        QCOMPARE(s.p->ListCount(), Integer(3));
        QCOMPARE(s.p->ListIndex(), Integer(0));
        QCOMPARE(s.p->Text(), std::string("Barrel"));
        QCOMPARE(s.p->List(2), std::string("Cube"));
    }

    void textFieldKeepsLongTexts_data() {
        QTest::addColumn<int>("limitText");   // the record's LimitText; -1: no such entry
        QTest::addColumn<int>("kept");
        QTest::newRow("no LimitText") << -1 << 40001;
        QTest::newRow("LimitText 0") << 0 << 40001;
        QTest::newRow("LimitText 8") << 8 << 8;
        QTest::newRow("LimitText above the toolkit's default") << 40000 << 40000;
    }
    void textFieldKeepsLongTexts() {
        QFETCH(int, limitText);
        QFETCH(int, kept);
        struct Entry final : public Window {
            TextField* field;
            explicit Entry(int limit) {
                Layout(WindowRecord(200, 100, "E", false));
                LayoutRecord extra;
                if (limit >= 0)
                    extra.push_back({"LimitText", limit});
                field = &AddControl<TextField>(ControlRecord("F", 0, 0, 100, 22, 0, extra));
            }
        };
        // A number longer than the toolkit's default limit of 32,767 characters.
        const std::string number = "1." + std::string(39998, '0') + "7";
        QCOMPARE(number.size(), std::size_t(40001));
        Entry entry(limitText);
        entry.field->SetText(number);
        QCOMPARE(entry.field->Text(), number.substr(0, static_cast<std::size_t>(kept)));
        // Pasted by the user, into an emptied field.
        ShowActive(entry);
        entry.field->SetText("");
        entry.field->SetFocus();
        SetClipboardText(number);
        QTest::keyClick(entry.field->Widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry.field->Text(), number.substr(0, static_cast<std::size_t>(kept)));
    }

    void textChangeOnEveryEdit() {
        Form& form = Form::instance();
        form.field->SetText("1.00");
        form.field->SetText("1.00");   // the same text is still a change of the program's
        QCOMPARE(form.log, std::vector<std::string>({"text 1.00", "text 1.00"}));
        form.log.clear();
        ShowActive(form);
        form.field->SetFocus();
        QTest::keyClick(form.field->Widget(), Qt::Key_End);
        QTest::keyClicks(form.field->Widget(), "5");
        QTest::keyClick(form.field->Widget(), Qt::Key_Backspace);
        QCOMPARE(form.log, std::vector<std::string>({"text 1.005", "text 1.00"}));
    }

    void keyDownComesFirstAndCanSwallow() {
        Form& form = Form::instance();
        std::vector<std::string> keys;
        form.field->KeyDown = [&](TextField& f, const std::string& key) {
            keys.push_back(key + "|" + f.Text());
            return key == "x" || key == "\n";
        };
        ShowActive(form);
        form.field->SetFocus();
        QTest::keyClicks(form.field->Widget(), "axb");
        QCOMPARE(form.field->Text(), std::string("ab"));
        QTest::keyClick(form.field->Widget(), Qt::Key_Return);
        QTest::keyClick(form.field->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(keys, std::vector<std::string>({"a|", "x|a", "b|a", "\n|ab", "\n|ab"}));
        // Swallowed Return does not press the default button.
        QVERIFY(std::find(form.log.begin(), form.log.end(), "ok") == form.log.end());
    }

    void defaultAndCancelButtons() {
        Form& form = Form::instance();
        ShowActive(form);
        form.field->SetFocus();
        form.log.clear();
        QTest::keyClick(form.field->Widget(), Qt::Key_Return);
        QTest::keyClick(form.field->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(form.field->Widget(), Qt::Key_Escape);
        QCOMPARE(form.log, std::vector<std::string>({"ok", "ok", "cancel"}));
        form.ok->SetEnabled(false);
        form.log.clear();
        QTest::keyClick(form.field->Widget(), Qt::Key_Return);
        QVERIFY(form.log.empty());
    }

    void columnWidths_data() {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("expected");   // 0: hidden
        QTest::newRow("percentages") << "40%,60%,0%" << 3 << QList<int>{240, 360, 0};
        QTest::newRow("points with a trailing return") << "275,75,250,0\r" << 4 << QList<int>{275, 75, 250, 0};
        QTest::newRow("blanks around entries") << " 100 , 50% ,0" << 3 << QList<int>{100, 300, 0};
        QTest::newRow("missing entries share the rest") << "200" << 3 << QList<int>{200, 200, 200};
        QTest::newRow("star shares") << "100,*,2*" << 3 << QList<int>{100, 166, 333};
        QTest::newRow("nonsense reads as hidden") << "abc,xyz%,-5" << 3 << QList<int>{0, 0, 0};
    }
    void columnWidths() {
        QFETCH(QString, widths);
        QFETCH(int, columns);
        QFETCH(QList<int>, expected);
        struct ListWindow final : public Window {
            Listbox* list;
            ListWindow() {
                Layout(WindowRecord(604, 300, "L", false));
                // No frame, no scroll bar: the list's width is its columns' space.
                list = &AddControl<Listbox>(ControlRecord("L", 0, 0, 600, 300, 0, {{"Border", 0}, {"ScrollBarVertical", 0}}));
            }
        };
        ListWindow window;
        window.list->SetColumnCount(columns);
        window.list->SetColumnWidths(widths.toStdString());
        auto* view = static_cast<QTreeView*>(window.list->Widget());
        for (int c = 0; c < columns; ++c) {
            if (expected[c] == 0)
                QVERIFY2(view->isColumnHidden(c), qPrintable(QString::number(c)));
            else
                QCOMPARE(view->columnWidth(c), expected[c]);
        }
    }

    void headings() {
        struct Headed final : public Window {
            Listbox* list;
            Headed() {
                Layout(WindowRecord(600, 300, "H", true));
                list = &AddControl<Listbox>(ControlRecord("L", 0, 0, 600, 300, 0,
                                                          {{"ColumnCount", 2}, {"HasHeading", 1}}));
            }
        };
        Headed window;
        window.list->SetHeading(0, "Name");
        window.list->SetHeading(1, "Value");
        window.list->SetHeading(-1, "ignored");
        auto* view = static_cast<QTreeView*>(window.list->Widget());
        QVERIFY(!view->header()->isHidden());
        QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        Form& form = Form::instance();
        QVERIFY(static_cast<QTreeView*>(form.list->Widget())->header()->isHidden());
    }

    void cellsBeyondColumnsAndRowsOutside() {
        Form& form = Form::instance();
        Listbox& list = *form.list;
        QCOMPARE(list.LastIndex(), Integer(-1));
        list.AddRow(" ");
        list.SetCell(list.LastIndex(), 1, "meter");
        list.SetCell(list.LastIndex(), 2, "392");
        list.SetCell(list.LastIndex(), 9, "far");
        QCOMPARE(list.Cell(0, 2), std::string("392"));
        QCOMPARE(list.Cell(0, 9), std::string("far"));
        QCOMPARE(list.Cell(0, 5), std::string());
        QCOMPARE(list.Cell(-1, 0), std::string());
        QCOMPARE(list.Cell(3, 0), std::string());
        list.SetCell(-1, 0, "lost");
        list.SetCell(5, 0, "lost");
        QCOMPARE(list.ListCount(), Integer(1));
        QVERIFY(static_cast<QTreeView*>(list.Widget())->isColumnHidden(2));
        QCOMPARE(list.ListIndex(), Integer(-1));
        list.SetListIndex(0);
        QCOMPARE(list.ListIndex(), Integer(0));
        list.DeleteAllRows();
        QCOMPARE(list.ListIndex(), Integer(-1));
        QCOMPARE(list.ListCount(), Integer(0));
    }

    void cellClickAndPaint() {
        Form& form = Form::instance();
        Listbox& list = *form.list;
        for (int r = 0; r < 3; ++r) {
            list.AddRow("v" + std::to_string(r));
            list.SetCell(r, 1, "name" + std::to_string(r));
        }
        std::vector<std::string> clicks;
        bool take = false;
        list.CellClick = [&](Listbox&, Integer row, Integer column, Integer x, Integer y) {
            clicks.push_back(std::to_string(row) + "," + std::to_string(column) +
                             (x >= 0 && y >= 0 ? "" : " outside"));
            return take;
        };
        struct Painted {
            Integer row, column, x, y;
            double width, height;
        };
        std::vector<Painted> painted;
        list.CellTextPaint = [&](Listbox&, Graphics& g, Integer row, Integer column, Integer x, Integer y) {
            painted.push_back({row, column, x, y, g.Width(), g.Height()});
            if (column != 0)
                return false;
            g.SetTextSize(9);
            g.DrawString("drawn", static_cast<double>(x), static_cast<double>(y));
            return true;
        };
        ShowActive(form);
        auto* view = static_cast<QTreeView*>(list.Widget());
        const QRect cell = view->visualRect(view->model()->index(1, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicks, std::vector<std::string>({"1,1"}));
        QCOMPARE(list.ListIndex(), Integer(1));   // False lets the list select the row
        take = true;
        const QRect other = view->visualRect(view->model()->index(2, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, other.center());
        QCOMPARE(list.ListIndex(), Integer(1));   // True keeps the selection where it was

        painted.clear();
        view->viewport()->grab();
        // Only the visible columns of existing rows are painted, each with its own cell size.
        QCOMPARE(painted.size(), std::size_t(6));
        for (const Painted& p : painted) {
            QVERIFY(p.column < 2);
            QCOMPARE(p.width, double(view->columnWidth(static_cast<int>(p.column))));
            QVERIFY(p.y > 0 && p.y < p.height);
        }
    }

    // The list has no horizontal scroll bar, so nothing may leave it scrolled sideways: not a
    // click on a cell that reaches past the right edge, not the arrow keys.
    void listNeverScrollsSideways_data() {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");   // the cell clicked in row 2; -1: Right arrow keys
        QTest::newRow("click on the last column, points wider than the list") << "275,75,250,0" << 5 << 2;
        QTest::newRow("click beside a vertical scroll bar") << "275,75,250,0" << 60 << 2;
        QTest::newRow("percentages beside a vertical scroll bar") << "40%,60%,0%" << 60 << 1;
        QTest::newRow("arrow keys to the right") << "275,75,250,0" << 5 << -1;
    }
    void listNeverScrollsSideways() {
        QFETCH(QString, widths);
        QFETCH(int, rows);
        QFETCH(int, column);
        struct ListWindow final : public Window {
            Listbox* list;
            ListWindow() {
                Layout(WindowRecord(600, 300, "Wide", true));
                list = &AddControl<Listbox>(ControlRecord("L", 0, 0, 600, 300, 0, {{"Border", 1}}));
            }
        };
        ListWindow window;
        Listbox& list = *window.list;
        list.SetColumnCount(4);
        list.SetColumnWidths(widths.toStdString());
        for (int r = 0; r < rows; ++r) {
            list.AddRow("Boltzmann Constant " + std::to_string(r));
            list.SetCell(r, 1, "k");
            list.SetCell(r, 2, "1.38062e-23");
        }
        ShowActive(window);
        auto* view = static_cast<QTreeView*>(list.Widget());
        const int row = 2;
        const QModelIndex first = view->model()->index(row, 0);
        if (column >= 0) {
            // Where the user sees the cell: the part of it inside the list.
            const QRect seen = view->visualRect(view->model()->index(row, column)) & view->viewport()->rect();
            QVERIFY(!seen.isEmpty());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, seen.center());
            QCOMPARE(list.ListIndex(), Integer(row));
            // The view scrolls to a pressed cell only once a double click can no longer come.
            QTest::qWait(QApplication::doubleClickInterval() + 200);
        } else {
            list.SetListIndex(row);
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(view, Qt::Key_Right);
        }
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        QCOMPARE(view->visualRect(first).left(), 0);
    }

    void timerRunsOnlyWithHandler() {
        Form& form = Form::instance();
        auto timers = form.Widget()->findChildren<QTimer*>();
        QCOMPARE(timers.size(), 1);
        QVERIFY(!timers.front()->isActive());
        int fired = 0;
        form.timer->Action = [&](Timer&) { ++fired; };
        form.timer->SetMode(2);
        QTRY_VERIFY(fired >= 2);
        form.timer->SetMode(0);
        QVERIFY(!timers.front()->isActive());
    }

    void visibleIsTheControlsOwnFlag() {
        Form& form = Form::instance();
        QVERIFY(!form.Visible());
        QVERIFY(form.field->Visible());
        form.field->SetVisible(false);
        QVERIFY(!form.field->Visible());
        ShowActive(form);
        QVERIFY(!form.field->Widget()->isVisible());
        QVERIFY(form.popup->Widget()->isVisible());
    }

    // However the box changes, its value follows what it shows, and Action is raised once,
    // with the new value already in place. Setting the value it has raises nothing.
    void checkBoxValueFollowsEveryChange_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse click") << "mouse";
        QTest::newRow("space key") << "space";
        QTest::newRow("accessible Toggle action") << "accessible";
        QTest::newRow("the toolkit's toggle()") << "toggle";
        QTest::newRow("SetValue") << "code";
    }
    void checkBoxValueFollowsEveryChange() {
        QFETCH(QString, how);
        Form& form = Form::instance();
        STEP(ShowActive(form));
        auto* box = qobject_cast<QCheckBox*>(form.check->Widget());
        QVERIFY(box);
        std::vector<bool> seen;   // Value() in each Action
        form.check->Action = [&](CheckBox& c) { seen.push_back(c.Value()); };
        auto change = [&] {
            if (how == "mouse") {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            } else if (how == "space") {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            } else if (how == "accessible") {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
                QVERIFY(face && face->actionInterface());
                face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            } else if (how == "toggle") {
                box->toggle();
            } else {
                form.check->SetValue(!form.check->Value());
            }
        };
        STEP(change());
        QVERIFY(box->isChecked());
        QCOMPARE(form.check->Value(), true);
        QCOMPARE(seen, std::vector<bool>({true}));
        STEP(change());
        QVERIFY(!box->isChecked());
        QCOMPARE(form.check->Value(), false);
        QCOMPARE(seen, std::vector<bool>({true, false}));
        form.check->SetValue(false);   // no change: no event
        QCOMPARE(seen.size(), std::size_t{2});
    }

    // A handler that sets the box's value itself gets one nested event for that change, and
    // what the box shows stays with the value.
    void checkBoxHandlerSettingTheValue() {
        Form& form = Form::instance();
        STEP(ShowActive(form));
        auto* box = qobject_cast<QCheckBox*>(form.check->Widget());
        std::vector<bool> seen;
        form.check->Action = [&](CheckBox& c) {
            seen.push_back(c.Value());
            if (c.Value())
                c.SetValue(false);   // refuses to be turned on
        };
        box->toggle();
        QCOMPARE(seen, std::vector<bool>({true, false}));
        QCOMPARE(form.check->Value(), false);
        QVERIFY(!box->isChecked());
    }

    void tabOrderFollowsTabIndex() {
        Form& form = Form::instance();
        ShowActive(form);
        // The form's text field is the first text field in tab order: it has the keyboard.
        QVERIFY(form.field->HasFocus());
        QWidget* next = form.field->Widget()->nextInFocusChain();
        QCOMPARE(next, form.ok->Widget());
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
