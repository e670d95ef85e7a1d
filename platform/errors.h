// The one report of unhandled errors. Every dispatch point (control event, menu command,
// start-up step, socket reply) runs the system's code through Guarded(), so no exception ever
// reaches Qt's event loop: the user sees one report and the program carries on.
#pragma once

#include <exception>
#include <functional>
#include <string>

// Shows "An unexpected error occurred" with what the error says, in a modal box (through the
// dialog responder in tests). Never throws.
void ReportUnhandledError(const std::exception_ptr& error);

// Runs fn; an exception is reported and swallowed. Returns false when fn threw.
bool Guarded(const std::function<void()>& fn);
