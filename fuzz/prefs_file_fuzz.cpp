// The preferences file from any bytes it may hold: read through the real file item, as at
// start-up, and written back as at quit.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "fuzz/fuzz_input.h"
#include "prefs/prefs_file.h"

namespace {

std::filesystem::path FilePath() {
    static const std::filesystem::path path = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "dimensa-fuzz-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
        return std::filesystem::path(folder) / kPrefsFileName;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = InputText(data, size);
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good());
    }
    PrefsValues values;
    ReadPrefsFile(FolderItem(FilePath()), values);
    PrefsValues decoded;
    DecodePrefs(bytes, decoded);
    FUZZ_CHECK(values.noUpdateCheck == decoded.noUpdateCheck &&
               values.lastUpdateCheckVersion == decoded.lastUpdateCheckVersion);

    // What was read is written back whole and reads back the same.
    FUZZ_CHECK(static_cast<Integer>(EncodePrefs(values).size()) == kPrefsRecordSize);
    FUZZ_CHECK(WritePrefsFile(FolderItem(FilePath()), values));
    PrefsValues again{!values.noUpdateCheck, values.lastUpdateCheckVersion + 1};
    ReadPrefsFile(FolderItem(FilePath()), again);
    FUZZ_CHECK(again.noUpdateCheck == values.noUpdateCheck &&
               again.lastUpdateCheckVersion == values.lastUpdateCheckVersion);
    return 0;
}
