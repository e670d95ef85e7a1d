// The Fractions window: a fraction row and a decimal row, each calculated by its own Enter
// button or by Return in its field. A thin shell over fractions.h.
#pragma once

#include <string>

#include "platform/window.h"

class FractionsWindow final : public Window {
public:
    static FractionsWindow& instance();

private:
    friend class Window;
    FractionsWindow();

    Label& StaticText1() const;
    Label& StaticText2() const;
    TextField& EditFraction() const;
    TextField& EditDecimal() const;
    PushButton& ButtonFraction() const;
    PushButton& ButtonDecimal() const;
    Label& StaticResultFraction() const;
    Label& StaticResultDecimal() const;

    bool EditFraction_KeyDown(TextField& field, const std::string& key);
    bool EditDecimal_KeyDown(TextField& field, const std::string& key);
    void ButtonFraction_Action(PushButton& button);
    void ButtonDecimal_Action(PushButton& button);
    bool FileClose_Action();
    void CalculateDecimal();
    void CalculateFraction();
};
