// Work done in a child process of its own (fork), so that what it changes of the process (its
// user, its groups) never reaches the test. The work reports through its exit status alone: a
// test's checks in the child would not reach the test.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

// The work's exit status (what it returns, 0 to 255); -1 when there was no child or it did not
// end normally.
inline int ExitStatusOfChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
        _exit(work());
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The same, the child running as the given user, in the given group and supplementary groups;
// 125 when those ids could not be set.
inline int ExitStatusAs(uid_t user, gid_t group, std::vector<gid_t> groups, const std::function<int()>& work) {
    return ExitStatusOfChild([&] {
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(group) != 0 || setuid(user) != 0)
            return 125;
        return work();
    });
}
