// The built-in unit table, categories 31 to 59: one row per unit in catalogue order (category,
// name, symbol, multiplier, offset). A value in a unit = value in the category's base unit *
// multiplier + offset. Multipliers not obvious from the unit's name carry the definition they
// were derived from (2019 SI, the international yard and pound of 1959, NIST SP 811), rounded
// to six significant digits; historical and regional units name the definition chosen.
#include "catalogue/catalogue_tables.h"

extern const UnitRow kUnitTable2[kUnitRows2] = {
    {31, "arratel, artel [Arab]", "", 2.17865, 0},  // Portuguese arratel (arab ratl) of 459 g
    {31, "arroba [Portugal]", "", 0.0680828, 0},  // Portuguese arroba of 32 arratels
    {31, "arroba [Spain]", "", 0.0869395, 0},  // Castilian arroba of 25 libras
    {31, "as, ass [Northern Europe]", "", 20806, 0},  // Dutch/Scandinavian aas of 48.063 mg
    {31, "atomic mass unit [1960]", "", 6.02296e26, 0},
    {31, "atomic mass unit [1973]", "", 6.02204e26, 0},  // CODATA 1973
    {31, "atomic mass unit [1986]", "", 6.02214e26, 0},  // CODATA 1986
    {31, "atomic mass unit [1998]", "", 6.02214e26, 0},
    {31, "avogram", "", 6.02214e26, 0},  // gram divided by the Avogadro number
    {31, "bag [portland cement]", "", 0.0234534, 0},  // U.S. sack of cement
    {31, "baht [Thailand]", "", 66.6667, 0},  // Thai baht (weight) of 15 g
    {31, "bale [UK]", "", 0.00440925, 0},  // cotton bale of 500 pounds
    {31, "bale [US]", "", 0.00440925, 0},  // cotton bale of 500 pounds
    {31, "bismar pound [Denmark]", "", 0.183719, 0},  // Danish bismerpund of 12 pounds
    {31, "candy [India]", "", 0.00440925, 0},  // Madras candy of 20 maunds of 25 pounds
    {31, "carat (troy)", "ct (troy)", 3858.09, 0},  // troy carat of 4 grains
    {31, "carat [international]", "", 5000, 0},  // metric carat
    {31, "carat [metric]", "", 5000, 0},
    {31, "carat [UK]", "", 3858.09, 0},  // old English carat of 4 grains
    {31, "carat [pre-1913 US]", "", 4870.92, 0},  // U.S. carat before 1913, 205.3 mg
    {31, "carga [Mexico]", "", 0.00724638, 0},  // Mexican carga of 138 kg
    {31, "catti [China]", "", 2, 0},  // market catty
    {31, "catti [Japan]", "", 1.66667, 0},  // Japanese kin of 600 g
    {31, "catty [China]", "", 2, 0},  // market catty
    {31, "catty [Japan, Thailand]", "", 1.66667, 0},  // kin of 600 g
    {31, "cental", "", 0.0220462, 0},
    {31, "centigram", "", 100000, 0},
    {31, "centner [Germany]", "", 0.02, 0},  // Zentner of 50 kg
    {31, "centner [Russia]", "", 0.01, 0},  // Russian centner of 100 kg
    {31, "chalder, chaldron", "", 0.000371399, 0},  // London coal chaldron of 53 long hundredweight
    {31, "chin [China]", "", 2, 0},  // jin, the market catty
    {31, "chin [Japan]", "", 1.66667, 0},  // kin of 600 g
    {31, "clove", "", 0.314946, 0},
    {31, "crith", "", 11125.3, 0},
    {31, "dalton", "", 6.02214e26, 0},
    {31, "dan [China]", "", 0.02, 0},  // dan of 100 jin
    {31, "dan [Japan]", "", 0.0166667, 0},  // picul of 100 kin
    {31, "decigram", "", 10000, 0},
    {31, "decitonne", "", 0.01, 0},
    {31, "dekagram", "", 100, 0},
    {31, "dekatonne", "", 0.0001, 0},
    {31, "denaro [Italy]", "", 847.458, 0},  // Italian denaro of 1.18 g
    {31, "denier [France]", "", 784.465, 0},  // French denier (scruple) of 24 grains of the livre de marc (489.5058 g)
    {31, "drachme", "", 294.118, 0},  // Greek drachma of 3.4 g
    {31, "dram", "", 564.383, 0},
    {31, "dram [apothecaries]", "", 257.206, 0},  // apothecaries dram
    {31, "dyne square second/centimeter", "", 1000, 0},
    {31, "electron", "", 1.09777e30, 0},  // electron rest mass, CODATA 2018
    {31, "electronvolt", "", 5.60959e35, 0},
    {31, "etto [Italy]", "", 10, 0},  // Italian etto (hectogram)
    {31, "exagram", "", 1e-15, 0},
    {31, "femtogram", "", 1e18, 0},
    {31, "firkin [butter, soap]", "", 0.0393683, 0},  // firkin of butter
    {31, "flask", "", 0.0290082, 0},  // flask of mercury
    {31, "fother [lead]", "", 0.00100944, 0},  // fother of lead, 19.5 hundredweight
    {31, "fotmal [lead]", "", 0.0314946, 0},  // fotmal of 70 pounds
    {31, "funt, funte [Russia]", "", 2.4419, 0},  // Russian funt
    {31, "gamma", "", 1e9, 0},
    {31, "gigaelectronvolt", "", 5.60959e26, 0},
    {31, "gigagram", "", 1e-6, 0},
    {31, "gigatonne", "", 1e-12, 0},
    {31, "gin [China]", "", 2, 0},  // jin
    {31, "gin [Japan]", "", 1.66667, 0},  // kin
    {31, "grain", "", 15432.4, 0},
    {31, "gram", "", 1000, 0},
    {31, "gran [Germany]", "", 16420.4, 0},  // Prussian apothecaries' gran of 60.9 mg
    {31, "grano, grani [Italy]", "", 20325.2, 0},  // Italian grano of 49.2 mg
    {31, "gros", "", 261.488, 0},  // French gros of 72 grains, an eighth of the once of the livre de marc (489.5058 g)
    {31, "hectogram", "", 10, 0},
    {31, "hundredweight [long, UK]", "", 0.0196841, 0},
    {31, "hundredweight [short, US]", "", 0.0220462, 0},
    {31, "hyl", "", 0.101972, 0},
    {31, "jin [China]", "", 2, 0},  // market jin
    {31, "jupiter", "", 5.26593e-28, 0},
    {31, "kati [China]", "", 2, 0},  // market catty
    {31, "kati [Japan]", "", 1.66667, 0},  // kin
    {31, "keel [coal]", "", 4.64248e-5, 0},  // Newcastle keel of 21.2 long tons
    {31, "keg [nails]", "", 0.0220462, 0},
    {31, "kilodalton", "", 6.02214e23, 0},
    {31, "kilogram", "", 1, 0},
    {31, "kilogram-force square second/meter", "", 0.101972, 0},
    {31, "kiloton [long]", "", 9.84207e-7, 0},
    {31, "kiloton [short]", "", 1.10231e-6, 0},
    {31, "kilotonne", "", 1e-6, 0},
    {31, "kin [Japan]", "", 1.66667, 0},
    {31, "kip", "", 0.00220462, 0},
    {31, "koyan [Malaysia]", "", 0.00041336, 0},  // koyan of 40 piculs of 100 kati of 604.8 g
    {31, "kwan [Japan]", "", 0.266667, 0},  // kan of 1000 momme
    {31, "last [Germany]", "", 0.0005, 0},  // German last of 2 tonnes
    {31, "last [US]", "", 0.000551156, 0},  // U.S. last of 2 short tons
    {31, "last [US, wool]", "", 0.000504721, 0},  // last of wool, 12 sacks of 364 pounds
    {31, "liang [China]", "", 20, 0},  // market liang, a tenth of the jin
    {31, "libbra [Italy]", "", 2.94985, 0},  // Italian libbra of 339 g
    {31, "libbra [Portugal, Spain]", "", 2.17349, 0},  // Castilian libra
    {31, "libbra [ancient Rome]", "", 3.04044, 0},  // Roman libra of 328.9 g
    {31, "libra", "", 1, 0},
    {31, "livre [France]", "", 2.04288, 0},  // livre de Paris (livre de marc) of 489.5058 g
    {31, "lot [Germany]", "", 64, 0},  // lot, a thirtieth-second of the 500 g pfund
    {31, "mace [China]", "", 200, 0},  // qian of the market system
    {31, "mahnd [Arab]", "", 1.11111, 0},  // Arab mann of about 0.9 kg
    {31, "marc [France]", "", 4.08575, 0},  // marc of Paris, half the livre of 489.5058 g
    {31, "marco [Spanish]", "", 4.34698, 0},  // Castilian marco, half the libra
    {31, "mark [English]", "", 4.01884, 0},  // mark of 8 troy ounces
    {31, "mark [German]", "", 4.27614, 0},  // Cologne mark of 233.8555 g (Prussian standard of 1821)
    {31, "maund [India]", "", 0.0267923, 0},  // Indian maund of 40 seers of 80 tolas
    {31, "maund [Pakistan]", "", 0.025, 0},  // metric maund
    {31, "megadalton", "", 6.02214e20, 0},
    {31, "megagram", "", 0.001, 0},
    {31, "megatonne", "", 1e-9, 0},
    {31, "mercantile pound", "", 2.14338, 0},  // mercantile pound of 15 troy ounces
    {31, "mic", "", 1e9, 0},  // microgram as mic
    {31, "microgram", "", 1e9, 0},
    {31, "millidalton", "", 6.02214e29, 0},
    {31, "millier", "", 0.001, 0},
    {31, "milligram", "", 1e6, 0},
    {31, "millimass unit", "", 6.02214e29, 0},
    {31, "mina [Hebrew]", "", 2.00401, 0},  // Hebrew maneh of 499 g
    {31, "momme [Japan]", "", 266.667, 0},
    {31, "myriagram", "", 0.1, 0},
    {31, "nanogram", "", 1e12, 0},
    {31, "newton square second/meter", "", 1, 0},
    {31, "obol, obolos, obolus [Greece]", "", 10000, 0},  // modern Greek obolos of 0.1 g
    {31, "obolos [Ancient Greece]", "", 1388.89, 0},  // Attic obol of 0.72 g
    {31, "obolus [Ancient Rome]", "", 1754.39, 0},  // Roman obolus of 0.57 g
    {31, "oka, oke [Turkey]", "", 0.779484, 0},  // Ottoman oka of 400 dirhem
    {31, "onça [Portuguese]", "", 34.8584, 0},  // sixteenth of the arratel
    {31, "once [France]", "", 32.686, 0},  // sixteenth of the livre of 489.5058 g
    {31, "oncia [Italy]", "", 35.3982, 0},  // twelfth of the libbra
    {31, "onza [Spanish]", "", 34.7758, 0},  // sixteenth of the libra
    {31, "ons [Dutch]", "", 10, 0},  // metric Dutch ons
    {31, "ounce", "", 35.274, 0},
    {31, "ounce [troy]", "", 32.1507, 0},
    {31, "ounce (apothecary)", "oz (apoth)", 32.1507, 0},
    {31, "ounce (avoirdupois)", "oz (advp)", 35.274, 0},
    {31, "packen [Russia]", "", 0.00203492, 0},  // Russian packen of 30 pood
    {31, "pennyweight [troy]", "", 643.015, 0},
    {31, "petagram", "", 1e-12, 0},
    {31, "pfund [Denmark, Germany]", "", 2, 0},  // metric Pfund
    {31, "picogram", "", 1e15, 0},
    {31, "point", "", 500000, 0},  // hundredth of the metric carat
    {31, "pond [Dutch]", "", 2.02392, 0},  // Amsterdam pond of 494.09 g, not the metric pond that equals the kilogram
    {31, "pound", "", 2.20462, 0},
    {31, "pound [metric]", "", 2, 0},
    {31, "pound [troy]", "", 2.67923, 0},
    {31, "pound-force square second/foot", "", 0.0685218, 0},
    {31, "poundal square second/foot", "", 2.20462, 0},
    {31, "pud, pood [Russia]", "", 0.0610475, 0},  // 40 funt
    {31, "pund [Scandinavia]", "", 2.35294, 0},  // Swedish skålpund of 425 g, rounded
    {31, "qian [China]", "", 200, 0},
    {31, "qintar [Arab]", "", 0.0222222, 0},  // Arab qintar of 100 rotl
    {31, "quarter [UK]", "", 0.0787365, 0},  // quarter hundredweight
    {31, "quarter [US]", "", 0.0881849, 0},  // quarter of the short hundredweight
    {31, "quarter (ton) [US]", "", 0.00440925, 0},  // quarter of the short ton
    {31, "quartern", "", 0.629892, 0},  // quarter of a stone
    {31, "quartern-loaf", "", 0.551156, 0},
    {31, "quintal [metric]", "", 0.01, 0},
    {31, "rebah", "", 357.143, 0},  // Arab rebah of 2.8 g
    {31, "rotl, rotel, rottle, ratel [Arab]", "", 2.22222, 0},  // Egyptian rotl of 450 g
    {31, "sack [UK, wool]", "", 0.00605666, 0},
    {31, "scruple [troy]", "", 771.618, 0},
    {31, "seer [India]", "", 1.07169, 0},  // Indian seer of 80 tolas
    {31, "seer [Pakistan]", "", 1, 0},
    {31, "shekel [Hebrew]", "", 87.7193, 0},  // Hebrew shekel of 11.4 g
    {31, "slinch", "", 0.00571015, 0},
    {31, "slug", "", 0.0685218, 0},
    {31, "stone", "", 0.157473, 0},
    {31, "tael, tahil [Japan]", "", 26.6667, 0},  // Japanese tael of 10 momme
    {31, "tahil [China]", "", 20, 0},  // market liang
    {31, "talent [Hebrew]", "", 0.0292398, 0},  // Hebrew talent of 3000 shekels
    {31, "tan [China]", "", 0.02, 0},  // dan of 100 jin
    {31, "technische mass einheit (TME)", "", 0.101972, 0},  // hyl
    {31, "teragram", "", 1e-9, 0},
    {31, "tetradrachm [Hebrew]", "", 70.1754, 0},  // tetradrachm of 14.25 g
    {31, "tical [Asia]", "", 66.6667, 0},  // Thai baht
    {31, "tod", "", 0.0787365, 0},
    {31, "tola [India]", "", 85.7353, 0},  // British Indian tola
    {31, "tola [Pakistan]", "", 85.7339, 0},  // tola of 180 grains, rounded
    {31, "ton [long]", "", 0.000984207, 0},
    {31, "ton [metric]", "", 0.001, 0},
    {31, "ton [short]", "", 0.00110231, 0},
    {31, "tonelada [Portugal]", "", 0.00126079, 0},  // Portuguese tonelada of 54 arrobas of 32 arratels of 459 g
    {31, "tonelada [Spain]", "", 0.00108674, 0},  // Castilian tonelada of 20 quintales
    {31, "tonne", "", 0.001, 0},
    {31, "tonneau [France]", "", 0.001, 0},  // metric tonneau
    {31, "tovar [Bulgaria]", "", 0.0078125, 0},  // Bulgarian tovar of 128 kg
    {31, "truss", "", 0.0367437, 0},  // truss of hay
    {31, "uncia [Rome]", "", 36.4853, 0},  // twelfth of the Roman libra
    {31, "unze [Germany]", "", 32, 0},  // Unze, a sixteenth of the 500 g pfund
    {31, "vagon [Yugoslavia]", "", 0.0001, 0},  // railway wagon of 10 tonnes
    {31, "yoctogram", "", 1e27, 0},
    {31, "yottagram", "", 1e-21, 0},
    {31, "zentner [Germany]", "", 0.02, 0},
    {31, "zeptogram", "", 1e24, 0},
    {31, "zettagram", "", 1e-18, 0},
    {32, "gram/hour", "", 3600000, 0},
    {32, "gram/minute", "", 60000, 0},
    {32, "gram/second", "", 1000, 0},
    {32, "kilogram/hour", "", 3600, 0},
    {32, "kilogram/minute", "", 60, 0},
    {32, "kilogram/second", "", 1, 0},
    {32, "milligram/hour", "", 3.6e9, 0},
    {32, "milligram/minute", "", 6e7, 0},
    {32, "milligram/second", "", 1e6, 0},
    {32, "pound/hour", "", 7936.64, 0},
    {32, "pound/minute", "", 132.277, 0},
    {32, "pound/second", "", 2.20462, 0},
    {32, "ton/hour [long]", "", 3.54314, 0},
    {32, "ton/hour [metric]", "", 3.6, 0},
    {32, "ton/hour [short]", "", 3.96832, 0},
    {32, "ton/minute [long]", "", 0.0590524, 0},
    {32, "ton/minute [metric]", "", 0.06, 0},
    {32, "ton/minute [short]", "", 0.0661387, 0},
    {32, "ton/second [long]", "", 0.000984207, 0},
    {32, "ton/second [metric]", "", 0.001, 0},
    {32, "ton/second [short]", "", 0.00110231, 0},
    {33, "dyne-centimeter", "dyn-cm", 1e7, 0},
    {33, "foot ounce-force", "", 11.801, 0},
    {33, "foot pound-force", "", 0.737562, 0},
    {33, "foot poundal", "", 23.7304, 0},
    {33, "gram force-centimeter", "gf-cm", 10197.2, 0},
    {33, "inch ounce-force", "", 141.612, 0},
    {33, "inch pound-force", "", 8.85075, 0},
    {33, "kilogram force-meter", "kgf-m", 0.101972, 0},
    {33, "kilonewton meter", "", 0.001, 0},
    {33, "kilopond meter", "", 0.101972, 0},
    {33, "meganewton meter", "", 1e-6, 0},
    {33, "meter kilogram-force", "", 0.101972, 0},
    {33, "micronewton meter", "", 1e6, 0},
    {33, "millinewton meter", "", 1000, 0},
    {33, "newton-centimeter ", "N-cm", 100, 0},
    {33, "newton-meter ", "N-m", 1, 0},
    {33, "ounce force-inch", "ozf-in", 141.612, 0},
    {33, "pound force-foot", "lbf-ft", 0.737562, 0},  // usual definition: 1.355818 N m
    {33, "pound force-inch", "lbf-in", 8.85075, 0},  // usual definition: 0.1129848 N m
    {33, "poundal-foot ", "pdl-ft", 23.7304, 0},
    {34, "Pound•foot per hour", "lb•ft/h", 26038.8, 0},
    {34, "Pound•foot per second", "lb•ft/s", 7.23301, 0},
    {34, "Pound•inch per second", "lb•in/s", 86.7962, 0},
    {34, "Kilogram•meter per hour", "kg•m/h", 3600, 0},
    {34, "Kilogram•meter per second", "kg•m/s", 1, 0},  // symbol of its own unit
    {34, "Gram•centimeter per second", "g•cm/s", 100000, 0},
    {35, "attowatt", "", 1e18, 0},
    {35, "Btu/hour [I.T.]", "Btu/h", 3.41214, 0},
    {35, "Btu/minute [I.T.]", "Btu/m", 0.056869, 0},
    {35, "Btu/second [I.T.]", "Btu/s", 0.000947817, 0},
    {35, "calorie/hour [I.T.]", "cal/h", 859.845, 0},
    {35, "calorie/minute [I.T.]", "cal/m", 14.3308, 0},
    {35, "calorie/second [I.T.]", "cal/s", 0.238846, 0},
    {35, "centigrade heat unit/hour", "", 1.89563, 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centigrade heat unit/minute", "", 0.0315939, 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centigrade heat unit/second", "", 0.000526565, 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centiwatt", "", 100, 0},
    {35, "cheval vapeur", "", 0.00135962, 0},  // metric horsepower
    {35, "clusec", "", 750062, 0},
    {35, "cubic meter atmosphere/hour", "", 0.0355292, 0},
    {35, "cubic meter atmosphere/minute", "", 0.000592154, 0},
    {35, "cubic meter atmosphere/second", "", 9.86923e-6, 0},
    {35, "deciwatt", "", 10, 0},
    {35, "dekawatt", "", 0.1, 0},
    {35, "dyne centimeter/hour", "", 3.6e10, 0},
    {35, "dyne centimeter/minute", "", 6e8, 0},
    {35, "dyne centimeter/second", "", 1e7, 0},
    {35, "erg/hour", "", 3.6e10, 0},
    {35, "erg/minute", "", 6e8, 0},
    {35, "erg/second", "", 1e7, 0},
    {35, "exawatt", "", 1e-18, 0},
    {35, "femtowatt", "", 1e15, 0},
    {35, "foot pound-force/hour", "", 2655.22, 0},
    {35, "foot pound-force/minute", "", 44.2537, 0},
    {35, "foot pound-force/second", "", 0.737562, 0},
    {35, "foot poundal/hour", "", 85429.3, 0},
    {35, "foot poundal/minute", "", 1423.82, 0},
    {35, "foot poundal/second", "", 23.7304, 0},
    {35, "gigawatt", "", 1e-9, 0},
    {35, "gram-force centimeter/hour", "", 3.67098e7, 0},
    {35, "gram-force centimeter/minute", "", 611830, 0},
    {35, "gram-force centimeter/second", "", 10197.2, 0},
    {35, "hectowatt", "", 0.01, 0},
    {35, "horsepower [boiler]", "HP", 0.000101942, 0},
    {35, "horsepower [British]", "BHP", 0.00134102, 0},
    {35, "horsepower [international]", "", 0.00134102, 0},
    {35, "horsepower [electric]", "", 0.00134048, 0},
    {35, "horsepower [metric]", "", 0.00135962, 0},
    {35, "horsepower [water]", "", 0.00134041, 0},  // water horsepower
    {35, "inch ounce-force revolution/minute", "", 1352.29, 0},
    {35, "joule/hour", "", 3600, 0},
    {35, "joule/minute", "", 60, 0},
    {35, "joule/second", "", 1, 0},
    {35, "kilocalorie/hour [I.T.]", "", 0.859845, 0},
    {35, "kilocalorie/minute [I.T.]", "", 0.0143308, 0},
    {35, "kilocalorie/second [I.T.]", "", 0.000238846, 0},
    {35, "kilogram-force meter/hour", "", 367.098, 0},
    {35, "kilogram-force meter/minute", "", 6.1183, 0},
    {35, "kilogram-force meter/second", "", 0.101972, 0},
    {35, "kilopond meter/hour", "", 367.098, 0},
    {35, "kilopond meter/minute", "", 6.1183, 0},
    {35, "kilopond meter/second", "", 0.101972, 0},
    {35, "kilowatt", "kW", 0.001, 0},
    {35, "megawatt", "MW", 1e-6, 0},
    {35, "microwatt", "uW", 1e6, 0},
    {35, "million Btu/hour [I.T.]", "", 3.41214e-6, 0},
    {35, "milliwatt", "", 1000, 0},
    {35, "nanowatt", "", 1e9, 0},
    {35, "newton meter/hour", "", 3600, 0},
    {35, "newton meter/minute", "", 60, 0},
    {35, "newton meter/second", "", 1, 0},
    {35, "petawatt", "", 1e-15, 0},
    {35, "pferdestarke", "", 0.00135962, 0},  // metric horsepower
    {35, "picowatt", "", 1e12, 0},
    {35, "poncelet", "", 0.00101972, 0},
    {35, "pound square foot/cubic second", "", 23.7304, 0},
    {35, "prony", "prony", 0.0101972, 0},  // prony of 98.0665 W
    {35, "terawatt", "", 1e-12, 0},
    {35, "ton (refrigeration, UK)", "CTR (UK)", 0.00025388, 0},  // UK ton of refrigeration, a long ton of ice a day
    {35, "ton (refrigeration, US)", "CTR (US)", 0.000284345, 0},
    {35, "var", "", 1, 0},
    {35, "volt ampere", "", 1, 0},
    {35, "watt", "", 1, 0},
    {35, "yoctowatt", "", 1e24, 0},
    {35, "yottawatt", "", 1e-24, 0},
    {35, "zeptowatt", "", 1e21, 0},
    {35, "zettawatt", "", 1e-21, 0},
    {36, "atmosphere (metric)", "at", 1.01972e-5, 0},  // technical atmosphere
    {36, "atmosphere (standard)", "atm", 9.86923e-6, 0},
    {36, "attobar", "", 1e13, 0},
    {36, "attopascal", "", 1e18, 0},
    {36, "bar", "bar", 1e-5, 0},
    {36, "barad", "", 10, 0},
    {36, "barye", "", 10, 0},
    {36, "centibar", "", 0.001, 0},
    {36, "centimeter Hg", "cmHg [0 °C]", 0.000750062, 0},  // usual definition: 1333.224 Pa
    {36, "centimeter Water [4 °C]", "cmWater", 0.0101974, 0},  // water at 4 degrees C, 999.972 kg/m3
    {36, "centipascal", "", 100, 0},
    {36, "centitorr", "", 0.750062, 0},
    {36, "decibar", "", 0.0001, 0},
    {36, "decipascal", "", 10, 0},
    {36, "decitorr", "", 0.0750062, 0},
    {36, "dekabar", "", 1e-6, 0},
    {36, "dekapascal", "", 0.1, 0},
    {36, "dyne per square centimeter", "dy/cm^2", 10, 0},
    {36, "exabar", "", 1e-23, 0},
    {36, "exapascal", "", 1e-18, 0},
    {36, "femtobar", "", 1e10, 0},
    {36, "femtopascal", "", 1e15, 0},
    {36, "foot of air [0 °C]", "", 0.258761, 0},  // dry air at 0 degrees C, 1.2929 kg/m3
    {36, "foot of air [15 °C]", "", 0.273104, 0},  // dry air at 15 degrees C, 1.2250 kg/m3
    {36, "foot of head", "", 0.000334562, 0},  // foot of water at 4 degrees C
    {36, "foot of mercury [0 °C]", "", 2.46083e-5, 0},  // mercury at 0 degrees C, 13595.1 kg/m3
    {36, "foot of water [4 °C]", "", 0.000334562, 0},
    {36, "gigabar", "", 1e-14, 0},
    {36, "gigapascal", "", 1e-9, 0},
    {36, "gram-force/square centimeter", "", 0.0101972, 0},
    {36, "hectobar", "", 1e-7, 0},
    {36, "hectopascal", "", 0.01, 0},
    {36, "inch of air [0 °C]", "", 3.10514, 0},
    {36, "inch of air [15 °C]", "", 3.27725, 0},
    {36, "inch of mercury [0 °C] ", "in Hg", 0.0002953, 0},
    {36, "inch of mercury [15.56 °C] ", "in Hg", 0.000296134, 0},  // mercury at 60 degrees F, 13556.8 kg/m3
    {36, "inch of water [0 °C] ", "in water", 0.00401528, 0},  // water at 0 degrees C, 999.8395 kg/m3
    {36, "inch of water [4 °C]", "", 0.00401474, 0},
    {36, "inch of water [15.56 °C] ", "in water", 0.00401865, 0},  // water at 60 degrees F, 999.0 kg/m3
    {36, "kilobar", "", 1e-8, 0},
    {36, "kilogram-force/square centimeter", "", 1.01972e-5, 0},
    {36, "kilogram-force/square meter", "", 0.101972, 0},
    {36, "kilogram-force/square millimeter", "", 1.01972e-7, 0},
    {36, "kilogram/meter square second", "", 1, 0},
    {36, "kilopascal", "kPa", 0.001, 0},
    {36, "kilopond/square centimeter", "", 1.01972e-5, 0},
    {36, "kilopond/square meter", "", 0.101972, 0},
    {36, "kilopond/square millimeter", "", 1.01972e-7, 0},
    {36, "kip/square foot", "", 2.08854e-5, 0},
    {36, "kip/square inch", "", 1.45038e-7, 0},
    {36, "megabar", "", 1e-11, 0},
    {36, "megapascal", "", 1e-6, 0},
    {36, "meter of air [0 °C]", "", 0.0788705, 0},
    {36, "meter of air [15 °C]", "", 0.0832421, 0},
    {36, "microbar", "", 10, 0},
    {36, "micrometer of mercury [0 °C]", "", 7.50062, 0},
    {36, "micrometer of water [4 °C]", "", 101.974, 0},
    {36, "micron of mercury [0 °C]", "", 7.50062, 0},
    {36, "micropascal", "", 1e6, 0},
    {36, "millibar", "mbar", 0.01, 0},
    {36, "millihg", "", 0.00750062, 0},
    {36, "millimeter of mercury [0 °C]", "mmHg", 0.00750062, 0},
    {36, "millimeter of water [4 °C]", "", 0.101974, 0},
    {36, "millipascal", "", 1000, 0},
    {36, "millitorr", "", 7.50062, 0},
    {36, "nanobar", "", 10000, 0},
    {36, "nanopascal", "", 1e9, 0},
    {36, "newton per square meter", "N/m^2", 1, 0},
    {36, "ounce force per square inch", "ozf/in^2", 0.0023206, 0},
    {36, "pascal", "Pa", 1, 0},
    {36, "pound force per square foot", "lbf/ft^2", 0.0208854, 0},
    {36, "pound force per square inch", "lbf/in^2", 0.000145038, 0},
    {36, "torr", "torr", 0.00750062, 0},  // usual definition: 101325/760 Pa
    {36, "Water Column [centimeter]", "", 0.0101974, 0},
    {36, "Water Column [inch]", "", 0.00401474, 0},
    {36, "Water Column [millimeter]", "", 0.101974, 0},
    {36, "yoctobar", "", 1e19, 0},
    {36, "yoctopascal", "", 1e24, 0},
    {36, "yottabar", "", 1e-29, 0},
    {36, "yottapascal", "", 1e-24, 0},
    {36, "zeptobar", "", 1e16, 0},
    {36, "zeptopascal", "", 1e21, 0},
    {36, "zettabar", "", 1e-26, 0},
    {36, "zettapascal", "", 1e-21, 0},
    {37, "becquerel", "Bq", 1, 0},
    {37, "kilo becquerel", "kBq", 0.001, 0},
    {37, "mega becquerel", "MBq", 1e-6, 0},
    {37, "giga becquerel", "GBq", 1e-9, 0},
    {37, "curie", "Ci", 2.7027e-11, 0},
    {37, "millicurie", "mCi", 2.7027e-8, 0},
    {37, "microcurie", "uCi", 2.7027e-5, 0},
    {37, "nanocurie", "nCi", 0.027027, 0},
    {37, "picocurie", "pCi", 27.027, 0},
    {38, "Pound per square foot", "lbf/ft^2", 0.0208854, 0},
    {38, "Pound per square inch", "lbf/in^2", 0.000145038, 0},
    {38, "MegaPascal", "MPa", 1e-6, 0},
    {38, "KiloPascal", "kPa", 0.001, 0},
    {38, "Pascal", "Pa", 1, 0},
    {38, "Newton per square meter", "N/m^2", 1, 0},
    {38, "Newton per square centimeter", "N/cm^2", 0.0001, 0},
    {38, "Newton per square millimeter", "N/mm^2", 1e-6, 0},
    {38, "Kilogram per square meter", "kgf/m^2", 0.101972, 0},
    {38, "Kilogram per square centimeter", "kgf/cm^2", 1.01972e-5, 0},
    {38, "Dynes per square centimeter", "dynes/cm^2", 10, 0},
    {39, "Pound per foot", "lbf/ft", 1, 0},
    {39, "Pound per inch", "lbf/in", 0.0833333333, 0},
    {39, "Poundal per foot", "pdl/ft", 32.174, 0},  // symbol of its own unit
    {39, "Poundal per inch", "pdl/in", 2.68117, 0},  // symbol of its own unit
    {39, "Newton per meter", "N/m", 14.5939, 0},
    {39, "MilliNewton per meter", "mN/m", 14593.9, 0},
    {39, "Joule per meter", "J/m", 14.5939, 0},
    {39, "MilliJoule per meter", "mJ/m", 14593.9, 0},
    {39, "MilliJoule per centimeter", "mJ/cm", 1.45939, 0},
    {39, "erg per centimeter", "erg/cm", 14593.9, 0},
    {39, "Kilogram per meter", "kgf/m", 1.48816, 0},
    {39, "Dyne per centimeter", "dyn/cm", 14593.9, 0},  // symbol of its own unit
    {40, "Celsius degree", "°C", 1, -273.15},
    {40, "Fahrenheit degree", "°F", 1.8, -459.67},
    {40, "kelvin", "K", 1, 0},
    {40, "Rankine degree ", "°R", 1.8, 0},
    {41, "Btu per hour•square foot•Fahr. per foot", " Btu/(h•ft^2 •°F/ft)", 0.577789, 0},
    {41, "Btu per hour•square foot•Fahr. per inch", " Btu/(h•ft^2 •°F/in)", 6.93347, 0},
    {41, "Btu per second•square foot•Fahr. per foot", " Btu/(s•ft^2 •°F/ft)", 0.000160497, 0},
    {41, "MW per square meter•Kelvin per meter", " MW/(m^2 •°K/m)", 1e-6, 0},
    {41, "kW per square meter•Kelvin per meter", " kW/(m^2 •°K/m)", 0.001, 0},
    {41, "W per square meter•Kelvin per meter", " W/(m^2 •°K/m)", 1, 0},
    {41, "W per square meter•Kelvin per cm", " W/(m^2 •°K/cm)", 100, 0},  // symbol of its own unit
    {41, "W per square centimeter•Kelvin per cm", " W/(cm^2 •°K/cm)", 0.01, 0},
    {41, "W per square inch•Fahr. per inch", " W/(in^2 •°F/in)", 0.0141111, 0},
    {41, "kJ per hour•sq meter•Kelvin per meter", " kJ/(h•m^2 •°K/m)", 3.6, 0},
    {41, "J per second•sq meter•Celsius per meter", " J/(s•m^2 •°C/m)", 1, 0},
    {41, "kCal per hour•sq meter•Celsius per meter", " kCal/(h•m^2 •°C/m)", 0.860422, 0},
    {41, "Cal per second•square cm•Celsius per cm", " Cal/(s•cm^2 •°C/cm)", 0.00239006, 0},
    {42, "Yard per degree Fahrenheit", "yard/°F", 0.000607563, 0},
    {42, "Foot per degree Fahrenheit", "ft/°F", 0.00182269, 0},
    {42, "Inch per degree Fahrenheit", "in/°F", 0.0218723, 0},
    {42, "Meter per degree Celsius", "m/°C", 0.001, 0},
    {42, "Centieter per degree Celsius", "cm/°C", 0.1, 0},
    {42, "Millimeter per degree Celsius", "mm/°C", 1, 0},
    {42, "Micron per degree Celsius", "um/°C", 1000, 0},
    {42, "Angstrom per degree Celsius", "Å/°C", 1e7, 0},
    {43, "Cubic yard per degree Fahrenheit", "yd^3 /°F", 7.26639e-10, 0},  // symbol of its own unit
    {43, "Cubic foot per degree Fahrenheit", "ft^3 /°F", 1.96193e-8, 0},  // symbol of its own unit
    {43, "Cubic inch per degree Fahrenheit", "in^3 /°F", 3.39021e-5, 0},  // symbol of its own unit
    {43, "Cubic meter per degree Celsius", "m^3 /°C", 1e-9, 0},  // symbol of its own unit
    {43, "Cubic centimeter per degree Celsius", "cm^3 /°C", 0.001, 0},  // symbol of its own unit
    {43, "Cubic millimeter per degree Celsius", "mm^3 /°C", 1, 0},  // symbol of its own unit
    {43, "Liter per degree Celsius", "l /°C", 1e-6, 0},
    {43, "US gallon per degree Fahrenheit", "US gal/°F", 1.46762e-7, 0},
    {43, "UK gallon per degree Fahrenheit", "UK gal/°F", 1.22205e-7, 0},  // symbol of its own unit
    {43, "Barrel per degree Fahrenheit", "bbl/°F", 3.49434e-9, 0},  // barrel of 42 US gallons
    {44, "blink", "blink", 1.15741, 0},
    {44, "century", "", 3.17098e-10, 0},
    {44, "day", "d", 1.15741e-5, 0},
    {44, "day (sidereal)", "d (sidereal)", 1.16058e-5, 0},  // mean sidereal day
    {44, "decade", "", 3.17098e-9, 0},  // ten years of 365 days, as the calendar year and century here
    {44, "fortnight", "", 8.2672e-7, 0},
    {44, "hour", "h", 0.000277777778, 0},
    {44, "microsecond", "µs", 1000000, 0},
    {44, "millennium", "", 3.17098e-11, 0},  // a thousand years of 365 days, as the calendar year and century here
    {44, "millisecond", "ms", 1000, 0},
    {44, "minute", "min", 0.016666666667, 0},
    {44, "month (30 days)", "month", 3.85802e-7, 0},
    {44, "month (sidereal)", "month", 4.23623e-7, 0},  // sidereal month
    {44, "month (solar mean)", "month", 3.80265e-7, 0},  // a twelfth of the tropical year
    {44, "month (synodic, lunar)", "month", 3.91935e-7, 0},  // synodic month
    {44, "nanosecond", "ns", 1e9, 0},
    {44, "quarter", "", 1.26839e-7, 0},  // quarter of the 365-day year
    {44, "second", "s", 1, 0},
    {44, "shake", "shake", 1e8, 0},  // symbol of its own unit
    {44, "week", "w", 1.653439153e-6, 0},
    {44, "wink", "wink", 50, 0},  // wink of 1/3000 minute
    {44, "year (astronomical)", "y", 3.16881e-8, 0},  // Julian year used by astronomers
    {44, "year (calendar)", "y", 3.17098e-8, 0},
    {44, "year (sidereal)", "y", 3.16875e-8, 0},  // sidereal year
    {44, "year (solar mean)", "y", 3.16888e-8, 0},  // mean solar year
    {44, "year (tropical)", "y", 3.16888e-8, 0},  // tropical year
    {45, "Pica", "pica", 6, 0},
    {45, "Point", "point", 72, 0},  // usual definition: 72 points to the inch
    {45, "Inch", "in", 1, 0},
    {45, "Centimeter", "cm", 2.54, 0},
    {45, "Millimeter", "mm", 25.4, 0},
    {46, "benz", "Bz", 1, 0},
    {46, "centimeter/day", "cm/day", 8.64e6, 0},
    {46, "centimeter/hour", "cm/hr", 360000, 0},
    {46, "centimeter/minute", "cm/min", 6000, 0},
    {46, "centimeter/second", "cm/s", 100, 0},
    {46, "dekameter/day", "", 8640, 0},
    {46, "dekameter/hour", "", 360, 0},
    {46, "dekameter/minute", "", 6, 0},
    {46, "dekameter/second", "", 0.1, 0},
    {46, "foot/day", "ft/day", 283465, 0},
    {46, "foot/hour", "ft/h", 11811, 0},
    {46, "foot/minute", "ft/min", 196.85, 0},
    {46, "foot/second", "ft/s", 3.28084, 0},
    {46, "furlong/day [survey]", "", 429.491, 0},  // U.S. survey furlong
    {46, "furlong/fortnight [survey]", "", 6012.87, 0},
    {46, "furlong/hour [survey]", "", 17.8955, 0},
    {46, "furlong/minute [survey]", "", 0.298258, 0},
    {46, "furlong/second [survey]", "", 0.00497096, 0},
    {46, "hectometer/day", "", 864, 0},
    {46, "hectometer/hour", "", 36, 0},
    {46, "hectometer/minute", "", 0.6, 0},
    {46, "hectometer/second", "", 0.01, 0},
    {46, "inch/day", "in/day", 3.40157e6, 0},
    {46, "inch/hour", "in/h", 141732, 0},
    {46, "inch/minute", "in/min", 2362.2, 0},
    {46, "inch/second", "in/s", 39.3701, 0},
    {46, "kilometer/day", "km/day", 86.4, 0},
    {46, "kilometer/hour", "km/h", 3.6, 0},
    {46, "kilometer/minute", "km/min", 0.06, 0},
    {46, "kilometer/second", "km/s", 0.001, 0},
    {46, "knot", "knot", 1.94384, 0},
    {46, "league/day [statute]", "", 17.8955, 0},  // league of three statute miles
    {46, "league/hour [statute]", "", 0.745645, 0},
    {46, "league/minute [statute]", "", 0.0124274, 0},
    {46, "league/second [statute]", "", 0.000207124, 0},
    {46, "mach", "", 0.0030303, 0},
    {46, "megameter/day", "", 0.0864, 0},
    {46, "megameter/hour", "", 0.0036, 0},
    {46, "megameter/minute", "", 6e-5, 0},
    {46, "megameter/second", "", 1e-6, 0},
    {46, "meter/day", "m/day", 86400, 0},
    {46, "meter/hour", "m/h", 3600, 0},
    {46, "meter/minute", "m/min", 60, 0},
    {46, "meter/second", "m/s", 1, 0},
    {46, "mile/day", "", 53.6865, 0},
    {46, "mile/hour", "mph", 2.23694, 0},
    {46, "mile/minute", "", 0.0372823, 0},
    {46, "mile/second", "mps", 0.000621371, 0},
    {46, "millimeter/day", "", 8.64e7, 0},
    {46, "millimeter/hour", "mm/h", 3.6e6, 0},
    {46, "millimeter/minute", "mm/min", 60000, 0},
    {46, "millimeter/second", "mm/s", 1000, 0},
    {46, "millimeter/microsecond", "", 0.001, 0},
    {46, "millimeter/100 microsecond", "", 0.1, 0},
    {46, "nautical mile/day", "", 46.6523, 0},
    {46, "nautical mile/hour", "", 1.94384, 0},
    {46, "nautical mile/minute", "", 0.0323974, 0},
    {46, "nautical mile/second", "", 0.000539957, 0},
    {46, "speed of light [air]", "", 3.33662e-9, 0},  // refractive index of air 1.000293
    {46, "speed of light [glass]", "", 5.00346e-9, 0},  // refractive index of crown glass 1.5
    {46, "speed of light [ice]", "", 4.36969e-9, 0},  // refractive index of ice 1.31
    {46, "speed of light [vacuum]", "", 3.33564e-9, 0},
    {46, "speed of light [water]", "", 4.44641e-9, 0},  // refractive index of water 1.333
    {46, "speed of sound [air]", "", 0.0030303, 0},
    {46, "speed of sound [metal]", "", 0.0002, 0},  // steel, 5000 m/s
    {46, "speed of sound [water]", "", 0.000674764, 0},  // fresh water at 20 degrees C
    {46, "yard/day", "", 94488.2, 0},
    {46, "yard/hour", "", 3937.01, 0},
    {46, "yard/minute", "", 65.6168, 0},
    {46, "yard/second", "", 1.09361, 0},
    {47, "centipoise", "", 1000, 0},
    {47, "decipoise", "", 100, 0},
    {47, "dyne second/sq cm", "", 10, 0},
    {47, "gram-force second/sq cm", "", 0.0101972, 0},
    {47, "gram/centimeter second", "", 10, 0},
    {47, "hyl/meter second", "", 0.101972, 0},  // hyl of 9.80665 kg
    {47, "kilogram-force second/sq m", "", 0.101972, 0},
    {47, "kilogram/meter hour", "", 3600, 0},
    {47, "kilogram/meter second", "", 1, 0},
    {47, "millipascal second", "", 1000, 0},
    {47, "millipoise", "", 10000, 0},
    {47, "newton second/sq m", "", 1, 0},
    {47, "pascal second", "", 1, 0},
    {47, "poise", "", 10, 0},
    {47, "poiseuille [France]", "", 1, 0},
    {47, "pound-force second/sq ft", "", 0.0208854, 0},
    {47, "pound-force second/sq in", "", 0.000145038, 0},
    {47, "pound/foot hour", "", 2419.09, 0},
    {47, "pound/foot second", "", 0.671969, 0},
    {47, "poundal hour/sq ft", "", 0.000186658, 0},  // usual definition: 5357.39 Pa s
    {47, "poundal second/sq ft;", "", 0.671969, 0},
    {47, "reyn", "", 0.000145038, 0},
    {47, "slug/foot second", "", 0.0208854, 0},
    {48, "centistokes", "", 1000000, 0},
    {48, "lentor", "", 10000, 0},
    {48, "liter/cm day", "", 864000, 0},
    {48, "liter/cm hour", "", 36000, 0},
    {48, "liter/cm minute", "", 600, 0},
    {48, "liter/cm second", "", 10, 0},
    {48, "poise cu cm/gram", "", 10000, 0},
    {48, "sq cm/day", "", 8.64e8, 0},
    {48, "sq cm/hour", "", 3.6e7, 0},
    {48, "sq cm/minute", "", 600000, 0},
    {48, "sq cm/second", "", 10000, 0},
    {48, "sq ft/day", "", 930002, 0},
    {48, "sq ft/hour", "", 38750.1, 0},
    {48, "sq ft/minute", "", 645.835, 0},
    {48, "sq ft/second", "", 10.7639, 0},
    {48, "sq in/day", "", 1.3392e8, 0},
    {48, "sq in/hour", "", 5.58001e6, 0},
    {48, "sq in/minute", "", 93000.2, 0},
    {48, "sq in/second", "", 1550, 0},
    {48, "sq m/day", "", 86400, 0},
    {48, "sq m/hour", "", 3600, 0},
    {48, "sq m/minute", "", 60, 0},
    {48, "sq m/second", "", 1, 0},
    {48, "sq mm/day", "", 8.64e10, 0},
    {48, "sq mm/hour", "", 3.6e9, 0},
    {48, "sq mm/minute", "", 6e7, 0},
    {48, "sq mm/second", "", 1e6, 0},
    {48, "stokes", "", 10000, 0},
    {50, "acre foot", "", 0.000810713, 0},
    {50, "acre foot [US survey]", "", 0.000810708, 0},  // U.S. survey acre foot
    {50, "acre inch", "", 0.00972856, 0},
    {50, "barrel (US dry)", "barrel (US dry)", 8.64849, 0},  // U.S. dry barrel of 7056 cubic inches
    {50, "barrel (US federal)", "barrel (US federal)", 8.52168, 0},  // U.S. federal (beer) barrel of 31 gallons
    {50, "barrel (US liq)", "barrel (US liq)", 8.38641, 0},  // 31.5 US gallons
    {50, "barrel (US petroleum)", "barrel (US petroleum)", 6.28982, 0},
    {50, "barrel (US spirits)", "barrel (US spirits)", 6.6043, 0},  // proof-spirits barrel of 40 gallons
    {50, "barrel (UK)", "barrel (UK)", 6.11026, 0},  // imperial barrel of 36 gallons
    {50, "barrel (UK wine)", "barrel (UK wine)", 8.38641, 0},  // old English wine barrel of 31.5 wine gallons of 231 cubic inches, as the US liquid barrel
    {50, "board foot", "board foot", 423.776, 0},  // usual definition: 144 cubic inches
    {50, "bucket [UK]", "", 54.9923, 0},
    {50, "bucket [US]", "", 52.8344, 0},
    {50, "bucket (UK dry)", "bucket (UK)", 54.9923, 0},
    {50, "bushel (UK dry)", "bu (UK)", 27.4962, 0},  // imperial bushel
    {50, "bushel (UK liq)", "bu (liq UK)", 27.4962, 0},  // imperial bushel
    {50, "bushel (US dry)", "bu (US)", 28.3776, 0},  // Winchester bushel
    {50, "butt (UK dry)", "butt (UK)", 2.03675, 0},  // butt of two hogsheads of 54 gallons
    {50, "centiliter", "cl", 100000, 0},
    {50, "chalder (UK)", "chalder (UK)", 0.763782, 0},  // chaldron of 36 bushels
    {50, "coffee spoon", "coffee spoon", 405768, 0},  // half a U.S. teaspoon
    {50, "cord (firewood)", "cord", 0.275896, 0},
    {50, "cord foot", "cord foot", 2.20717, 0},
    {50, "cubic centimeter", "cm^3", 1e6, 0},
    {50, "cubic cubit", "cubic cubit", 10.4636, 0},  // English cubit
    {50, "cubic decimeter", "", 1000, 0},
    {50, "cubic dekameter", "", 0.001, 0},
    {50, "cubic foot", "ft^3", 35.3147, 0},
    {50, "cubic inch", "in^3", 61023.7, 0},
    {50, "cubic kilometer", "km^3", 1e-9, 0},
    {50, "cubic meter", "m^3", 1, 0},
    {50, "cubic micrometer", "um^3", 1e18, 0},
    {50, "cubic millimeter", "mm^3", 1e9, 0},
    {50, "cubic mile", "mi^3", 2.39913e-10, 0},
    {50, "cubic yard", "yd^3", 1.30795, 0},
    {50, "cup", "cup", 4226.75, 0},  // U.S. cup
    {50, "cup (metric)", "cup (metric)", 4000, 0},  // usual definition: 250 mL
    {50, "cup (Canada)", "cup (Canada)", 4399.38, 0},  // Canadian cup of 8 imperial fluid ounces
    {50, "dash", "dash", 1.62307e6, 0},  // eighth of a U.S. teaspoon
    {50, "deciliter", "", 10000, 0},
    {50, "dekaliter", "", 100, 0},
    {50, "dessertspoonful (UK)", "dessertspoonful", 84468.2, 0},  // two imperial teaspoons
    {50, "drachm (fluid Br)", "drachm", 281561, 0},  // imperial fluid drachm
    {50, "drop", "drop", 2e7, 0},  // metric drop
    {50, "drum [US, petroleum]", "", 4.80313, 0},
    {50, "drum [metric, petroleum]", "", 5, 0},
    {50, "fifth", "fifth", 1320.86, 0},
    {50, "firkin (UK)", "fir (UK)", 24.441, 0},
    {50, "firkin (US)", "fir (US)", 29.3525, 0},
    {50, "fluid dram (US)", "fluid dram (US)", 270512, 0},
    {50, "fluid dram (UK)", "fluid dram (UK)", 281561, 0},
    {50, "fluid ounce (UK)", "fl oz (UK)", 35195.1, 0},
    {50, "fluid ounce (US)", "fl oz (US)", 33814, 0},
    {50, "gallon (UK)", "gal (UK)", 219.969, 0},
    {50, "gallon (US dry)", "gal (US dry)", 227.021, 0},  // eighth of the Winchester bushel
    {50, "gallon (US liquid)", "gal (US liq)", 264.172, 0},
    {50, "gill (US)", "gill (US)", 8453.51, 0},
    {50, "gill (UK)", "gill (UK)", 7039.02, 0},
    {50, "hectare meter", "ha-m", 0.0001, 0},
    {50, "hectoliter", "", 10, 0},
    {50, "hogshead (UK)", "hog (UK)", 4.0735, 0},  // imperial hogshead of 54 gallons
    {50, "hogshead (US)", "hog (US)", 4.19321, 0},
    {50, "jigger", "jigger", 22542.7, 0},  // symbol of its own unit
    {50, "kiloliter", "kl", 1, 0},
    {50, "liter", "l", 1000, 0},
    {50, "measure (ancient hebrew)", "measure", 136.986, 0},  // Hebrew seah of 7.3 L
    {50, "megaliter", "", 0.001, 0},
    {50, "microliter", "", 1e9, 0},
    {50, "milliliter", "ml", 1e6, 0},
    {50, "minim (US)", "minim (US)", 1.62307e7, 0},
    {50, "minim (UK)", "minim (UK)", 1.68936e7, 0},
    {50, "noggin (UK)", "noggin", 7039.02, 0},  // noggin of a gill
    {50, "ounce (UK liq)", "fl oz", 35195.1, 0},
    {50, "ounce (US liq)", "fl oz", 33814, 0},
    {50, "peck (US dry)", "peck (US dry)", 113.51, 0},
    {50, "peck (UK)", "peck (UK)", 109.985, 0},
    {50, "pint (US liq)", "pt", 2113.38, 0},
    {50, "pint (US dry)", "pt (US dry)", 1816.17, 0},
    {50, "pint (UK liq)", "pt (UK)", 1759.75, 0},
    {50, "pipe (US)", "pipe (US)", 2.0966, 0},
    {50, "pipe (UK)", "pipe (UK)", 2.09495, 0},  // imperial pipe of 105 gallons
    {50, "pony", "pony", 33814, 0},
    {50, "quart (US liq)", "qt", 1056.69, 0},
    {50, "quart (US dry)", "qt (US dry)", 908.083, 0},
    {50, "quart (UK liq)", "qt (UK)", 879.877, 0},
    {50, "quart (German)", "qt (German)", 873.362, 0},  // Prussian quart of 1.145 L
    {50, "quart (ancient hebrew)", "quart (Hebrew)", 833.333, 0},  // Hebrew kab of 1.2 L
    {50, "quarter (UK)", "quarter (UK)", 3.43702, 0},  // quarter of 8 bushels
    {50, "register ton *shipping)", "reg ton", 0.353147, 0},  // register ton
    {50, "sack", "sack", 9.16539, 0},  // sack of 3 bushels
    {50, "scruple", "scruple", 844682, 0},  // fluid scruple, a third of the fluid drachm
    {50, "seam (UK)", "seam", 3.43702, 0},  // seam of 8 bushels
    {50, "stere", "stere", 1, 0},
    {50, "tablespoon (US)", "Tbsp", 67628, 0},
    {50, "tablespoonful (UK)", "Tbsp (UK)", 56312.1, 0},  // imperial tablespoon of 5 fluid drachms
    {50, "teacupful (UK)", "teacupful (UK)", 5279.26, 0},  // teacup of a third of an imperial pint
    {50, "teaspoon (US)", "tsp", 202884, 0},
    {50, "teaspoonful (UK)", "tsp (UK)", 168936, 0},  // imperial teaspoon, a third of the tablespoon
    {50, "tumblerful (UK)", "tumblerful (UK)", 3519.51, 0},  // tumbler of half a pint
    {50, "wineglassful (UK)", "wineglassful", 17597.5, 0},
    {51, "cubic centimeter per second ", "cm^3 /s", 1e6, 0},
    {51, "cubic foot per hour", "cfh", 127133, 0},
    {51, "cubic foot per minute", "cfm", 2118.88, 0},
    {51, "cubic foot per second", "cfs", 35.3147, 0},
    {51, "cubic inch per hour", "in^3 /hr", 2.19685e8, 0},
    {51, "cubic inch per minute", "in^3 /min", 3.66142e6, 0},
    {51, "cubic inch per second", "in^3 /s", 61023.7, 0},
    {51, "cubic meter per hour", "m^3 /hr", 3600, 0},
    {51, "cubic meter per minute", "m^3 /min", 60, 0},  // usual definition
    {51, "cubic meter per second", "m^3 /sec", 1, 0},
    {51, "cubic yard per minute", "yd^3 /min", 78.477, 0},
    {51, "gallon (US, liq.) per hour", "gph", 951019, 0},
    {51, "gallon (US, liq.) per minute", "gpm", 15850.3, 0},
    {51, "gallon (US, liq.) per second", "gps", 264.172, 0},
    {51, "liter per hour", "l/hr", 3.6e6, 0},
    {51, "liter per minute", "l/min", 60000, 0},  // usual definition
    {51, "liter per second", "l/sec", 1000, 0},
    {51, "ton of water per 24 hour", "ton water/hr", 95239.7, 0},  // usual definition: a short ton of water at 1 kg/L a day
    {49, "Poise", "", 1, 0},
    {49, "Centipoise", "", 100, 0},
    {49, "lbf-S/square foot", "", 0.00208854, 0},  // usual definition: 478.803 poise
    {49, "N-S/ square meter", "", 0.1, 0},
    {49, "Water(20 C)", "", 1.0 / 0.01, 0},
    {49, "Water(40 C)", "", 1.0 / 0.0065, 0},
    {49, "Heavy Oil(20 C)", "", 1.0 / 4.5, 0},
    {49, "Heavy Oil(40 C)", "", 1.0 / 1.1, 0},
    {49, "Glycerin(20 C)", "", 1.0 / 14.1, 0},
    {49, "Glycerin(40 C)", "", 1.0 / 2.84, 0},
    {49, "SAE 5W(-18 C)", "", 1.0 / 12, 0},
    {49, "SAE 10W(-18 C)", "", 1.0 / 24, 0},
    {49, "SAE 20(-18 C)", "", 1.0 / 96, 0},
    {49, "SAE 5W(99 C)", "", 1.0 / 0.039, 0},
    {49, "SAE 10W(99 C)", "", 1.0 / 0.042, 0},
    {49, "SAE 20(99 C)", "", 1.0 / 0.057, 0},
    {52, "degree per square second", "", 57.2958, 0},  // usual definition: 180/pi
    {52, "radian per square second", "", 1, 0},
    {52, "revolution per minute per second", "", 9.5493, 0},  // usual definition: 30/pi
    {52, "revolution per square minute", "", 572.958, 0},  // usual definition: 1800/pi
    {52, "revolution per square second", "", 0.159155, 0},  // usual definition: 1/(2 pi)
    {53, "ohm (acoustic, SI)", "Pa-s/m^3", 1, 0},
    {53, "pascal second per cubic meter", "Pa-s/m^3", 1, 0},
    {53, "psi second per cubic foot", "psi-s/ft^3", 4.10701e-6, 0},  // 1 / 243486
    {53, "psi second per cubic inch", "psi-s/in^3", 2.37674e-9, 0},  // 1 / 4.20744e8
    {54, "bit", "b", 1, 0},
    {54, "byte", "B", 0.125, 0},
    {54, "kilobit", "kb", 0.001, 0},
    {54, "kilobyte", "kB", 0.000125, 0},
    {54, "kibibit", "Kibit", 0.0009765625, 0},
    {54, "kibibyte", "KiB", 0.0001220703125, 0},
    {54, "megabit", "Mb", 1e-06, 0},
    {54, "megabyte", "MB", 1.25e-07, 0},
    {54, "mebibit", "Mibit", 9.5367431640625e-07, 0},
    {54, "mebibyte", "MiB", 1.1920928955078125e-07, 0},
    {54, "gigabit", "Gb", 1e-09, 0},
    {54, "gigabyte", "GB", 1.25e-10, 0},
    {54, "gibibit", "Gibit", 9.313225746154785e-10, 0},
    {54, "gibibyte", "GiB", 1.1641532182693481e-10, 0},
    {54, "terabit", "Tb", 1e-12, 0},
    {54, "terabyte", "TB ", 1.25e-13, 0},
    {54, "tebibit", "Tibit", 9.094947017729282e-13, 0},
    {54, "tebibyte", "TiB", 1.1368683772161603e-13, 0},
    {54, "petabit", "Pb", 1e-15, 0},
    {54, "petabyte", "PB", 1.25e-16, 0},
    {54, "pebibit", "Pibit", 8.881784197001252e-16, 0},
    {54, "pebibyte", "PiB", 1.1102230246251565e-16, 0},
    {54, "exabit", "Eb", 1e-18, 0},
    {54, "exabyte", "EB", 1.25e-19, 0},
    {54, "exbibit", "Eibit", 8.673617379884035e-19, 0},
    {54, "exbibyte", "EiB", 1.0842021724855044e-19, 0},
    {54, "zettabit", "Zb", 1e-21, 0},
    {54, "zettabyte", "ZB", 1.25e-22, 0},
    {54, "zebibit", "Zibit", 8.470329472543003e-22, 0},
    {54, "zebibyte", "ZiB", 1.0587911840678754e-22, 0},
    {54, "yottabit", "Yb", 1e-24, 0},
    {54, "yottabyte", "YB", 1.25e-25, 0},
    {54, "yobibit", "Yibit", 8.271806125530277e-25, 0},
    {54, "yobibyte", "YiB", 1.0339757656912846e-25, 0},
    {55, "bit per second", "bps", 8, 0},
    {55, "kilobit per second", "kbps", 0.008, 0},
    {55, "megabit per second", "Mbps", 8e-6, 0},
    {55, "gigabit per second", "Gbps", 8e-9, 0},
    {55, "terabit per second", "Tbps", 8e-12, 0},
    {55, "byte per second", "B/s", 1, 0},
    {55, "kilobyte per second", "KB/s", 0.0009765625, 0},
    {55, "megabyte per second", "MB/s", 9.5367431640625e-7, 0},
    {55, "gigabyte per second", "GB/s", 9.313225746154785e-10, 0},
    {55, "terabyte per second", "TB/s", 9.094947017729282e-13, 0},
    {56, "mole/second", "", 1, 0},
    {56, "mole/minute", "", 60, 0},
    {56, "mole/hour", "", 3600, 0},
    {56, "mole/day", "", 86400, 0},
    {56, "centimole/second", "", 100, 0},
    {56, "centimole/minute", "", 6000, 0},
    {56, "centimole/hour", "", 360000, 0},
    {56, "centimole/day", "", 8640000, 0},
    {56, "millimole/second", "", 1000, 0},
    {56, "millimole/minute", "", 60000, 0},
    {56, "millimole/hour", "", 3600000, 0},
    {56, "millimole/day", "", 86400000, 0},
    {56, "micromole/second", "", 1000000, 0},
    {56, "micromole/minute", "", 60000000, 0},
    {56, "micromole/hour", "", 3600000000, 0},
    {56, "micromole/day", "", 86400000000, 0},
    {56, "kilomole/second", "", 0.001, 0},
    {56, "kilomole/minute", "", 0.06, 0},
    {56, "kilomole/hour", "", 3.5999999999999996, 0},
    {56, "kilomole/day", "", 86.39999999999999, 0},
    {56, "megamole/second", "", 1e-06, 0},
    {56, "megamole/minute", "", 5.9999999999999995e-5, 0},
    {56, "megamole/hour", "", 0.0036, 0},
    {56, "megamole/day", "", 0.0864, 0},
    {57, "bel", "", 1, 0},
    {57, "decibel", "", 10, 0},
    {57, "neper", "", 1.15129, 0},  // usual definition: ln 10 / 2
    {58, "kilomol/cubic centimeter", "", 1e-6, 0},
    {58, "kilomol/cubic meter", "", 1, 0},
    {58, "kilomol/cubic millimeter", "", 1e-9, 0},
    {58, "kilomol/liter", "", 0.001, 0},
    {58, "millimol/cubic centimeter", "", 1, 0},
    {58, "millimol/cubic meter", "", 1000000, 0},
    {58, "millimol/cubic millimeter", "", 0.001, 0},
    {58, "millimol/liter", "", 1000, 0},
    {58, "mol/cubic centimeter", "", 0.001, 0},
    {58, "mol/cubic meter", "", 1000, 0},
    {58, "mol/cubic millimeter", "", 1e-6, 0},
    {58, "mol/liter", "", 1, 0},
    {59, "gram/liter", "", 1, 0},
    {59, "grain/gallon (UK)", "", 70.15688929000021, 0},
    {59, "grain/gallon (US)", "", 58.41783060000001, 0},
    {59, "kilogram/liter", "", 0.001, 0},
    {59, "milligram/liter", "", 1000, 0},
    {59, "part/million", "ppm", 1.0 / 0.000998859, 0},
    {59, "part/billion", "ppb", 1.0 / 9.98859e-7, 0},
    {59, "pound/cubic foot", "", 0.06242795999999984, 0},
    {59, "pound/gallon (UK)", "", 0.010022413000000004, 0},
    {59, "pound/gallon (US)", "", 0.008345404, 0},
    {59, "pound/million gallon (UK)", "", 10022.412758577828, 0},
    {59, "pound/million gallon (US)", "", 8345.404373932184, 0},
};
