#!/bin/sh
# apt-get that waits for another apt-get instead of failing at once (status 100), which is common
# right after boot when the system's daily update runs. An install waits for the package manager's
# lock through apt's own option; `update` takes another lock, that of the package lists, which that
# option leaves alone, so it first waits while someone holds that one. Up to ten minutes each.
# Usage: tools/apt-get.sh <apt-get arguments>
wait=600
lists_lock=/var/lib/apt/lists/lock
if [ "$1" = update ]; then
  waited=0
  while [ "$waited" -lt "$wait" ] &&
        lslocks --noheadings --output PATH 2>/dev/null | grep -qx " *$lists_lock *"; do
    [ "$waited" = 0 ] && echo "Waiting for another apt-get to finish with the package lists"
    sleep 1
    waited=$((waited + 1))
  done
fi
exec apt-get -o DPkg::Lock::Timeout="$wait" "$@"
