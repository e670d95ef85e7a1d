#include "gauges/gauge_text.h"

#include "platform/text.h"

std::string GaugeSizeText(double size, GaugeUnit unit) {
    const char* unitText = unit == GaugeUnit::Inch ? " inch" : " mm";
    // Written so that a NaN falls to the dashes as well.
    if (!(size > 0.0))
        return std::string("----") + unitText;
    return Format(size, "##.####") + unitText;
}
