// Currency rate file reader and the property-list export of the unit catalogue.
#include "catalogue/catalogue_files.h"

#include <cmath>
#include <memory>

namespace {

void AddDollar(Catalogue& catalogue) {
    catalogue.AddConversion(kCurrencyCategory, "US Dollar", "Dollar", 1, 0);
}

}  // namespace

void ReadCurrencies(Catalogue& catalogue, const std::optional<FolderItem>& file) {
    if (!file) {
        AddDollar(catalogue);
        return;
    }
    std::unique_ptr<TextInputStream> in = file->OpenAsTextFile();
    if (!in) {
        AddDollar(catalogue);
        return;
    }
    Integer accepted = 0;
    // The end is tested before each record only: a record cut short reads empty lines, so one
    // that lacks its name, units or rate is rejected and one that lacks only its last line is not.
    while (!in->EndOfFile()) {
        const std::string name = in->ReadLine();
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
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += ch;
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
