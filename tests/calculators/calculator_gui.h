// Driving the calculator windows as a user does, by control name: typing into fields, picking
// pop-up rows with the keys, pressing keys and clicking buttons (tests/support/gui.h); and, when
// asked, saving a picture of a window. Type and Choose check what they did: call them through
// STEP.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/window.h"
#include "tests/support/gui.h"

namespace calculators_test {

using gui_test::Combo;
using gui_test::Edit;

template <class C>
C& Get(Window& window, const char* name) { return window.ControlAs<C>(name); }

inline QString Text(Window& window, const char* name) {
    Control& control = window.ControlByName(name);
    if (auto* field = dynamic_cast<TextField*>(&control))
        return QString::fromStdString(field->Text());
    return QString::fromStdString(dynamic_cast<Label&>(control).Text());
}

inline void Type(Window& window, const char* name, const QString& text) {
    gui_test::Type(Get<TextField>(window, name), text);
}

inline void Key(Window& window, const char* field, Qt::Key key) {
    QTest::keyClick(Edit(Get<TextField>(window, field)), key);
}

inline void Click(Window& window, const char* button) {
    QTest::mouseClick(Get<PushButton>(window, button).Widget(), Qt::LeftButton);
}

// Picks the first row named `text` (then `further` rows down) with the arrow keys.
inline void Choose(Window& window, const char* popup, const QString& text, int further = 0) {
    gui_test::ChooseByKeys(Get<PopupMenu>(window, popup), text, further);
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
