// Thermal (Johnson-Nyquist) noise of a resistor: the calculation behind the Thermal Noise
// window, on the texts of its three input fields and the chosen temperature scale.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace thermal_noise {

enum Scale : Integer { kCelsius = 0, kFahrenheit = 1, kKelvin = 2 };

// Base-10 logarithm as two natural logarithms and a division, always: a library log10 can
// differ in the last bit, and the levels must not depend on which one is at hand.
double Log10(double x);

// The absolute temperature in kelvin of t on the scale of pop-up row `scale`; 0 for any other
// row.
double Kelvin(double t, Integer scale);

// The three result texts: RMS voltage in microvolts, level in dBu and in dBV.
struct Result {
    std::string noise;
    std::string dBu;
    std::string dBV;
};

// Temperature, bandwidth (Hz) and resistance (ohms) as typed. Nothing is validated: a zero or
// negative input gives whatever Format writes for the logarithm's non-finite value.
Result Calculate(std::string_view temperature, std::string_view bandwidth,
                 std::string_view resistance, Integer scale);

}  // namespace thermal_noise
