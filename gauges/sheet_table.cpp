#include "gauges/sheet_table.h"

#include "gauges/gauge_text.h"

// Aluminium sheet is made to the American wire gauge: its sizes are those of the Wire Gauge
// window's American column, the diameter d(n) = 0.005 inch * 92^((36 - n) / 39) of gauge n,
// in inches rounded to four places and in millimetres d(n) * 25.4 rounded to four places, from
// the unrounded diameter. Each other millimetre size is its inch size times 25.4, rounded to
// four places.
// clang-format off
constexpr std::array<SheetGaugeRow, kSheetGaugeCount> kSheetGaugeRows = {{
    // gauge Galvanized steel    Aluminum            Standard steel
    //       inch      mm        inch      mm        inch      mm
    {"3",    0.0,      0.0,      0.2294,   5.8273,   0.2391,   6.0731},
    {"4",    0.0,      0.0,      0.2043,   5.1894,   0.2242,   5.6947},
    {"5",    0.0,      0.0,      0.1819,   4.6213,   0.2092,   5.3137},
    {"6",    0.0,      0.0,      0.162,    4.1154,   0.1943,   4.9352},
    {"7",    0.0,      0.0,      0.1443,   3.6649,   0.1793,   4.5542},
    {"8",    0.0,      0.0,      0.1285,   3.2636,   0.1644,   4.1758},
    {"9",    0.1532,   3.8913,   0.1144,   2.9064,   0.1495,   3.7973},
    {"10",   0.1382,   3.5103,   0.1019,   2.5882,   0.1345,   3.4163},
    {"11",   0.1233,   3.1318,   0.0907,   2.3048,   0.1196,   3.0378},
    {"12",   0.1084,   2.7534,   0.0808,   2.0525,   0.1046,   2.6568},
    {"13",   0.0934,   2.3724,   0.072,    1.8278,   0.0897,   2.2784},
    {"14",   0.0785,   1.9939,   0.0641,   1.6277,   0.0747,   1.8974},
    {"15",   0.071,    1.8034,   0.0571,   1.4495,   0.0673,   1.7094},
    {"16",   0.0635,   1.6129,   0.0508,   1.2908,   0.0598,   1.5189},
    {"17",   0.0575,   1.4605,   0.0453,   1.1495,   0.0538,   1.3665},
    {"18",   0.0516,   1.3106,   0.0403,   1.0237,   0.0478,   1.2141},
    {"19",   0.0456,   1.1582,   0.0359,   0.9116,   0.0418,   1.0617},
    {"20",   0.0396,   1.0058,   0.032,    0.8118,   0.0359,   0.9119},
    {"21",   0.0366,   0.9296,   0.0285,   0.7229,   0.0329,   0.8357},
    {"22",   0.0336,   0.8534,   0.0253,   0.6438,   0.0299,   0.7595},
    {"23",   0.0306,   0.7772,   0.0226,   0.5733,   0.0269,   0.6833},
    {"24",   0.0276,   0.701,    0.0201,   0.5106,   0.0239,   0.6071},
    {"25",   0.0247,   0.6274,   0.0179,   0.4547,   0.0209,   0.5309},
    {"26",   0.0217,   0.5512,   0.0159,   0.4049,   0.0179,   0.4547},
    {"27",   0.0202,   0.5131,   0.0142,   0.3606,   0.0164,   0.4166},
    {"28",   0.0187,   0.475,    0.0126,   0.3211,   0.0149,   0.3785},
    {"29",   0.0172,   0.4369,   0.0113,   0.2859,   0.0135,   0.3429},
    {"30",   0.0157,   0.3988,   0.01,     0.2546,   0.012,    0.3048},
    {"31",   0.0142,   0.3607,   0.0089,   0.2268,   0.0105,   0.2667},
    {"32",   0.0134,   0.3404,   0.008,    0.2019,   0.0097,   0.2464},
    {"33",   0.0,      0.0,      0.0071,   0.1798,   0.009,    0.2286},
    {"34",   0.0,      0.0,      0.0063,   0.1601,   0.0082,   0.2083},
    {"35",   0.0,      0.0,      0.0056,   0.1426,   0.0075,   0.1905},
    {"36",   0.0,      0.0,      0.0,      0.0,      0.0067,   0.1702},
}};
// clang-format on

void SheetTable::SetValues() { rows_.assign(kSheetGaugeRows.begin(), kSheetGaugeRows.end()); }

std::vector<std::string> SheetTable::Gauges() const {
    std::vector<std::string> gauges;
    gauges.reserve(rows_.size());
    for (const SheetGaugeRow& row : rows_)
        gauges.emplace_back(row.gauge);
    return gauges;
}

std::optional<SheetGaugeTexts> SheetTable::Texts(Integer row) const {
    if (row < 0 || row >= Count())
        return std::nullopt;
    const SheetGaugeRow& r = rows_[static_cast<std::size_t>(row)];
    return SheetGaugeTexts{
        GaugeSizeText(r.galvanizedInch, GaugeUnit::Inch),
        GaugeSizeText(r.galvanizedMM, GaugeUnit::Millimetre),
        GaugeSizeText(r.aluminumInch, GaugeUnit::Inch),
        GaugeSizeText(r.aluminumMM, GaugeUnit::Millimetre),
        GaugeSizeText(r.standardInch, GaugeUnit::Inch),
        GaugeSizeText(r.standardMM, GaugeUnit::Millimetre),
    };
}
