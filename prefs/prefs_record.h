// The preferences record: the two update settings in the fixed binary form the preferences file
// has always had. Every integer is 32-bit big-endian; a text is a length byte and that many
// bytes. Pure: bytes in, values out, so any bytes a file may hold can be tried in a test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"

struct PrefsValues {
    bool noUpdateCheck = false;
    Integer lastUpdateCheckVersion = 0;

    bool operator==(const PrefsValues&) const = default;
};

// The update flag's value for "no update check"; any other value means the check is on.
inline constexpr std::int32_t kNoUpdateCheckFlag = 4592;   // hexadecimal 11F0
// 100 reserved integers, two empty texts, the flag, the version, 10,000 reserved integers.
inline constexpr Integer kPrefsRecordSize = 40410;
// The most a reader ever looks at: the reserved integers, two texts of up to 255 bytes behind
// their length bytes, the flag and the version. Nothing after the version is read.
inline constexpr Integer kPrefsReadLimit = 400 + 2 * 256 + 8;

// The whole record as this program writes it: both texts empty, the version's low 32 bits.
std::string EncodePrefs(const PrefsValues& values);

// Reads the record from the start of bytes. A field the bytes end before (a cut or empty file)
// leaves its value as it was; nothing in the bytes can make it fail. The version is widened
// from 32 bits with its sign.
void DecodePrefs(std::string_view bytes, PrefsValues& values);

// What a run stores when another copy of the program may have written the file meanwhile: each
// setting the run changed (its value now differs from known, what the file held when the run
// last read or wrote it) takes the run's value; every other setting keeps the file's.
PrefsValues MergePrefs(const PrefsValues& known, const PrefsValues& now, const PrefsValues& inFile);
