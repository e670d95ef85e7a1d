// The Solids window's calculation on any typed fields: every solid, every blank field. Run with
// libFuzzer's -timeout, so a solve that does not end is a finding.
#include <cmath>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "solids/solid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const solids::SolidKind& solid = solids::kSolids[data[0] % solids::kSolidCount];
    const Integer which = data[1] % solid.fields;
    const auto fields = Fields(InputText(data + 2, size - 2), solids::kFieldCount);

    // As the window reads them: every entry through Val, the blank one as typed (it is empty
    // there, so it reads 0; here it may hold anything).
    std::array<double, solids::kFieldCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Val(fields[i]);
    const std::array<double, solids::kFieldCount> before = values;

    const solids::SolveMessage message = solids::Solve(solid.name, which, values);
    // Only the blank field is written.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (static_cast<Integer>(i) != which)
            FUZZ_CHECK(values[i] == before[i]);
    // And only with a size: a finite value that is not negative, or none at all and a message.
    const double blank = values[static_cast<std::size_t>(which)];
    const double given = before[static_cast<std::size_t>(which)];
    if (message.empty())
        FUZZ_CHECK(std::isfinite(blank) && blank >= 0);
    else
        FUZZ_CHECK(blank == given || (std::isnan(blank) && std::isnan(given)));
    // And only among the sizes of a solid: none negative, typed or written, and a toroid no
    // thicker than half its diameter. The Volume is no size.
    if (message.empty()) {
        for (Integer i = 0; i < solid.fields - 1; ++i)
            FUZZ_CHECK(values[static_cast<std::size_t>(i)] >= 0);
        if (std::string_view(solid.name) == "Toroid")
            FUZZ_CHECK(2 * values[1] <= values[0]);
    }
    // And written back into the entries as text.
    for (double v : values)
        FUZZ_CHECK(!Str(v).empty());
    return 0;
}
