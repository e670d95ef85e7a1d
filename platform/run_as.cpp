// Becoming the user a run as the superuser is for: decided from the environment the run was
// started with, done once, before the toolkit and before any thread, and never undone.
#include "platform/run_as.h"

#include <grp.h>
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
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    while (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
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

// The user other than the superuser that a folder named for the run belongs to: the last such
// owner of the entries on its way, as they are named (a link itself, not what it leads to), or,
// when every one of those is the superuser's, the owner of what the path leads to. Nothing when
// all of it is the superuser's (or missing).
std::optional<uid_t> UserOnTheWay(const char* folder) {
    if (folder == nullptr || folder[0] != '/')
        return std::nullopt;
    std::optional<uid_t> owner;
    fs::path prefix;
    for (const fs::path& part : fs::path(folder)) {
        prefix /= part;
        struct stat st {};
        if (lstat(prefix.c_str(), &st) != 0)
            break;
        if (st.st_uid != 0)
            owner = st.st_uid;
    }
    struct stat st {};
    if (!owner && stat(folder, &st) == 0 && st.st_uid != 0)
        owner = st.st_uid;
    return owner;
}

// Whom a run as the superuser is for (see BecomeWhomTheRunIsFor); nothing for its own run.
std::optional<Identity> WhomTheRunIsFor() {
    for (const char* variable : {"SUDO_UID", "PKEXEC_UID"}) {
        const std::optional<std::uint32_t> user = IdFrom(std::getenv(variable));
        if (!user || *user == 0)
            continue;
        std::optional<gid_t> group;
        if (std::string_view(variable) == "SUDO_UID")
            group = IdFrom(std::getenv("SUDO_GID"));
        return IdentityOf(*user, group);
    }
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        if (const std::optional<uid_t> owner = UserOnTheWay(std::getenv(variable)))
            return IdentityOf(*owner, std::nullopt);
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
