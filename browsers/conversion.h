// What the Conversions and Constants windows compute from the catalogue: the categories they
// offer, the rows of a category, the conversion of an entry into every unit, and the texts of
// the status lines and the clipboard. No window here; the windows call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

// A row of the category pop-up: the category number behind it and its name.
struct OfferedCategory {
    Integer type = 0;
    std::string name;
};

// The unit categories from 1 to numConversionTypes that have a name, in number order.
std::vector<OfferedCategory> OfferedCategories(const Catalogue& catalogue);

// The catalogue indexes of the units of category type, in catalogue order.
std::vector<Integer> UnitsOfCategory(const Catalogue& catalogue, Integer type);

// The unit a list row stands for, read back from the row's hidden index text (Val, truncated
// toward zero). Nothing when the text names no unit in use: such a row is left alone.
std::optional<Integer> UnitIndex(const Catalogue& catalogue, std::string_view indexText);

// The entry text read as a number in the given source unit, expressed in the category's base
// unit: (value - offset) / multiplier. A zero multiplier or an overflowing entry gives an
// infinity or a NaN, which the rows then show as Str writes it.
double BaseValue(const Catalogue& catalogue, std::string_view entryText, Integer source);

// The value text of one row: multiplier * base + offset of the row's unit, as Str writes it.
std::string ValueText(const Catalogue& catalogue, double base, Integer unit);

// "1650 units in 51 categories"
std::string UnitsStatusLine(const Catalogue& catalogue);

// What a click on a value cell copies: the value text, one blank, the unit symbol as stored.
std::string ValueCopyText(std::string_view valueText, std::string_view units);

// The names of the constant categories 1 to numConstantTypes, empty ones included.
std::vector<std::string> ConstantCategoryNames(const Catalogue& catalogue);

// The catalogue indexes of the constants of category type, in catalogue order.
std::vector<Integer> ConstantsOfCategory(const Catalogue& catalogue, Integer type);

// "91 constants in 5 categories"
std::string ConstantsStatusLine(const Catalogue& catalogue);
