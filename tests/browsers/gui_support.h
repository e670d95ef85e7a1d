// Driving the browsers' windows as a user does: choosing in pop-ups with the mouse, typing into
// the entry, clicking cells, reading rows (the shared helpers are in tests/support/gui.h).
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "platform/controls.h"
#include "tests/support/gui.h"

namespace browsers_test {

using gui_test::Combo;
using gui_test::Edit;
using gui_test::Type;   // checks what it typed: call it through STEP
using gui_test::View;

// Picks the occurrence-th row of that text the way a mouse user does: opens the pop-up and
// clicks the row. True when it is chosen.
inline bool Choose(PopupMenu& popup, const QString& text, int occurrence = 1) {
    int row = -1;
    for (Integer r = 0; r < popup.ListCount() && occurrence > 0; ++r)
        if (QString::fromStdString(popup.List(r)) == text && --occurrence == 0)
            row = static_cast<int>(r);
    return row >= 0 && gui_test::PickByMouse(popup, row);
}

inline void ClickCell(Listbox& list, int row, int column) {
    QTreeView* view = View(list);
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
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
