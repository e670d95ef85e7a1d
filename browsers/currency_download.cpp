#include "browsers/currency_download.h"

std::string CurrencyFileURL() {
    // Over TLS: the file replaces one in the user's data folder, so it must come from the
    // maker's server unaltered.
    return std::string("https://") + DIMENSA_MAKER_HOST + "/software/currencies.txt";
}

std::string CurrencyErrorMessage(Integer code) {
    return "Error " + Str(code) + " downloading new currency file";
}
