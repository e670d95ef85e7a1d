// The Conversions window driven as a user drives it: choosing categories and units in the
// pop-ups, typing into the entry, clicking cells, Edit > Copy and File > Close.
#include <QtTest>

#include <memory>

#include <QScrollBar>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "platform/system.h"
#include "tests/browsers/gui_support.h"
#include "tests/browsers/recording_graphics.h"
#include "tests/support/test_app.h"

using namespace browsers_test;

class UnitWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void opensOnTheFirstCategoryAtOne();
    void offersFortyNineCategories();
    void popUpAndListHoldTheSameUnits();
    void typingConverts_data();
    void typingConverts();
    void choicesKeepTheEntry();
    void sameNamedUnitsConvertFromTheirOwnRow();
    void zeroMultiplierAndOverflowShowWhatStrWrites();
    void noSelectionConvertsNothing();
    void hiddenIndexOutsideTheCatalogueLeavesTheRow();
    void paintsValueThenUnit();
    void clickOnValueCopiesValueAndSymbol_data();
    void clickOnValueCopiesValueAndSymbol();
    void clickOnNameCopiesNothing();
    void editCopyCopiesTheSelectedValue();
    void editCopyWithoutSelectionLeavesTheClipboard();
    void closeAndReopenStartsAfresh();
    void listIsAtTheTopAfterACategoryChange_data();
    void listIsAtTheTopAfterACategoryChange();
    void repickingTheSelectedCategoryStartsItAgain();
    void aPastedLongNumberKeepsItsTail();
    void pasteNeedsTextOnTheClipboard_data();
    void pasteNeedsTextOnTheClipboard();
    void undoOnlyAfterAnEdit();
    void resizesWithinItsLimits();

private:
    UnitWindow& Fresh();
    static QLineEdit* ClickIntoEntry(UnitWindow& w);
    std::unique_ptr<TestApp> app_;
};

void UnitWindowTest::initTestCase() {
    app_ = std::make_unique<TestApp>();
    app_->Open();
    // A second window keeps the application from ending when the Conversions window closes.
    ConstantsWindow::instance().Show();
    QVERIFY(Window::IsOpen<UnitWindow>());
}

void UnitWindowTest::cleanupTestCase() { app_.reset(); }

// The open window, brought to the front, at its first category and "1.00".
UnitWindow& UnitWindowTest::Fresh() {
    if (Window::IsOpen<UnitWindow>())
        UnitWindow::instance().Close();
    UnitWindow& w = UnitWindow::instance();
    w.Show();
    return w;
}

// Activates the window and clicks into its entry field; null when the field took no focus.
QLineEdit* UnitWindowTest::ClickIntoEntry(UnitWindow& w) {
    TestApp::ShowAndActivate(w);
    QLineEdit* edit = Edit(w.EntryEdit());
    QTest::mouseClick(edit, Qt::LeftButton);
    return QTest::qWaitFor([edit] { return edit->hasFocus(); }) ? edit : nullptr;
}

void UnitWindowTest::init() { SetClipboardText("before"); }

void UnitWindowTest::opensOnTheFirstCategoryAtOne() {
    UnitWindow& w = Fresh();
    QCOMPARE(QString::fromStdString(w.TypePopup().Text()), QString("Acceleration"));
    QCOMPARE(QString::fromStdString(w.UnitPopup().Text()), QString("meters per square second"));
    QCOMPARE(QString::fromStdString(w.EntryEdit().Text()), QString("1.00"));
    QCOMPARE(QString::fromStdString(w.StaticText1().Text()),
             QString("1650 units in 51 categories"));
    Listbox& list = w.ListBox1();
    QCOMPARE(list.ListCount(), Integer(21));
    QCOMPARE(list.Cell(RowOf(list, "celo"), 0), std::string("3.28084"));
    QCOMPARE(list.Cell(RowOf(list, "g (gravity)"), 0), std::string("0.101972"));
    // The base unit is selected, so every row shows its own multiplier; no row is selected.
    QCOMPARE(list.Cell(0, 0), std::string("1"));
    QCOMPARE(list.ListIndex(), Integer(-1));
}

void UnitWindowTest::offersFortyNineCategories() {
    UnitWindow& w = Fresh();
    QStringList categories = Rows(w.TypePopup());
    QCOMPARE(categories.size(), 49);
    QCOMPARE(categories.first(), QString("Acceleration"));
    QCOMPARE(categories.last(), QString("Volume Flow Rate"));
    QCOMPARE(categories.removeDuplicates(), qsizetype(0));
}

void UnitWindowTest::popUpAndListHoldTheSameUnits() {
    UnitWindow& w = Fresh();
    QComboBox* combo = Combo(w.TypePopup());
    Integer total = 0;
    // Every category in turn, as the user steps through them with the arrow key.
    for (int row = 0; row < 49; ++row) {
        if (row > 0)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(w.TypePopup().ListIndex(), Integer(row));
        const Listbox& list = w.ListBox1();
        QCOMPARE(Rows(w.UnitPopup()), Column(list, 1));
        QCOMPARE(w.UnitPopup().ListIndex(), Integer(0));
        QVERIFY(list.ListCount() > 0);
        Integer previous = -1;
        for (Integer r = 0; r < list.ListCount(); ++r) {
            const Integer index = static_cast<Integer>(Val(list.Cell(r, 2)));
            QVERIFY(index > previous);   // catalogue order
            QCOMPARE(list.Cell(r, 1), app_->app().conversions[index].name);
            QVERIFY(list.Cell(r, 0) != " ");   // converted
            previous = index;
        }
        total += list.ListCount();
    }
    // 49 of the 51 categories hold the 1,650 units but those of 52 to 59.
    QVERIFY(total > 1400 && total < 1650);
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QCOMPARE(w.ListBox1().ListCount(), Integer(297));
}

void UnitWindowTest::typingConverts_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");

    QTest::newRow("100 C in kelvin") << "Temperature" << "Celsius degree" << "100" << "kelvin"
                                     << "373.15";
    QTest::newRow("100 C in Rankine") << "Temperature" << "Celsius degree" << "100"
                                      << "Rankine degree " << "671.67";
    QTest::newRow("100 C in Fahrenheit") << "Temperature" << "Celsius degree" << "100"
                                         << "Fahrenheit degree" << "212";
    QTest::newRow("100 C in C") << "Temperature" << "Celsius degree" << "100" << "Celsius degree"
                                << "100";
    QTest::newRow("empty kelvin in C") << "Temperature" << "kelvin" << "" << "Celsius degree"
                                       << "-273.15";
    QTest::newRow("empty kelvin in F") << "Temperature" << "kelvin" << "" << "Fahrenheit degree"
                                       << "-459.67";
    QTest::newRow("empty in a unit without offset") << "Distance" << "meter" << "" << "inch"
                                                    << "0";
    QTest::newRow("text that is no number") << "Distance" << "meter" << "twelve" << "centimeter"
                                            << "0";
    QTest::newRow("exponent") << "Distance" << "meter" << "1234567" << "centimeter"
                              << "1.23457e+08";
    QTest::newRow("typed in a unit other than the base") << "Distance" << "centimeter" << "254"
                                                         << "inch" << "100";
    QTest::newRow("typed value overflows") << "Distance" << "meter" << "1e999" << "inch"
                                           << "inf";
    // Rows stored as their definitions show its six digits, not those of a rounded reciprocal.
    QTest::newRow("oersted in A/m") << "Magnetic Field Strength" << "oersted" << "1"
                                    << "ampere per meter" << "79.5775";
    QTest::newRow("square parsec in m2") << "Area" << "square parsec" << "1" << "square meter"
                                         << "9.52141e+32";
    QTest::newRow("bohr in angstroms") << "Distance" << "bohr" << "1" << "angstrom"
                                       << "0.529177";
    QTest::newRow("joule in EC therms") << "Energy" << "joule" << "1" << "therm (EU)"
                                        << "9.47813e-09";
    QTest::newRow("sidereal day in seconds") << "Time" << "day (sidereal)" << "1" << "second"
                                             << "86164.1";
    QTest::newRow("sidereal day in hours") << "Time" << "day (sidereal)" << "1" << "hour"
                                           << "23.9345";
    QTest::newRow("international farad in farads") << "Capacitance" << "farad (international)"
                                                   << "1" << "farad (SI)" << "0.999505";
}

void UnitWindowTest::typingConverts() {
    QFETCH(QString, category);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), category));
    QCOMPARE(QString::fromStdString(w.TypePopup().Text()), category);
    QVERIFY(Choose(w.UnitPopup(), unit));
    QCOMPARE(QString::fromStdString(w.UnitPopup().Text()), unit);
    STEP(Type(w.EntryEdit(), typed));
    QCOMPARE(QString::fromStdString(w.EntryEdit().Text()), typed);
    const int r = RowOf(w.ListBox1(), row);
    QVERIFY(r >= 0);
    QTEST(QString::fromStdString(w.ListBox1().Cell(r, 0)), "shown");
}

void UnitWindowTest::choicesKeepTheEntry() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    STEP(Type(w.EntryEdit(), "2"));
    QCOMPARE(w.ListBox1().Cell(RowOf(w.ListBox1(), "meter"), 0), std::string("1.2554"));
    // Another unit reads the same text in that unit.
    QVERIFY(Choose(w.UnitPopup(), "meter"));
    QCOMPARE(w.ListBox1().Cell(RowOf(w.ListBox1(), "centimeter"), 0), std::string("200"));
    // Another category keeps the text and goes back to its first unit.
    QVERIFY(Choose(w.TypePopup(), "Temperature"));
    QCOMPARE(w.EntryEdit().Text(), std::string("2"));
    QCOMPARE(w.UnitPopup().Text(), std::string("Celsius degree"));
    QCOMPARE(w.ListBox1().Cell(RowOf(w.ListBox1(), "kelvin"), 0), std::string("275.15"));
}

void UnitWindowTest::sameNamedUnitsConvertFromTheirOwnRow() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Industrial Weight Per Area Units"));
    Listbox& list = w.ListBox1();
    QCOMPARE(Column(list, 1).count("pounds per ream"), qsizetype(2));
    QCOMPARE(Rows(w.UnitPopup()).count("pounds per ream"), qsizetype(2));
    QVERIFY(Choose(w.UnitPopup(), "pounds per ream", 2));   // the second of the two
    QCOMPARE(w.UnitPopup().ListIndex(), Integer(list.ListCount() - 1));
    STEP(Type(w.EntryEdit(), "1"));
    // A pound per 3300 square feet, and in the first row of that name, per 3000 square feet.
    QCOMPARE(list.Cell(RowOf(list, "grams per square meter"), 0), std::string("1.47952"));
    QCOMPARE(list.Cell(RowOf(list, "pounds per 3300 square feet"), 0), std::string("1"));
    QCOMPARE(list.Cell(list.ListCount() - 1, 0), std::string("1"));
    QCOMPARE(list.Cell(list.ListCount() - 2, 0), std::string("0.909091"));
}

void UnitWindowTest::zeroMultiplierAndOverflowShowWhatStrWrites() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QVERIFY(Choose(w.UnitPopup(), "meter"));
    Listbox& list = w.ListBox1();
    const Integer meter = static_cast<Integer>(Val(list.Cell(RowOf(list, "meter"), 2)));
    app_->app().conversions[meter].multiplier = 0;
    STEP(Type(w.EntryEdit(), "1"));
    app_->app().conversions[meter].multiplier = 1;
    QCOMPARE(list.Cell(RowOf(list, "centimeter"), 0), std::string("inf"));
    QCOMPARE(list.Cell(RowOf(list, "meter"), 0), std::string("nan"));   // 0 x inf
    STEP(Type(w.EntryEdit(), "1e308"));
    QCOMPARE(list.Cell(RowOf(list, "centimeter"), 0), std::string("inf"));
    QCOMPARE(list.Cell(RowOf(list, "meter"), 0), std::string("1e+308"));
    // The window still converts afterwards.
    STEP(Type(w.EntryEdit(), "1"));
    QCOMPARE(list.Cell(RowOf(list, "centimeter"), 0), std::string("100"));
}

void UnitWindowTest::noSelectionConvertsNothing() {
    UnitWindow& w = Fresh();
    Listbox& list = w.ListBox1();
    // No unit selected: the values stay as they were.
    w.UnitPopup().SetListIndex(-1);
    STEP(Type(w.EntryEdit(), "5"));
    QCOMPARE(list.Cell(RowOf(list, "celo"), 0), std::string("3.28084"));
    // No category selected: the list and the unit pop-up are empty.
    w.TypePopup().SetListIndex(-1);
    QCOMPARE(list.ListCount(), Integer(0));
    QCOMPARE(w.UnitPopup().ListCount(), Integer(0));
    STEP(Type(w.EntryEdit(), "6"));
    QCOMPARE(list.ListCount(), Integer(0));
    QVERIFY(Choose(w.TypePopup(), "Acceleration"));
    QCOMPARE(list.Cell(RowOf(list, "celo"), 0), std::string("19.685"));
}

void UnitWindowTest::hiddenIndexOutsideTheCatalogueLeavesTheRow() {
    UnitWindow& w = Fresh();
    Listbox& list = w.ListBox1();
    list.SetCell(1, 2, "1650");
    list.SetCell(2, 2, "-7");
    STEP(Type(w.EntryEdit(), "2"));
    QCOMPARE(list.Cell(1, 0), std::string("3.28084"));   // as it was
    QCOMPARE(list.Cell(0, 0), std::string("2"));
    // Painting and clicking that row draw and copy nothing of a unit.
    RecordingGraphics g;
    QVERIFY(list.CellTextPaint(list, g, 1, 0, 4, 14));
    QVERIFY(g.Drawn().endsWith("  @53,14/12"));
    ClickCell(list, 1, 0);
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("before"));
    // The source row itself outside the catalogue: nothing converts.
    list.SetCell(0, 2, "99999");
    STEP(Type(w.EntryEdit(), "3"));
    QCOMPARE(list.Cell(0, 0), std::string("2"));
}

void UnitWindowTest::paintsValueThenUnit() {
    UnitWindow& w = Fresh();
    Listbox& list = w.ListBox1();
    const int row = RowOf(list, "foot per square second");
    RecordingGraphics value;
    QVERIFY(list.CellTextPaint(list, value, row, 0, 4, 14));
    QCOMPARE(value.Drawn(), QString("3@4,14/12|.@11,14/12|2@18,14/12|8@25,14/12|0@32,14/12|"
                                    "8@39,14/12|4@46,14/12|  @53,14/12|f@67,14/12|t@74,14/12|"
                                    "/@81,14/12|s@88,14/12|e@95,14/12|c@102,14/12|2@109,11/9"));
    RecordingGraphics hidden;
    QVERIFY(list.CellTextPaint(list, hidden, row, 2, 4, 14));
    QCOMPARE(hidden.Drawn(), QString());
    RecordingGraphics name;
    QVERIFY(!list.CellTextPaint(list, name, row, 1, 4, 14));
    QCOMPARE(name.Drawn(), QString());
    // A unit without a symbol draws its value alone.
    RecordingGraphics celo;
    QVERIFY(list.CellTextPaint(list, celo, RowOf(list, "celo"), 0, 0, 14));
    QVERIFY(celo.Drawn().endsWith("4@42,14/12|  @49,14/12"));
    // The list really paints through the handler.
    QVERIFY(!View(list)->grab().isNull());
}

void UnitWindowTest::clickOnValueCopiesValueAndSymbol_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("copied");
    QTest::newRow("symbol with its caret") << "foot per square second" << "3.28084 ft/sec^2";
    QTest::newRow("no symbol: value and a blank") << "celo" << "3.28084 ";
    QTest::newRow("own unit") << "meters per square second" << "1 m/s^2";
}

void UnitWindowTest::clickOnValueCopiesValueAndSymbol() {
    QFETCH(QString, unit);
    UnitWindow& w = Fresh();
    Listbox& list = w.ListBox1();
    const int row = RowOf(list, unit);
    ClickCell(list, row, 0);
    QTEST(QString::fromStdString(ClipboardText()), "copied");
    QCOMPARE(list.ListIndex(), Integer(row));
}

void UnitWindowTest::clickOnNameCopiesNothing() {
    UnitWindow& w = Fresh();
    Listbox& list = w.ListBox1();
    ClickCell(list, 3, 1);
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("before"));
    QCOMPARE(list.ListIndex(), Integer(3));
}

void UnitWindowTest::editCopyCopiesTheSelectedValue() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QVERIFY(Choose(w.UnitPopup(), "meter"));
    STEP(Type(w.EntryEdit(), "1234567"));
    Listbox& list = w.ListBox1();
    ClickCell(list, RowOf(list, "centimeter"), 1);
    QVERIFY(TestApp::Choose("EditCopy"));
    // The cell text with its "e", not the drawn form.
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("1.23457e+08"));
    // A click on that value copies the same cell text, then the symbol.
    ClickCell(list, RowOf(list, "centimeter"), 0);
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("1.23457e+08 cm"));

    // With text selected in the focused entry, Copy takes that text.
    QLineEdit* edit = Edit(w.EntryEdit());
    QVERIFY(QTest::qWaitForWindowActive(w.Widget()));
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    edit->setSelection(0, 3);
    QVERIFY(TestApp::Choose("EditCopy"));
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("123"));
}

void UnitWindowTest::editCopyWithoutSelectionLeavesTheClipboard() {
    UnitWindow& w = Fresh();
    QCOMPARE(w.ListBox1().ListIndex(), Integer(-1));
    TestApp::Choose("EditCopy");
    QCOMPARE(QString::fromStdString(ClipboardText()), QString("before"));
    QVERIFY(!w.HandleMenu("EditCopy", 0));   // goes on to the next handler level
}

void UnitWindowTest::closeAndReopenStartsAfresh() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Temperature"));
    STEP(Type(w.EntryEdit(), "37"));
    QVERIFY(TestApp::Choose("FileClose"));
    QVERIFY(!Window::IsOpen<UnitWindow>());
    QVERIFY(TestApp::Choose("WindowsConversions"));
    UnitWindow& again = UnitWindow::instance();
    QCOMPARE(again.TypePopup().Text(), std::string("Acceleration"));
    QCOMPARE(again.EntryEdit().Text(), std::string("1.00"));
    QCOMPARE(again.ListBox1().Cell(RowOf(again.ListBox1(), "celo"), 0), std::string("3.28084"));
    // A second command brings the same window forward without rebuilding it.
    STEP(Type(again.EntryEdit(), "2"));
    QVERIFY(TestApp::Choose("WindowsConversions"));
    QCOMPARE(&UnitWindow::instance(), &again);
    QCOMPARE(again.EntryEdit().Text(), std::string("2"));
}

void UnitWindowTest::resizesWithinItsLimits() {
    UnitWindow& w = Fresh();
    w.Resize(300, 64);
    QCOMPARE(w.Width(), Integer(480));
    QCOMPARE(w.ListBox1().Width(), Integer(480));
    QCOMPARE(w.ListBox1().Height(), Integer(9));
    QCOMPARE(w.TypePopup().Left(), Integer(336));
    QCOMPARE(w.TypePopup().Width(), Integer(110));
    QCOMPARE(w.StaticText1().Top(), Integer(44));
    QCOMPARE(w.EntryEdit().Width(), Integer(100));
    w.Resize(900, 400);
    QCOMPARE(w.Width(), Integer(600));
    QCOMPARE(w.TypePopup().Width(), Integer(230));
    // The hidden column never shows.
    QVERIFY(View(w.ListBox1())->isColumnHidden(2));
}

void UnitWindowTest::listIsAtTheTopAfterACategoryChange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("scrolledTo");
    QTest::addColumn<QString>("to");
    QTest::newRow("row 200 of Distance, then Energy") << "Distance" << 200 << "Energy";
    QTest::newRow("end of Distance, then Acceleration") << "Distance" << 296 << "Acceleration";
    QTest::newRow("row 200 of Distance, Distance again") << "Distance" << 200 << "Distance";
}

void UnitWindowTest::listIsAtTheTopAfterACategoryChange() {
    QFETCH(QString, from);
    QFETCH(int, scrolledTo);
    QFETCH(QString, to);
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), from));
    QTreeView* view = View(w.ListBox1());
    view->scrollTo(view->model()->index(scrolledTo, 0), QAbstractItemView::PositionAtTop);
    QVERIFY(view->indexAt(QPoint(2, 2)).row() > 100);
    QVERIFY(Choose(w.TypePopup(), to));
    // The first row, the selected source unit, is the top one in view.
    QCOMPARE(w.UnitPopup().ListIndex(), Integer(0));
    QCOMPARE(view->indexAt(QPoint(2, 2)).row(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void UnitWindowTest::repickingTheSelectedCategoryStartsItAgain() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QVERIFY(Choose(w.UnitPopup(), "meter"));
    Type(w.EntryEdit(), "2");
    Listbox& list = w.ListBox1();
    QCOMPARE(list.Cell(RowOf(list, "centimeter"), 0), std::string("200"));
    // The user picks the row already selected: the category starts again at its first unit.
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QCOMPARE(w.UnitPopup().ListIndex(), Integer(0));
    QVERIFY(w.UnitPopup().Text() != "meter");
    QCOMPARE(w.EntryEdit().Text(), std::string("2"));
    QCOMPARE(list.Cell(0, 0), std::string("2"));
    QVERIFY(list.Cell(RowOf(list, "centimeter"), 0) != "200");
}

void UnitWindowTest::aPastedLongNumberKeepsItsTail() {
    UnitWindow& w = Fresh();
    QVERIFY(Choose(w.TypePopup(), "Distance"));
    QVERIFY(Choose(w.UnitPopup(), "meter"));
    QLineEdit* edit = ClickIntoEntry(w);
    QVERIFY(edit);
    edit->selectAll();
    // 40,001 characters: beyond the 32,767 a text field takes unless told otherwise.
    const std::string number = "2." + std::string(39998, '0') + "7";
    SetClipboardText(number);
    QVERIFY(TestApp::Choose("EditPaste"));
    QCOMPARE(w.EntryEdit().Text().size(), number.size());
    QCOMPARE(w.EntryEdit().Text(), number);
    QCOMPARE(w.ListBox1().Cell(RowOf(w.ListBox1(), "centimeter"), 0), std::string("200"));
    // Typed at its end, one more character.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_3);
    QCOMPARE(w.EntryEdit().Text(), number + "3");
}

void UnitWindowTest::pasteNeedsTextOnTheClipboard_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a number") << "42" << true;
    QTest::newRow("a blank") << " " << true;
}

void UnitWindowTest::pasteNeedsTextOnTheClipboard() {
    QFETCH(QString, clipboard);
    QFETCH(bool, enabled);
    UnitWindow& w = Fresh();
    QLineEdit* edit = ClickIntoEntry(w);
    QVERIFY(edit);
    edit->selectAll();
    SetClipboardText(clipboard.toStdString());
    QCOMPARE(TestApp::Choose("EditPaste"), enabled);
    QCOMPARE(QString::fromStdString(w.EntryEdit().Text()), enabled ? clipboard : QString("1.00"));
}

void UnitWindowTest::undoOnlyAfterAnEdit() {
    UnitWindow& w = Fresh();
    QLineEdit* edit = ClickIntoEntry(w);
    QVERIFY(edit);
    // The "1.00" the window put there is no edit of the user's.
    QVERIFY(!TestApp::Choose("EditUndo"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(w.EntryEdit().Text(), std::string("1.005"));
    QVERIFY(TestApp::Choose("EditUndo"));
    QCOMPARE(w.EntryEdit().Text(), std::string("1.00"));
    QCOMPARE(w.ListBox1().Cell(0, 0), std::string("1"));
    // Nothing left to undo.
    QVERIFY(!TestApp::Choose("EditUndo"));
}

QTEST_MAIN(UnitWindowTest)
#include "unit_window_test.moc"
