#include "platform/errors.h"

#include <QTimer>

#include <stdexcept>

#include "platform/dialogs.h"
#include "platform/qt_internal.h"

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

bool reportPending = false;

}  // namespace

void ReportUnhandledError(const std::exception_ptr& error) {
    try {
        MsgBox("An unexpected error occurred:" + EndOfLine + Describe(error));
    } catch (...) {
        // The report itself must never throw: there is nowhere left to send it.
    }
}

bool Guarded(const std::function<void()>& fn) {
    try {
        if (fn)
            fn();
        return true;
    } catch (...) {
        ReportUnhandledError(std::current_exception());
        return false;
    }
}

namespace platform {

void ReportLater(const std::exception_ptr& error) {
    if (reportPending)
        return;
    reportPending = true;
    QTimer::singleShot(0, [error] {
        ReportUnhandledError(error);
        reportPending = false;
    });
}

}  // namespace platform
