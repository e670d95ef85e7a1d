// The Basis Weight window's calculation on any typed fields, over the real catalogue's units.
#include <memory>

#include "calculators/basis_weight.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        return c;
    }();
    static const basis_weight::UnitRows rows = basis_weight::PopupRows(*catalogue);
    if (size < 2)
        return 0;
    // One row past each end too: no selection, or a row the pop-up does not have.
    const Integer basisRow = static_cast<Integer>(data[0] % (rows.basis.size() + 2)) - 1;
    const std::size_t thicknessRow = data[1] % (rows.thickness.size() + 1);
    const auto fields = Fields(InputText(data + 2, size - 2), 4);
    const std::string thicknessName =
        thicknessRow < rows.thickness.size() ? rows.thickness[thicknessRow] : std::string(fields[3]);

    const basis_weight::Result r = basis_weight::CalcValues(*catalogue, basisRow, thicknessName,
                                                            fields[0], fields[1], fields[2]);
    FUZZ_CHECK(r.field == basis_weight::Field::None || !r.text.empty());
    return 0;
}
