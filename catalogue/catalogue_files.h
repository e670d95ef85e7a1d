// The catalogue's two files: the currency rate file it can read units from and the property-
// list export of the unit catalogue. Pure functions over a Catalogue and a file item; the
// application object's InitCurrencies and WritePlist call them with the bare-name files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/files.h"

// Category of the currency units, and the most currencies one file may enter.
inline constexpr Integer kCurrencyCategory = 8;
inline constexpr Integer kMaxCurrencies = 22;
// The largest currency file read (thousands of records fit); a larger one counts as no file.
inline constexpr Integer kLargestCurrencyFile = 4 * 1024 * 1024;

// Reads four-line currency records (name, units text, rate, an unused line) and appends each
// accepted one as a unit of category 8 with multiplier 1 / rate. A byte-order mark at the start
// of the file is skipped. A record is accepted when its
// name and units are not empty, its rate is a finite number above 0 whose reciprocal is finite
// too, and fewer than 22 have been accepted. Without a file, or when it cannot be opened, the
// one row "US Dollar" / "Dollar" at multiplier 1 is entered; so too for a file larger than
// kLargestCurrencyFile or one that is not a regular file.
void ReadCurrencies(Catalogue& catalogue, const std::optional<FolderItem>& file);

// A text as well-formed XML character data: bytes that are not UTF-8 become U+FFFD (one for
// each longest invalid run, as Unicode recommends), characters XML 1.0 does not allow (control
// characters, U+FFFE, U+FFFF) are dropped, and "&", "<" and ">" are escaped.
std::string PlistEscape(std::string_view text);

// The lines of the export: the names of categories 1 to numConversionTypes, then for each such
// category the names, multipliers and offsets of its units in catalogue order.
std::vector<std::string> PlistLines(const Catalogue& catalogue);

// Writes the export into file, replacing an old file only once the new one is complete.
// Returns false (and keeps any old file) when there is no file item or the write fails.
bool WritePlistFile(const Catalogue& catalogue, const std::optional<FolderItem>& file);
