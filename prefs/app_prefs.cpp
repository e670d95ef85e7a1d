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

namespace {
void SayOnStandardError(const std::string& line) {
    std::fprintf(stderr, "dimensa: %s\n", line.c_str());
    std::fflush(stderr);
}
}  // namespace

std::string App::WritePrefs() {
    // A folder that cannot be made is a failed save like any other: the change would be lost.
    int error = 0;
    const FolderItem file = PrefsFile(error);
    int lockError = 0;
    if (error == 0)
        error = SavePrefsFile(file, knownPrefs_, PrefsValues{noUpdateCheck, lastUpdateCheckVersion}, &lockError);
    prefsSaveFailed_ = error != 0;
    if (error == 0) {
        if (lockError != 0)
            SayOnStandardError(PrefsLockFailure(file, lockError));
        return {};
    }
    const std::string failure = PrefsSaveFailure(file, error);
    SayOnStandardError(failure);
    return failure;
}

void App::CheckForTheLatestVersion() {
    auto check = std::make_unique<VersionCheck>();
    check->CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    HTTPSocket::KeepUntilDone(std::move(check));
}
