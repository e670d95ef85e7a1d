// The preferences record from any bytes a file may hold.
#include "fuzz/fuzz_input.h"
#include "prefs/prefs_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrefsValues values;
    DecodePrefs(InputText(data, size), values);

    // What was read is written back whole and reads back the same.
    const std::string record = EncodePrefs(values);
    FUZZ_CHECK(static_cast<Integer>(record.size()) == kPrefsRecordSize);
    PrefsValues again{!values.noUpdateCheck, values.lastUpdateCheckVersion + 1};
    DecodePrefs(record, again);
    FUZZ_CHECK(again.noUpdateCheck == values.noUpdateCheck &&
               again.lastUpdateCheckVersion == values.lastUpdateCheckVersion);
    return 0;
}
