// The texts and addresses of the application's own commands, as pure functions.
#pragma once

#include <string>

// The About box: "Dimensa <version>", a line ending, the maker's notice.
std::string AboutText(const std::string& version);
// The version page: the version text appended as it stands, nothing escaped.
std::string VersionPageURL(const std::string& version);
// The product page.
std::string ProductPageURL();
