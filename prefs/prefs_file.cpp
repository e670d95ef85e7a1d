#include "prefs/prefs_file.h"

#include <filesystem>
#include <system_error>

std::optional<FolderItem> PrefsFile() {
    auto folder = SpecialFolder::Preferences();
    if (!folder)
        return std::nullopt;
    return folder->Child(kPrefsFileName);
}

void ReadPrefsFile(const FolderItem& file, PrefsValues& values) {
    // Only a regular file: opening a pipe or a device in its place could block the start or
    // read without end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.Path(), error))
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
