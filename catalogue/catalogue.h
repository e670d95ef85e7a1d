// The unit and constant catalogue: records, their fixed-capacity arrays and the fill operations.
// Pure data and computation; the application object holds one for the whole run.
#pragma once

#include <string>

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

    void InitConstants();
    void SetConstantType(Integer type, const std::string& name);
    void AddConstant(Integer type, const std::string& name, const std::string& symbol,
                     const std::string& units, const std::string& text, const std::string& val,
                     double value);
    void InitConversionTypes();
    void SetConversionType(Integer type, const std::string& name);
    void InitConversions();
    void AddConversion(Integer type, const std::string& name, const std::string& units,
                       double multiplier, double offset);
    void InitConversionStuff();
};
