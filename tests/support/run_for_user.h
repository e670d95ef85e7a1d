// A run as the superuser for a user, as `sudo -E` starts one: SUDO_UID and SUDO_GID name the
// user, and the program decides anew whose rights it works with. When the object ends, the
// variables go and the test's own run (the superuser's) comes back, whoever owns the folders
// that HOME and the XDG variables name by then.
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

class RunForUser {
public:
    RunForUser(uid_t user, gid_t group) {
        setenv("SUDO_UID", std::to_string(user).c_str(), 1);
        setenv("SUDO_GID", std::to_string(group).c_str(), 1);
        DecideWhoseRights();
    }
    ~RunForUser() {
        unsetenv("SUDO_UID");
        unsetenv("SUDO_GID");
        const char* const folders[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                       "XDG_RUNTIME_DIR"};
        std::vector<std::optional<std::string>> saved;
        for (const char* variable : folders) {
            const char* value = std::getenv(variable);
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
        DecideWhoseRights();
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i])
                setenv(folders[i], saved[i]->c_str(), 1);
    }
    RunForUser(const RunForUser&) = delete;
    RunForUser& operator=(const RunForUser&) = delete;
};
