// The one operating-system service platform/files.cpp names; the file readers under test never
// launch a file, so the fuzz build needs no Qt for it.
#include <functional>
#include <string>

#include "platform/system.h"

void LaunchFile(const std::string&, std::function<void(bool)> done) {
    if (done)
        done(false);
}
