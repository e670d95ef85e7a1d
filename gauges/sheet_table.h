// Sheet thicknesses of the 34 sheet-metal gauges "3" to "36" for three materials. A size of
// 0 means the material has no such gauge.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

struct SheetGaugeRow {
    const char* gauge;   // as the pop-up shows it
    double galvanizedInch, galvanizedMM;
    double aluminumInch, aluminumMM;
    double standardInch, standardMM;
};

inline constexpr Integer kSheetGaugeCount = 34;
inline constexpr Integer kSheetOpeningRow = 10;   // gauge "13"

extern const std::array<SheetGaugeRow, kSheetGaugeCount> kSheetGaugeRows;

// The six value texts of one gauge.
struct SheetGaugeTexts {
    std::string galvanizedInch, galvanizedMM;
    std::string aluminumInch, aluminumMM;
    std::string standardInch, standardMM;
};

// The table a Sheet Gauge window holds: empty until the window fills it when it opens.
class SheetTable {
public:
    void SetValues();
    Integer Count() const { return static_cast<Integer>(rows_.size()); }
    // The gauge names in row order, for the pop-up.
    std::vector<std::string> Gauges() const;
    // The texts of a row; nothing for a row outside the table (-1: no row selected).
    std::optional<SheetGaugeTexts> Texts(Integer row) const;

private:
    std::vector<SheetGaugeRow> rows_;
};
