#include "browsers/list_records.h"

LayoutRecord ListBox1Record(const std::string& columnWidths) {
    return ControlRecord("ListBox1", 0, 35, 600, 245, 1,
                         {{"TextSize", kListTextSize},
                          {"AutoHideScrollbars", 1},
                          {"ColumnsResizable", 0},
                          {"SelectionType", 0},
                          {"RequiresSelection", 0},
                          {"DefaultRowHeight", -1},
                          {"GridLinesVertical", 0},
                          {"GridLinesHorizontal", 0},
                          {"ScrollBarVertical", 1},
                          {"ScrollbarHorizontal", 0},
                          {"HeadingIndex", -1},
                          {"InitialValue", ""},
                          {"UseFocusRing", 1},
                          {"HasHeading", 0},
                          {"ColumnWidths", columnWidths},
                          {"ColumnCount", 3},
                          {"Border", 1},
                          {"LockBottom", 1},
                          {"LockRight", 1},
                          {"LockTop", 1},
                          {"LockLeft", 1}});
}
