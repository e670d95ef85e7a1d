// Every tool window as its menu command opens it: title, content size, whether the user can
// resize it, and no caption cut off by its control's box at the application's font.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTreeView>

#include <climits>
#include <string>

#include "platform/controls.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

// What of a caption does not fit its control, as "name: text"; empty when all fits.
QStringList Clipped(QWidget* top) {
    QStringList clipped;
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        QString text;
        int room = child->width();
        if (auto* label = qobject_cast<QLabel*>(child)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
            text = box->text();
            room -= box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                    box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            text = button->text();
            room -= 8;   // the button's frame on both sides
        } else if (qobject_cast<QLineEdit*>(child)) {
            text = QStringLiteral("Xg");   // only the height matters: what is typed scrolls
            room = INT_MAX;
        } else {
            continue;
        }
        const QFontMetrics metrics(child->font());
        if (metrics.horizontalAdvance(text) > room || metrics.height() > child->height())
            clipped << child->objectName() + ": " + text;
    }
    return clipped;
}

// The open window of that title, or null.
Window* WindowTitled(const QString& title) {
    for (Window* w : Window::OpenWindows())
        if (w->Title() == title.toStdString())
            return w;
    return nullptr;
}

// A control as the user knows it: its name, and its number in a set.
QString NameOf(const Control& control) {
    QString name = QString::fromStdString(control.Name());
    if (control.Index() != Control::kNoIndex)
        name += QString("(%1)").arg(control.Index());
    return name;
}

// The control whose widget is or holds the widget, or null.
const Control* ControlOf(const Window& window, const QWidget* widget) {
    for (const auto& control : window.Controls())
        if (QWidget* own = control->Widget(); own && widget && (own == widget || own->isAncestorOf(widget)))
            return control.get();
    return nullptr;
}

// What the user sees wrong in the window's controls now: any visible control outside the
// content area, any two visible controls on top of each other.
QStringList Misplaced(const Window& window) {
    const QWidget* content = window.Controls().front()->Widget()->parentWidget();
    QStringList wrong;
    std::vector<const Control*> shown;
    for (const auto& control : window.Controls())
        if (control->Widget() && control->Widget()->isVisibleTo(content))
            shown.push_back(control.get());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect a = shown[i]->Widget()->geometry();
        if (!content->rect().contains(a))
            wrong << NameOf(*shown[i]) + " outside the window";
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (a.intersects(shown[j]->Widget()->geometry()))
                wrong << NameOf(*shown[i]) + " over " + NameOf(*shown[j]);
    }
    return wrong;
}

// The controls that Tab visits from the first one, until focus comes back to it (or twice as
// many presses as there are controls).
QStringList TabCycle(const Window& window, const QString& first) {
    QStringList visited;
    QWidget* start = nullptr;
    for (const auto& control : window.Controls())
        if (NameOf(*control) == first)
            start = control->Widget();
    if (!start)
        return {"no control " + first};
    start->setFocus(Qt::TabFocusReason);
    visited << NameOf(*ControlOf(window, QApplication::focusWidget()));
    for (std::size_t presses = 0; presses < 2 * window.Controls().size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const Control* now = ControlOf(window, QApplication::focusWidget());
        if (!now)
            return visited << "focus left the controls";
        if (NameOf(*now) == first)
            break;
        visited << NameOf(*now);
    }
    return visited;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowAsOpened_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("minWidth");   // equal to width and maxWidth: fixed size
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("Conversions") << "WindowsConversions" << "Conversions" << 600 << 300 << 480 << 600;
        QTest::newRow("Constants") << "WindowsConstants" << "Constants" << 600 << 300 << 450 << 600;
        QTest::newRow("Wire Gauge") << "WindowsWireGauge" << "Wire Gauges" << 451 << 171 << 451 << 451;
        QTest::newRow("Sheet Gauge") << "WindowsSheetGauge" << "Sheet Metal Gauges" << 451 << 171 << 451
                                     << 451;
        QTest::newRow("Basis Weight") << "WindowsBasisWeight" << "Basis Weight Calculator" << 500 << 145
                                      << 500 << 500;
        QTest::newRow("Fractions") << "WindowsFractions" << "Fractions Calculator" << 400 << 160 << 400
                                   << 400;
        QTest::newRow("Solids") << "WindowsSolids" << "Calculate the Volume of Solids" << 420 << 300 << 420
                                << 420;
        QTest::newRow("Thermal Noise") << "WindowsThermalNoise" << "Thermal Noise Calculator" << 436 << 228
                                       << 436 << 436;
        QTest::newRow("Preferences") << "EditPreferences" << "Preferences" << 436 << 122 << 436 << 436;
    }

    void eachWindowAsOpened() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);

        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose(command.toStdString()));
        Window* front = nullptr;
        for (Window* w : Window::OpenWindows())
            if (w->Title() == title.toStdString())
                front = w;
        QVERIFY(front);
        QVERIFY(front->Visible());
        QCOMPARE(front->Width(), Integer(width));
        QCOMPARE(front->Height(), Integer(height));

        // The limits hold when the user drags the window far out either way.
        front->Resize(10, 10);
        QCOMPARE(front->Width(), Integer(minWidth));
        front->Resize(5000, 5000);
        QCOMPARE(front->Width(), Integer(maxWidth));
        const bool resizable = minWidth != maxWidth;
        QCOMPARE(front->Height() > height, resizable);
        QCOMPARE(bool(front->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint), resizable);
        front->Resize(width, height);

        QCOMPARE(Clipped(front->Widget()), QStringList());
    }

    // At the size each window opens at, its smallest and (where it grows) a larger one: every
    // visible control inside the window and none over another, the list columns as laid out,
    // and Tab visiting the controls that take focus in the order the window was designed with.
    void controlsAtEverySize_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabOrder");   // the controls that take focus, by TabIndex
        QTest::addColumn<QList<int>>("columns");     // visible list columns: points, or
        QTest::addColumn<bool>("percent");           // percentages of the list's width
        QTest::newRow("Conversions") << "WindowsConversions" << "Conversions"
                                     << QStringList{"TypePopup", "ListBox1", "EntryEdit", "UnitPopup"}
                                     << QList<int>{40, 60} << true;
        QTest::newRow("Constants") << "WindowsConstants" << "Constants"
                                   << QStringList{"TypePopup", "ListBox1"} << QList<int>{275, 75, 250}
                                   << false;
        QTest::newRow("Wire Gauge") << "WindowsWireGauge" << "Wire Gauges" << QStringList{"GaugePopup"}
                                    << QList<int>{} << false;
        QTest::newRow("Sheet Gauge") << "WindowsSheetGauge" << "Sheet Metal Gauges"
                                     << QStringList{"GaugePopup"} << QList<int>{} << false;
        QTest::newRow("Basis Weight") << "WindowsBasisWeight" << "Basis Weight Calculator"
                                      << QStringList{"PushButton1", "EditWeight", "EditThickness",
                                                     "EditDensity", "BasisPopup", "ThicknessPopup"}
                                      << QList<int>{} << false;
        QTest::newRow("Fractions") << "WindowsFractions" << "Fractions Calculator"
                                   << QStringList{"EditFraction", "EditDecimal", "ButtonFraction",
                                                  "ButtonDecimal"}
                                   << QList<int>{} << false;
        QTest::newRow("Solids") << "WindowsSolids" << "Calculate the Volume of Solids"
                                << QStringList{"PopupSolid", "EditEntry(0)", "EditEntry(1)",
                                               "EditEntry(2)", "EditEntry(3)", "PushButton1"}
                                << QList<int>{} << false;
        QTest::newRow("Thermal Noise") << "WindowsThermalNoise" << "Thermal Noise Calculator"
                                       << QStringList{"PushButton1", "EditTemperature", "EditBandwidth",
                                                      "EditResistance", "EditNoise", "EditdBu",
                                                      "EditdBV", "PopupTemp"}
                                       << QList<int>{} << false;
        QTest::newRow("Preferences") << "EditPreferences" << "Preferences"
                                     << QStringList{"PushButton1", "PushButton2", "CheckBoxUpdateCheck"}
                                     << QList<int>{} << false;
    }

    void controlsAtEverySize() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QStringList, tabOrder);
        QFETCH(QList<int>, columns);
        QFETCH(bool, percent);

        TestApp t;
        t.Open();
        QVERIFY(TestApp::Choose(command.toStdString()));
        Window* w = WindowTitled(title);
        QVERIFY(w);
        STEP(TestApp::ShowAndActivate(*w));
        const Integer width = w->Width(), height = w->Height();
        const struct {
            const char* name;
            Integer width, height;
        } sizes[] = {{"as opened", width, height}, {"smallest", 0, 0}, {"larger", width + 300, height + 300}};
        for (const auto& size : sizes) {
            w->Resize(size.width, size.height);
            const QString at = QString(" %1 at %2 x %3").arg(size.name).arg(w->Width()).arg(w->Height());
            QVERIFY2(Misplaced(*w).isEmpty(), qPrintable(Misplaced(*w).join(", ") + at));
            QVERIFY2(TabCycle(*w, tabOrder.front()) == tabOrder,
                     qPrintable("Tab visits " + TabCycle(*w, tabOrder.front()).join(", ") + at));
            if (columns.isEmpty())
                continue;
            auto* view = qobject_cast<QTreeView*>(w->ControlByName("ListBox1").Widget());
            QVERIFY(view);
            QList<int> shown;
            for (int c = 0; c < view->header()->count(); ++c)
                if (!view->isColumnHidden(c))
                    shown << view->columnWidth(c);
            QCOMPARE(shown.size(), columns.size());
            if (!percent) {
                QCOMPARE(shown, columns);
                continue;
            }
            int whole = 0;
            for (int c : shown)
                whole += c;
            for (int c = 0; c < shown.size(); ++c)
                QVERIFY2(std::abs(shown[c] * 100 - columns[c] * whole) <= 100,
                         qPrintable(QString("column %1 is %2 of %3 points").arg(c).arg(shown[c]).arg(whole) + at));
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
