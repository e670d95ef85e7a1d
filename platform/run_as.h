// Whose run this is. A run as the superuser for a user (started with the user's environment, as
// `sudo -E` or pkexec start one) becomes that user, whole and for good, before anything else
// runs: from then on the toolkit, the programs it starts and every file call are the user's,
// and the kernel checks them all as the user's.
#pragma once

#include <string>

// Whom a run as the superuser is for: the user that SUDO_UID (as sudo passes it) or PKEXEC_UID
// names, an id of 0 naming no one; else the owner of the home folder (HOME), or of any entry on
// its way, a link too, when that is not the superuser; else the owner of a folder that
// XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME or XDG_RUNTIME_DIR names, or of an entry on its
// way, when that is another user (the first such variable decides). Nobody: the superuser's own
// run, which stays the superuser's. Any other run is its own user's already.
//
// A run for a user then takes the user's supplementary groups (from the group database; sudo's
// SUDO_GID alone for a user with no account), their group and their user id, real, effective
// and saved, and keeps no capability; it checks that the superuser cannot be had back.
//
// Call it first thing in main, before the toolkit and before any thread. Returns "" when the run
// goes on; else the reason it must not, for one line, and the run is to end with status 1.
std::string BecomeWhomTheRunIsFor();
