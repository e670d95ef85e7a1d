// The manual: the shipped "Dimensa Docs.pdf" is copied to the private temporary folder as
// "dimensadocs.pdf" and opened in the desktop's viewer.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

// The shipped document's bytes, read at most once per run (a failed read is not retried).
class HelpDocument {
public:
    explicit HelpDocument(std::optional<FolderItem> document);
    // The bytes; nullopt when the document is missing, unreadable or empty.
    const std::optional<std::string>& Bytes();
    Integer ReadCount() const { return reads_; }

private:
    std::optional<FolderItem> document_;
    bool loaded_ = false;
    std::optional<std::string> bytes_;
    Integer reads_ = 0;
};

// The run's document: "Dimensa Docs.pdf" in the program's resources.
HelpDocument& DimensaDocs();

// Opens the manual. The copy in temporaryFolder is written when it is missing or its bytes
// differ from the document's, so an empty or outdated copy is never opened; every failure
// (no folder, no document, a copy that cannot be written, a launch that fails) shows
// "Could not display help".
void OpenHelpDocument(HelpDocument& document, const std::optional<FolderItem>& temporaryFolder);
