// The currency rate file from any bytes, read through the real file item and text stream.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "catalogue/catalogue_files.h"
#include "fuzz/fuzz_input.h"

namespace {

std::filesystem::path FilePath() {
    static const std::filesystem::path path = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "dimensa-fuzz-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
        return std::filesystem::path(folder) / "Currencies";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once: the real catalogue the file's units are appended to.
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        return c;
    }();
    static const Integer builtIn = catalogue->numConversions;
    catalogue->numConversions = builtIn;

    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FUZZ_CHECK(out.good());
    }
    ReadCurrencies(*catalogue, FolderItem(FilePath()));

    const Integer added = catalogue->numConversions - builtIn;
    FUZZ_CHECK(added >= 0 && added <= kMaxCurrencies);
    for (Integer i = builtIn; i < catalogue->numConversions; ++i) {
        const ConversionClass& unit = catalogue->conversions[i];
        FUZZ_CHECK(unit.type == kCurrencyCategory && !unit.name.empty() && !unit.units.empty());
        FUZZ_CHECK(std::isfinite(unit.multiplier) && unit.multiplier > 0 && unit.offset == 0);
        // The export's text of the name: no markup, no control character, only UTF-8.
        const std::string text = PlistEscape(unit.name);
        for (std::size_t k = 0; k < text.size(); ++k) {
            const auto c = static_cast<unsigned char>(text[k]);
            FUZZ_CHECK(c != '<' && c != '>' && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r'));
            FUZZ_CHECK(c != '&' || text.compare(k, 5, "&amp;") == 0 || text.compare(k, 4, "&lt;") == 0 ||
                       text.compare(k, 4, "&gt;") == 0);
            FUZZ_CHECK(c != 0xC0 && c != 0xC1 && c < 0xF5);
        }
    }
    return 0;
}
