// The update check's request and reply, as pure functions: what is asked of the maker's web
// server, what its answer means, and what the offer says. The checker (version_check.h) only
// sends and shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"
#include "platform/text.h"

inline constexpr Integer kProgramNumber = 1020;

// The operating-system field as the maker's server reads it: the major as two digits, the minor
// and the revision as one each (10.9.5 gives "1095", 9.0.4 "0904"). The server's form has one
// decimal digit per place, so a larger minor or revision is capped at 9 (and a major at 99).
// "0000" when the version is unknown.
std::string OSVersionField(const std::optional<OSVersion>& os);

// The request's fields, each already cut to its width: the program number (4), the version
// digits (3), the operating-system letter "M" (1) and the operating-system field (4). The
// skipped version is sent in place of the program's own when it is the larger number.
struct UpdateFields {
    std::string programNumber;
    std::string version;
    std::string OS;
    std::string osVersion;
};
UpdateFields BuildUpdateFields(Integer programNumber, Integer major, Integer minor, Integer bug,
                               const std::optional<OSVersion>& os, Integer skippedVersion);
// The query value: the fields run together ("1020321M1095").
std::string UpdateQuery(const UpdateFields& fields);

// The addresses on the maker's server; server is a host, optionally with ":port".
std::string UpdateRequestAddress(const std::string& server, const std::string& query);
std::string DownloadPageAddress(const std::string& server);

// The version a reply offers, or nothing. Only a successful (2xx) reply counts; its first word
// ends at the first blank, tab or line end. Only a version is offered: 1 to 32 digits, dots and
// ASCII letters, beginning with a digit. "LATEST" and any other word (an error page, markup, an
// empty reply, control or direction characters, an endless number) offer nothing.
std::optional<std::string> OfferedVersion(Integer status, std::string_view content);

// The offer's message for the version word.
std::string UpdateOfferText(const std::string& word);

// The number "Skip This Version" stores for the word: its digits without the points, read as a
// number and cut toward zero, held within the 64-bit range (3.3 gives 33).
Integer SkippedVersionNumber(const std::string& word);
