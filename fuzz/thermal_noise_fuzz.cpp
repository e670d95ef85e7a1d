// The Thermal Noise window's calculation on any typed fields and any scale row.
#include "calculators/thermal_noise.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Integer scale = static_cast<Integer>(data[0] % 5) - 1;   // -1 to 3: rows and beyond
    const auto fields = Fields(InputText(data + 1, size - 1), 3);
    const thermal_noise::Result r = thermal_noise::Calculate(fields[0], fields[1], fields[2], scale);
    FUZZ_CHECK(!r.noise.empty() && !r.dBu.empty() && !r.dBV.empty());
    return 0;
}
