// A run as the superuser for a user, as `sudo -E` starts one, in a child process of its own: the
// folders the test names for the run (HOME, the XDG folders) lead through the user's, SUDO_UID
// and SUDO_GID name the user (the group stands in for a user with no account), and the child
// becomes that user first, as the program's main does, then does the work. The user is theirs
// for good, so the test's own process never is.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/run_as.h"
#include "tests/support/child_process.h"

// The work's exit status (what it returns, 0 to 255); 125 when the child could not become the
// user, -1 when it did not end normally.
inline int StatusOfARunFor(uid_t user, gid_t group, const std::function<int()>& work) {
    return ExitStatusOfChild([&] {
        setenv("SUDO_UID", std::to_string(user).c_str(), 1);
        setenv("SUDO_GID", std::to_string(group).c_str(), 1);
        if (!BecomeWhomTheRunIsFor().empty() || geteuid() != user)
            return 125;
        return work();
    });
}
