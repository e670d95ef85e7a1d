#include "gauges/gauge_records.h"

LayoutRecord GaugeLabelRecord(const std::string& name, Integer left, Integer top, Integer width,
                              Integer tabIndex, const std::string& text) {
    return ControlRecord(name, left, top, width, 20, tabIndex,
                         {{"Text", text},
                          {"TextAlign", 0},
                          {"TextColor", 0x00000000},
                          {"Multiline", 0},
                          {"Selectable", 0},
                          {"Transparent", 0}});
}
