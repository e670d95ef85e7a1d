// Basis weight, thickness and density of a sheet: the calculation behind the Basis Weight
// window, on the unit catalogue and the three field texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace basis_weight {

inline constexpr Integer kWeightPerAreaCategory = 25;   // base unit: grams per square metre
inline constexpr Integer kDistanceCategory = 12;        // base unit: metre

// The pop-ups' rows: the names of the weight-per-area and of the distance records, in
// catalogue order.
struct UnitRows {
    std::vector<std::string> basis;
    std::vector<std::string> thickness;
};
UnitRows PopupRows(const Catalogue& catalogue);

// The record behind row `row` of the weight pop-up: the row-th record of its category. By
// position, not by name, because two of its units share the name "pounds per ream".
// -1 when there is no such row (no selection).
Integer BasisRecord(const Catalogue& catalogue, Integer row);

// The distance record named `name` (the last one, should two share it); -1 when none.
Integer ThicknessRecord(const Catalogue& catalogue, std::string_view name);

enum class Field { None, Weight, Thickness, Density };

// The one field a calculation writes, and its new text.
struct Result {
    Field field = Field::None;
    std::string text;
};

// Solves for the field left empty (the weight, or the density, which wins when both are
// empty), else the thickness. Weight in the unit of basisMultiplier (units per g/m^2),
// thickness in the unit of thicknessMultiplier (units per metre), density in g/cm^3.
Result CalcValues(std::string_view weight, std::string_view thickness, std::string_view density,
                  double basisMultiplier, double thicknessMultiplier);

// The same on the catalogue, with the weight pop-up's row and the thickness pop-up's text;
// Field::None when either names no unit.
Result CalcValues(const Catalogue& catalogue, Integer basisRow, std::string_view thicknessName,
                  std::string_view weight, std::string_view thickness, std::string_view density);

}  // namespace basis_weight
