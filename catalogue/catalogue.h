// The unit and constant catalogue: records, their fixed-capacity arrays and the fill operations.
// Pure data and computation; the application object holds one for the whole run.
#pragma once

#include <string>
#include <string_view>

#include "platform/array.h"
#include "platform/text.h"

// One unit: a value in this unit = value in the category's base unit * multiplier + offset.
class ConversionClass {
public:
    Integer type = 0;
    std::string name;
    std::string units;      // symbol; "^" raises what follows up to the next blank
    double multiplier = 0;
    double offset = 0;
};

class ConstantClass {
public:
    Integer type = 0;
    std::string name;
    std::string symbol;
    std::string units;
    std::string text;
    std::string val;        // the value as the Constants window shows it
    double value = 0;
};

// The arrays have fixed capacities (indexes 0 to the upper bound) and are never resized; the
// fill operations write into the existing records in place. A fill that would pass a capacity
// (or name a category outside its array) is ignored, so nothing is written outside an array
// and no count exceeds its capacity.
class Catalogue {
public:
    CheckedArray<std::string, 10> constantTypeNames;
    CheckedArray<ConstantClass, 1000> constants;
    Integer numConstants = 0;
    CheckedArray<ConversionClass, 5000> conversions;
    Integer numConversions = 0;
    Integer numConstantTypes = 0;
    CheckedArray<std::string, 100> conversionTypeNames;
    Integer numConversionTypes = 0;

    // Appends the built-in constants behind the rows already there (the caller resets
    // numConstants first).
    void InitConstants();
    void SetConstantType(Integer type, std::string_view name);
    void AddConstant(Integer type, std::string_view name, std::string_view symbol,
                     std::string_view units, std::string_view text, std::string_view val,
                     double value);
    void InitConversionTypes();
    void SetConversionType(Integer type, std::string_view name);
    // Appends the 1,650 built-in units behind the rows already there.
    void InitConversions();
    void AddConversion(Integer type, std::string_view name, std::string_view units,
                       double multiplier, double offset);
    // Rebuilds the unit catalogue from index 0: category names, then the unit table.
    void InitConversionStuff();
};
