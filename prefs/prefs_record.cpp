#include "prefs/prefs_record.h"

#include <optional>

namespace {

void PutInt32(std::string& out, std::uint32_t value) {
    out += static_cast<char>((value >> 24) & 0xFF);
    out += static_cast<char>((value >> 16) & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

// A cursor over the bytes that never reads past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Skip(std::size_t count) {
        if (count > bytes_.size() - pos_)
            return false;
        pos_ += count;
        return true;
    }

    // A text field: its length byte, then that many bytes.
    bool SkipText() {
        if (pos_ >= bytes_.size())
            return false;
        const auto length = static_cast<unsigned char>(bytes_[pos_]);
        ++pos_;
        return Skip(length);
    }

    std::optional<std::int32_t> Int32() {
        if (bytes_.size() - pos_ < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[pos_++]);
        // Two's complement without relying on an out-of-range conversion.
        if (value >= 0x80000000u)
            return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - 0x100000000LL);
        return static_cast<std::int32_t>(value);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string EncodePrefs(const PrefsValues& values) {
    std::string out;
    out.reserve(static_cast<std::size_t>(kPrefsRecordSize));
    out.append(400, '\0');                 // 100 reserved integers
    out += '\0';                           // reserved text field 1, empty
    out += '\0';                           // reserved text field 2, empty
    PutInt32(out, values.noUpdateCheck ? static_cast<std::uint32_t>(kNoUpdateCheckFlag) : 0u);
    // The low 32 bits: a conversion to an unsigned type is defined for every value.
    PutInt32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(values.lastUpdateCheckVersion)));
    out.append(40000, '\0');               // 10,000 reserved integers
    return out;
}

void DecodePrefs(std::string_view bytes, PrefsValues& values) {
    Reader in(bytes);
    if (!in.Skip(400) || !in.SkipText() || !in.SkipText())
        return;
    const auto flag = in.Int32();
    if (!flag)
        return;
    values.noUpdateCheck = *flag == kNoUpdateCheckFlag;
    if (const auto version = in.Int32())
        values.lastUpdateCheckVersion = *version;
}

PrefsValues MergePrefs(const PrefsValues& known, const PrefsValues& now, const PrefsValues& inFile) {
    PrefsValues merged = inFile;
    if (now.noUpdateCheck != known.noUpdateCheck)
        merged.noUpdateCheck = now.noUpdateCheck;
    if (now.lastUpdateCheckVersion != known.lastUpdateCheckVersion)
        merged.lastUpdateCheckVersion = now.lastUpdateCheckVersion;
    return merged;
}
