// The id of a process that has ended: a child that exits at once, reaped, so no process has the
// id now (for leftovers of a writer that died).
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}
