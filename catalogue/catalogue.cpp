// The catalogue's fill operations and builders. Every fill writes into a record that already
// exists; a fill at a capacity is ignored rather than written outside its array.
#include "catalogue/catalogue.h"

#include "catalogue/catalogue_tables.h"

namespace {

constexpr Integer kHighestOfferedCategory = 51;
constexpr Integer kConstantCategories = 5;

}  // namespace

void Catalogue::SetConstantType(Integer type, std::string_view name) {
    if (type < 0 || type > constantTypeNames.Ubound()) return;
    constantTypeNames[type].assign(name);
}

void Catalogue::AddConstant(Integer type, std::string_view name, std::string_view symbol,
                            std::string_view units, std::string_view text, std::string_view val,
                            double value) {
    if (numConstants < 0 || numConstants > constants.Ubound()) return;
    ConstantClass& c = constants[numConstants];
    c.type = type;
    c.name.assign(name);
    c.symbol.assign(symbol);
    c.units.assign(units);
    c.text.assign(text);
    c.val.assign(val);
    c.value = value;
    numConstants = numConstants + 1;
}

void Catalogue::InitConstants() {
    SetConstantType(1, "Mathematical");
    SetConstantType(2, "Physical");
    SetConstantType(3, "Planets");
    SetConstantType(4, "Metric Prefix");
    SetConstantType(5, "Amino Acids");
    numConstantTypes = kConstantCategories;
    for (const ConstantRow& r : kConstantTable)
        AddConstant(r.type, r.name, r.symbol, r.units, "", r.val, r.value);
}

void Catalogue::SetConversionType(Integer type, std::string_view name) {
    if (type < 0 || type > conversionTypeNames.Ubound()) return;
    conversionTypeNames[type].assign(name);
}

void Catalogue::AddConversion(Integer type, std::string_view name, std::string_view units,
                              double multiplier, double offset) {
    if (numConversions < 0 || numConversions > conversions.Ubound()) return;
    ConversionClass& c = conversions[numConversions];
    c.type = type;
    c.name.assign(name);
    c.units.assign(units);
    c.multiplier = multiplier;
    c.offset = offset;
    numConversions = numConversions + 1;
}

void Catalogue::InitConversionTypes() {
    for (const CategoryRow& r : kCategoryTable) SetConversionType(r.type, r.name);
    numConversionTypes = kHighestOfferedCategory;
}

void Catalogue::InitConversions() {
    for (const UnitRow& r : kUnitTable1) AddConversion(r.type, r.name, r.units, r.multiplier, r.offset);
    for (const UnitRow& r : kUnitTable2) AddConversion(r.type, r.name, r.units, r.multiplier, r.offset);
}

void Catalogue::InitConversionStuff() {
    numConversions = 0;
    InitConversionTypes();
    InitConversions();
}
