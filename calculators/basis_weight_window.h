// The Basis Weight window: weight per area, thickness and density of a sheet, in units from
// the catalogue. A thin shell over basis_weight.h.
#pragma once

#include "platform/window.h"

class BasisWeightWindow final : public Window {
public:
    static BasisWeightWindow& instance();

private:
    friend class Window;
    BasisWeightWindow();

    PushButton& PushButton1() const;
    Label& StaticText1() const;
    Label& StaticText2() const;
    Label& StaticText3() const;
    TextField& EditWeight() const;
    TextField& EditThickness() const;
    TextField& EditDensity() const;
    PopupMenu& BasisPopup() const;
    PopupMenu& ThicknessPopup() const;

    void PushButton1_Action(PushButton& button);
    void Event_Open() override;
    bool FileClose_Action();
    void CalcValues();
};
