// Files and streams of the framework: folder items, special folders, binary and text streams.
// A FolderItem is a path; it may name a file that does not exist yet. A failed operation sets
// LastErrorCode() (0 for success) and never throws. Every path is walked one name at a time,
// each link judged as the kernel's protected links judge it, with the process's own rights (a
// run as the superuser for a user is that user's from its start: platform/run_as.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

class BinaryStream;
class FileLock;
class TextInputStream;
class TextOutputStream;
class FolderItem;
class HeldFolder;
struct FolderItemAccess;
namespace SpecialFolder {
std::optional<FolderItem> Temporary();
std::optional<FolderItem> Resources();
}

class FolderItem {
public:
    explicit FolderItem(std::filesystem::path path);

    // The item named name inside this folder (a plain name: "/" and ".." are refused, giving
    // an item whose Exists() is false and whose operations fail).
    FolderItem Child(std::string_view name) const;
    FolderItem Parent() const;
    bool Exists() const;
    bool Directory() const;
    std::string Name() const;                    // the last component, UTF-8
    const std::filesystem::path& Path() const { return path_; }
    Integer Length() const;                      // bytes; 0 when missing
    bool Delete();                               // a file or an empty folder
    bool CreateAsFolder();                       // creates missing parents too
    Integer LastErrorCode() const { return lastError_; }

    // Creates the file anew. The new content is written to a temporary file beside it and
    // renamed over the old one only when the stream is closed whole, so a crash or a full disk
    // never leaves a cut or a missing file. A name that is a symbolic link (or a chain of them)
    // is written through: the file it leads to is replaced in its own folder and the links stay;
    // a dangling link gets its target created; a loop is an error (ELOOP). A link anywhere in the
    // path that is in a sticky folder open to all is followed only when it is the writer's own
    // or the folder owner's, as the kernel's protected links have it; another is an error
    // (EACCES). The new file keeps the old one's owner and group where the writer may give them
    // (the superuser acting with its own rights always; a user, their own id and a group they
    // belong to), its permission bits (0777 part) with owner read added, its ACL and its
    // extended attributes, and it is its owner's alone until it is complete. A new file gets
    // what the kernel gives a file made in that folder with 0666 (the umask, or the folder's
    // default ACL), owner read added. Temporary files that earlier writes left beside the file
    // are removed when they are the writer's own, an hour old, and their writer is gone.
    // type names a registered FileType (may be empty).
    std::unique_ptr<BinaryStream> CreateBinaryFile(std::string_view type);
    std::unique_ptr<TextOutputStream> CreateTextFile();
    // Opens an existing regular file for reading (nullptr when it cannot be opened, is a
    // folder, a pipe or a device, is longer than maxBytes (error EFBIG), or its content does not
    // fit in memory (ENOMEM)).
    static constexpr Integer kNoSizeLimit = -1;
    std::unique_ptr<BinaryStream> OpenAsBinaryFile(Integer maxBytes = kNoSizeLimit) const;
    std::unique_ptr<TextInputStream> OpenAsTextFile(Integer maxBytes = kNoSizeLimit) const;

    // The file a replacing write of this item writes: the item itself, or, when it is a symbolic
    // link, the name at the end of its chain of links (which need not exist yet), as
    // CreateBinaryFile follows them; where a folder on the way is missing, the file the write
    // would have made there. An empty path when the chain cannot be followed (a loop, a link not
    // to be followed, a folder in the file's place) or the item is not valid.
    std::filesystem::path WrittenPath() const;

    // The lock that a read, change and replace of this file holds against every other program
    // and thread doing the same: the kernel's advisory lock (flock) on the folder where the file
    // really lives, past its links, so that every name leading to the file finds the same lock.
    // Waits up to wait for a holder to let go; the lock is held for as long as the object lives.
    FileLock LockForUpdate(std::chrono::milliseconds wait) const;

    // Opens the file in its default application (through the launch seam in tests). done, when
    // given, is told once how it went: 0, or non-zero when the launch failed (LaunchFile). A
    // failure known at once (no such file, no opener) also sets LastErrorCode() before Launch
    // returns; the opener's own failure comes later, to done only.
    void Launch(bool activate, std::function<void(Integer errorCode)> done = {});

private:
    friend std::optional<FolderItem> SpecialFolder::Temporary();
    friend struct FolderItemAccess;
    bool Valid() const { return !path_.empty(); }
    bool NoFollow() const { return !privateRoot_.empty(); }
    // The whole file into out; false (with LastErrorCode set) when it cannot be read.
    bool ReadContent(std::string& out, Integer maxBytes) const;
    std::filesystem::path path_;
    // Set inside the private temporary folder: there no symbolic link is followed, and every
    // call starts from the folder as it was checked, held open, never from its path again.
    std::filesystem::path privateRoot_;
    std::shared_ptr<const HeldFolder> held_;
    mutable Integer lastError_ = 0;
};

// A lock taken by FolderItem::LockForUpdate; let go when the object ends. Error() says why it is
// not held: EWOULDBLOCK when another holder kept it for the whole wait, else the reason the
// folder could not be locked (a file system without such locks, a folder that is gone).
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    int Error() const { return error_; }

private:
    friend class FolderItem;
    int fd_ = -1;
    int error_ = 0;
};

// The folders the system uses; nullopt when a folder cannot be had.
namespace SpecialFolder {
// $XDG_CONFIG_HOME, else ~/.config; created with its parents when missing.
std::optional<FolderItem> Preferences();
// The same folder, created when missing; when it cannot be had, error gets the reason (ENOENT
// when there is no home folder to put it in; else 0) and the item still names the folder, or
// has an empty path when there is none to name.
FolderItem Preferences(int& error);
// A private per-user folder (mode 0700): $XDG_RUNTIME_DIR/dimensa when that runtime folder is the
// user's own with no access for others, else $XDG_CACHE_HOME/dimensa/tmp (~/.cache/dimensa/tmp);
// only where no other user can rename anything on the way (every folder the user's or the
// superuser's, none writable by another unless sticky). Created when missing; a folder there
// that is a symbolic link or another user's is refused. It is reached once and held open:
// nothing inside it is reached by its path again, nor opened, written or launched through a
// symbolic link.
std::optional<FolderItem> Temporary();
// <the executable's folder>/../share/dimensa (not created: it ships with the program).
std::optional<FolderItem> Resources();
}  // namespace SpecialFolder

// A file found by a bare name, in the program's data folder: $XDG_DATA_HOME/dimensa, else
// ~/.local/share/dimensa (never the working directory).
std::optional<FolderItem> GetFolderItem(std::string_view name);

// Big-endian 32-bit integers, raw bytes, and texts behind a one-byte length. A read past the
// end gives 0 or "" and leaves the stream at its end; it never fails. (The end-of-file test is
// EndOfFile(): EOF is a macro of the C library.)
class BinaryStream {
public:
    virtual ~BinaryStream();
    virtual std::int32_t ReadInt32() = 0;
    virtual std::string Read(Integer count) = 0;      // up to count bytes
    virtual std::string ReadPString() = 0;            // a length byte, then that many bytes
    virtual void WriteInt32(std::int32_t value) = 0;
    virtual void Write(std::string_view bytes) = 0;
    virtual void WritePString(std::string_view text) = 0;  // cut to 255 bytes
    virtual bool EndOfFile() const = 0;
    virtual Integer Position() const = 0;
    virtual void SetPosition(Integer position) = 0;
    virtual Integer Length() const = 0;
    // Ends the stream. For a created file this is where the new file replaces the old one;
    // returns false (and keeps the old file, with the reason in errno) when anything written
    // failed.
    virtual bool Close() = 0;
};

class TextInputStream {
public:
    virtual ~TextInputStream();
    virtual std::string ReadLine() = 0;   // LF, CRLF or CR endings; "" at the end
    virtual std::string ReadAll() = 0;    // the remaining bytes unchanged
    virtual bool EndOfFile() const = 0;
    virtual void Close() = 0;
};

class TextOutputStream {
public:
    virtual ~TextOutputStream();
    virtual void Write(std::string_view text) = 0;
    virtual void WriteLine(std::string_view text) = 0;   // ends with "\n"
    virtual bool Close() = 0;                            // as BinaryStream::Close
};

// Registered file types: the platform's registry by name, consulted when a binary file of a
// type is created. The Mac type and creator codes are kept as data.
struct FileType {
    std::string Name;
    std::string Extensions;
    std::string MacType;
    std::string MacCreator;
    std::string MimeType;
    bool Imported = false;
    std::string ConformsTo;
};
// Registering a name again replaces that type's data; a pointer from FindFileType stays valid
// for the whole run.
void RegisterFileType(const FileType& type);
const FileType* FindFileType(std::string_view name);   // nullptr when not registered
std::vector<const FileType*> RegisteredFileTypes();     // in the order of registration
