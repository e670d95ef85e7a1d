// Driving the real widgets as a user does, for every GUI test: the Qt widget behind a control,
// stepping a pop-up to a row with the keys, typing into a field. The helpers check what they
// do; wrap their calls in STEP (tests/support/step.h) so that a failed step ends the test.
//
//   STEP(gui_test::ChooseByKeys(popup, "Cube"));   // the test ends here when the row is missing
//   STEP(gui_test::Type(field, "2.5"));
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "platform/controls.h"
#include "tests/support/step.h"

namespace gui_test {

inline QComboBox* Combo(const PopupMenu& popup) { return qobject_cast<QComboBox*>(popup.Widget()); }
inline QLineEdit* Edit(const TextField& field) { return qobject_cast<QLineEdit*>(field.Widget()); }
inline QTreeView* View(const Listbox& list) { return qobject_cast<QTreeView*>(list.Widget()); }

// Steps the pop-up with the arrow keys to its first row named text, then `further` rows down,
// as a user steps through it. Typing the name is no good: a blank opens the pop-up's list.
inline void ChooseByKeys(PopupMenu& popup, const QString& text, int further = 0) {
    Integer target = -1;
    for (Integer row = popup.ListCount() - 1; row >= 0; --row)
        if (QString::fromStdString(popup.List(row)) == text)
            target = row;
    QVERIFY2(target >= 0, qPrintable("no row \"" + text + "\""));
    target += further;
    QComboBox* combo = Combo(popup);
    QVERIFY(combo);
    combo->setFocus();
    for (Integer guard = popup.ListCount(); guard > 0 && popup.ListIndex() != target; --guard)
        QTest::keyClick(combo, target > popup.ListIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(popup.ListIndex(), target);
}

// Picks the row the way a mouse user does: opens the pop-up's list and clicks the row. A row at
// either end of a long list can lie under the list's scroll arrow, which a click would hit
// instead: such a row is stepped to with the keys. True when the row is chosen, the list is
// closed and the window is active again.
inline bool PickByMouse(PopupMenu& popup, int row) {
    QComboBox* box = Combo(popup);
    if (!box || row < 0 || row >= box->count())
        return false;
    QWidget* window = box->window();
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(row, box->modelColumn());
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    const QPoint point = view->visualRect(index).center();
    QWidget* frame = view->parentWidget();
    const bool clear =
        frame && frame->childAt(view->viewport()->mapTo(frame, point)) == view->viewport();
    if (clear)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    else
        box->hidePopup();
    // The offscreen platform leaves the closed list active; a desktop gives the window back.
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    for (Integer guard = clear ? 0 : popup.ListCount(); guard > 0 && popup.ListIndex() != row;
         --guard)
        QTest::keyClick(box, row > popup.ListIndex() ? Qt::Key_Down : Qt::Key_Up);
    return active && popup.ListIndex() == row && box->currentIndex() == row && !view->isVisible();
}

// Replaces the field's text by typing: click into it, select all, delete, then each character.
inline void Type(TextField& field, const QString& text) {
    QLineEdit* edit = Edit(field);
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(edit->text().isEmpty());
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

}  // namespace gui_test
