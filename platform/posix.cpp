#include "platform/posix.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

Descriptor OpenEntry(int at, const char* name) {
    Descriptor entry(openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!entry && errno == ENOTDIR)
        entry = Descriptor(openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return entry;
}

const passwd* AccountOf(uid_t user, passwd& entry, std::vector<char>& buffer) {
    if (buffer.size() < 16384)
        buffer.resize(16384);
    passwd* found = nullptr;
    while (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    passwd entry {};
    std::vector<char> buffer;
    if (const passwd* account = AccountOf(geteuid(), entry, buffer); account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    return {};
}

fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return value;
    const fs::path home = HomeFolder();
    return home.empty() || fallback == nullptr ? fs::path() : home / fallback;
}
