// Every window on a dark desktop and on a light one, as the user sees it: each window is opened
// from its menu, used a little so that its results show, and painted into an image. On the dark
// desktop every label, field, list cell, pop-up, button and check box must read at 4.5:1 or
// better against what is behind its text; on the light desktop labels and fields keep the
// black text and white fields they have always had.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <string>

#include "platform/controls.h"
#include "platform/window.h"
#include "tests/support/contrast.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

// The name the user knows a control by: "EditEntry(1)" for a member of a numbered set.
QString NameOf(const Control& control) {
    QString name = QString::fromStdString(control.Name());
    if (control.Index() != Control::kNoIndex)
        name += QStringLiteral("(%1)").arg(control.Index());
    return name;
}

Control* Named(const Window& window, const QString& name) {
    for (const auto& control : window.Controls())
        if (NameOf(*control) == name)
            return control.get();
    return nullptr;
}

// "Field=text" types the text into the field, "Popup=row" picks that row; a bare name clicks
// that button.
void Use(Window& window, const QStringList& steps) {
    for (const QString& step : steps) {
        const QString name = step.section('=', 0, 0);
        Control* control = Named(window, name);
        QVERIFY2(control, qPrintable("no control " + name));
        if (auto* popup = dynamic_cast<PopupMenu*>(control)) {
            STEP(gui_test::ChooseByKeys(*popup, step.section('=', 1)));
        } else if (step.contains('=')) {
            auto* field = dynamic_cast<TextField*>(control);
            QVERIFY2(field, qPrintable(name + " is no field"));
            STEP(gui_test::Type(*field, step.section('=', 1)));
        } else {
            QVERIFY2(dynamic_cast<PushButton*>(control), qPrintable(name + " is no button"));
            QTest::mouseClick(control->Widget(), Qt::LeftButton);
        }
    }
}

// The darkest a stroke of black text may show, per channel, when it covers no pixel whole.
constexpr int kNearBlack = 0x10;

struct Reading {
    QString what;             // "StaticText1", "ListBox1 row 3 column 0"
    bool field = false;       // a field or a list cell: text on the desktop's base colour
    bool selected = false;    // a selected list row
    desktop_colours::Seen seen;
};

// What the user reads in the window now: every visible control that shows a text, and every
// list cell in view.
std::vector<Reading> Read(const Window& window) {
    QWidget* content = window.Controls().front()->Widget()->parentWidget();
    const QImage shot = content->grab().toImage();
    std::vector<Reading> readings;
    for (const auto& control : window.Controls()) {
        QWidget* widget = control->Widget();
        if (!widget || !widget->isVisibleTo(content))
            continue;
        const QString name = NameOf(*control);
        if (auto* view = qobject_cast<QTreeView*>(widget)) {
            QWidget* viewport = view->viewport();
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    const QRect cell = view->visualRect(index);
                    if (view->isColumnHidden(column) || !viewport->rect().contains(cell) ||
                        index.data().toString().isEmpty())
                        continue;
                    const QRect area(viewport->mapTo(content, cell.topLeft()), cell.size());
                    readings.push_back({QStringLiteral("%1 row %2 column %3").arg(name).arg(row).arg(column), true,
                                        view->selectionModel()->isRowSelected(row, QModelIndex()),
                                        desktop_colours::TextOn(shot, area.adjusted(1, 1, -1, -1))});
                }
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            text = combo->currentText();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        readings.push_back({name + " \"" + text + "\"", qobject_cast<QLineEdit*>(widget) != nullptr, false,
                            desktop_colours::TextOn(shot, desktop_colours::TextArea(widget))});
    }
    return readings;
}

// With DIMENSA_SCREENSHOTS set to a folder, saves the window as <name>.png there.
void Keep(const Window& window, const QString& name) {
    const QByteArray folder = qgetenv("DIMENSA_SCREENSHOTS");
    if (!folder.isEmpty())
        window.Widget()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
}

}  // namespace

class DesktopColoursTest : public QObject {
    Q_OBJECT

    QPalette light_;

private slots:
    void initTestCase() {
        TestApp t;   // the toolkit as the program sets it up, before any palette is changed
        light_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(light_); }

    void everyWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("selectRow");   // a list row to click, -1 for none
        const struct {
            const char* name;
            const char* command;
            const char* title;
            QStringList steps;
            int selectRow;
        } windows[] = {
            {"Conversions", "WindowsConversions", "Conversions", {"EntryEdit=6.02e23"}, 2},
            {"Constants", "WindowsConstants", "Constants", {"TypePopup=Physical"}, 1},
            {"Wire Gauge", "WindowsWireGauge", "Wire Gauges", {}, -1},
            {"Sheet Gauge", "WindowsSheetGauge", "Sheet Metal Gauges", {}, -1},
            {"Basis Weight", "WindowsBasisWeight", "Basis Weight Calculator", {"PushButton1"}, -1},
            {"Fractions", "WindowsFractions", "Fractions Calculator",
             {"EditFraction=3/16", "ButtonFraction", "EditDecimal=0.3125", "ButtonDecimal"}, -1},
            {"Solids", "WindowsSolids", "Calculate the Volume of Solids",
             {"EditEntry(0)=2", "EditEntry(1)=3", "EditEntry(2)=4", "PushButton1"}, -1},
            {"Thermal Noise", "WindowsThermalNoise", "Thermal Noise Calculator",
             {"EditTemperature=300", "EditBandwidth=20000", "EditResistance=1000", "PushButton1"}, -1},
            {"Preferences", "EditPreferences", "Preferences", {}, -1},
        };
        for (const bool dark : {true, false})
            for (const auto& w : windows)
                QTest::newRow(qPrintable(QString(w.name) + (dark ? ", dark" : ", light")))
                    << w.command << w.title << w.steps << w.selectRow;
    }

    void everyWindow() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QStringList, steps);
        QFETCH(int, selectRow);
        const bool dark = QString(QTest::currentDataTag()).endsWith("dark");

        TestApp t;
        if (dark)
            QApplication::setPalette(desktop_colours::Darker());
        t.Open();
        QVERIFY(TestApp::Choose(command.toStdString()));
        Window* window = nullptr;
        for (Window* w : Window::OpenWindows())
            if (w->Title() == title.toStdString())
                window = w;
        QVERIFY(window);
        STEP(TestApp::ShowAndActivate(*window));
        STEP(Use(*window, steps));
        if (selectRow >= 0) {
            auto* view = qobject_cast<QTreeView*>(Named(*window, "ListBox1")->Widget());
            QVERIFY(view);
            const QModelIndex index = view->model()->index(selectRow, 1);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            QVERIFY(view->selectionModel()->isRowSelected(selectRow, QModelIndex()));
        }
        // The field last typed into shows its caret; it reads like the text around it.
        QCoreApplication::processEvents();
        Keep(*window, QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '_'));

        const std::vector<Reading> readings = Read(*window);
        QVERIFY(readings.size() > 1);
        QStringList wrong;
        for (const Reading& r : readings) {
            const QString seen = r.what + ": " + desktop_colours::Describe(r.seen);
            if (!r.seen.found) {
                wrong << r.what + ": no text to be seen";
            } else if (dark) {
                if (r.seen.ratio < desktop_colours::kReadable)
                    wrong << seen;
            } else if (!r.selected) {
                // Light: black text, and white behind the text of fields and list cells. Small
                // strokes may cover no pixel whole: the darkest is then a little short of black.
                const bool black = qRed(r.seen.text) <= kNearBlack && qGreen(r.seen.text) <= kNearBlack &&
                                   qBlue(r.seen.text) <= kNearBlack;
                if (!black || (r.field && r.seen.background != 0xffffffff))
                    wrong << seen;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    }
};

QTEST_MAIN(DesktopColoursTest)
#include "desktop_colours_test.moc"
