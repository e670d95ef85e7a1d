// Driving the calculator windows as a user does: typing into fields, picking pop-up rows by
// typing their names, pressing keys and clicking buttons; and, when asked, saving a picture
// of a window.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/window.h"

namespace calculators_test {

inline QLineEdit* Edit(TextField& field) { return qobject_cast<QLineEdit*>(field.Widget()); }
inline QComboBox* Combo(PopupMenu& popup) { return qobject_cast<QComboBox*>(popup.Widget()); }

template <class C>
C& Get(Window& window, const char* name) { return window.ControlAs<C>(name); }

inline QString Text(Window& window, const char* name) {
    Control& control = window.ControlByName(name);
    if (auto* field = dynamic_cast<TextField*>(&control))
        return QString::fromStdString(field->Text());
    return QString::fromStdString(dynamic_cast<Label&>(control).Text());
}

// Replaces the field's text by typing: click into it, select all, delete, type.
inline void Type(Window& window, const char* name, const QString& text) {
    QLineEdit* edit = Edit(Get<TextField>(window, name));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

inline void Key(Window& window, const char* field, Qt::Key key) {
    QTest::keyClick(Edit(Get<TextField>(window, field)), key);
}

inline void Click(Window& window, const char* button) {
    QTest::mouseClick(Get<PushButton>(window, button).Widget(), Qt::LeftButton);
}

// Picks the first row named `text` (then `further` rows down) with the arrow keys, as a user
// steps through the pop-up. Typing the name is no good: a blank opens the pop-up's list.
inline void Choose(Window& window, const char* popup, const QString& text, int further = 0) {
    PopupMenu& menu = Get<PopupMenu>(window, popup);
    Integer target = -1;
    for (Integer row = menu.ListCount() - 1; row >= 0; --row)
        if (QString::fromStdString(menu.List(row)) == text)
            target = row;
    QVERIFY2(target >= 0, qPrintable(text));
    target += further;
    QComboBox* combo = Combo(menu);
    combo->setFocus();
    for (Integer guard = menu.ListCount(); guard > 0 && menu.ListIndex() != target; --guard)
        QTest::keyClick(combo, target > menu.ListIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(menu.ListIndex(), target);
}

// With DIMENSA_SCREENSHOTS set to a folder, saves the window as <name>.png there.
inline void Screenshot(Window& window, const QString& name) {
    const char* folder = std::getenv("DIMENSA_SCREENSHOTS");
    if (!folder || !*folder)
        return;
    QTest::qWait(200);
    window.Widget()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
}

}  // namespace calculators_test
