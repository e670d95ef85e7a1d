// Small pieces of the POSIX layer that the file calls and the start of a run share: a held
// descriptor, one step of a walk, the account database, and the home and XDG base folders as
// every file call takes them.
#pragma once

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

// A descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0)
                close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The entry name in the folder at, for a walk that takes one name at a time (O_PATH, never
// followed): opened as a folder first, as the kernel's own walk opens the folders on its way, so
// that one the automounter serves (a home folder on autofs) is mounted; what is no folder is
// then taken as itself, a link among them. Without a descriptor, errno says why.
Descriptor OpenEntry(int at, const char* name);

// The user's account from the password database, kept in entry and buffer; nullptr when there
// is none.
const passwd* AccountOf(uid_t user, passwd& entry, std::vector<char>& buffer);

// The home folder: HOME when it holds an absolute path, else the account's; empty when neither.
std::filesystem::path HomeFolder();

// An XDG base folder: the variable when it holds an absolute path (relative ones are invalid and
// ignored), else the fallback under the home folder; empty when there is neither (fallback
// nullptr: the folder has none, as the runtime folder has none).
std::filesystem::path XdgFolder(const char* variable, const char* fallback);
