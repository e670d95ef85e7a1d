#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt_internal.h"

namespace {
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
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Dimensa"));
    box.setTextFormat(Qt::PlainText);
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
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Dimensa"));
    box.setTextFormat(Qt::PlainText);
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
