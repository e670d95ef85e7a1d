// The built-in tables the catalogue is filled from: plain constant data, one row per line in the
// order the rows are entered. Internal to catalogue/.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/text.h"

struct ConstantRow {
    Integer type;
    std::string_view name;
    std::string_view symbol;
    std::string_view units;
    std::string_view val;
    double value;
};

struct CategoryRow {
    Integer type;
    std::string_view name;
};

struct UnitRow {
    Integer type;
    std::string_view name;
    std::string_view units;
    double multiplier;
    double offset;
};

inline constexpr std::size_t kConstantRows = 91;
inline constexpr std::size_t kCategoryRows = 57;
inline constexpr std::size_t kUnitRows1 = 787;   // categories 1 to 30
inline constexpr std::size_t kUnitRows2 = 863;   // categories 31 to 59

extern const ConstantRow kConstantTable[kConstantRows];
extern const CategoryRow kCategoryTable[kCategoryRows];
extern const UnitRow kUnitTable1[kUnitRows1];
extern const UnitRow kUnitTable2[kUnitRows2];
