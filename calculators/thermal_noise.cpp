#include "calculators/thermal_noise.h"

namespace thermal_noise {

double Log10(double x) { return Log(x) / Log(10.0); }

double Kelvin(double t, Integer scale) {
    switch (scale) {
    case kCelsius:
        return 273.15 + t;
    case kFahrenheit:
        return 273.15 + (((t - 32) * 5) / 9);
    case kKelvin:
        return t;
    default:
        return 0;
    }
}

Result Calculate(std::string_view temperature, std::string_view bandwidth,
                 std::string_view resistance, Integer scale) {
    const double t = Val(temperature);
    const double b = Val(bandwidth);
    const double r = Val(resistance);
    const double kelvin = Kelvin(t, scale);

    // 4 k (Boltzmann) as one constant, and the products in this order: another order can
    // change the last bit.
    const double meanSquare = ((5.522602e-23 * b) * kelvin) * r;
    const double volts = Sqrt(meanSquare);

    Result result;
    result.noise = Format(volts * 1e6, "####.######");
    // 20 log10 as "times 2e7, divided by 1e6": one multiplication by 20 can differ in the
    // last bit. 0.774596669 V is 0 dBu, as written rather than sqrt(0.6).
    result.dBu = Format((2e7 * Log10(volts / 0.774596669)) / 1e6, "-####.######");
    result.dBV = Format((2e7 * Log10(volts)) / 1e6, "-####.######");
    return result;
}

}  // namespace thermal_noise
