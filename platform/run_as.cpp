// Becoming the user a run as the superuser is for: decided from the environment the run was
// started with, done once, before the toolkit and before any thread, and never undone.
#include "platform/run_as.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/posix.h"

namespace fs = std::filesystem;

namespace {

// The user a run is for, as the kernel is to know them: user id, own primary group and
// supplementary groups.
struct Identity {
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> groups;
    // False when the user has no account to take their groups from and no group came with them.
    bool known = true;
};

// A user or group id written out in decimal, as sudo and pkexec pass them; nothing for anything
// else (an empty text, a sign, trailing characters, the value -1 that means "no change").
std::optional<std::uint32_t> IdFrom(const char* text) {
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(*c - '0');
        if (value >= std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The user's identity from the password and group databases; groupOfTheRun (sudo's SUDO_GID)
// stands in for a user who has no account there.
Identity IdentityOf(uid_t user, std::optional<gid_t> groupOfTheRun) {
    Identity who;
    who.user = user;
    std::vector<char> buffer;
    passwd entry {};
    const passwd* found = AccountOf(user, entry, buffer);
    if (found == nullptr) {
        if (groupOfTheRun) {
            who.group = *groupOfTheRun;
            who.groups = {*groupOfTheRun};
        } else {
            who.known = false;
        }
        return who;
    }
    who.group = found->pw_gid;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    while (getgrouplist(found->pw_name, who.group, groups.data(), &count) < 0) {
        if (groups.size() >= 65536) {   // beyond NGROUPS_MAX: take the primary group alone
            count = 1;
            groups.assign(1, who.group);
            break;
        }
        groups.resize(std::max(static_cast<std::size_t>(count), groups.size() * 2));
        count = static_cast<int>(groups.size());
    }
    groups.resize(static_cast<std::size_t>(count));
    who.groups = std::move(groups);
    return who;
}

// How many symbolic links one path may lead through (the kernel's own limit).
constexpr int kMaxLinkHops = 40;

// The user other than the superuser whose entry the file calls meet last on their way to the
// folder, the way walked as they walk it: one name at a time, each entry as it is named (a link
// itself), then on through every folder that a link leads into, and ".." to wherever it leads.
// A missing folder is one the file calls will make: the names after it lie inside it, and ".."
// comes back out of it. Nothing when every entry on the way is the superuser's.
std::optional<uid_t> UserOnTheWay(const fs::path& folder) {
    if (!folder.is_absolute())
        return std::nullopt;
    std::optional<uid_t> user;
    auto note = [&user](int fd) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_uid != 0)
            user = st.st_uid;
    };
    Descriptor at(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!at)
        return std::nullopt;
    note(at.Get());
    const fs::path relative = folder.relative_path();
    std::deque<std::string> rest;
    for (const fs::path& part : relative)
        rest.push_back(part.string());
    int hops = 0;
    int missingDepth = 0;   // how deep the walk is inside folders still to be made
    while (!rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (missingDepth > 0) {
            missingDepth += part == ".." ? -1 : 1;
            continue;
        }
        if (part == "..") {
            Descriptor up(openat(at.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!up)
                break;
            at = std::move(up);
            note(at.Get());
            continue;
        }
        // As the file calls open it, so that an automounted folder is mounted and its own owner seen.
        Descriptor entry = OpenEntry(at.Get(), part.c_str());
        if (!entry) {
            if (errno != ENOENT)
                break;
            missingDepth = 1;
            continue;
        }
        struct stat st {};
        if (fstat(entry.Get(), &st) != 0)
            break;
        note(entry.Get());
        if (S_ISLNK(st.st_mode)) {
            char text[PATH_MAX];
            const ssize_t n = readlinkat(entry.Get(), "", text, sizeof text);
            if (++hops > kMaxLinkHops || n <= 0 || static_cast<std::size_t>(n) >= sizeof text)
                break;
            const fs::path next(std::string(text, static_cast<std::size_t>(n)));
            if (next.is_absolute()) {
                at = Descriptor(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!at)
                    break;
                note(at.Get());
            }
            std::vector<std::string> inside;
            for (const fs::path& step : next.relative_path())
                inside.push_back(step.string());
            rest.insert(rest.begin(), inside.begin(), inside.end());
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            break;   // the file calls stop here too
        at = std::move(entry);
    }
    return user;
}

// Whom a run as the superuser is for (see BecomeWhomTheRunIsFor); nothing for its own run. The
// runtime folder is not asked: it is the login session's, made for whoever logged in and carried
// along by every way to root that keeps the environment (plain su, sudo --preserve-env). It says
// nothing about where the run keeps its files, and a runtime folder not the run's own is not used.
std::optional<Identity> WhomTheRunIsFor() {
    const fs::path folders[] = {HomeFolder(),
                                XdgFolder("XDG_CONFIG_HOME", ".config"),
                                XdgFolder("XDG_DATA_HOME", ".local/share"),
                                XdgFolder("XDG_CACHE_HOME", ".cache")};
    for (const fs::path& folder : folders) {
        const std::optional<uid_t> user = UserOnTheWay(folder);
        if (!user)
            continue;
        // sudo's group stands in for a user with no account, when sudo names that same user.
        std::optional<gid_t> group;
        if (IdFrom(std::getenv("SUDO_UID")) == std::optional<std::uint32_t>(*user))
            group = IdFrom(std::getenv("SUDO_GID"));
        return IdentityOf(*user, group);
    }
    return std::nullopt;
}

std::string Reason(int error) { return std::generic_category().message(error); }

// The process's capabilities, from the kernel itself: true when none is permitted, effective
// or inheritable.
bool HoldsNoCapability() {
    __user_cap_header_struct header {};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const auto& word : data)
        if (word.effective != 0 || word.permitted != 0 || word.inheritable != 0)
            return false;
    return true;
}

// Lets go of the inheritable and ambient capabilities, which a change of user ids keeps; the
// permitted and effective ones go with the superuser's ids.
void DropCapabilitiesKeptAcrossIds() {
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header {};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (auto& word : data)
        word.inheritable = 0;
    syscall(SYS_capset, &header, data);
}

}  // namespace

std::string BecomeWhomTheRunIsFor() {
    if (geteuid() != 0)
        return {};
    const std::optional<Identity> who = WhomTheRunIsFor();
    if (!who)
        return {};
    const std::string user = std::to_string(who->user);
    const std::string failed = "This run as the superuser is for user " + user + " and cannot become theirs: ";
    if (!who->known)
        return failed + "the user has no account and no group was named for them (SUDO_GID)";
    DropCapabilitiesKeptAcrossIds();
    // The groups first, while the superuser may still set them; the user id last, for good.
    if (setgroups(who->groups.size(), who->groups.data()) != 0)
        return failed + "their groups: " + Reason(errno);
    if (setresgid(who->group, who->group, who->group) != 0)
        return failed + "their group: " + Reason(errno);
    if (setresuid(who->user, who->user, who->user) != 0)
        return failed + "their user id: " + Reason(errno);
    if (setuid(0) == 0 || seteuid(0) == 0)
        return failed + "the superuser's rights could be had back";
    if (!HoldsNoCapability())
        return failed + "capabilities are still held";
    return {};
}
