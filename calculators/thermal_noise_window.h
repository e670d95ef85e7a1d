// The Thermal Noise window: noise voltage and levels of a resistor, calculated on its button
// only. A thin shell over thermal_noise.h.
#pragma once

#include "platform/window.h"

class ThermalNoiseWindow final : public Window {
public:
    static ThermalNoiseWindow& instance();

private:
    friend class Window;
    ThermalNoiseWindow();

    Label& StaticText1() const;
    Label& StaticText2() const;
    Label& StaticText3() const;
    Label& StaticText4() const;
    Label& StaticText5() const;
    Label& StaticText6() const;
    PushButton& PushButton1() const;
    TextField& EditTemperature() const;
    TextField& EditBandwidth() const;
    TextField& EditResistance() const;
    TextField& EditNoise() const;
    TextField& EditdBu() const;
    TextField& EditdBV() const;
    PopupMenu& PopupTemp() const;
    Label& StaticText7() const;
    Label& StaticText8() const;
    Label& static1() const;
    Label& static2() const;
    Label& static3() const;

    void PushButton1_Action(PushButton& button);
    bool FileClose_Action();
};
