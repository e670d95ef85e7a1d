// Placeholder until the preferences land.
#include "app/app.h"

void App::ReadPrefs() {}
void App::WritePrefs() {}
void App::CheckForTheLatestVersion() {}
