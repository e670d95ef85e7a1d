// Currency rate file reader and the property-list export of the unit catalogue.
#include "catalogue/catalogue_files.h"

#include <cmath>
#include <memory>

namespace {

void AddDollar(Catalogue& catalogue) {
    catalogue.AddConversion(kCurrencyCategory, "US Dollar", "Dollar", 1, 0);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the well-formed UTF-8 sequence at the start of bytes, with its code point; or
// 0 and the length of its longest valid beginning (at least 1 byte), which stands for one
// replacement character.
std::size_t DecodeUtf8(std::string_view bytes, char32_t& codePoint, std::size_t& invalidLength) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    invalidLength = 1;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        codePoint = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        codePoint = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;      // no overlong forms
        if (b0 == 0xED) high = 0x9F;     // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        codePoint = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;      // no overlong forms
        if (b0 == 0xF4) high = 0x8F;     // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size())
            return 0;
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
        invalidLength = i + 1;
    }
    return length;
}

// The characters XML 1.0 allows in a document.
bool IsXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

void ReadCurrencies(Catalogue& catalogue, const std::optional<FolderItem>& file) {
    if (!file) {
        AddDollar(catalogue);
        return;
    }
    // A file over the cap, or not a regular file, counts as none.
    std::unique_ptr<TextInputStream> in = file->OpenAsTextFile(kLargestCurrencyFile);
    if (!in) {
        AddDollar(catalogue);
        return;
    }
    Integer accepted = 0;
    // The end is tested before each record only: a record cut short reads empty lines, so one
    // that lacks its name, units or rate is rejected and one that lacks only its last line is not.
    bool first = true;
    while (!in->EndOfFile()) {
        std::string name = in->ReadLine();
        // A byte-order mark a text editor put before the first line is not part of the name.
        if (first && name.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0)
            name.erase(0, kByteOrderMark.size());
        first = false;
        const std::string units = in->ReadLine();
        const std::string rateText = in->ReadLine();
        in->ReadLine();
        const double rate = Val(rateText);
        if (Len(name) <= 0 || Len(units) <= 0) continue;
        if (!(rate > 0) || !std::isfinite(rate)) continue;
        const double multiplier = 1 / rate;
        // A rate so small that its reciprocal overflows would give a unit no value converts to.
        if (!std::isfinite(multiplier) || !(multiplier > 0)) continue;
        if (accepted >= kMaxCurrencies) continue;
        catalogue.AddConversion(kCurrencyCategory, name, units, multiplier, 0);
        ++accepted;
    }
    in->Close();
}

std::string PlistEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        std::size_t invalid = 1;
        const std::size_t length = DecodeUtf8(text.substr(pos), c, invalid);
        if (length == 0) {
            out += "\xEF\xBF\xBD";   // U+FFFD for the bytes that are not UTF-8
            pos += invalid;
            continue;
        }
        const std::string_view character = text.substr(pos, length);
        pos += length;
        if (!IsXmlCharacter(c))
            continue;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += character;
        }
    }
    return out;
}

std::vector<std::string> PlistLines(const Catalogue& catalogue) {
    std::vector<std::string> lines;
    const Integer types = catalogue.numConversionTypes;
    const Integer units = catalogue.numConversions;
    lines.reserve(static_cast<std::size_t>(16 + 10 * (types > 0 ? types : 0) +
                                           3 * (units > 0 ? units : 0)));
    lines.emplace_back("<plist>");
    lines.emplace_back("<dict>");
    lines.emplace_back("<key>CTypes</key>");
    lines.emplace_back("<array>");
    for (Integer i = 1; i <= types; ++i)
        lines.push_back("<string>" + PlistEscape(catalogue.conversionTypeNames[i]) + "</string>");
    lines.emplace_back("</array>");
    for (Integer t = 1; t <= types; ++t) {
        lines.push_back("<key>CTypeName" + Str(t) + "</key>");
        lines.emplace_back("<array>");
        for (Integer i = 0; i < units; ++i)
            if (catalogue.conversions[i].type == t)
                lines.push_back("<string>" + PlistEscape(catalogue.conversions[i].name) +
                                "</string>");
        lines.emplace_back("</array>");
        lines.push_back("<key>CTypeMult" + Str(t) + "</key>");
        lines.emplace_back("<array>");
        for (Integer i = 0; i < units; ++i)
            if (catalogue.conversions[i].type == t)
                lines.push_back("<real>" + Str(catalogue.conversions[i].multiplier) + "</real>");
        lines.emplace_back("</array>");
        lines.push_back("<key>CTypeOffset" + Str(t) + "</key>");
        lines.emplace_back("<array>");
        for (Integer i = 0; i < units; ++i)
            if (catalogue.conversions[i].type == t)
                lines.push_back("<real>" + Str(catalogue.conversions[i].offset) + "</real>");
        lines.emplace_back("</array>");
    }
    lines.emplace_back("</dict>");
    lines.emplace_back("</plist>");
    return lines;
}

bool WritePlistFile(const Catalogue& catalogue, const std::optional<FolderItem>& file) {
    if (!file) return false;
    FolderItem item = *file;
    // The new file is written beside the old one and renamed over it when complete, so the old
    // export is not deleted first and a failed write leaves it as it was.
    std::unique_ptr<TextOutputStream> out = item.CreateTextFile();
    if (!out) return false;
    for (const std::string& line : PlistLines(catalogue)) out->WriteLine(line);
    return out->Close();
}
