#include "browsers/currency_download.h"

#include <filesystem>
#include <system_error>

std::string CurrencyFileURL() {
    // Over TLS: the file replaces one in the user's data folder, so it must come from the
    // maker's server unaltered.
    return std::string("https://") + DIMENSA_MAKER_HOST + "/software/currencies.txt";
}

bool IsSuccessStatus(Integer status) { return status >= 200 && status <= 299; }

std::string CurrencyErrorMessage(Integer code) {
    return "Error " + Str(code) + " downloading new currency file";
}

bool InstallDownloadedFile(const FolderItem& downloaded, const FolderItem& target) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(downloaded.Path(), error))
        return false;
    std::filesystem::rename(downloaded.Path(), target.Path(), error);
    return !error;
}
