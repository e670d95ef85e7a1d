// Files and streams on POSIX. Streams work on the whole file in memory: the files the program
// reads and writes are small, and it lets a read past the end give 0 without ever failing.
// Every created file goes through a replacing write: a new file beside the old one, synced,
// and renamed over it only when the stream is closed whole. A name that is a symbolic link is
// written through: the file at the end of its chain is replaced, in its own folder. The new file
// takes over the old one's owner, group, permissions, ACL and extended attributes. Every call
// works with the process's own rights (a run as the superuser for a user is that user's whole
// from its start), and the kernel checks each step of each path.
#include "platform/files.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <fstream>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/posix.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// Walking a path

// How many symbolic links a path may lead through before it counts as a loop (the kernel's own
// limit for one path).
constexpr int kMaxLinkHops = 40;

// Whether the kernel would follow the symbolic link with its protected links on
// (fs.protected_symlinks=1, Debian's default): a link in a sticky folder that everyone may write
// is followed only when it is the follower's own or the folder owner's, so that no user can
// plant a link in a shared folder and have another user's file calls go where it leads. Every
// path is walked here one name at a time, so the rule is kept here, for every link of every
// path, whatever this machine's setting. The follower is the process's user. Returns 0, or
// EACCES as the kernel does.
int MayFollowLink(int folder, const struct stat& linkStat) {
    if (linkStat.st_uid == geteuid())
        return 0;
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return errno;
    if ((st.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH))
        return 0;
    return linkStat.st_uid == st.st_uid ? 0 : EACCES;
}

// The text of the link that link (opened as itself) holds.
int ReadLink(int link, std::string& text) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlinkat(link, "", buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            text.assign(buffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
        if (buffer.size() >= 65536)
            return ENAMETOOLONG;
        buffer.resize(buffer.size() * 2);
    }
}

// Where a path leads: the folder that holds its last name, held open, and that name ("." for
// the folder itself), with the same place spelled out through no link for messages.
struct Place {
    Descriptor folder;   // opened as a path only (O_PATH)
    std::string name;
    fs::path path;
};

enum class AtTheEnd { Follow, Keep };        // a link at the end is followed, or is the place
enum class Missing { Fail, MakeFolders };   // missing folders are an error, or are made
// Any folder will do on the way, or only folders where no other user can rename anything: each
// the user's or the superuser's, and none that another may write unless it is sticky (where
// no one renames what is not theirs); see NoOneElseRenamesIn.
enum class Way { Any, NoOneElseRenames };

// Where a walk begins: a folder held open, with the path it was reached by, for a path relative
// to it; or nowhere (folder < 0): the root folder or the working folder, as the path says.
struct From {
    int folder = -1;
    fs::path path;
};

// Whether the group is the owner's alone: the owner's own primary group, which lists no other
// member and is no other account's primary group either (a private group, as each account has
// by default). Anything that cannot be looked up counts as shared.
bool GroupIsTheOwnersAlone(uid_t owner, gid_t group) {
    std::vector<char> buffer;
    passwd account {};
    const passwd* found = AccountOf(owner, account, buffer);
    if (found == nullptr || found->pw_gid != group)
        return false;
    const std::string name = found->pw_name;
    std::vector<char> groupBuffer(16384);
    struct group entry {};
    struct group* listed = nullptr;
    while (getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &listed) == ERANGE &&
           groupBuffer.size() < (1u << 24))
        groupBuffer.resize(groupBuffer.size() * 2);
    if (listed == nullptr)
        return false;
    for (char** member = listed->gr_mem; *member != nullptr; ++member)
        if (name != *member)
            return false;
    bool alone = true;
    setpwent();
    int error = 0;
    passwd* next = nullptr;
    while ((error = getpwent_r(&account, buffer.data(), buffer.size(), &next)) == 0)
        if (next->pw_gid == group && next->pw_uid != owner) {
            alone = false;
            break;
        }
    endpwent();
    return alone && error == ENOENT;
}

// Whether no other user can rename anything in the folder (Way::NoOneElseRenames): it is the
// user's or the superuser's, and no one else may write it, unless it is sticky (where no one
// renames what is not theirs). A group that may write it is no one else when it is its owner's
// private group.
bool NoOneElseRenamesIn(int folder) {
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return false;
    if (st.st_uid != 0 && st.st_uid != geteuid())
        return false;
    if ((st.st_mode & S_ISVTX) != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return true;
    return (st.st_mode & S_IWOTH) == 0 && GroupIsTheOwnersAlone(st.st_uid, st.st_gid);
}

// Walks the path one name at a time, as the kernel walks it, each step from the folder the last
// one opened, so that no name swapped meanwhile can lead the walk elsewhere: ".." after a link
// leaves the folder the link led to, a relative link is read from the folder that holds it, and
// each link is judged in that folder (MayFollowLink). The kernel checks each step with the
// process's rights. Returns 0 (the last name need not exist yet: a write creates it), or an
// errno value: ENOENT or ENOTDIR for a folder of the path that is missing or no folder
// (place.path then names the file that would have been there), ELOOP for a loop or more links
// than the kernel follows in one path, EACCES for a link in a shared folder that is not to be
// followed, a folder that may not be searched, or (Way::NoOneElseRenames) a folder on the way
// where another user could rename. MakeFolders makes every missing folder, the last name
// included, with 0777 less the umask, as mkdir -p does.
int Walk(const fs::path& target, AtTheEnd end, Missing missing, Place& place, Way way = Way::Any,
         const From& from = {}) {
    std::error_code ec;
    fs::path current;
    Descriptor folder;
    if (from.folder >= 0) {
        if (target.is_absolute())
            return EINVAL;
        current = from.path;
        folder = Descriptor(fcntl(from.folder, F_DUPFD_CLOEXEC, 0));
    } else {
        current = target.is_absolute() ? target.root_path() : fs::current_path(ec);
        if (ec)
            return ec.value();
        folder = Descriptor(open(current.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!folder)
        return errno;
    // Every folder the walk stands in, the first included, is one the way may cross.
    auto mayCross = [way](const Descriptor& in) { return way == Way::Any || NoOneElseRenamesIn(in.Get()); };
    if (!mayCross(folder))
        return EACCES;
    const fs::path relative = target.relative_path();
    std::deque<fs::path> rest(relative.begin(), relative.end());
    int hops = 0;
    int madeRaces = 0;
    while (!rest.empty()) {
        const fs::path part = rest.front();
        rest.pop_front();
        const bool last = rest.empty();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            Descriptor up(openat(folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!up)
                return errno;
            folder = std::move(up);
            current = current.parent_path();
            if (!mayCross(folder))
                return EACCES;
            continue;
        }
        Descriptor entry = OpenEntry(folder.Get(), part.c_str());
        if (!entry) {
            if (errno != ENOENT)
                return errno;
            if (missing == Missing::MakeFolders) {
                // Made, or made by someone else meanwhile: either way, look again at what is there.
                if (mkdirat(folder.Get(), part.c_str(), 0777) != 0 && errno != EEXIST)
                    return errno;
                if (++madeRaces > 4096)
                    return EEXIST;
                rest.push_front(part);
                continue;
            }
            place.path = current / part;
            for (const fs::path& more : rest)
                place.path /= more;
            if (!last)
                return ENOENT;
            place.folder = std::move(folder);
            place.name = part.string();
            return 0;
        }
        struct stat st {};
        if (fstat(entry.Get(), &st) != 0)
            return errno;
        if (S_ISLNK(st.st_mode) && (!last || end == AtTheEnd::Follow)) {
            if (++hops > kMaxLinkHops)
                return ELOOP;
            if (const int refused = MayFollowLink(folder.Get(), st); refused != 0)
                return refused;
            std::string text;
            if (const int error = ReadLink(entry.Get(), text); error != 0)
                return error;
            if (text.empty())
                return ENOENT;
            const fs::path next(text);
            if (next.is_absolute()) {
                Descriptor top(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!top)
                    return errno;
                folder = std::move(top);
                current = next.root_path();
                if (!mayCross(folder))
                    return EACCES;
            }
            const fs::path inside = next.relative_path();
            rest.insert(rest.begin(), inside.begin(), inside.end());
            continue;
        }
        if (last) {
            place.folder = std::move(folder);
            place.name = part.string();
            place.path = current / part;
            return 0;
        }
        if (!S_ISDIR(st.st_mode))
            return ENOTDIR;
        folder = std::move(entry);
        current /= part;
        if (!mayCross(folder))
            return EACCES;
    }
    // The path ends in a folder: "/", "." or "..", a trailing "/", or a link to such.
    place.folder = std::move(folder);
    place.name = ".";
    place.path = current;
    return 0;
}

// What is at the place (a link itself, not what it leads to); 0 or an errno value.
int StatOf(const Place& place, struct stat& st) {
    return fstatat(place.folder.Get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// The folder at the place, opened to be read (listed, synced, locked).
Descriptor OpenFolder(int folder, const char* name, int flags = 0) {
    return Descriptor(openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags));
}

// A name by which path calls reach the entry held open, through this process's own
// descriptor table.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// ---------------------------------------------------------------------------------------------
// Folders

// Makes the folder and its missing parents, walking the path as every file call here does;
// made, when given, then holds the folder's place. Returns 0 or an errno value (EEXIST when
// something that is no folder has the name).
int MakeFolders(const fs::path& folder, AtTheEnd end = AtTheEnd::Follow, Place* made = nullptr,
                Way way = Way::Any) {
    Place place;
    if (const int error = Walk(folder, end, Missing::MakeFolders, place, way); error != 0)
        return error;
    struct stat st {};
    if (const int error = StatOf(place, st); error != 0)
        return error;
    if (!S_ISDIR(st.st_mode))
        return EEXIST;
    if (made != nullptr)
        *made = std::move(place);
    return 0;
}

bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// ---------------------------------------------------------------------------------------------
// Reading

// Reads a whole regular file of at most maxBytes (no limit when negative). A FIFO or device is
// refused rather than read: opening one could block the program forever. Returns 0 or an errno
// value (EFBIG for a file over the limit, ENOMEM when its content does not fit in memory).
// The place's name is no link (the walk has followed every link it was to follow): one swapped in
// meanwhile is not followed.
int ReadWholeFile(const Place& place, Integer maxBytes, std::string& out) {
    const int fd = openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    const auto limit = maxBytes < 0 ? std::numeric_limits<std::uint64_t>::max()
                                    : static_cast<std::uint64_t>(maxBytes);
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        close(fd);
        return EFBIG;
    }
    out.clear();
    char buf[65536];
    try {
        for (;;) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                const int error = errno;
                close(fd);
                return error;
            }
            // A file that grows while it is read is held to the limit too.
            if (static_cast<std::uint64_t>(n) > limit - out.size()) {
                close(fd);
                out.clear();
                return EFBIG;
            }
            out.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::exception&) {
        // Only the growing string can throw here: bad_alloc, or length_error past its maximum.
        close(fd);
        out.clear();
        out.shrink_to_fit();
        return ENOMEM;
    }
    close(fd);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The replacing write

// A temporary file is named ".<target>.new-<pid>-<counter>-<clock>", the writer's process id
// first, so that a leftover of a writer that died can be told from one still being written. A
// name may have 255 bytes: a target whose name leaves no room for the rest is named by as many
// of its first bytes as fit (whole characters, so that it still reads as the target's) and a
// hash of its whole name, ".<first bytes>~<hash>.new-...", which tells it from every other
// target that begins with the same bytes, so that the clean-up below finds its leftovers only.
constexpr std::size_t kLongestName = 255;
// "<pid>-<counter>-<clock>" at its longest: a process id of up to 9 digits (WriterOfSuffix),
// then up to 10 digits each.
constexpr std::size_t kLongestSuffix = 9 + 1 + 10 + 1 + 10;

std::string TemporaryPrefix(const fs::path& target) {
    const std::string name = target.filename().string();
    static constexpr std::string_view kNew = ".new-";
    if (1 + name.size() + kNew.size() + kLongestSuffix <= kLongestName)
        return "." + name + std::string(kNew);
    std::uint64_t hash = 14695981039346656037ULL;   // 64-bit FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4)
        hex[i] = "0123456789abcdef"[hash & 0xF];
    std::size_t keep = kLongestName - (1 + 1 + hex.size() + kNew.size() + kLongestSuffix);
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;   // not in the middle of a UTF-8 character
    return "." + name.substr(0, keep) + "~" + hex + std::string(kNew);
}

std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(now % 1000000007ULL);
}

// The writer's process id in the suffix "<pid>-<counter>-<clock>" (three runs of digits), or 0
// when the text is not such a suffix.
pid_t WriterOfSuffix(std::string_view suffix) {
    pid_t pid = 0;
    int runs = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i <= suffix.size(); ++i) {
        if (i == suffix.size() || suffix[i] == '-') {
            if (digits == 0)
                return 0;
            ++runs;
            digits = 0;
            continue;
        }
        if (suffix[i] < '0' || suffix[i] > '9')
            return 0;
        ++digits;
        if (runs == 0) {
            if (digits > 9)   // beyond any process id
                return 0;
            pid = pid * 10 + (suffix[i] - '0');
        }
    }
    return runs == 3 ? pid : 0;
}

bool ProcessIsGone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// A process id says whether a writer runs only inside one process-id namespace on one host: a
// sandboxed or second copy of the program, or one on another host sharing the home folder over
// the network, may be in the middle of its save. A leftover untouched for an hour is no save
// under way.
constexpr time_t kLeftoverAgeSeconds = 60 * 60;

bool OldLeftover(const struct stat& st) {
    const time_t now = std::time(nullptr);
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_mtime <= now &&
           now - st.st_mtime >= kLeftoverAgeSeconds;
}

// Removes the temporary files of target that writers which no longer run left behind (a write
// killed midway). Only regular files of exactly that form are removed, only the user's own,
// only those left alone for an hour, never through a link, and never one whose writer still
// runs here.
void RemoveLeftovers(int targetFolder, const std::string& target) {
    const int folder = openat(targetFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* entries = fdopendir(folder);
    if (entries == nullptr) {
        close(folder);
        return;
    }
    const std::string prefix = TemporaryPrefix(target);
    std::vector<std::string> gone;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const pid_t writer = WriterOfSuffix(name.substr(prefix.size()));
        if (writer <= 0)
            continue;
        struct stat st {};
        if (fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && OldLeftover(st) &&
            ProcessIsGone(writer))
            gone.emplace_back(name);
    }
    for (const std::string& name : gone)
        unlinkat(folder, name.c_str(), 0);   // removes a name, never what a link points to
    closedir(entries);   // closes folder too
}

// The process's file-creation mask, read without changing it (umask() can only be read by
// setting it, which would race with files created on other threads meanwhile).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// The new content of a file, kept in a temporary file beside the target until Commit renames
// it over the target. Destroyed without a commit, it removes the temporary file and leaves the
// old one as it was.
class ReplacingFile {
public:
    // Creates the temporary file for the target at the place a walk reached (a target that was
    // a symbolic link to be written through has been followed; one that was not is replaced
    // itself); returns nullptr and sets error when it cannot.
    static std::unique_ptr<ReplacingFile> Create(Place place, const FileType* type, int& error) {
        // A name that is a folder (or ends as one) is no file to replace.
        struct stat st {};
        const int missing = StatOf(place, st);
        if (place.name == "." || (missing == 0 && S_ISDIR(st.st_mode))) {
            error = EISDIR;
            return nullptr;
        }
        RemoveLeftovers(place.folder.Get(), place.name);
        // A file that is not there yet is made as any file made in that folder is: the kernel
        // gives it 0666 less the umask, or what the folder's default ACL says. The temporary file
        // then shows no one what the new file would not. A file that is there keeps its own
        // permissions, which may be narrower: until the content is complete the temporary file
        // is then its owner's alone, and it takes them over when it is.
        const bool fresh = missing == ENOENT;
        const mode_t mode = fresh ? 0666 : S_IRUSR | S_IWUSR;
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::string temp = TemporaryPrefix(place.name) + UniqueSuffix();
            // O_EXCL and O_NOFOLLOW: a name planted in the folder is never written through.
            const int fd = openat(place.folder.Get(), temp.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                auto file = std::unique_ptr<ReplacingFile>(
                    new ReplacingFile(std::move(place), std::move(temp), fd, type, fresh));
                error = 0;
                return file;
            }
            if (errno != EEXIST) {
                error = errno;
                return nullptr;
            }
        }
        error = EEXIST;
        return nullptr;
    }

    ~ReplacingFile() { Abandon(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Writes the content, syncs it and renames it over the target. Returns 0 or an errno value;
    // on failure the target is untouched and the temporary file is gone.
    int Commit(std::string_view content) {
        if (fd_ < 0)
            return EBADF;
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = write(fd_, content.data() + done, content.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return Fail(errno);
            }
            if (n == 0)
                return Fail(EIO);
            done += static_cast<std::size_t>(n);
        }
        if (const int error = TakeOverFromOldFile(); error != 0)
            return Fail(error);
        if (fsync(fd_) != 0)
            return Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) {
            const int error = errno;
            unlinkat(Folder(), temp_.c_str(), 0);
            return error;
        }
        // rename replaces the name itself and never writes through a link: a link to be written
        // through was followed when the file was created.
        if (renameat(Folder(), temp_.c_str(), Folder(), Name()) != 0) {
            const int error = errno;
            unlinkat(Folder(), temp_.c_str(), 0);
            return error;
        }
        SyncFolder();
        return 0;
    }

private:
    ReplacingFile(Place target, std::string temp, int fd, const FileType* type, bool fresh)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(fd), fresh_(fresh) {
        if (type != nullptr) {
            macType_ = type->MacType;
            macCreator_ = type->MacCreator;
        }
    }

    int Folder() const { return target_.folder.Get(); }
    const char* Name() const { return target_.name.c_str(); }

    int Fail(int error) {
        Abandon();
        return error != 0 ? error : EIO;
    }

    void Abandon() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
            unlinkat(Folder(), temp_.c_str(), 0);
        }
    }

    // The new file takes the old one's place for everyone who used it. Its owner and group: the
    // superuser acting as itself gives the file back to its owner; a user may keep their own
    // user id and a group they belong to, and the kernel says which (a change it refuses is no
    // failure: the file stays the writer's). Its extended attributes, and the new content's type
    // tags. Its permissions: exactly the old file's ACL, or, where it has none of its own, its
    // permission bits (a file the user made private or read-only stays so; set-id and sticky
    // bits are not carried over), with owner read added: a file that could not be read stays so
    // no longer than the next write. The order matters: a change of owner clears set-id bits, so
    // it comes first; the attributes go on while the new file is still its owner's to write (a
    // user attribute cannot be set on a file its owner may not write); the permissions come last
    // and in one step, the ACL whole rather than bits first, so that nothing the folder's default
    // ACL put on the temporary file (kept out of effect by its mask until then) is ever in
    // effect on the way. A new file keeps what the kernel gave it when it was made (Create),
    // owner read added; one whose old file went away meanwhile gets what the umask leaves of
    // 0666, owner read added. Returns 0 or an errno value (an attribute or ACL that could not be
    // carried over: the old file keeps it).
    int TakeOverFromOldFile() {
        struct stat old {};
        if (StatOf(target_, old) != 0 || !S_ISREG(old.st_mode)) {
            TagWithType();
            if (!fresh_)
                fchmod(fd_, (0666 & ~CurrentUmask()) | S_IRUSR);
            AddOwnerRead();
            return 0;
        }
        if (fchown(fd_, old.st_uid, old.st_gid) != 0)
            fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
        AddForOwner(S_IWUSR);   // in case the folder's default ACL gave the owner no write
        if (const int error = CopyAttributes(); error != 0)
            return error;
        TagWithType();
        return TakeOverPermissions((old.st_mode & 0777) | S_IRUSR);
    }

    // The old file's access ACL, exactly, when it has one that says more than its permission
    // bits; else an ACL of the bits alone (owner read added), which also clears whatever entries
    // the folder's default ACL gave the new file. Where the file system keeps no ACLs, the bits
    // are set as they are. An extended ACL's owner entry replaces the owner bits, so owner read
    // is added again, through the bits, which leaves the mask as it is. The ACL is read through
    // the old file held open as itself, which needs no right to read the file; an old file gone
    // meanwhile, or one whose ACL cannot be read, counts as having none.
    int TakeOverPermissions(mode_t bits) {
        const Descriptor old(openat(Folder(), Name(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        acl_t acl = old ? acl_get_file(DescriptorPath(old.Get()).c_str(), ACL_TYPE_ACCESS) : nullptr;
        if (acl == nullptr && errno == ENOMEM)
            return ENOMEM;
        if (acl != nullptr && acl_equiv_mode(acl, nullptr) != 1) {
            acl_free(acl);
            acl = nullptr;
        }
        if (acl == nullptr && (acl = acl_from_mode(bits)) == nullptr)
            return ENOMEM;
        int error = 0;
        if (acl_set_fd(fd_, acl) != 0) {
            error = errno;
            if (NotSupported(error)) {
                fchmod(fd_, bits);
                error = 0;
            }
        }
        acl_free(acl);
        if (error != 0)
            return error;
        AddOwnerRead();
        return 0;
    }

    // Owner read, through the permission bits: with an ACL, its owner entry; the group bits
    // stand for the mask, which stays as it is.
    void AddOwnerRead() { AddForOwner(S_IRUSR); }

    void AddForOwner(mode_t bits) {
        struct stat st {};
        if (fstat(fd_, &st) == 0 && (st.st_mode & bits) != bits)
            fchmod(fd_, (st.st_mode & 0777) | bits);
    }

    static bool NotSupported(int error) {
        return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
    }

    // Whether an attribute of the old file goes onto the new one: as the system's rules for
    // copying them say (/etc/xattr.conf: the ACL is carried over on its own, some are never
    // copied), and never the file's capabilities, which the kernel drops whenever a file is
    // written: a rewrite is not to give back what the kernel took away.
    static bool CarriedOver(const char* name) {
        return std::strcmp(name, "security.capability") != 0 && attr_copy_check_permissions(name, nullptr) != 0;
    }

    // The old file's extended attributes, read through the old file held open. The user's own
    // (user.*) are part of the file: one the new file cannot be given (no room left for it, say)
    // fails the save, and its errno is returned. The others are kept where the writer may set
    // them (a trusted attribute is the superuser's alone, a security label the system's): they
    // do not stop the save. A file its writer may not read has no user attributes they could
    // read either; a file system that keeps no attributes has none to copy.
    int CopyAttributes() {
        const Descriptor old(
            openat(Folder(), Name(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!old)
            return 0;
        std::vector<char> names;
        if (const int error = ReadAttribute(old.Get(), nullptr, names); error != 0)
            return NotSupported(error) ? 0 : error;
        std::vector<char> value;
        for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
            const char* name = names.data() + at;
            if (!CarriedOver(name))
                continue;
            int error = ReadAttribute(old.Get(), name, value);
            if (error == ENODATA)
                continue;   // removed meanwhile
            if (error == 0 && fsetxattr(fd_, name, value.data(), value.size(), 0) != 0)
                error = errno;
            if (error != 0 && std::strncmp(name, "user.", 5) == 0)
                return error;
        }
        return 0;
    }

    // The value of the attribute, or the list of the file's attribute names (name nullptr),
    // however it grows meanwhile. Returns 0 or an errno value.
    static int ReadAttribute(int fd, const char* name, std::vector<char>& out) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const ssize_t size = name ? fgetxattr(fd, name, nullptr, 0) : flistxattr(fd, nullptr, 0);
            if (size < 0)
                return errno;
            out.resize(static_cast<std::size_t>(size));
            const ssize_t got = size == 0 ? 0
                                : name    ? fgetxattr(fd, name, out.data(), out.size())
                                          : flistxattr(fd, out.data(), out.size());
            if (got >= 0) {
                out.resize(static_cast<std::size_t>(got));
                return 0;
            }
            if (errno != ERANGE)
                return errno;
        }
        return ERANGE;
    }

    // Linux has no type and creator codes; they go into user attributes where the file system
    // keeps them, and are left out silently where it does not. They are the new file's own, so
    // they come after the old file's attributes (and before its final permission bits).
    void TagWithType() {
        if (!macType_.empty())
            fsetxattr(fd_, "user.dimensa.mactype", macType_.data(), macType_.size(), 0);
        if (!macCreator_.empty())
            fsetxattr(fd_, "user.dimensa.maccreator", macCreator_.data(), macCreator_.size(), 0);
    }

    // Makes the rename itself durable.
    void SyncFolder() {
        const Descriptor folder = OpenFolder(Folder(), ".");
        if (folder)
            fsync(folder.Get());
    }

    Place target_;                             // the folder held open, and the name replaced
    std::string temp_;                         // the temporary file's name in that folder
    int fd_ = -1;
    bool fresh_ = false;                       // no file had the name when the write began
    std::string macType_;
    std::string macCreator_;
};

// ---------------------------------------------------------------------------------------------
// Streams

class MemoryBinaryStream final : public BinaryStream {
public:
    // A stream over a file's content, read only.
    explicit MemoryBinaryStream(std::string content) : data_(std::move(content)) {}
    // A new, empty file that replaces the old one on Close.
    explicit MemoryBinaryStream(std::unique_ptr<ReplacingFile> file) : file_(std::move(file)) {}

    std::int32_t ReadInt32() override {
        if (data_.size() - pos_ < 4) {
            pos_ = data_.size();
            return 0;
        }
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | static_cast<unsigned char>(data_[pos_++]);
        return static_cast<std::int32_t>(v);
    }

    std::string Read(Integer count) override {
        if (count <= 0)
            return {};
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::uint64_t>(count), data_.size() - pos_);
        std::string out = data_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    std::string ReadPString() override {
        if (pos_ >= data_.size())
            return {};
        const std::size_t n = static_cast<unsigned char>(data_[pos_]);
        if (data_.size() - pos_ - 1 < n) {   // cut short: a read past the end gives ""
            pos_ = data_.size();
            return {};
        }
        std::string out = data_.substr(pos_ + 1, n);
        pos_ += 1 + n;
        return out;
    }

    void WriteInt32(std::int32_t value) override {
        const auto v = static_cast<std::uint32_t>(value);
        const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                               static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
        Write(std::string_view(bytes, 4));
    }

    void Write(std::string_view bytes) override {
        if (!file_ || closed_)
            return;   // a stream opened for reading writes nothing
        const std::size_t overlap = std::min(bytes.size(), data_.size() - pos_);
        data_.replace(pos_, overlap, bytes);
        pos_ += bytes.size();
    }

    void WritePString(std::string_view text) override {
        const std::size_t n = std::min<std::size_t>(text.size(), 255);
        const char length = static_cast<char>(n);
        Write(std::string_view(&length, 1));
        Write(text.substr(0, n));
    }

    bool EndOfFile() const override { return pos_ >= data_.size(); }
    Integer Position() const override { return static_cast<Integer>(pos_); }
    void SetPosition(Integer position) override {
        if (position < 0)
            position = 0;
        pos_ = std::min<std::size_t>(static_cast<std::uint64_t>(position), data_.size());
    }
    Integer Length() const override { return static_cast<Integer>(data_.size()); }

    bool Close() override {
        if (!closed_) {
            closed_ = true;
            if (file_) {
                const int error = file_->Commit(data_);
                file_.reset();
                ok_ = error == 0;
                if (!ok_)
                    errno = error;   // the reason, for the caller
            }
        }
        return ok_;
    }

private:
    std::string data_;
    std::size_t pos_ = 0;
    std::unique_ptr<ReplacingFile> file_;
    bool closed_ = false;
    bool ok_ = true;
};

class MemoryTextInputStream final : public TextInputStream {
public:
    explicit MemoryTextInputStream(std::string content) : data_(std::move(content)) {}

    std::string ReadLine() override {
        if (pos_ >= data_.size())
            return {};
        const std::size_t end = data_.find_first_of("\r\n", pos_);
        if (end == std::string::npos) {
            std::string line = data_.substr(pos_);
            pos_ = data_.size();
            return line;
        }
        std::string line = data_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (data_[end] == '\r' && pos_ < data_.size() && data_[pos_] == '\n')
            ++pos_;
        return line;
    }

    std::string ReadAll() override {
        std::string rest = data_.substr(pos_);
        pos_ = data_.size();
        return rest;
    }

    bool EndOfFile() const override { return pos_ >= data_.size(); }
    void Close() override { pos_ = data_.size(); }

private:
    std::string data_;
    std::size_t pos_ = 0;
};

class ReplacingTextOutputStream final : public TextOutputStream {
public:
    explicit ReplacingTextOutputStream(std::unique_ptr<ReplacingFile> file) : file_(std::move(file)) {}

    void Write(std::string_view text) override {
        if (file_)
            data_ += text;
    }
    void WriteLine(std::string_view text) override {
        Write(text);
        Write(EndOfLine);
    }
    bool Close() override {
        if (file_) {
            const int error = file_->Commit(data_);
            file_.reset();
            ok_ = error == 0;
            if (!ok_)
                errno = error;   // the reason, for the caller
        }
        return ok_;
    }

private:
    std::string data_;
    std::unique_ptr<ReplacingFile> file_;
    bool ok_ = true;
};

// A reading stream over content read whole; nullptr (and error ENOMEM) when even the stream
// cannot be had, so no allocation failure leaves the file layer.
template <class Stream>
std::unique_ptr<Stream> StreamOver(std::string content, Integer& error) {
    try {
        return std::make_unique<Stream>(std::move(content));
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// File types

std::deque<FileType>& Registry() {
    static std::deque<FileType> types;   // a deque keeps pointers to its items valid
    return types;
}

}  // namespace

BinaryStream::~BinaryStream() = default;
TextInputStream::~TextInputStream() = default;
TextOutputStream::~TextOutputStream() = default;

// ---------------------------------------------------------------------------------------------
// FolderItem

// A folder held open for as long as any item in it lives.
class HeldFolder {
public:
    explicit HeldFolder(int fd) : fd_(fd) {}
    ~HeldFolder() {
        if (fd_ >= 0)
            close(fd_);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

FolderItem::FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(std::string_view name) const {
    FolderItem child{fs::path()};
    if (Valid() && PlainName(name))
        child.path_ = path_ / fs::path(std::string(name));
    child.privateRoot_ = privateRoot_;
    child.held_ = held_;
    return child;
}

FolderItem FolderItem::Parent() const {
    FolderItem parent{path_.parent_path()};
    if (path_ != privateRoot_) {
        parent.privateRoot_ = privateRoot_;
        parent.held_ = held_;
    }
    return parent;
}

// Where an item's calls begin their walk.
struct FolderItemAccess {
    // Walks to the item: inside the private folder, from the folder as it was checked and held,
    // never along its path again. Missing folders are made when asked.
    static int Reach(const FolderItem& item, AtTheEnd end, Place& place, Missing missing = Missing::Fail) {
        if (!item.held_)
            return Walk(item.path_, end, missing, place);
        const fs::path inside = item.path_.lexically_relative(item.privateRoot_);
        if (inside.empty() || *inside.begin() == "..")
            return EINVAL;
        return Walk(inside, end, missing, place, Way::Any, From{item.held_->Get(), item.privateRoot_});
    }

    // What the item's name leads to (in the private folder: the name itself, never what a link
    // there leads to); 0 or an errno value.
    static int StatThrough(const FolderItem& item, struct stat& st) {
        Place place;
        if (const int error = Reach(item, item.NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow, place); error != 0)
            return error;
        return StatOf(place, st);
    }
};

namespace {
using Access = FolderItemAccess;
}  // namespace

bool FolderItem::Exists() const {
    if (!Valid())
        return false;
    struct stat st {};
    // In the private folder a symbolic link is not taken for the file it points to.
    return Access::StatThrough(*this, st) == 0 && !S_ISLNK(st.st_mode);
}

bool FolderItem::Directory() const {
    if (!Valid())
        return false;
    struct stat st {};
    return Access::StatThrough(*this, st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderItem::Name() const { return path_.filename().string(); }

Integer FolderItem::Length() const {
    if (!Valid())
        return 0;
    struct stat st {};
    if (Access::StatThrough(*this, st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<Integer>(st.st_size);
}

bool FolderItem::Delete() {
    lastError_ = 0;
    if (!Valid()) {
        lastError_ = EINVAL;
        return false;
    }
    // The name itself goes, a link rather than what it points to.
    Place place;
    if (const int error = Access::Reach(*this, AtTheEnd::Keep, place); error != 0) {
        lastError_ = error;
        return false;
    }
    if (unlinkat(place.folder.Get(), place.name.c_str(), 0) == 0)
        return true;
    if (errno == EISDIR && unlinkat(place.folder.Get(), place.name.c_str(), AT_REMOVEDIR) == 0)
        return true;
    lastError_ = errno;
    return false;
}

bool FolderItem::CreateAsFolder() {
    lastError_ = 0;
    if (!Valid()) {
        lastError_ = EINVAL;
        return false;
    }
    Place place;
    lastError_ = Access::Reach(*this, NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow, place, Missing::MakeFolders);
    struct stat st {};
    if (lastError_ == 0 && (lastError_ = StatOf(place, st)) == 0 && !S_ISDIR(st.st_mode))
        lastError_ = EEXIST;
    return lastError_ == 0;
}

std::unique_ptr<BinaryStream> FolderItem::CreateBinaryFile(std::string_view type) {
    lastError_ = 0;
    if (!Valid()) {
        lastError_ = EINVAL;
        return nullptr;
    }
    Place place;
    int error = Access::Reach(*this, NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow, place);
    auto file = error == 0 ? ReplacingFile::Create(std::move(place), FindFileType(type), error) : nullptr;
    if (!file) {
        lastError_ = error;
        return nullptr;
    }
    return std::make_unique<MemoryBinaryStream>(std::move(file));
}

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() {
    lastError_ = 0;
    if (!Valid()) {
        lastError_ = EINVAL;
        return nullptr;
    }
    Place place;
    int error = Access::Reach(*this, NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow, place);
    auto file = error == 0 ? ReplacingFile::Create(std::move(place), nullptr, error) : nullptr;
    if (!file) {
        lastError_ = error;
        return nullptr;
    }
    return std::make_unique<ReplacingTextOutputStream>(std::move(file));
}

bool FolderItem::ReadContent(std::string& out, Integer maxBytes) const {
    if (!Valid()) {
        lastError_ = EINVAL;
        return false;
    }
    Place place;
    if (const int error = Access::Reach(*this, NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow, place); error != 0)
        lastError_ = error;
    else
        lastError_ = ReadWholeFile(place, maxBytes, out);
    return lastError_ == 0;
}

std::unique_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(Integer maxBytes) const {
    std::string content;
    if (!ReadContent(content, maxBytes))
        return nullptr;
    return StreamOver<MemoryBinaryStream>(std::move(content), lastError_);
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile(Integer maxBytes) const {
    std::string content;
    if (!ReadContent(content, maxBytes))
        return nullptr;
    return StreamOver<MemoryTextInputStream>(std::move(content), lastError_);
}

fs::path FolderItem::WrittenPath() const {
    if (!Valid())
        return {};
    if (NoFollow())
        return path_;
    Place place;
    const int error = Access::Reach(*this, AtTheEnd::Follow, place);
    if (error == ENOENT)
        return place.path;   // the file the write would have made in the missing folder
    struct stat st {};
    if (error != 0 || place.name == "." || (StatOf(place, st) == 0 && S_ISDIR(st.st_mode)))
        return {};
    return place.path;
}

FileLock FolderItem::LockForUpdate(std::chrono::milliseconds wait) const {
    // The folder, not the file: a replacing write puts a new file in the old one's place, so a
    // lock on the file would be on the old one. flock, not fcntl's record locks: those belong
    // to the process, so they keep out neither its other threads nor its own second save, and
    // any close of the folder elsewhere in the process (the write opens it to sync the rename)
    // would let go of them; and a folder cannot be opened for writing, which their exclusive
    // lock needs.
    FileLock lock;
    if (!Valid()) {
        lock.error_ = EINVAL;
        return lock;
    }
    const AtTheEnd end = NoFollow() ? AtTheEnd::Keep : AtTheEnd::Follow;
    // Where the links cannot be followed the write fails too, and says why; the lock is then
    // on the folder the name is in.
    Place place;
    const bool reached = Access::Reach(*this, end, place) == 0;
    if (!reached) {
        if (const int error = Access::Reach(Parent(), end, place); error != 0) {
            lock.error_ = error;
            return lock;
        }
    }
    Descriptor folder = OpenFolder(place.folder.Get(), reached ? "." : place.name.c_str(), O_NOFOLLOW);
    if (!folder) {
        lock.error_ = errno;
        return lock;
    }
    // The kernel's flock cannot wait with a limit: it is tried again, at growing intervals, until
    // the wait is over.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (flock(folder.Get(), LOCK_EX | LOCK_NB) == 0) {
            lock.fd_ = folder.Release();
            return lock;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (error != EWOULDBLOCK || now >= deadline) {
            lock.error_ = error;
            return lock;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        close(fd_);   // lets go of the lock
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), error_(other.error_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
    }
    return *this;
}

void FolderItem::Launch(bool activate, std::function<void(Integer errorCode)> done) {
    // The desktop decides whether the opened application comes to the front.
    (void)activate;
    lastError_ = 0;
    if (!Exists()) {   // in the private folder a link counts as missing: never opened through
        lastError_ = ENOENT;
        if (done)
            done(lastError_);
        return;
    }
    // The item may be gone when the answer comes: only an answer given at once is kept in it.
    auto atOnce = std::make_shared<std::optional<Integer>>();
    LaunchFile(path_.string(), [atOnce, done = std::move(done)](bool opened) {
        *atOnce = opened ? 0 : -1;
        if (done)
            done(**atOnce);
    });
    if (*atOnce)
        lastError_ = **atOnce;
}

// ---------------------------------------------------------------------------------------------
// Special folders

std::optional<FolderItem> SpecialFolder::Preferences() {
    int error = 0;
    FolderItem folder = Preferences(error);
    if (error != 0)
        return std::nullopt;
    return folder;
}

FolderItem SpecialFolder::Preferences(int& error) {
    FolderItem folder(XdgFolder("XDG_CONFIG_HOME", ".config"));
    error = 0;
    if (folder.Path().empty())
        error = ENOENT;
    else if (!folder.CreateAsFolder())
        error = static_cast<int>(folder.LastErrorCode());
    return folder;
}

namespace {

// The folder name in base, made private (0700) when missing; only the user's own real folder will
// do, not a link and not another's, and it is made private when it is not.
Descriptor PrivateFolderIn(int base, const char* name) {
    if (mkdirat(base, name, 0700) != 0 && errno != EEXIST)
        return {};
    Descriptor opened = OpenFolder(base, name, O_NOFOLLOW);
    struct stat st {};
    const bool ours = opened && fstat(opened.Get(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
                      ((st.st_mode & 077) == 0 || fchmod(opened.Get(), 0700) == 0);
    return ours ? std::move(opened) : Descriptor();
}

// The runtime folder that the variable names, held open, when it may hold the private folder:
// the user's own and open to no one else, as the base-directory rules have it, reached through
// folders where no one else renames anything. path gets its place spelled out through no link.
Descriptor RuntimeFolder(const char* runtime, fs::path& path) {
    if (runtime == nullptr || runtime[0] != '/')
        return {};
    Place place;
    if (Walk(runtime, AtTheEnd::Follow, Missing::Fail, place, Way::NoOneElseRenames) != 0)
        return {};
    Descriptor folder = OpenFolder(place.folder.Get(), place.name.c_str(), O_NOFOLLOW);
    struct stat st {};
    if (!folder || fstat(folder.Get(), &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077) != 0)
        return {};
    path = place.path;
    return folder;
}

}  // namespace

std::optional<FolderItem> SpecialFolder::Temporary() {
    // The private folder is reached once, through folders where no one else can rename
    // anything, and held open: what is written in it later never walks its path again. Its
    // path, for the programs it is handed to, is the one the walk took, through no link: a link
    // on the way that is another's in a sticky folder could be turned elsewhere by its owner.
    fs::path path;
    Descriptor folder;
    if (const Descriptor runtime = RuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), path)) {
        path /= "dimensa";
        folder = PrivateFolderIn(runtime.Get(), "dimensa");
    } else {
        const fs::path cache = XdgFolder("XDG_CACHE_HOME", ".cache");
        if (cache.empty())
            return std::nullopt;
        Place holder;
        if (MakeFolders(cache / "dimensa", AtTheEnd::Follow, &holder, Way::NoOneElseRenames) != 0)
            return std::nullopt;
        const Descriptor dimensa = OpenFolder(holder.folder.Get(), holder.name.c_str(), O_NOFOLLOW);
        if (!dimensa || !NoOneElseRenamesIn(dimensa.Get()))
            return std::nullopt;
        path = holder.path / "tmp";
        folder = PrivateFolderIn(dimensa.Get(), "tmp");
    }
    if (!folder)
        return std::nullopt;
    FolderItem item(path);
    item.privateRoot_ = path;
    item.held_ = std::make_shared<const HeldFolder>(folder.Release());
    return item;
}

std::optional<FolderItem> SpecialFolder::Resources() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec || executable.empty())
        return std::nullopt;
    return FolderItem(executable.parent_path().parent_path() / "share" / "dimensa");
}

std::optional<FolderItem> GetFolderItem(std::string_view name) {
    if (!PlainName(name))
        return std::nullopt;
    const fs::path data = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (data.empty())
        return std::nullopt;
    if (MakeFolders(data / "dimensa") != 0)
        return std::nullopt;
    return FolderItem(data / "dimensa").Child(name);
}

// ---------------------------------------------------------------------------------------------
// File types

void RegisterFileType(const FileType& type) {
    for (FileType& known : Registry())
        if (known.Name == type.Name) {
            known = type;
            return;
        }
    Registry().push_back(type);
}

const FileType* FindFileType(std::string_view name) {
    for (const FileType& known : Registry())
        if (known.Name == name)
            return &known;
    return nullptr;
}

std::vector<const FileType*> RegisteredFileTypes() {
    std::vector<const FileType*> all;
    for (const FileType& known : Registry())
        all.push_back(&known);
    return all;
}
