#include "app/startup.h"

int main(int argc, char** argv) {
    // A run as the superuser for a user is that user's before anything else runs, or no run.
    if (!BecomeTheRunsUser())
        return 1;
    return RunDimensa(argc, argv);
}
