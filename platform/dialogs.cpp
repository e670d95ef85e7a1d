#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/qt_internal.h"

namespace {

// A message box belongs to the code that shows it, on its stack, and to no window. The window
// in front may close while the box is up (its Close runs inside the box's event loop, and the
// closed window is deleted there); as that window's child the box would be deleted with it
// while still running. What the window gave the box as its parent is kept by naming it the
// box's transient parent instead, a link that lapses by itself when the window goes:
//  - the box opens centred on that window (the dialog places itself from its transient parent);
//  - the window system keeps the box above that window and off the taskbar;
//  - exec() makes the box application modal, as it did.
// Title, icon, font and palette never came from the parent: a box is a window of its own.
void PrepareBox(QMessageBox& box) {
    box.setWindowTitle(QStringLiteral("Dimensa"));
    box.setTextFormat(Qt::PlainText);
    QWidget* front = QApplication::activeWindow();
    if (!front || !front->isVisible() || !front->windowHandle())
        return;   // no window in front, or one on its way out: centred on the screen
    box.winId();   // the box's own window, to name its transient parent before it shows
    if (QWindow* own = box.windowHandle())
        own->setTransientParent(front->windowHandle());
}

std::function<MessageDialog::Button(const DialogRequest&)>& Responder() {
    static std::function<MessageDialog::Button(const DialogRequest&)> responder;
    return responder;
}
}  // namespace

void SetDialogResponder(std::function<MessageDialog::Button(const DialogRequest&)> responder) {
    Responder() = std::move(responder);
}

void MsgBox(const std::string& text) {
    if (Responder()) {
        DialogRequest request;
        request.message = text;
        request.action = "OK";
        Responder()(request);
        return;
    }
    platform::EnsureReady();
    QMessageBox box;
    PrepareBox(box);
    box.setText(platform::ToQ(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

MessageDialog::Button MessageDialog::ShowModal() {
    if (Responder()) {
        DialogRequest request;
        request.message = Message;
        request.explanation = Explanation;
        request.action = ActionCaption;
        request.cancel = CancelVisible ? CancelCaption : std::string();
        request.alternate = AlternateVisible ? AlternateCaption : std::string();
        return Responder()(request);
    }
    platform::EnsureReady();
    QMessageBox box;
    PrepareBox(box);
    box.setText(platform::ToQ(Message));
    if (!Explanation.empty())
        box.setInformativeText(platform::ToQ(Explanation));
    QPushButton* action = box.addButton(platform::ToQ(ActionCaption), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (CancelVisible)
        cancel = box.addButton(platform::ToQ(CancelCaption), QMessageBox::RejectRole);
    if (AlternateVisible)
        alternate = box.addButton(platform::ToQ(AlternateCaption), QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action)
        return Button::Action;
    if (alternate && clicked == alternate)
        return Button::Alternate;
    return Button::Cancel;
}
