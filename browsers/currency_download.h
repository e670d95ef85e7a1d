// The currency rate file download: where it comes from, where it goes, and when a finished
// transfer may replace the file. The transfer is saved beside the file under another name and
// only a complete, successful reply takes the file's place, so a failed or cut transfer never
// leaves a damaged "currencies.txt".
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"

inline constexpr std::string_view kCurrencyFileName = "currencies.txt";
inline constexpr std::string_view kCurrencyPartialName = "currencies.txt.download";
inline constexpr std::string_view kCurrencyDownloadedMessage = "New currency file downloaded";

// The currency rate file on the maker's server.
std::string CurrencyFileURL();

// A reply status that delivers the file: 2xx.
bool IsSuccessStatus(Integer status);

// "Error 102 downloading new currency file"
std::string CurrencyErrorMessage(Integer code);

// Moves the downloaded file over target (both in one folder, so the rename is atomic). False
// when that fails; the old target then stays as it was.
bool InstallDownloadedFile(const FolderItem& downloaded, const FolderItem& target);
