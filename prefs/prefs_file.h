// The preferences file "Dimensa Preferences" in the user's preferences folder: read once at
// start-up, written once at quit. Neither reports anything: a missing or unreadable file leaves
// the settings as they are, and a failed write leaves the old file as it was.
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
// renamed over it only when complete; false, with the old file kept, when anything failed.
bool WritePrefsFile(FolderItem file, const PrefsValues& values);
