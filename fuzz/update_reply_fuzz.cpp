// The update check's reply handling on any status and any content the server may send.
#include "fuzz/fuzz_input.h"
#include "prefs/update_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const Integer status = 100 + (static_cast<Integer>(data[0]) << 8 | data[1]) % 500;
    const std::string_view content = InputText(data + 2, size - 2);

    const std::optional<std::string> word = OfferedVersion(status, content);
    if (word) {
        FUZZ_CHECK(status >= 200 && status <= 299 && !word->empty());
        FUZZ_CHECK((*word)[0] >= '0' && (*word)[0] <= '9' && word->size() <= 32);
        for (const char c : *word)   // only a version reaches the dialog
            FUZZ_CHECK((c >= '0' && c <= '9') || c == '.' || (c >= 'A' && c <= 'Z') ||
                       (c >= 'a' && c <= 'z'));
        FUZZ_CHECK(!UpdateOfferText(*word).empty());
        const Integer skipped = SkippedVersionNumber(*word);
        // The skipped number goes into the next request.
        const UpdateFields fields =
            BuildUpdateFields(kProgramNumber, 3, 2, 1, OSVersion{6, 1, 0}, skipped);
        FUZZ_CHECK(fields.version.size() <= 3 && fields.osVersion.size() == 4);
        FUZZ_CHECK(!UpdateRequestAddress("example.invalid", UpdateQuery(fields)).empty());
    }
    SkippedVersionNumber(std::string(content));
    return 0;
}
