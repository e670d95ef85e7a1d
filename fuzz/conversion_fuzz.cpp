// The Conversions window's conversion of a typed entry into every unit of a category, and a
// list row's hidden index text read back.
#include <memory>

#include "browsers/conversion.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        return c;
    }();
    static const std::vector<OfferedCategory> categories = OfferedCategories(*catalogue);
    if (size < 2 || categories.empty())
        return 0;
    const Integer type = categories[data[0] % categories.size()].type;
    const std::vector<Integer> units = UnitsOfCategory(*catalogue, type);
    if (units.empty())
        return 0;
    const Integer source = units[data[1] % units.size()];
    const auto fields = Fields(InputText(data + 2, size - 2), 2);

    const double base = BaseValue(*catalogue, fields[0], source);
    for (Integer unit : units) {
        const std::string text = ValueText(*catalogue, base, unit);
        FUZZ_CHECK(!text.empty());
        FUZZ_CHECK(!ValueCopyText(text, catalogue->conversions[unit].units).empty());
    }
    if (const std::optional<Integer> row = UnitIndex(*catalogue, fields[1]))
        FUZZ_CHECK(*row >= 0 && *row < catalogue->numConversions);
    return 0;
}
