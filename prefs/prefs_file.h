// The preferences file "Dimensa Preferences" in the user's preferences folder: read once at
// start-up, written at quit (and when the session is saved). A missing or unreadable file leaves
// the settings as they are; a failed write leaves the old file as it was and gives its reason.
// Several copies of the program may run at once: each stores only what it changed.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "prefs/prefs_record.h"

inline const std::string kPrefsFileName = "Dimensa Preferences";

// The file's item in the preferences folder (which is created when missing); nothing when the
// folder cannot be had.
std::optional<FolderItem> PrefsFile();

// Reads the settings from file when it is a readable regular file; otherwise leaves values
// unchanged. Whatever the file holds, this returns.
void ReadPrefsFile(const FolderItem& file, PrefsValues& values);

// Replaces file with the record of values. The new file is written beside the old one and
// renamed over it only when complete; false, with the old file kept, when anything failed (its
// errno value in *error when given).
bool WritePrefsFile(FolderItem file, const PrefsValues& values, int* error = nullptr);

// Stores a run's settings now over what file holds at this moment (MergePrefs): another copy's
// change to a setting this run did not change since known stays. A file that is missing or
// cannot be read is written whole. On success known becomes now and the result is 0; otherwise
// known is kept (the next save tries the same changes again) and the result is the errno value.
int SavePrefsFile(const FolderItem& file, PrefsValues& known, const PrefsValues& now);

// The one-line account of a failed save: the file's full path and the reason.
std::string PrefsSaveFailure(const FolderItem& file, int error);
