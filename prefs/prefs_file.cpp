#include "prefs/prefs_file.h"

#include <cerrno>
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

bool WritePrefsFile(FolderItem file, const PrefsValues& values, int* error) {
    int failure = 0;
    if (auto stream = file.CreateBinaryFile("myprefs")) {
        stream->Write(EncodePrefs(values));
        if (!stream->Close())
            failure = errno != 0 ? errno : EIO;
    } else {
        failure = file.LastErrorCode() != 0 ? static_cast<int>(file.LastErrorCode()) : EIO;
    }
    if (error)
        *error = failure;
    return failure == 0;
}

int SavePrefsFile(const FolderItem& file, PrefsValues& known, const PrefsValues& now) {
    // Read the file as it is now; what it does not hold (or a file that cannot be read) takes
    // this run's values, so such a file is written whole.
    PrefsValues inFile = now;
    ReadPrefsFile(file, inFile);
    int error = 0;
    if (!WritePrefsFile(file, MergePrefs(known, now, inFile), &error))
        return error;
    known = now;
    return 0;
}

std::string PrefsSaveFailure(const FolderItem& file, int error) {
    return "The preferences could not be saved to " + file.Path().string() + ": " +
           std::generic_category().message(error);
}
