// The two lists painted for real, into an image, and read back pixel by pixel: a cell shows
// what its paint handler drew and nothing else, nothing drawn for a cell shows outside it, and
// what one cell's drawing leaves behind (a text size, a position) never reaches the next.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTreeView>

#include <map>
#include <memory>
#include <utility>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "platform/qt_internal.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

// Ink: a pixel that differs clearly from the list's background.
bool Ink(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
               std::abs(qBlue(pixel) - qBlue(background)) >
           120;
}

// The ink of a part of an image, one flag a pixel, row by row.
std::vector<bool> InkOf(const QImage& image, const QRect& area, QRgb background) {
    std::vector<bool> ink;
    ink.reserve(static_cast<std::size_t>(area.width() * area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink.push_back(Ink(image.pixel(x, y), background));
    return ink;
}

std::size_t Count(const std::vector<bool>& ink) {
    std::size_t n = 0;
    for (bool b : ink)
        n += b;
    return n;
}

Listbox& ListOf(const QString& window) {
    return window == "Conversions" ? UnitWindow::instance().ListBox1()
                                   : ConstantsWindow::instance().ListBox1();
}

struct Painted {
    QImage image;       // the list's viewport as the user sees it
    QRgb background;
};

// Paints the list's viewport as the screen would show it, with no row current or selected
// (no focus frame or highlight in the picture).
Painted Paint(Listbox& list) {
    QTreeView* view = gui_test::View(list);
    view->clearSelection();
    view->selectionModel()->clearCurrentIndex();
    view->clearFocus();
    return {view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
            view->palette().color(QPalette::Base).rgb()};
}

// The cells of one column in the rows that show whole in the viewport: the cell, and the part
// of it in view (the Constants list's columns are wider together than its viewport).
struct Cell {
    int row;
    QRect rect, shown;
};
std::vector<Cell> WholeCells(Listbox& list, int column) {
    QTreeView* view = gui_test::View(list);
    const QRect viewport = view->viewport()->rect();
    std::vector<Cell> cells;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        if (!cell.isEmpty() && cell.top() >= viewport.top() && cell.bottom() <= viewport.bottom() &&
            cell.intersects(viewport))
            cells.push_back({row, cell, cell.intersected(viewport)});
    }
    return cells;
}

}  // namespace

class ListPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cellDrawingStaysInItsCell_data();
    void cellDrawingStaysInItsCell();
    void valueCellsShowTheirDrawingOnly_data();
    void valueCellsShowTheirDrawingOnly();

private:
    // Brings the window up with the category chosen and, in the Conversions window, the value.
    void Show(const QString& window, const QString& category, const QString& entry);
    std::unique_ptr<TestApp> app_;
};

void ListPaintingTest::init() {
    app_ = std::make_unique<TestApp>();
    app_->Open();
}

void ListPaintingTest::cleanup() { app_.reset(); }

void ListPaintingTest::Show(const QString& window, const QString& category, const QString& entry) {
    if (window == "Conversions") {
        UnitWindow& w = UnitWindow::instance();
        STEP(TestApp::ShowAndActivate(w));
        STEP(gui_test::ChooseByKeys(w.TypePopup(), category));
        STEP(gui_test::Type(w.EntryEdit(), entry));
    } else {
        QVERIFY(TestApp::Choose("WindowsConstants"));
        ConstantsWindow& w = ConstantsWindow::instance();
        STEP(TestApp::ShowAndActivate(w));
        STEP(gui_test::ChooseByKeys(w.TypePopup(), category));
    }
    QVERIFY(ListOf(window).ListCount() > 1);
}

// A handler that draws a long text from where the list would draw the cell's own text, and
// again one row lower, in the first column only; then leaves the graphics at another text
// size. It answers True everywhere: the list itself must draw no text at all.
void ListPaintingTest::cellDrawingStaysInItsCell_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("category");
    QTest::newRow("Conversions") << "Conversions" << "Distance";
    QTest::newRow("Constants") << "Constants" << "Physical";
}

void ListPaintingTest::cellDrawingStaysInItsCell() {
    QFETCH(QString, window);
    QFETCH(QString, category);
    STEP(Show(window, category, "1.00"));
    Listbox& list = ListOf(window);
    std::vector<double> sizesGiven;
    list.CellTextPaint = [&sizesGiven](Listbox&, Graphics& g, Integer, Integer column, Integer x,
                                       Integer y) {
        if (column == 0) {
            sizesGiven.push_back(g.TextSize());
            const std::string mark(80, 'W');
            g.DrawString(mark, static_cast<double>(x), static_cast<double>(y));
            g.DrawString(mark, static_cast<double>(x), static_cast<double>(y) + g.Height());
            g.SetTextSize(30);
        }
        return true;
    };
    const Painted painted = Paint(list);
    list.CellTextPaint = nullptr;

    const std::vector<Cell> cells = WholeCells(list, 0);
    QVERIFY(cells.size() > 3);
    // The cells of column 0, whole or not, are the only place for ink.
    QTreeView* view = gui_test::View(list);
    QRegion drawable;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        drawable += view->visualRect(view->model()->index(row, 0));
    std::size_t stray = 0;
    QPoint firstStray;
    for (int y = 0; y < painted.image.height(); ++y)
        for (int x = 0; x < painted.image.width(); ++x)
            if (!drawable.contains(QPoint(x, y)) && Ink(painted.image.pixel(x, y), painted.background) &&
                stray++ == 0)
                firstStray = QPoint(x, y);
    QVERIFY2(stray == 0, qPrintable(QString("%1 pixels drawn outside the cells, the first at %2,%3")
                                        .arg(stray).arg(firstStray.x()).arg(firstStray.y())));

    // Every whole cell shows the same drawing at the same place in it.
    const std::vector<bool> first = InkOf(painted.image, cells.front().shown, painted.background);
    QVERIFY(Count(first) > 50);
    for (const Cell& cell : cells)
        QVERIFY2(InkOf(painted.image, cell.shown, painted.background) == first,
                 qPrintable(QString("row %1 differs from row %2").arg(cell.row).arg(cells.front().row)));
    // And each cell got the graphics at the list's text size, whatever the last one left.
    QVERIFY(!sizesGiven.empty());
    for (double size : sizesGiven)
        QCOMPARE(size, sizesGiven.front());
}

// The real paint handlers: each value cell of the picture holds exactly the ink that the
// window's handler draws for it on a blank cell of its own, given the same place to start.
void ListPaintingTest::valueCellsShowTheirDrawingOnly_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("column");
    // Values with exponents, which the handler writes as " x 10" and a raised exponent.
    QTest::newRow("Conversions, large values") << "Conversions" << "Acceleration" << "123456789" << 0;
    QTest::newRow("Conversions, small values") << "Conversions" << "Distance" << "1e-7" << 0;
    QTest::newRow("Constants, physical") << "Constants" << "Physical" << "" << 2;
    QTest::newRow("Constants, planets") << "Constants" << "Planets" << "" << 2;
}

void ListPaintingTest::valueCellsShowTheirDrawingOnly() {
    QFETCH(QString, window);
    QFETCH(QString, category);
    QFETCH(QString, entry);
    QFETCH(int, column);
    STEP(Show(window, category, entry));
    Listbox& list = ListOf(window);
    const auto handler = list.CellTextPaint;
    QVERIFY(handler);
    std::map<std::pair<Integer, Integer>, std::pair<Integer, Integer>> startOf;
    list.CellTextPaint = [&startOf, handler](Listbox& l, Graphics& g, Integer row, Integer c,
                                              Integer x, Integer y) {
        startOf[{row, c}] = {x, y};
        return handler(l, g, row, c, x, y);
    };
    const Painted painted = Paint(list);
    list.CellTextPaint = handler;

    QTreeView* view = gui_test::View(list);
    const std::vector<Cell> cells = WholeCells(list, column);
    QVERIFY(cells.size() > 3);
    int exponents = 0;
    for (const Cell& c : cells) {
        const int row = c.row;
        const QRect cell = c.rect;
        const auto start = startOf.find({row, column});
        QVERIFY2(start != startOf.end(), qPrintable(QString("row %1 was not painted").arg(row)));
        // The same drawing alone on a blank cell.
        QImage alone(cell.size(), QImage::Format_RGB32);
        alone.fill(painted.background);
        {
            QPainter painter(&alone);
            painter.setFont(view->font());
            painter.setPen(view->palette().color(QPalette::Text));
            platform::PainterGraphics g(painter, cell.width(), cell.height());
            handler(list, g, row, column, start->second.first, start->second.second);
        }
        const std::vector<bool> expected =
            InkOf(alone, c.shown.translated(-cell.topLeft()), painted.background);
        const std::vector<bool> shown = InkOf(painted.image, c.shown, painted.background);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            differing += expected[i] != shown[i];
        const QString text = QString::fromStdString(list.Cell(row, column));
        QVERIFY2(Count(expected) > 20, qPrintable("nothing drawn for " + text));
        // Antialiased edges may fall either side of the line on another background.
        QVERIFY2(differing <= 2 + Count(expected) / 50,
                 qPrintable(QString("row %1 (\"%2\"): %3 of %4 ink pixels differ from the "
                                    "handler's drawing")
                                .arg(row).arg(text).arg(differing).arg(Count(expected))));
        exponents += text.contains('e');
    }
    QVERIFY2(exponents > 0, "no value with an exponent in view");
}

QTEST_MAIN(ListPaintingTest)
#include "list_painting_test.moc"
