// Whose run this is. A run as the superuser for a user (started in the user's folders, as
// `sudo -E` starts one) becomes that user, whole and for good, before anything else
// runs: from then on the toolkit, the programs it starts and every file call are the user's,
// and the kernel checks them all as the user's.
#pragma once

#include <string>

// Whom a run as the superuser is for: the user whose folders it uses. That is the last owner
// other than the superuser of an entry on the way to the home folder (HOME), else to the
// configuration, data or cache folder (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, or their
// places in the home folder), the way walked as the file calls will walk it: each entry as named,
// a link too, each folder a link leads into, wherever ".." leads, and, past a folder still to be
// made, back out of it. A run whose folders are all the superuser's is its own, whatever sudo
// (SUDO_UID) or pkexec (PKEXEC_UID) say, and whatever the login session's runtime folder
// (XDG_RUNTIME_DIR) is: plain sudo, plain su and pkexec give it the superuser's home. Any other
// run is its own user's already.
//
// A run for a user then takes the user's supplementary groups (from the group database; sudo's
// SUDO_GID alone for a user with no account, when SUDO_UID names that user), their group and
// their user id, real, effective and saved, and keeps no capability; it checks that the
// superuser cannot be had back.
//
// Call it first thing in main, before the toolkit and before any thread. Returns "" when the run
// goes on; else the reason it must not, for one line, and the run is to end with status 1.
std::string BecomeWhomTheRunIsFor();
