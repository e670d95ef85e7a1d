#include "prefs/prefs_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace {
// Far beyond any record (40,920 bytes at most): anything larger is not a preferences file.
constexpr std::uintmax_t kLargestPrefsFile = 1024 * 1024;
}  // namespace

std::optional<FolderItem> PrefsFile() {
    int error = 0;
    FolderItem file = PrefsFile(error);
    if (error != 0)
        return std::nullopt;
    return file;
}

FolderItem PrefsFile(int& error) {
    return SpecialFolder::Preferences(error).Child(kPrefsFileName);
}

void ReadPrefsFile(const FolderItem& file, PrefsValues& values) {
    // Only a regular file of a sensible size (the file layer refuses a pipe or a device in its
    // place, which could block the start), and with the rights the file is written with: a huge
    // file would be read whole for the few hundred bytes that matter.
    auto stream = file.OpenAsBinaryFile(static_cast<Integer>(kLargestPrefsFile));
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

int SavePrefsFile(const FolderItem& file, PrefsValues& known, const PrefsValues& now, int* lockError,
                  std::chrono::milliseconds lockWait) {
    // Until the new file is in place no other copy reads the file: it would merge into what this
    // save is about to replace, and one of the two would lose its change.
    const FileLock lock = file.LockForUpdate(lockWait);
    if (lockError)
        *lockError = lock.Error();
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

namespace {
// The file named, and, when the save writes another through a link, that file too; each on the
// message's one line, whatever its name holds.
std::string FileNamed(const FolderItem& file) {
    std::string named =
        file.Path().empty() ? std::string("the preferences folder") : EscapedName(file.Path().string());
    const std::filesystem::path written = file.WrittenPath();
    if (!written.empty() && written != file.Path())
        named += " (writing " + EscapedName(written.string()) + ")";
    return named;
}
}  // namespace

std::string PrefsSaveFailure(const FolderItem& file, int error) {
    return "The preferences could not be saved to " + FileNamed(file) + ": " +
           std::generic_category().message(error);
}

std::string PrefsLockFailure(const FolderItem& file, int lockError) {
    std::filesystem::path written = file.WrittenPath();
    if (written.empty())
        written = file.Path();
    const std::string reason = lockError == EWOULDBLOCK
                                   ? "another program held it for " +
                                         std::to_string(kPrefsLockWait.count() / 1000) + " seconds"
                                   : std::generic_category().message(lockError);
    return "The preferences were saved to " + FileNamed(file) + " without the lock on " +
           EscapedName(written.parent_path().string()) + ": " + reason;
}
