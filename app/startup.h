// Start-up and shut-down: the file types, the one application object with its menu bar, the
// application-level menu bindings, then the event loop (whose first event is the
// application's Open).
#pragma once

#include <functional>
#include <memory>

class App;

// Registers the file types.
void InitFileTypes();
// Creates the application object and gives it the menu bar; it registers itself.
std::unique_ptr<App> NewAppInstance();
// Binds the application-level command names to the application object's handlers.
void ApplicationAddMenuHandlers();

// Makes a run as the superuser for a user that user's, whole and for good (BecomeWhomTheRunIsFor).
// Called first thing in main, before the toolkit and before any thread; false, with the reason
// said in one line on standard error, when the run must end at once with status 1.
bool BecomeTheRunsUser();

// The whole life of the program; returns its exit status (1 when the preferences could not be
// saved at the end, however the run was ended).
int RunDimensa(int argc, char** argv);
// The same with another application object: makeApp creates it once the toolkit and the file
// types are ready, in place of NewAppInstance() (the quit tests give an App of their own that
// reports its events).
int RunDimensa(int argc, char** argv, const std::function<std::unique_ptr<App>()>& makeApp);
