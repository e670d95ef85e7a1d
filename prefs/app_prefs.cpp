// App's preferences and update-check methods: thin calls into this folder.
#include <cstdio>
#include <memory>
#include <string>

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
    knownPrefs_ = values;
}

std::string App::WritePrefs() {
    const auto file = PrefsFile();
    if (!file)
        return {};
    const int error = SavePrefsFile(*file, knownPrefs_, PrefsValues{noUpdateCheck, lastUpdateCheckVersion});
    if (error == 0)
        return {};
    const std::string failure = PrefsSaveFailure(*file, error);
    std::fprintf(stderr, "dimensa: %s\n", failure.c_str());
    std::fflush(stderr);
    return failure;
}

void App::CheckForTheLatestVersion() {
    auto check = std::make_unique<VersionCheck>();
    check->CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    HTTPSocket::KeepUntilDone(std::move(check));
}
