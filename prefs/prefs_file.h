// The preferences file "Dimensa Preferences" in the user's preferences folder: read once at
// start-up, written at quit (and when the session is saved). A missing or unreadable file leaves
// the settings as they are; a failed write leaves the old file as it was and gives its reason.
// Several copies of the program may run at once: each stores only what it changed, and their
// saves take turns.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/files.h"
#include "prefs/prefs_record.h"

inline const std::string kPrefsFileName = "Dimensa Preferences";

// The file's item in the preferences folder (which is created when missing); nothing when the
// folder cannot be had.
std::optional<FolderItem> PrefsFile();
// The same for a save: when the folder cannot be had, error gets the reason (else 0), and the
// item still names the file, for the account of the failure.
FolderItem PrefsFile(int& error);

// Reads the settings from file when it is a readable regular file; otherwise leaves values
// unchanged. Whatever the file holds, this returns.
void ReadPrefsFile(const FolderItem& file, PrefsValues& values);

// Replaces file with the record of values. The new file is written beside the old one and
// renamed over it only when complete; false, with the old file kept, when anything failed (its
// errno value in *error when given).
bool WritePrefsFile(FolderItem file, const PrefsValues& values, int* error = nullptr);

// How long a save waits for another copy's save to end before it writes anyway: a save holds
// the lock for a few milliseconds, and a quit must not wait on one that never ends.
inline constexpr std::chrono::milliseconds kPrefsLockWait{3000};

// Stores a run's settings now over what file holds at this moment (MergePrefs): another copy's
// change to a setting this run did not change since known stays. A file that is missing or
// cannot be read is written whole. The read, the merge and the replacing write hold the file's
// lock (FolderItem::LockForUpdate), so copies saving at the same moment take turns; when the
// lock cannot be had within lockWait the save is done without it, and *lockError, when given,
// gets why (else 0). On success known becomes now and the result is 0; otherwise known is kept
// (the next save tries the same changes again) and the result is the errno value.
int SavePrefsFile(const FolderItem& file, PrefsValues& known, const PrefsValues& now,
                  int* lockError = nullptr, std::chrono::milliseconds lockWait = kPrefsLockWait);

// The one-line account of a failed save: the file's full path, the file the save wrote when a
// link leads elsewhere, and the reason.
std::string PrefsSaveFailure(const FolderItem& file, int error);

// The one-line account of a save done without the lock (lockError as SavePrefsFile gives it).
std::string PrefsLockFailure(const FolderItem& file, int lockError);
