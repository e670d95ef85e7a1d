// The Constants window driven as a user drives it: choosing a category and reading the rows,
// with the value cells drawn through the number and unit drawing.
#include <QtTest>

#include <memory>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "platform/system.h"
#include "tests/browsers/gui_support.h"
#include "tests/browsers/recording_graphics.h"
#include "tests/support/test_app.h"

using namespace browsers_test;

// The window's behaviour as a user meets it: each test gets a newly opened Constants window from
// Fresh, inside one application that every test shares.
class ConstantsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void opensOnTheFirstCategory();
    void choosingACategoryReplacesTheRows_data();
    void choosingACategoryReplacesTheRows();
    void rowsHoldTheStoredTexts();
    void paintsValueThenUnits_data();
    void paintsValueThenUnits();
    void noSelectionListsNothing();
    void offersNoCopying();
    void closeAndReopenStartsAfresh();
    void resizesWithinItsLimits();

private:
    ConstantsWindow& Fresh();
    // Owned here so the application lives from initTestCase to cleanupTestCase and every test runs
    // inside the same one.
    std::unique_ptr<TestApp> app_;
};

// Opens the application once for all tests. The check confirms the units window is already open at
// start, before any Constants command is chosen.
void ConstantsWindowTest::initTestCase() {
    app_ = std::make_unique<TestApp>();
    app_->Open();
    QVERIFY(Window::IsOpen<UnitWindow>());
}

// Resetting destroys the shared application only after the last test has run.
void ConstantsWindowTest::cleanupTestCase() { app_.reset(); }

// Closes any Constants window left open by an earlier test before choosing the command. Without
// the close, choosing the command would bring the old window forward unchanged, as
// closeAndReopenStartsAfresh shows, and the test would inherit its category and selection.
ConstantsWindow& ConstantsWindowTest::Fresh() {
    if (Window::IsOpen<ConstantsWindow>())
        ConstantsWindow::instance().Close();
    if (!TestApp::Choose("WindowsConstants"))
        QTest::qFail("Windows > Constants is not available", __FILE__, __LINE__);
    return ConstantsWindow::instance();
}

void ConstantsWindowTest::opensOnTheFirstCategory() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    QCOMPARE(Rows(w.TypePopup()),
             (QStringList{"Mathematical", "Physical", "Planets", "Metric Prefix", "Amino Acids"}));
    QCOMPARE(w.TypePopup().ListIndex(), Integer(0));
    QCOMPARE(Column(w.ListBox1(), 0),
             (QStringList{"Golden Mean", "Pythagoras' constant", "Natural logarithmic base", "Pi",
                          "Euler-Mascheroni"}));
    // -1 means no row is selected yet; only the category pop-up has a choice.
    QCOMPARE(w.ListBox1().ListIndex(), Integer(-1));
    QCOMPARE(w.StaticText1().Text(), std::string("91 constants in 5 categories"));
    QCOMPARE(w.StaticText2().Text(), std::string("Category:"));
    QVERIFY(w.IsFront());
}

void ConstantsWindowTest::choosingACategoryReplacesTheRows_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::newRow("Physical") << "Physical" << 23 << "Avogadro's Number";
    // An empty first name leaves the first row unchecked; only the row count and the status line
    // are compared.
    QTest::newRow("Planets") << "Planets" << 22 << "";
    QTest::newRow("Metric Prefix") << "Metric Prefix" << 20 << "";
    QTest::newRow("Amino Acids") << "Amino Acids" << 21 << "Alanine";
}

void ConstantsWindowTest::choosingACategoryReplacesTheRows() {
    QFETCH(QString, category);
    QFETCH(int, rows);
    QFETCH(QString, first);
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    QVERIFY(Choose(w.TypePopup(), category));
    QCOMPARE(QString::fromStdString(w.TypePopup().Text()), category);
    const QStringList names = Column(w.ListBox1(), 0);
    QCOMPARE(names.size(), rows);
    // Pi is listed only under Mathematical, so its absence shows the rows were replaced rather
    // than added to.
    QVERIFY(!names.contains("Pi"));
    if (!first.isEmpty())
        QCOMPARE(names.first(), first);
    // The status line counts the whole catalogue, whatever is chosen.
    QCOMPARE(w.StaticText1().Text(), std::string("91 constants in 5 categories"));
}

void ConstantsWindowTest::rowsHoldTheStoredTexts() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    QVERIFY(Choose(w.TypePopup(), "Physical"));
    const Listbox& list = w.ListBox1();
    // RowOf finds the row by its text in column 0. The cells that follow are then read by that row
    // number.
    const int avogadro = RowOf(list, "Avogadro's Number", 0);
    QCOMPARE(list.Cell(avogadro, 1), std::string("N"));
    QCOMPARE(list.Cell(avogadro, 2), std::string("6.02214e+23"));
    // Avogadro's Number has no units, so its fourth text is empty rather than missing.
    QCOMPARE(list.Cell(avogadro, 3), std::string(""));
    const int g = RowOf(list, "Gravitational constant", 0);
    QCOMPARE(list.Cell(g, 3), std::string("N-m^2 /kg^2"));
    QCOMPARE(list.Cell(RowOf(list, "Planck length", 0), 1), std::string(""));
    // Three columns are shown; the units ride along as a fourth text.
    QTreeView* view = View(w.ListBox1());
    QCOMPARE(view->model()->columnCount(), 3);
    // These widths are in points and match the fixed columns that the layout test expects for this
    // list.
    QCOMPARE(view->columnWidth(0), 275);
    QCOMPARE(view->columnWidth(1), 75);
    QCOMPARE(view->columnWidth(2), 250);
}

void ConstantsWindowTest::paintsValueThenUnits_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("raised exponent and powers")
        << "Physical" << "Gravitational constant"
        << "6@4,14/12|.@11,14/12|6@18,14/12|7@25,14/12|3@32,14/12|2@39,14/12| x 10@46,14/12|"
           "-@84,11/9|1@89,11/9|1@94,11/9|  @99,14/12|N@113,14/12|-@120,14/12|m@127,14/12|"
           "2@134,11/9|/@139,14/12|k@146,14/12|g@153,14/12|2@160,11/9";
    QTest::newRow("Avogadro's number")
        << "Physical" << "Avogadro's Number"
        << "6@4,14/12|.@11,14/12|0@18,14/12|2@25,14/12|2@32,14/12|1@39,14/12|4@46,14/12|"
           " x 10@53,14/12|2@91,11/9|3@96,11/9|  @101,14/12";
    QTest::newRow("upper-case E is a letter") << "Amino Acids" << "Glutamic acid"
                                              << "E@4,14/12|  @11,14/12";
}

void ConstantsWindowTest::paintsValueThenUnits() {
    QFETCH(QString, category);
    QFETCH(QString, name);
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    QVERIFY(Choose(w.TypePopup(), category));
    Listbox& list = w.ListBox1();
    const int row = RowOf(list, name, 0);
    QVERIFY(row >= 0);
    RecordingGraphics value;
    // Only the value column, column 2, is painted by CellTextPaint itself, which returns true when
    // it draws. Each expected recording begins at 4,14, the position passed here.
    QVERIFY(list.CellTextPaint(list, value, row, 2, 4, 14));
    QTEST(value.Drawn(), "drawn");
    // Names and symbols are left to the list.
    RecordingGraphics other;
    // A false return leaves drawing to the list. The second recorder must stay empty across both
    // calls.
    QVERIFY(!list.CellTextPaint(list, other, row, 0, 4, 14));
    QVERIFY(!list.CellTextPaint(list, other, row, 1, 4, 14));
    QCOMPARE(other.Drawn(), QString());
}

void ConstantsWindowTest::noSelectionListsNothing() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    // -1 clears the pop-up's choice, and the list then holds no rows. This matches
    // ConstantsOfCategory returning nothing for category 0.
    w.TypePopup().SetListIndex(-1);
    QCOMPARE(w.ListBox1().ListCount(), Integer(0));
}

void ConstantsWindowTest::offersNoCopying() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    // The clipboard is set first so that any copy would show as a change.
    SetClipboardText("before");
    ClickCell(w.ListBox1(), 1, 2);
    QCOMPARE(w.ListBox1().ListIndex(), Integer(1));
    QVERIFY(!w.HasMenuHandler("EditCopy"));
    // The result is not checked, because the window has no handler for this command. Only the
    // clipboard keeping "before" matters.
    TestApp::Choose("EditCopy");
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("before"));
}

void ConstantsWindowTest::closeAndReopenStartsAfresh() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    // Planets is chosen so that, after the close, reopening shows whether the category went back
    // to the first one.
    QVERIFY(Choose(w.TypePopup(), "Planets"));
    QVERIFY(TestApp::Choose("FileClose"));
    QVERIFY(!Window::IsOpen<ConstantsWindow>());
    QVERIFY(TestApp::Choose("WindowsConstants"));
    QCOMPARE(ConstantsWindow::instance().TypePopup().Text(), std::string("Mathematical"));
    // 5 is the row count of Mathematical, the first category.
    QCOMPARE(ConstantsWindow::instance().ListBox1().ListCount(), Integer(5));
    // A further command brings the open window forward as it was, not rebuilt.
    ConstantsWindow& again = ConstantsWindow::instance();
    QVERIFY(Choose(again.TypePopup(), "Planets"));
    QVERIFY(TestApp::Choose("WindowsConstants"));
    // Comparing addresses shows that the command returned the same window object instead of
    // building a new one.
    QCOMPARE(&ConstantsWindow::instance(), &again);
    QCOMPARE(again.TypePopup().Text(), std::string("Planets"));
    QCOMPARE(again.ListBox1().ListCount(), Integer(22));
}

void ConstantsWindowTest::resizesWithinItsLimits() {
    ConstantsWindow& w = Fresh();
    STOP_ON_FAILURE();
    // A width of 100 is raised to the minimum of 450, and the list follows the window's width. The
    // status line's top of 280 sits 20 points above the 300-point height.
    w.Resize(100, 300);
    QCOMPARE(w.Width(), Integer(450));
    QCOMPARE(w.ListBox1().Width(), Integer(450));
    QCOMPARE(w.StaticText1().Left(), Integer(6));
    QCOMPARE(w.StaticText1().Top(), Integer(280));
    QCOMPARE(w.TypePopup().Left(), Integer(90));
    w.Resize(1000, 500);
    // A width of 1000 is cut to the maximum of 600. At height 500 the status line moves to 480,
    // still 20 above the bottom.
    QCOMPARE(w.Width(), Integer(600));
    QCOMPARE(w.StaticText1().Top(), Integer(480));
}

QTEST_MAIN(ConstantsWindowTest)
#include "constants_window_test.moc"
