// The Constants and Conversions lists keep the start of every row in view: a click on any cell,
// also one that reaches past the list's right edge, leaves the list where it was sideways.
// The lists have no horizontal scroll bar that could bring them back.
#include <QtTest>

#include <QApplication>
#include <QScrollBar>

#include <memory>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "tests/browsers/gui_support.h"
#include "tests/support/test_app.h"

using namespace browsers_test;

namespace {

// What the user sees of a row's first cells: the left part of the row as drawn on screen.
QImage LeftOfRow(QTreeView* view, int row) {
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return view->viewport()->grab(QRect(0, cell.top(), 120, cell.height())).toImage();
}

}  // namespace

class ListSidewaysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clickKeepsNamesInView_data();
    void clickKeepsNamesInView();

private:
    std::unique_ptr<TestApp> app_;
};

void ListSidewaysTest::initTestCase() {
    app_ = std::make_unique<TestApp>();
    app_->Open();
    QVERIFY(Window::IsOpen<UnitWindow>());
}

void ListSidewaysTest::cleanupTestCase() { app_.reset(); }

void ListSidewaysTest::clickKeepsNamesInView_data() {
    QTest::addColumn<bool>("constants");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");   // the row clicked, by its name
    QTest::addColumn<int>("column");     // the cell clicked in it
    QTest::newRow("Constants, a value") << true << "Physical" << "Boltzmann Constant" << 2;
    QTest::newRow("Constants, a symbol") << true << "Physical" << "Boltzmann Constant" << 1;
    QTest::newRow("Constants, a short list") << true << "Mathematical" << "Pi" << 2;
    QTest::newRow("Conversions, a name") << false << "Distance" << "meter" << 1;
    QTest::newRow("Conversions, a value") << false << "Distance" << "meter" << 0;
}

void ListSidewaysTest::clickKeepsNamesInView() {
    QFETCH(bool, constants);
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(int, column);
    Window* window = nullptr;
    Listbox* list = nullptr;
    PopupMenu* categories = nullptr;
    if (constants) {
        ConstantsWindow& w = ConstantsWindow::instance();
        window = &w;
        list = &w.ListBox1();
        categories = &w.TypePopup();
    } else {
        UnitWindow& w = UnitWindow::instance();
        window = &w;
        list = &w.ListBox1();
        categories = &w.TypePopup();
    }
    STEP(TestApp::ShowAndActivate(*window));
    QVERIFY(Choose(*categories, category));
    const int nameColumn = constants ? 0 : 1;
    const int row = RowOf(*list, name, nameColumn);
    QVERIFY(row >= 0);
    QTreeView* view = View(*list);
    view->scrollTo(view->model()->index(row, 0));
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    const int other = row == 0 ? 1 : row - 1;   // a row the click leaves unselected
    view->selectionModel()->clearSelection();       // nor was it selected by an earlier row
    const QImage before = LeftOfRow(view, other);

    // The user clicks the part of the cell that shows.
    const QRect seen =
        view->visualRect(view->model()->index(row, column)) & view->viewport()->rect();
    QVERIFY(!seen.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, seen.center());
    QCOMPARE(list->ListIndex(), Integer(row));
    // The view would scroll to the pressed cell once no double click can come any more.
    QTest::qWait(QApplication::doubleClickInterval() + 200);

    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QCOMPARE(view->visualRect(view->model()->index(row, 0)).left(), 0);
    QVERIFY2(LeftOfRow(view, other) == before, "the start of the rows moved");
}

QTEST_MAIN(ListSidewaysTest)
#include "list_sideways_test.moc"
