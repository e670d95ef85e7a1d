// Driving the browsers' windows as a user does: choosing in pop-ups by typing, typing into the
// entry, clicking cells, choosing menu commands.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/menu.h"

namespace browsers_test {

inline QComboBox* Combo(PopupMenu& popup) { return qobject_cast<QComboBox*>(popup.Widget()); }
inline QLineEdit* Edit(TextField& field) { return qobject_cast<QLineEdit*>(field.Widget()); }
inline QTreeView* View(Listbox& list) { return qobject_cast<QTreeView*>(list.Widget()); }

// Picks a row by typing its name into the pop-up (as after a pause in typing), then further
// rows down with the arrow key.
inline void Choose(PopupMenu& popup, const QString& text, int further = 0) {
    QComboBox* combo = Combo(popup);
    combo->view()->keyboardSearch(QString());
    QTest::keyClicks(combo, text);
    for (int i = 0; i < further; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Replaces the field's text by typing: select all, delete, then each character.
inline void Type(TextField& field, const QString& text) {
    QLineEdit* edit = Edit(field);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

inline void ClickCell(Listbox& list, int row, int column) {
    QTreeView* view = View(list);
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Chooses a menu command by its item name, as a click on the item does. False when the item
// is missing or disabled.
inline bool ChooseMenu(const std::string& name) {
    MenuItem* item = Application::Current()->GetMenuBar()->Lookup(name);
    if (!item || !item->Action()->isEnabled())
        return false;
    item->Action()->trigger();
    return true;
}

// The row whose cell in column holds text, or -1.
inline int RowOf(const Listbox& list, const QString& text, int column = 1) {
    for (Integer r = 0; r < list.ListCount(); ++r)
        if (QString::fromStdString(list.Cell(r, column)) == text)
            return static_cast<int>(r);
    return -1;
}

inline QStringList Column(const Listbox& list, Integer column) {
    QStringList cells;
    for (Integer r = 0; r < list.ListCount(); ++r)
        cells << QString::fromStdString(list.Cell(r, column));
    return cells;
}

inline QStringList Rows(const PopupMenu& popup) {
    QStringList rows;
    for (Integer r = 0; r < popup.ListCount(); ++r)
        rows << QString::fromStdString(popup.List(r));
    return rows;
}

}  // namespace browsers_test
