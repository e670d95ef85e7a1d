// Alerts: a modal box with one OK button, and a modal dialog with a message and up to three
// buttons. Texts are shown as plain text, never rich text.
#pragma once

#include <functional>
#include <string>

void MsgBox(const std::string& text);

class MessageDialog {
public:
    enum class Button { Action, Cancel, Alternate };
    std::string Message;
    std::string Explanation;
    std::string ActionCaption = "OK";
    std::string CancelCaption = "Cancel";
    std::string AlternateCaption;      // empty: no alternate button
    bool CancelVisible = true;
    bool AlternateVisible = false;
    Button ShowModal();                // the button pressed; closing the dialog is Cancel
};

// Test seam: when set, alerts are answered by it instead of being shown. It receives the
// dialog's texts and returns the button pressed (MsgBox ignores the answer).
struct DialogRequest {
    std::string message;
    std::string explanation;
    std::string action;      // captions; empty when the button is absent
    std::string cancel;
    std::string alternate;
};
void SetDialogResponder(std::function<MessageDialog::Button(const DialogRequest&)> responder);
