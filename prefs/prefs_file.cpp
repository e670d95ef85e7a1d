#include "prefs/prefs_file.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {
// Far beyond any record (40,920 bytes at most): anything larger is not a preferences file.
constexpr std::uintmax_t kLargestPrefsFile = 1024 * 1024;
}  // namespace

std::optional<FolderItem> PrefsFile() {
    auto folder = SpecialFolder::Preferences();
    if (!folder)
        return std::nullopt;
    return folder->Child(kPrefsFileName);
}

void ReadPrefsFile(const FolderItem& file, PrefsValues& values) {
    // Only a regular file of a sensible size: a pipe or a device in its place could block the
    // start, and a huge file would be read whole for the few hundred bytes that matter.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.Path(), error))
        return;
    const auto size = std::filesystem::file_size(file.Path(), error);
    if (error || size > kLargestPrefsFile)
        return;
    auto stream = file.OpenAsBinaryFile();
    if (!stream)
        return;
    const std::string bytes = stream->Read(kPrefsReadLimit);
    stream->Close();
    DecodePrefs(bytes, values);
}

bool WritePrefsFile(FolderItem file, const PrefsValues& values) {
    auto stream = file.CreateBinaryFile("myprefs");
    if (!stream)
        return false;
    stream->Write(EncodePrefs(values));
    return stream->Close();
}
