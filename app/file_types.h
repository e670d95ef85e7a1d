// The document types the program registers at start-up, before the application object exists.
// "myprefs" is the type the preferences file is created with; "text" is registered as well.
#pragma once

#include "platform/files.h"

namespace FileTypes {
// The registered types, empty until Initialize has run; never changed afterwards.
extern const FileType* pText;
extern const FileType* pMyprefs;

// Registers "text", then "myprefs".
void Initialize();
}  // namespace FileTypes
