#include "browsers/currency_download.h"

std::string CurrencyFileURL() {
    // The currency server speaks plain HTTP on its default port.
    return std::string("http://") + DIMENSA_MAKER_HOST + "/software/currencies.txt";
}

std::string CurrencyErrorMessage(Integer code) {
    return "Error " + Str(code) + " downloading new currency file";
}
