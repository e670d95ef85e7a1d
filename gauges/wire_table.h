// Wire diameters of 57 gauges in four gauge systems, thickest first: the zero gauges
// "0000000" to "00", then "0" to "50". A size of 0 means the system has no such gauge.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

struct WireGaugeRow {
    const char* gauge;   // as the pop-up shows it
    double washburnInch, washburnMM;
    double britishInch, britishMM;
    double birminghamInch, birminghamMM;
    double americanInch, americanMM;
};

inline constexpr Integer kWireGaugeCount = 57;
inline constexpr Integer kWireOpeningRow = 10;   // gauge "4"

extern const std::array<WireGaugeRow, kWireGaugeCount> kWireGaugeRows;

// The eight value texts of one gauge.
struct WireGaugeTexts {
    std::string washburnInch, washburnMM;
    std::string britishInch, britishMM;
    std::string birminghamInch, birminghamMM;
    std::string americanInch, americanMM;
};

// The table a Wire Gauge window holds: empty until the window fills it when it opens.
class WireTable {
public:
    void SetValues();
    Integer Count() const { return static_cast<Integer>(rows_.size()); }
    // The gauge names in row order, for the pop-up.
    std::vector<std::string> Gauges() const;
    // The texts of a row; nothing for a row outside the table (-1: no row selected).
    std::optional<WireGaugeTexts> Texts(Integer row) const;

private:
    std::vector<WireGaugeRow> rows_;
};
