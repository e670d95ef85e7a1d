// The one operating-system service platform/files.cpp names; the file readers under test never
// launch a file, so the fuzz build needs no Qt for it.
#include <string>

#include "platform/system.h"

bool LaunchFile(const std::string&) { return false; }
