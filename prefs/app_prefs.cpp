// App's preferences and update-check methods: thin calls into this folder.
#include <memory>

#include "app/app.h"
#include "prefs/prefs_file.h"
#include "prefs/update_check.h"
#include "prefs/version_check.h"

void App::ReadPrefs() {
    const auto file = PrefsFile();
    if (!file)
        return;
    PrefsValues values{noUpdateCheck, lastUpdateCheckVersion};
    ReadPrefsFile(*file, values);
    noUpdateCheck = values.noUpdateCheck;
    lastUpdateCheckVersion = values.lastUpdateCheckVersion;
}

void App::WritePrefs() {
    const auto file = PrefsFile();
    if (!file)
        return;
    // A failed write keeps the old file; there is no one to tell at quit.
    WritePrefsFile(*file, PrefsValues{noUpdateCheck, lastUpdateCheckVersion});
}

void App::CheckForTheLatestVersion() {
    auto check = std::make_unique<VersionCheck>();
    check->CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    HTTPSocket::KeepUntilDone(std::move(check));
}
