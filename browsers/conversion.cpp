#include "browsers/conversion.h"

#include <algorithm>
#include <cmath>

namespace {

// How many records of a fixed array are in use, never more than the array holds.
template <class Array>
Integer InUse(Integer count) {
    return std::clamp<Integer>(count, 0, Array::kUpperBound + 1);
}

Integer ConversionsInUse(const Catalogue& c) {
    return InUse<decltype(c.conversions)>(c.numConversions);
}

}  // namespace

std::vector<OfferedCategory> OfferedCategories(const Catalogue& catalogue) {
    std::vector<OfferedCategory> offered;
    const Integer last = std::min<Integer>(catalogue.numConversionTypes,
                                           decltype(catalogue.conversionTypeNames)::kUpperBound);
    for (Integer t = 1; t <= last; ++t) {
        const std::string& name = catalogue.conversionTypeNames[t];
        if (!name.empty())
            offered.push_back({t, name});
    }
    return offered;
}

std::vector<Integer> UnitsOfCategory(const Catalogue& catalogue, Integer type) {
    std::vector<Integer> units;
    const Integer n = ConversionsInUse(catalogue);
    for (Integer i = 0; i < n; ++i)
        if (catalogue.conversions[i].type == type)
            units.push_back(i);
    return units;
}

std::optional<Integer> UnitIndex(const Catalogue& catalogue, std::string_view indexText) {
    const double v = Val(indexText);
    // Comparing the double first keeps the conversion to Integer in range (and rejects NaN).
    if (!(v > -1.0 && v < static_cast<double>(ConversionsInUse(catalogue))))
        return std::nullopt;
    return static_cast<Integer>(std::trunc(v));
}

double BaseValue(const Catalogue& catalogue, std::string_view entryText, Integer source) {
    const ConversionClass& unit = catalogue.conversions[source];
    return (Val(entryText) - unit.offset) / unit.multiplier;
}

std::string ValueText(const Catalogue& catalogue, double base, Integer unit) {
    const ConversionClass& u = catalogue.conversions[unit];
    const double product = u.multiplier * base;
    return Str(product + u.offset);
}

std::string UnitsStatusLine(const Catalogue& catalogue) {
    return Str(catalogue.numConversions) + " units in " + Str(catalogue.numConversionTypes) +
           " categories";
}

std::string ValueCopyText(std::string_view valueText, std::string_view units) {
    std::string text;
    text.reserve(valueText.size() + 1 + units.size());
    text.append(valueText).append(" ").append(units);
    return text;
}

std::vector<std::string> ConstantCategoryNames(const Catalogue& catalogue) {
    std::vector<std::string> names;
    const Integer last = std::min<Integer>(catalogue.numConstantTypes,
                                           decltype(catalogue.constantTypeNames)::kUpperBound);
    for (Integer t = 1; t <= last; ++t)
        names.push_back(catalogue.constantTypeNames[t]);
    return names;
}

std::vector<Integer> ConstantsOfCategory(const Catalogue& catalogue, Integer type) {
    std::vector<Integer> found;
    const Integer n = InUse<decltype(catalogue.constants)>(catalogue.numConstants);
    for (Integer i = 0; i < n; ++i)
        if (catalogue.constants[i].type == type)
            found.push_back(i);
    return found;
}

std::string ConstantsStatusLine(const Catalogue& catalogue) {
    return Str(catalogue.numConstants) + " constants in " + Str(catalogue.numConstantTypes) +
           " categories";
}
