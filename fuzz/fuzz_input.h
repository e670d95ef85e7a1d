// Shared by the fuzz targets: the input as text, cut into the fields a window would hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input's lines (LF only, so CR and every other byte stay inside a field); at least count
// of them, missing ones empty.
inline std::vector<std::string_view> Fields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('\n', from);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(from));
            break;
        }
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    while (fields.size() < count)
        fields.emplace_back();
    return fields;
}

// A property every input must keep; a broken one is a finding.
#define FUZZ_CHECK(cond)                                                      \
    do {                                                                      \
        if (!(cond)) {                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__,      \
                         __LINE__, #cond);                                    \
            std::abort();                                                     \
        }                                                                     \
    } while (0)
