// The currency rate file download: where it comes from and what the user is told. The
// framework's download replaces the file only with a complete 2xx reply, so a failed or cut
// transfer never leaves a damaged "currencies.txt".
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

inline constexpr std::string_view kCurrencyFileName = "currencies.txt";
inline constexpr std::string_view kCurrencyDownloadedMessage = "New currency file downloaded";

// The currency rate file on the maker's server.
std::string CurrencyFileURL();

// "Error 102 downloading new currency file"
std::string CurrencyErrorMessage(Integer code);
