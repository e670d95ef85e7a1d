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
