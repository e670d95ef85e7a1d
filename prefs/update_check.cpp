#include "prefs/update_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Integer Clamp(Integer value, Integer low, Integer high) { return std::min(std::max(value, low), high); }

bool EndsWord(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The longest version word offered: a reply is shown to the user, so it is held to what a
// version can look like (no markup, controls, direction marks or endless digits).
constexpr std::size_t kLongestVersionWord = 32;

bool IsVersionCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Digits, dots and ASCII letters, a digit first, at most 32 of them.
bool IsVersionWord(std::string_view word) {
    if (word.empty() || word.size() > kLongestVersionWord || word[0] < '0' || word[0] > '9')
        return false;
    return std::all_of(word.begin(), word.end(), IsVersionCharacter);
}

}  // namespace

std::string OSVersionField(const std::optional<OSVersion>& os) {
    if (!os)
        return "0000";
    const Integer major = Clamp(os->major, 0, 99);
    const Integer minor = Clamp(os->minor, 0, 9);
    const Integer bug = Clamp(os->bug, 0, 9);
    return Format(static_cast<double>(major), "00") + Format(static_cast<double>(minor), "0") +
           Format(static_cast<double>(bug), "0");
}

UpdateFields BuildUpdateFields(Integer programNumber, Integer major, Integer minor, Integer bug,
                               const std::optional<OSVersion>& os, Integer skippedVersion) {
    std::string version = Str(major) + Str(minor) + Str(bug);
    if (static_cast<double>(skippedVersion) > Val(version))
        version = Str(skippedVersion);
    UpdateFields fields;
    fields.programNumber = Left(Format(static_cast<double>(programNumber), "0000"), 4);
    fields.version = Left(version, 3);
    fields.OS = Left("M", 1);
    fields.osVersion = Left(OSVersionField(os), 4);
    return fields;
}

std::string UpdateQuery(const UpdateFields& fields) {
    return fields.programNumber + fields.version + fields.OS + fields.osVersion;
}

std::string UpdateRequestAddress(const std::string& server, const std::string& query) {
    return "http://" + server + "/version/versionb.html?p=" + query;
}

std::string DownloadPageAddress(const std::string& server) {
    return "http://" + server + "/download/dimensa.html";
}

std::optional<std::string> OfferedVersion(Integer status, std::string_view content) {
    // An error page or a redirect is not the server's answer.
    if (status < 200 || status > 299)
        return std::nullopt;
    std::size_t end = 0;
    while (end < content.size() && !EndsWord(content[end]))
        ++end;
    const std::string word(content.substr(0, end));
    if (word == "LATEST")
        return std::nullopt;
    if (!IsVersionWord(word))
        return std::nullopt;
    return word;
}

std::string UpdateOfferText(const std::string& word) {
    return "A new version of this program, " + word +
           ", is now available. Would you like your web browser to open the download page so "
           "you can get a copy?";
}

Integer SkippedVersionNumber(const std::string& word) {
    std::string digits;
    for (const char c : word)
        if (c != '.')
            digits += c;
    const double value = std::trunc(Val(digits));
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double beyond the range; the lowest value is exactly representable.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<Integer>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(value);
}
