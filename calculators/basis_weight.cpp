#include "calculators/basis_weight.h"

#include "platform/text.h"

namespace basis_weight {

UnitRows PopupRows(const Catalogue& catalogue) {
    UnitRows rows;
    // The count is read again on every pass, as the catalogue is the application's.
    for (Integer i = 0; i < catalogue.numConversions; ++i) {
        const ConversionClass& record = catalogue.conversions[i];
        if (record.type == kDistanceCategory)
            rows.thickness.push_back(record.name);
        if (record.type == kWeightPerAreaCategory)
            rows.basis.push_back(record.name);
    }
    return rows;
}

Integer BasisRecord(const Catalogue& catalogue, Integer row) {
    if (row < 0)
        return -1;
    Integer seen = 0;
    for (Integer i = 0; i < catalogue.numConversions; ++i) {
        if (catalogue.conversions[i].type != kWeightPerAreaCategory)
            continue;
        if (seen == row)
            return i;
        ++seen;
    }
    return -1;
}

Integer ThicknessRecord(const Catalogue& catalogue, std::string_view name) {
    Integer found = -1;
    for (Integer i = 0; i < catalogue.numConversions; ++i) {
        const ConversionClass& record = catalogue.conversions[i];
        if (record.type == kDistanceCategory && record.name == name)
            found = i;
    }
    return found;
}

Result CalcValues(std::string_view weight, std::string_view thickness, std::string_view density,
                  double basisMultiplier, double thicknessMultiplier) {
    const double d = Val(density);
    const double w = Val(weight);
    const double t = Val(thickness);

    // Everything in grams per square metre and micrometres; the density in g/cm^3 is then
    // exactly weight over thickness. The order of operations is part of the result: another
    // order can change the last bit, and with it a result near a rounding edge.
    const double thicknessUm = (t * 1000000) / thicknessMultiplier;
    const double weightGsm = w / basisMultiplier;

    // An empty weight or density is the one to calculate (the density, should both be empty);
    // otherwise the thickness, filled or not. A field of blanks is not empty.
    Field target = Field::Thickness;
    if (Len(weight) == 0)
        target = Field::Weight;
    if (Len(density) == 0)
        target = Field::Density;

    Result result;
    result.field = target;
    switch (target) {
    case Field::Weight:
        result.text = Str(basisMultiplier * (thicknessUm * d));
        break;
    case Field::Thickness:
        result.text = d > 0 ? Str((1e-6 * (weightGsm / d)) * thicknessMultiplier) : "Undefined";
        break;
    case Field::Density:
        result.text = thicknessUm > 0 ? Str(weightGsm / thicknessUm) : "Undefined";
        break;
    case Field::None:
        break;
    }
    return result;
}

Result CalcValues(const Catalogue& catalogue, Integer basisRow, std::string_view thicknessName,
                  std::string_view weight, std::string_view thickness, std::string_view density) {
    const Integer basis = BasisRecord(catalogue, basisRow);
    const Integer distance = ThicknessRecord(catalogue, thicknessName);
    if (basis < 0 || distance < 0)
        return {};
    return CalcValues(weight, thickness, density, catalogue.conversions[basis].multiplier,
                      catalogue.conversions[distance].multiplier);
}

}  // namespace basis_weight
