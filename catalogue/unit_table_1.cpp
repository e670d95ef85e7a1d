// The built-in unit table, categories 1 to 30: one row per unit in catalogue order (category,
// name, symbol, multiplier, offset). A value in a unit = value in the category's base unit *
// multiplier + offset. A unit with an exact definition (the SI and its prefixes, the international
// yard and pound of 1959, the U.S. survey foot of 1200/3937 m, standard gravity, the calories and
// the International Table Btu) has its multiplier written as that definition reads, evaluated at
// full double precision: `1 / 4046.8564224` is square metres per acre turned into acres per
// square metre. So does a regional or historical unit whose figure the table adopts (a cover of
// 1.3 square metres), a unit whose comment states its figure or its relation to another unit (a
// Didot point of 0.376 mm, a Scots ell of 37 Scots inches), and a unit from a published value
// (the parsec of the IAU, CODATA 2018), so that a unit and its reciprocal both show their six
// digits. Multipliers whose figure nothing but the table gives (the older CODATA editions a
// comment names, a regional unit known only to a rounded figure) keep six significant digits;
// historical and regional units name the definition chosen.
#include "catalogue/catalogue_tables.h"

namespace {
// An angle's multiplier is the unit's share of a circle of 2 pi radians.
constexpr double kPi = 3.14159265358979323846;
// The elementary charge of the 2019 SI, in coulombs.
constexpr double kElementaryCharge = 1.602176634e-19;
// The IAU light-year, 9,460,730,472,580,800 m: the speed of light times the Julian year of
// 365.25 days.
constexpr double kLightYear = 299792458.0 * 31557600;
// The parsec of the IAU (2015), 648000/pi astronomical units of 149,597,870,700 m (IAU 2012).
constexpr double kParsec = 648000 / kPi * 149597870700.0;
// The Texas vara of 33 1/3 inches.
constexpr double kTexasVara = 100 * 0.0254 / 3;
// The Scots inch, a twelfth of the Scots foot of 12.0648 inches.
constexpr double kScotsInch = 12.0648 / 12 * 0.0254;
// The international joule of 1948, 1.000165 J.
constexpr double kIntJoule = 1.000165;
// Weights per area, whose base unit is the gram per square metre: a row's multiplier is the
// area its name states, in square metres, over the mass its name states, in grams. The
// international inch, foot and yard and the avoirdupois pound, ounce and grain (1959).
constexpr double kSquareInch = 0.0254 * 0.0254;
constexpr double kSquareFoot = 0.3048 * 0.3048;
constexpr double kSquareYard = 0.9144 * 0.9144;
constexpr double kPoundGrams = 453.59237;
constexpr double kOunceGrams = kPoundGrams / 16;
constexpr double kGrainGrams = kPoundGrams / 7000;
}  // namespace

extern const UnitRow kUnitTable1[kUnitRows1] = {
    {1, "meters per square second", "m/s^2", 1, 0},
    {1, "celo", "", 1 / 0.3048, 0},
    {1, "centigal", "", 10000, 0},
    {1, "centimeters per square second", "cm/s^2", 100, 0},
    {1, "decigal", "", 1000, 0},
    {1, "decimeter/square second", "", 10, 0},
    {1, "dekameter/square second", "", 0.1, 0},
    {1, "foot per square second", "ft/sec^2", 1 / 0.3048, 0},
    {1, "g (gravity)", "g", 1 / 9.80665, 0},
    {1, "gal", "", 100, 0},
    {1, "galileo", "", 100, 0},
    {1, "hectometer/square second", "", 0.01, 0},
    {1, "inch per square second", "in/sec^2", 1 / 0.0254, 0},
    {1, "kilometers per hour second", "km/hr sec", 3.6, 0},
    {1, "kilometer/square second", "", 0.001, 0},
    {1, "leo", "", 0.1, 0},
    {1, "mile/hour minute", "", 3600 * 60 / 1609.344, 0},
    {1, "mile/hour second", "", 3600 / 1609.344, 0},
    {1, "mile/square second", "", 1 / 1609.344, 0},
    {1, "milligal", "", 100000, 0},
    {1, "millimeter/square second", "", 1000, 0},
    {2, "radian", "rad", 1, 0},
    {2, "degree", "°", 180 / kPi, 0},
    {2, "minute", "'", 10800 / kPi, 0},  // usual definition: a sixtieth of a degree
    {2, "second", "\"", 648000 / kPi, 0},  // usual definition: a 3600th of a degree
    {2, "circle", "circle", 1 / (2 * kPi), 0},
    {2, "revolution", "rev", 1 / (2 * kPi), 0},
    {2, "mil", "mil", 6400 / (2 * kPi), 0},
    {2, "grade", "g", 200 / kPi, 0},
    {2, "centigrade", "gc", 20000 / kPi, 0},
    {2, "quadrant", "+", 2 / kPi, 0},
    {2, "sign", "sign", 6 / kPi, 0},
    {3, "acre", "acre", 1 / 4046.8564224, 0},
    {3, "acre [commercial]", "", 1 / (4000 * 0.9144 * 0.9144), 0},  // commercial acre of 36,000 square feet
    {3, "acre [survey]", "", 3937.0 * 3937 / (43560.0 * 1200 * 1200), 0},  // 43,560 U.S. survey square feet
    {3, "acre [Ireland]", "", 1 / (7840 * 0.9144 * 0.9144), 0},  // Irish acre (perches of 21 feet)
    {3, "are", "a", 0.01, 0},
    {3, "arpent [Canada]", "", 443.296 * 443.296 / (180 * 180 * 144 * 144), 0},  // square of 180 French feet
    {3, "barn", "b", 1e28, 0},
    {3, "bovate", "", 1 / (15 * 4046.8564224), 0},  // oxgang of 15 acres
    {3, "bunder", "", 0.0001, 0},  // Dutch metric bunder
    {3, "caballeria [Spain/Peru]", "", 1.0 / 38630, 0},  // Spanish caballeria of 3.863 ha
    {3, "caballeria [Central America]", "", 1.0 / 450000, 0},  // Central American caballeria of 45 ha
    {3, "caballeria [Cuba]", "", 1.0 / 134300, 0},  // Cuban caballeria of 13.43 ha
    {3, "carreau", "", 1.0 / 12900, 0},  // Haitian carreau of 1.29 ha
    {3, "carucate", "", 1 / (120 * 4046.8564224), 0},  // ploughland of 120 acres
    {3, "cawney", "", 1 / (1.3225 * 4046.8564224), 0},  // Indian cawney (cawnie) of 1.3225 acres
    {3, "centiare", "", 1, 0},
    {3, "circular mil", "cmil", 4 / (2.54e-5 * 2.54e-5 * kPi), 0},
    {3, "cong", "", 0.001, 0},  // Vietnamese cong of 1000 square metres
    {3, "cover", "", 1 / 1.3, 0},  // Welsh cover (fall) of 1.3 square metres
    {3, "cuerda", "", 1 / 3930.4, 0},  // Puerto Rico cuerda
    {3, "darcy", "d", 1.01325e12, 0},
    {3, "dekare", "", 0.001, 0},
    {3, "dessiatina", "", 1 / (2400 * 2.1336 * 2.1336), 0},  // Russian desyatina of 2400 square sazhen of 7 feet
    {3, "dhur", "", 1 / 16.929, 0},  // Nepalese dhur, a twentieth of the kattha
    {3, "dunum, dunham", "", 0.001, 0},  // metric dunam
    {3, "fall [Scots]", "", 1 / (38.44 * 0.9144 * 0.9144), 0},  // square of the Scots fall
    {3, "fall [English]", "", 1 / (270 * 270 * 0.0254 * 0.0254), 0},  // square of the English fall of 6 ells
    {3, "fanega", "", 1.0 / 6460, 0},  // Castilian fanega of land, 6460 square metres
    {3, "farthingdale", "", 4 / 4046.8564224, 0},  // quarter acre
    {3, "hacienda", "", 1.11473e-8, 0},  // Mexican hacienda of 5 sitios de ganado mayor
    {3, "hectare", "ha", 0.0001, 0},
    {3, "hide", "", 1 / (120 * 4046.8564224), 0},
    {3, "homestead", "", 1 / (160 * 4046.8564224), 0},
    {3, "hundred", "", 1 / (100 * 120 * 4046.8564224), 0},  // hundred of 100 hides of 120 acres
    {3, "jerib", "", 0.0005, 0},  // Iranian jerib of 2000 square metres
    {3, "jitro, joch, jutro", "", 1 / (1600 * 1.89648384 * 1.89648384), 0},  // Austrian joch of 1600 square klafter
    {3, "kappland", "", 1 / 154.26, 0},  // Swedish kappland of 154.26 square metres
    {3, "kattha [Nepal]", "", 1 / 338.57, 0},  // Nepalese kattha of 338.57 square metres
    {3, "labor", "", 1 / (1e6 * kTexasVara * kTexasVara), 0},  // Texas labor of 1,000,000 square varas
    {3, "legua", "", 3 * 3 / (25000000.0 * 100 * 100 * 0.0254 * 0.0254), 0},  // square Texas league of 25,000,000 square varas
    {3, "manzana [Costa Rican]", "", 0.000143113, 0},  // Costa Rican manzana of 10,000 square varas
    {3, "manzana [Argentina]", "", 0.0001, 0},  // Argentine manzana of one hectare
    {3, "morgen", "morgen", 1.0 / 8565, 0},  // Cape (South African) morgen of 0.8565 ha
    {3, "mu", "", 0.0015, 0},  // Chinese mu of 1/15 hectare
    {3, "ngarn", "", 0.0025, 0},  // Thai ngan of 400 square metres
    {3, "nook", "", 1 / (15 * 4046.8564224), 0},
    {3, "oxgang", "", 1 / (15 * 4046.8564224), 0},
    {3, "perch", "", 1 / (5.0292 * 5.0292), 0},  // square rod
    {3, "perche [Canada]", "", 443.296 * 443.296 / (18 * 18 * 144 * 144), 0},  // square of 18 French feet
    {3, "ping", "", 0.3025, 0},
    {3, "pyong", "", 0.3025, 0},  // Korean pyeong (tsubo)
    {3, "rai", "", 0.000625, 0},  // Thai rai
    {3, "rood", "", 4 / 4046.8564224, 0},
    {3, "section", "", 1 / (1609.344 * 1609.344), 0},
    {3, "shed", "", 1e52, 0},
    {3, "sitio", "", 1 / (25000000 * 0.838 * 0.838), 0},  // Mexican sitio de ganado mayor, a square of 5000 varas of 83.8 cm: 1,755.61 ha
    {3, "square", "", 1 / (0.3048 * 0.3048 * 100), 0},  // roofing square
    {3, "square angstrom", "", 1e20, 0},
    {3, "square astronomical unit", "", 1.0 / (149597870700.0 * 149597870700), 0},
    {3, "square attometer", "", 1e36, 0},
    {3, "square bicron", "", 1e24, 0},
    {3, "square centimeter", "cm^2", 10000, 0},
    {3, "square chain [Gunter, survey]", "", 3937.0 * 3937 / (79200.0 * 79200), 0},
    {3, "square chain [Ramden, Engineer]", "", 1 / (30.48 * 30.48), 0},
    {3, "square cubit", "", 1 / (18 * 18 * 0.0254 * 0.0254), 0},  // English cubit
    {3, "square decimeter", "", 100, 0},
    {3, "square dekameter", "", 0.01, 0},
    {3, "square exameter", "", 1e-36, 0},
    {3, "square fathom", "", 1 / (1.8288 * 1.8288), 0},
    {3, "square femtometer", "", 1e30, 0},
    {3, "square fermi", "", 1e30, 0},
    {3, "square foot", "ft^2", 1 / (0.3048 * 0.3048), 0},
    {3, "square foot [survey]", "", 3937.0 * 3937 / (1200 * 1200), 0},
    {3, "square furlong", "", 1 / (201.168 * 201.168), 0},
    {3, "square gigameter", "", 1e-18, 0},
    {3, "square hectometer", "", 0.0001, 0},
    {3, "square inch", "in^2", 1 / (0.0254 * 0.0254), 0},
    {3, "square inch [survey]", "", 3937.0 * 3937 / 10000, 0},
    {3, "square kilometer", "", 1e-6, 0},
    {3, "square league [nautical]", "", 1.0 / (3 * 3 * 1852 * 1852), 0},
    {3, "square league [U.S. statute]", "", 3937.0 * 3937 / (3.0 * 3 * 6336000 * 6336000), 0},
    {3, "square light year", "", 1 / (kLightYear * kLightYear), 0},
    {3, "square link [Gunter, survey]", "", 3937.0 * 3937 / (792 * 792), 0},
    {3, "square link [Ramden, Engineer]", "", 1 / (0.3048 * 0.3048), 0},
    {3, "square megameter", "Mm^2", 1e-12, 0},
    {3, "square meter", "m^2", 1, 0},
    {3, "square microinch", "", 1 / (2.54e-8 * 2.54e-8), 0},
    {3, "square micrometer", "um^2", 1e12, 0},
    {3, "square micromicron", "", 1e24, 0},
    {3, "square micron", "um^2", 1e12, 0},
    {3, "square mil", "", 1 / (2.54e-5 * 2.54e-5), 0},
    {3, "square mile", "mi^2", 1 / (1609.344 * 1609.344), 0},
    {3, "square mile [nautical]", "", 1.0 / (1852 * 1852), 0},
    {3, "square mile [survey, U.S. statute]", "", 3937.0 * 3937 / (6336000.0 * 6336000), 0},
    {3, "square millimeter", "mm^2", 1e6, 0},
    {3, "square millimicron", "", 1e18, 0},
    {3, "square myriameter", "", 1e-8, 0},
    {3, "square nanometer", "", 1e18, 0},
    {3, "square Paris foot", "", 443.296 * 443.296 / (144 * 144), 0},
    {3, "square parsec", "", 1 / (kParsec * kParsec), 0},
    {3, "square perch", "", 1 / (5.0292 * 5.0292), 0},
    {3, "square perche", "", 443.296 * 443.296 / (18 * 18 * 144 * 144), 0},  // French perche of 18 pieds
    {3, "square petameter", "", 1e-30, 0},
    {3, "square picometer", "", 1e24, 0},
    {3, "square rod", "", 1 / (5.0292 * 5.0292), 0},
    {3, "square tenthmeter", "", 1e20, 0},
    {3, "square terameter", "", 1e-24, 0},
    {3, "square thou", "", 1 / (2.54e-5 * 2.54e-5), 0},
    {3, "square vara [California]", "", 1 / (33.372 * 33.372 * 0.0254 * 0.0254), 0},
    {3, "square vara [Texas]", "", 3 * 3 / (100 * 100 * 0.0254 * 0.0254), 0},
    {3, "square yard", "yd^2", 1 / (0.9144 * 0.9144), 0},
    {3, "square yard [survey]", "", 3937.0 * 3937 / (3600 * 3600), 0},
    {3, "square yoctometer", "", 1e48, 0},
    {3, "square yottameter", "", 1e-48, 0},
    {3, "stang", "", 1 / 2529.3, 0},  // Welsh stang (erw)
    {3, "stremma", "", 0.001, 0},  // Greek metric stremma
    {3, "tarea", "", 1 / 628.8, 0},  // Dominican tarea of 628.8 square metres
    {3, "tatami", "", 3.3 * 3.3 / (5.8 * 2.9), 0},
    {3, "tønde land", "", 1.0 / 5516, 0},  // Danish tonde land of 5516 square metres
    {3, "township", "ts", 1 / (36 * 1609.344 * 1609.344), 0},
    {3, "tsubo", "", 0.3025, 0},
    {3, "tunnland", "", 1 / (14000 * 0.5938 * 0.5938), 0},  // Swedish tunnland of 14,000 square alnar (56,000 square feet), the aln of 59.38 cm
    {3, "virgate", "", 1 / (30 * 4046.8564224), 0},
    {4, "abafarad", "aF", 1e-9, 0},  // abfarad
    {4, "ampere second/volt", "", 1, 0},
    {4, "centifarad", "", 100, 0},
    {4, "coulomb per volt", "C/V", 1, 0},
    {4, "decifarad", "", 10, 0},
    {4, "dekafarad", "", 0.1, 0},
    {4, "electromagnetic unit", "", 1e-9, 0},  // abfarad
    {4, "electrostatic unit", "esu", 299792458.0 * 299792458 / 1e5, 0},  // statfarad
    {4, "farad (international)", "F", 1.000495, 0},  // a second per international ohm of 1.000495 ohm
    {4, "farad (SI)", "F", 1, 0},
    {4, "gaussian", "", 299792458.0 * 299792458 / 1e5, 0},  // statfarad
    {4, "gigafarad", "", 1e-9, 0},
    {4, "hectofarad", "", 0.01, 0},
    {4, "kilofarad", "", 0.001, 0},
    {4, "megafarad", "", 1e-6, 0},
    {4, "microfarad", "", 1000000, 0},
    {4, "millifarad", "", 1000, 0},
    {4, "nanofarad", "", 1e9, 0},
    {4, "picofarad", "", 1e12, 0},
    {4, "jar", "jar", 900000090, 0},
    {4, "puff", "", 1e12, 0},  // picofarad
    {4, "second/ohm", "", 1, 0},
    {4, "statfarad", "statF", 299792458.0 * 299792458 / 1e5, 0},
    {4, "terafarad", "TF", 1e-12, 0},
    {5, "a.u. of charge", "a.u.", 1 / kElementaryCharge, 0},  // atomic unit: the elementary charge
    {5, "abcoulomb", "aC", 0.1, 0},
    {5, "ampere-hour", "Ah", 1.0 / 3600, 0},
    {5, "coulomb", "C", 1, 0},
    {5, "electronic charge", "e", 1 / kElementaryCharge, 0},  // usual definition: elementary charge 1.602176634e-19 C
    {5, "electrostatic ft-lbf-sec", "electrostatic", 836680, 0},
    {5, "electrostatic unit", "esu", 2997924580.0, 0},  // statcoulomb
    {5, "franklin", "Fr", 2997924580.0, 0},  // statcoulomb
    {5, "statcoulomb", "statC", 2997924580.0, 0},  // usual definition: 1 C = 2997924580 statC
    {6, "pounds per cubic foot", "lb/ft^3", 0.3048 * 0.3048 * 0.3048 / 0.45359237, 0},
    {6, "lb/bbl", "lb/bbl", 0.158987294928 / 0.45359237, 0},  // oil barrel of 42 gallons
    {6, "pounds per US gallon", "lb/US gal", 0.003785411784 / 0.45359237, 0},
    {6, "pounds per UK gallon", "lb/UK gal", 0.00454609 / 0.45359237, 0},
    {6, "lb/(1000 bbl)", "lb/(1000 bbl)", 158.987294928 / 0.45359237, 0},  // oil barrel of 42 gallons
    {6, "pounds per 1000 US gallons", "lb/(1000 US gal)", 3.785411784 / 0.45359237, 0},
    {6, "pounds per 1000 UK gallons", "lb/(1000 UK gal)", 4.54609 / 0.45359237, 0},
    {6, "grains per cubic foot", "grains/ft^3", 0.3048 * 0.3048 * 0.3048 / 6.479891e-5, 0},
    {6, "grains per US gallon", "grains/US gal", 0.003785411784 / 6.479891e-5, 0},
    {6, "kg per cubic meter", "kg/m^3", 1, 0},
    {6, "grams per US gallon", "g/US gal", 3.785411784, 0},
    {6, "grams per UK gallon", "g/UK gal", 4.54609, 0},
    {6, "grams per cubic meter", "g/m^3", 1000, 0},
    {6, "grams per liter", "g/l", 1, 0},
    {6, "grams per cubic centimeter", "g/cm^3", 0.001, 0},
    {6, "milligrams per US gallon", "mg/US gal", 3785.411784, 0},
    {6, "milligrams per UK gallon", "mg/UK gal", 4546.09, 0},
    {6, "milligrams per cubic meter", "mg/m^3", 1e6, 0},
    {6, "milligrams per liter", "mg/l", 1000, 0},
    {6, "milligrams per cubic centimeter", "mg/cm^3", 1, 0},
    {7, "ipy", "ipy", 1, 0},
    {7, "inch per year", "in/yr", 1, 0},
    {7, "mil per year", "mil/yr", 0.0254 / 2.54e-5, 0},
    {7, "millimeter per year", "mm/a", 25.4, 0},
    {10, "gram per cubic centimeter", "g/cm^3", 0.001, 0},
    {10, "gram per cubic meter", "g/m^3", 1000, 0},
    {10, "gram per liter", "g/l", 1, 0},
    {10, "kilogram per cubic decimeter", "kg/dm^3", 0.001, 0},
    {10, "kilogram per cubic meter", "kg/m^3", 1, 0},
    {10, "kilogram per liter", "kg/l", 0.001, 0},
    {10, "ounce (av.) per cubic foot", "oz (av.)/ft^3", 0.3048 * 0.3048 * 0.3048 / 0.028349523125, 0},
    {10, "ounce (av.) per cubic inch", "oz (av.)/in^3", 0.0254 * 0.0254 * 0.0254 / 0.028349523125, 0},
    {10, "pound per cubic foot ", "lb/ft^3", 0.3048 * 0.3048 * 0.3048 / 0.45359237, 0},
    {10, "pound per cubic inch ", "lb/in^3", 0.0254 * 0.0254 * 0.0254 / 0.45359237, 0},
    {10, "pound per cubic yard ", "lb/yd^3", 0.9144 * 0.9144 * 0.9144 / 0.45359237, 0},
    {10, "pound per gallon (US, liq)", "lb/gal (US,liq)", 0.003785411784 / 0.45359237, 0},
    {10, "pound per gallon (UK)", "lb/gal (UK)", 0.00454609 / 0.45359237, 0},
    {10, "slug per cubic foot", "slug/ft^3", 0.3048 * 0.3048 * 0.3048 * 0.3048 / (0.45359237 * 9.80665), 0},
    {10, "slug per cubic inch", "slug/in^3", 0.3048 * 0.0254 * 0.0254 * 0.0254 / (0.45359237 * 9.80665), 0},
    {10, "slug per cubic yard", "slug/yd^3", 0.3048 * 0.9144 * 0.9144 * 0.9144 / (0.45359237 * 9.80665), 0},
    {10, "specific gravity", "sg", 0.001, 0},
    {11, "cubic foot per hour", "ft^3 /h", 3600 / (0.3048 * 0.3048 * 0.3048), 0},
    {11, "cubic foot per second", "ft^3 /s", 1 / (0.3048 * 0.3048 * 0.3048), 0},
    {11, "cubic meter per hour", "m^3 /h", 3600, 0},
    {11, "cubic meter per second", "m^3 /s", 1, 0},
    {11, "cubic centimeter per second", "cm^3 /s", 1000000, 0},
    {11, "cubic millimeter per second", "mm^3 /s", 1e9, 0},
    {12, "alen [Danish]", "", 1 / 0.6277, 0},
    {12, "alen [Scandinavia]", "", 1 / 0.6275, 0},  // Norwegian alen of 1824, 62.75 cm
    {12, "alen [Swedish]", "", 1 / 0.5938, 0},  // Swedish aln of 1863, 59.38 cm
    {12, "angstrom", "Å", 1e10, 0},
    {12, "arms-length", "", 1 / (28 * 0.0254), 0},  // arm's length of 28 inches
    {12, "arpent [Canada]", "", 443.296 / (180 * 144), 0},  // Quebec arpent of 180 French feet
    {12, "arpent [France]", "", 443.296 / (220 * 144), 0},  // arpent d'ordonnance of 220 pieds du roi
    {12, "arsheen [Russia]", "", 1 / 0.7112, 0},  // Russian arshin of 28 inches (1835)
    {12, "arshin [iran]", "", 1 / 1.04, 0},  // Persian zar (arish) of 104 cm
    {12, "arshin [iraq]", "", 1 / 0.745, 0},
    {12, "astronomical unit", "AU", 1.0 / 149597870700.0, 0},  // IAU 2012
    {12, "attometer", "", 1e18, 0},
    {12, "bamboo", "", 0.3125, 0},  // Chinese bamboo rod of 3.2 m
    {12, "barleycorn", "", 3 / 0.0254, 0},  // usual definition: a third of an inch
    {12, "bee space", "", 1 / 0.00635, 0},  // bee space of a quarter inch
    {12, "bevameter", "", 1e-9, 0},
    {12, "bicron", "", 1e12, 0},
    {12, "bohr", "", 1 / 5.29177210903e-11, 0},  // Bohr radius, CODATA 2018
    {12, "bolt (cloth)", "bolt", 1 / 36.576, 0},  // bolt of 40 yards
    {12, "braccio [Italy]", "", 1 / 0.5836, 0},  // Florentine braccio a panno, 58.36 cm
    {12, "braza [Argentina]", "", 1 / 1.732, 0},  // two Argentine varas of 86.6 cm
    {12, "braza [Spain]", "", 1 / 1.6718, 0},  // two varas of Castile of 83.59 cm
    {12, "braza [Texas]", "", 3 / (200 * 0.0254), 0},  // two Texas varas of 33 1/3 inches
    {12, "button measure", "", 40 / 0.0254, 0},  // ligne of 1/40 inch
    {12, "cable [U.S.]", "", 1 / (720 * 0.3048), 0},  // 120 fathoms
    {12, "cable [British]", "", 1 / 185.3184, 0},  // a tenth of the Admiralty nautical mile
    {12, "caliber", "", 1 / 0.000254, 0},  // usual definition: a hundredth of an inch
    {12, "cana (canna, canne)", "", 1 / 1.555, 0},  // Catalan cana of 8 palms
    {12, "cape foot", "", 1 / (1.033 * 0.3048), 0},  // Cape (Rhineland) foot of 1.033 English feet
    {12, "cape inch", "", 1 / (1.033 * 0.0254), 0},  // twelfth of the Cape foot
    {12, "cape rood", "", 1 / (12.396 * 0.3048), 0},  // 12 Cape feet
    {12, "centimeter", "cm", 100, 0},
    {12, "chain [Gunter, survey]", "", 3937.0 / 79200, 0},  // 66 U.S. survey feet
    {12, "chain [Ramsden, engineer]", "", 1 / 30.48, 0},  // engineer's chain of 100 feet
    {12, "ch'ih [China]", "", 3, 0},  // chi of 1/3 m (1929 market system)
    {12, "chinese foot", "", 3, 0},  // chi of 1/3 m
    {12, "chinese inch", "", 30, 0},  // cun, a tenth of the chi
    {12, "chinese mile", "", 0.002, 0},  // li of 500 m
    {12, "chinese yard", "", 1 / 0.9144, 0},  // ma, the English yard as used in China
    {12, "city block [East U.S.]", "", 20 / 1609.344, 0},  // Manhattan street block, 20 to the mile
    {12, "city block [Midwest U.S.]", "", 8 / 1609.344, 0},  // Chicago grid block, 8 to the mile
    {12, "city block [South, West U.S.]", "", 16 / 1609.344, 0},  // block of 330 feet, 16 to the mile
    {12, "click [U.S. military]", "", 0.001, 0},
    {12, "cuadra", "", 1 / 83.59, 0},  // cuadra of 100 varas of Castile
    {12, "cuadra [Argentina]", "", 1 / 129.9, 0},  // Argentine cuadra of 150 varas
    {12, "cubit [Egyption]", "", 1 / 0.45, 0},  // common Egyptian cubit of 45 cm
    {12, "cubit [Royal Egyptian]", "", 1 / 0.5236, 0},  // royal cubit of 52.36 cm
    {12, "cubit [English]", "", 1 / (18 * 0.0254), 0},
    {12, "cubit [Roman]", "", 1 / 0.444, 0},  // one and a half Roman feet of 29.6 cm
    {12, "cuerda", "", 1 / (279.73 * 0.0254), 0},  // Spanish cuerda of 8.5 varas of Castile
    {12, "decimeter", "", 10, 0},
    {12, "dekameter", "", 0.1, 0},
    {12, "didot point", "", 1 / 0.000376, 0},  // usual definition: Didot point of 0.376 mm
    {12, "digit", "", 4 / (3 * 0.0254), 0},  // finger breadth of 3/4 inch
    {12, "diraa [Egypt]", "", 1 / 0.58, 0},  // Egyptian dhira' baladi of 58 cm
    {12, "dong [Vietnam]", "", 1 / 0.0024, 0},  // Vietnamese dong of 2.4 mm
    {12, "douzième [watchmaking]", "", 12 * 443.296, 0},  // twelfth of the ligne (of the pied du roi)
    {12, "douzième [print]", "", 6 * 443.296, 0},  // Didot point, a sixth of the ligne
    {12, "dra [Iraq]", "", 1 / 0.745, 0},
    {12, "dra [Russia]", "", 1 / 0.7112, 0},  // Russian arshin
    {12, "el [Dutch]", "", 1 / 0.694, 0},  // Amsterdam el of 69.4 cm
    {12, "ell [English]", "", 1 / (45 * 0.0254), 0},
    {12, "ell [Scotland]", "", 1 / (37 * kScotsInch), 0},  // Scots ell of 37 Scots inches
    {12, "elle [Germany]", "", 1 / 0.6669, 0},  // Prussian elle of 66.69 cm
    {12, "elle [Vienna]", "", 1 / 0.7792, 0},  // Vienna elle of 77.92 cm
    {12, "em", "", 72.27 / (12 * 0.0254), 0},  // pica em of 12 printer points
    {12, "estadio [Portugal]", "", 1.0 / 258, 0},  // Portuguese estadio of 258 m
    {12, "estadio [Spain]", "", 1.0 / 174, 0},  // Spanish estadio of 174 m
    {12, "exameter", "", 1e-18, 0},
    {12, "faden [Austria]", "", 1 / 1.8965, 0},  // Austrian klafter of 1.8965 m
    {12, "faden [Switzerland]", "", 1 / 1.8, 0},  // Swiss klafter of 6 feet of 30 cm
    {12, "fall [English]", "", 1 / (270 * 0.0254), 0},  // English fall of 6 ells
    {12, "fall [Scotland]", "", 1 / (6 * 37 * kScotsInch), 0},  // Scots fall of 6 Scots ells
    {12, "fathom", "", 1 / 1.8288, 0},
    {12, "fathom [ancient]", "", 1 / 1.8288, 0},  // fathom of 6 feet
    {12, "faust [Hungary]", "", 1 / 0.105, 0},  // Hungarian fist of 10.5 cm
    {12, "femtometer", "", 1e15, 0},
    {12, "fermi", "", 1e15, 0},
    {12, "finger", "", 1 / 0.022225, 0},
    {12, "fingerbreadth", "", 1 / 0.022225, 0},
    {12, "fist", "", 1 / (4 * 0.0254), 0},  // hand of 4 inches
    {12, "fod", "", 1 / 0.31385, 0},  // Danish fod of 31.385 cm
    {12, "foot [Canada]", "ft", 1 / 0.3048, 0},  // international foot
    {12, "foot [Egypt]", "ft", 1 / 0.36, 0},  // Egyptian foot of 36 cm
    {12, "foot [France]", "ft", 443.296 / 144, 0},  // pied du roi
    {12, "foot [U.S., international]", "ft", 1 / 0.3048, 0},
    {12, "foot [iraq]", "ft", 1 / 0.316, 0},  // Iraqi foot of 31.6 cm
    {12, "foot [Netherlands]", "ft", 1 / 0.28313, 0},  // Amsterdam voet of 28.313 cm
    {12, "foot [Rome]", "ft", 1 / 0.296, 0},  // Roman pes of 29.6 cm
    {12, "foot [survey]", "ft", 3937.0 / 1200, 0},
    {12, "football field [Canada]", "", 1 / 100.584, 0},  // Canadian field of 110 yards between goal lines
    {12, "football field [U.S.]", "", 1 / 91.44, 0},  // 100 yards goal line to goal line
    {12, "furlong", "fur", 1 / 201.168, 0},
    {12, "fuss [German]", "", 1 / 0.31385, 0},  // Prussian fuss of 31.385 cm
    {12, "gigameter", "", 1e-9, 0},
    {12, "gigaparsec", "", 1 / (1e9 * kParsec), 0},
    {12, "gnat's eye", "", 8000, 0},  // 1/8 mm
    {12, "goad", "", 1 / (4.5 * 0.3048), 0},  // goad of 4 1/2 feet
    {12, "gry", "", 1 / 0.000254, 0},  // Locke: a tenth of the line of 1/10 inch
    {12, "hair's breadth", "", 48 / 0.0254, 0},  // hair breadth of 1/48 inch
    {12, "hand", "hand", 1 / 0.1016, 0},
    {12, "handbreadth", "", 1 / (3 * 0.0254), 0},  // palm of 3 inches
    {12, "hat [Cambodia]", "", 2, 0},  // Cambodian hat of 50 cm
    {12, "hectometer", "", 0.01, 0},
    {12, "heer", "", 1 / 548.64, 0},
    {12, "hubble", "", 1 / (1e9 * kLightYear), 0},  // one billion light years
    {12, "hvat [Croatia]", "", 1 / 1.8965, 0},  // Croatian hvat (Austrian klafter)
    {12, "inch", "in", 1 / 0.0254, 0},
    {12, "iron", "", 48 / 0.0254, 0},  // shoe-leather iron of 1/48 inch
    {12, "ken [Japan]", "", 3.3 / 6, 0},  // 6 shaku of 10/33 m
    {12, "kerat", "", 1 / 0.0286, 0},  // Arab kerat (qirat) of 2.86 cm
    {12, "khat [Turkey]", "", 1 / 0.002631, 0},  // Turkish hat of 2.631 mm (UN handbook, 1966)
    {12, "kilofoot", "", 1 / 304.8, 0},
    {12, "kilometer", "km", 0.001, 0},
    {12, "kiloparsec", "", 1 / (1e3 * kParsec), 0},
    {12, "kiloyard", "", 1 / 914.4, 0},
    {12, "kind", "", 1, 0},  // taken as the Cambodian muoi (mot thuoc) of 1 m
    {12, "klafter [Austria]", "", 1 / 1.89648384, 0},  // Vienna klafter of 6 Vienna feet, 1.89648384 m by the Austrian law of 23 July 1871
    {12, "klafter [Switzerland]", "", 1 / 1.8, 0},  // Swiss klafter of 6 feet of 30 cm
    {12, "klick", "", 0.001, 0},
    {12, "kyu", "", 4000, 0},  // Japanese phototypesetting kyu (Q)
    {12, "lap [old]", "", 4 / 1609.344, 0},  // quarter-mile track
    {12, "lap [competition]", "", 0.0025, 0},
    {12, "lap [olympic pool]", "", 0.02, 0},
    {12, "league [ancient Celtic]", "", 1.0 / 2220, 0},  // Gallic leuga of 1.5 Roman miles
    {12, "league [nautical]", "", 1.0 / (3 * 1852), 0},  // three international nautical miles
    {12, "league [UK nautical]", "", 1 / (3 * 1853.184), 0},  // three Admiralty miles
    {12, "league [UK]", "", 1 / 4828.032, 0},  // three statute miles
    {12, "league [US statute]", "", 3937.0 / (3 * 6336000), 0},  // three U.S. survey miles
    {12, "leap", "", 1 / (5 * 0.3048), 0},  // leap of 5 feet (two paces of 2.5 feet)
    {12, "legoa", "", 1 / 6173.5, 0},  // Portuguese legoa of 6.1735 km
    {12, "legua", "", 1 / 4179.5, 0},  // Castilian legua of 5000 varas
    {12, "legua [Texas]", "", 3 / (500000 * 0.0254), 0},  // Texas league of 5000 Texas varas
    {12, "legua [Spanish, pre-1568]", "", 1 / 5572.67, 0},  // old Castilian league of 4 Roman-style miles (5.573 km)
    {12, "legua [Spanish, post-1568]", "", 1 / 4179.5, 0},  // Castilian legua of 5000 varas (1568)
    {12, "li [ancient China]", "", 1 / 415.8, 0},  // Qin-Han li of 1800 chi of 23.1 cm
    {12, "li [imperial China]", "", 1.0 / 576, 0},  // Qing li of 1800 chi of 32 cm
    {12, "li [modern China]", "", 0.002, 0},
    {12, "lieue [France]", "", 443.296 / (2000 * 864), 0},  // lieue de Paris of 2000 toises
    {12, "lieue [France, metric]", "", 0.00025, 0},  // metric lieue
    {12, "lieue [France, nautical]", "", 1.0 / (3 * 1852), 0},  // nautical lieue of 3 nautical miles
    {12, "light-year", "ly", 1 / kLightYear, 0},
    {12, "ligne [France]", "", 443.296, 0},  // twelfth of the pouce
    {12, "ligne [Swiss]", "", 1 / 0.003, 0},  // Swiss Linie, a tenth of the Swiss Zoll of 3 cm
    {12, "line", "", 1 / 0.0021167, 0},
    {12, "line [small]", "", 40 / 0.0254, 0},  // button line of 1/40 inch
    {12, "link [Gunter, survey]", "", 3937.0 / 792, 0},  // a hundredth of the survey chain
    {12, "link [Ramden, engineer]", "", 1 / 0.3048, 0},  // a hundredth of the engineer's chain
    {12, "lug", "", 1 / 5.0292, 0},  // rod of 16.5 feet
    {12, "lug [great]", "", 1 / (20 * 0.3048), 0},  // great lug of 20 feet
    {12, "marathon", "", 1 / 42194.988, 0},
    {12, "mark twain", "", 1 / (2 * 1.8288), 0},  // two fathoms
    {12, "megameter", "", 1e-6, 0},
    {12, "megaparsec", "", 1 / (1e6 * kParsec), 0},
    {12, "meile [Austria]", "", 1 / 7585.9, 0},  // Austrian post mile
    {12, "meile [geographische]", "", 0.000134763, 0},  // German geographic mile of 1/15 degree
    {12, "meile [North Germany]", "", 1 / 7532.5, 0},  // Prussian meile of 24000 Prussian feet
    {12, "meter", "m", 1, 0},
    {12, "metric mile", "", 1.0 / 1500, 0},
    {12, "metric mile [high school]", "", 0.000625, 0},
    {12, "microinch", "µin", 1 / 2.54e-8, 0},
    {12, "micrometer", "µm", 1e6, 0},
    {12, "micron", "", 1e6, 0},
    {12, "micromicron", "", 1e12, 0},
    {12, "miglio", "", 1.0 / 1852, 0},  // Italian geographic mile (nautical mile)
    {12, "miil (mijl) [Danish]", "", 1 / 7532.5, 0},  // Danish mil of 24000 Danish feet
    {12, "miil (mijl) [Denmark]", "", 1 / 7532.5, 0},  // Danish mil of 24000 Danish feet
    {12, "miil (mijl) [Sweden, ancient]", "", 1 / 10688.55, 0},  // Swedish mil of 36000 Swedish feet (1855)
    {12, "mil", "", 1 / 2.54e-5, 0},
    {12, "mil [Sweden]", "", 0.0001, 0},  // metric Swedish mil
    {12, "mile [US]", "mi", 3937.0 / 6336000, 0},  // U.S. survey mile
    {12, "mile [Britain, ancient]", "", 1 / (5000 * 0.3048), 0},  // old English mile of 5000 feet
    {12, "mile [Irish]", "", 1 / (2240 * 0.9144), 0},  // Irish mile of 320 Irish perches
    {12, "mile [international]", "", 1 / 1609.344, 0},
    {12, "mile [nautical, international]", "", 1.0 / 1852, 0},
    {12, "mile [nautical, UK]", "", 1 / 1853.184, 0},  // Admiralty mile
    {12, "mile [nautical, US]", "", 1.0 / 1852, 0},  // U.S. nautical mile since 1954
    {12, "mile [Roman, ancient]", "", 1.0 / 1480, 0},  // mille passus of 5000 Roman feet
    {12, "mile [Scottish]", "", 1.0 / 1814, 0},  // Scots mile of 1814 m
    {12, "mile [statute, UK]", "", 1 / 1609.344, 0},
    {12, "milha [Portuguese]", "", 1 / 2087.3, 0},  // Portuguese milha
    {12, "military pace", "", 1 / (30 * 0.0254), 0},  // U.S. Army quick-time step of 30 inches
    {12, "military pace [double time]", "", 1 / (36 * 0.0254), 0},  // double-time step of 36 inches
    {12, "milla [Spanish]", "", 0.000718133, 0},  // Castilian milla of 5000 pies
    {12, "mille [French]", "", 443.296 / 864000, 0},  // mille of 1000 toises
    {12, "milliare [Rome]", "", 1.0 / 1480, 0},  // Roman mile
    {12, "millimeter", "mm", 1000, 0},
    {12, "millimicron", "", 1e9, 0},
    {12, "mkono [Africa]", "", 1 / (18 * 0.0254), 0},  // Swahili mkono (cubit) of 18 inches
    {12, "moot [India]", "", 1 / (3 * 0.0254), 0},  // moot (fist) of 3 inches
    {12, "myriameter", "", 0.0001, 0},
    {12, "nail", "", 16 / 0.9144, 0},  // cloth nail, a sixteenth of a yard
    {12, "nanometer", "", 1e9, 0},
    {12, "nanon", "", 1e9, 0},
    {12, "nautical mile", "mi(naut)", 1.0 / 1852, 0},
    {12, "pace", "pace", 1 / 0.762, 0},
    {12, "pace [great]", "", 1 / (5 * 0.3048), 0},  // great pace of 5 feet
    {12, "pace [Roman]", "", 1 / 1.48, 0},  // passus of 5 Roman feet
    {12, "palm [Dutch]", "", 10, 0},  // Dutch palm (decimetre, 1820)
    {12, "palm [Britain, Roman minor]", "", 1 / (3 * 0.0254), 0},
    {12, "palm [US, Roman major]", "", 1 / (9 * 0.0254), 0},
    {12, "palmo [Portuguese]", "", 1 / 0.22, 0},  // Portuguese palmo of 22 cm
    {12, "palmo [Spanish]", "", 4 / 0.8359, 0},  // quarter of the vara of Castile
    {12, "palmo [Texas]", "", 3 / (25 * 0.0254), 0},  // quarter of the Texas vara
    {12, "parasang", "", 1 / 5632.704, 0},
    {12, "Paris foot", "", 443.296 / 144, 0},  // pied du roi
    {12, "parsec", "pc", 1 / kParsec, 0},
    {12, "pe [Portuguese]", "", 1 / 0.33, 0},  // Portuguese pe of 33 cm
    {12, "pearl", "", 72.27 / (5 * 0.0254), 0},
    {12, "perch", "", 1 / 5.0292, 0},
    {12, "perch [Ireland]", "", 1 / (7 * 0.9144), 0},  // Irish perch of 21 feet
    {12, "pertica", "", 1 / 2.974, 0},  // Roman pertica of 10 pedes
    {12, "pes", "", 1 / 0.296, 0},
    {12, "petameter", "", 1e-15, 0},
    {12, "pica", "", 72.27 / (12 * 0.0254), 0},
    {12, "picometer", "", 1e12, 0},
    {12, "pie [Argentina]", "", 3 / 0.866, 0},  // third of the Argentine vara
    {12, "pie [Italian]", "", 1 / 0.2978, 0},  // Italian piede of 29.78 cm
    {12, "pie [Spanish]", "", 3 / 0.8359, 0},  // third of the vara of Castile
    {12, "pie [Texas]", "", 9 / (100 * 0.0254), 0},  // third of the Texas vara
    {12, "pied de roi", "", 443.296 / 144, 0},
    {12, "pik", "", 1 / 0.71, 0},  // Turkish pik (arşın) of 71 cm
    {12, "pike [Greece]", "", 1 / 0.648, 0},  // Greek pik of 64.8 cm
    {12, "point [Adobe]", "", 72 / 0.0254, 0},  // PostScript point
    {12, "point [Britain, US]", "", 72.27 / 0.0254, 0},  // usual definition: printer's point of 0.013837 inch
    {12, "point [Didot]", "", 1 / 0.000376, 0},  // usual definition: Didot point of 0.376 mm
    {12, "point [TeX]", "", 72.27 / 0.0254, 0},  // TeX point
    {12, "pole", "", 1 / 5.0292, 0},  // the rod of 16.5 feet
    {12, "polegada [Portuguese]", "", 1 / 0.0275, 0},  // Portuguese polegada of 2.75 cm
    {12, "pouce", "", 443.296 / 12, 0},
    {12, "pu [China]", "", 0.6, 0},  // bu of 5 chi of 1/3 m
    {12, "pulgada", "", 36 / 0.8359, 0},  // Castilian pulgada, 1/36 of the vara
    {12, "pygme [Greece]", "", 1 / 0.3469, 0},  // Greek pygme of 18 daktyloi
    {12, "Q", "", 4000, 0},
    {12, "quadrant", "", 1 / 10001965.729, 0},  // quarter meridian of the WGS 84 ellipsoid, 10,001,965.729 m
    {12, "quarter", "", 1 / (9 * 0.0254), 0},  // quarter yard of 9 inches
    {12, "quarter [cloth]", "", 1 / (9 * 0.0254), 0},  // quarter yard
    {12, "quarter [print]", "", 4000, 0},  // Japanese quarter-millimetre (kyu)
    {12, "range", "", 3937.0 / (6 * 6336000), 0},  // U.S. survey range of 6 miles
    {12, "reed [Israel]", "", 1 / (9 * 0.3048), 0},  // reed of six cubits
    {12, "ri [Japan]", "", 3.3 / 12960, 0},  // ri of 36 cho
    {12, "ridge", "", 1.0 / 6, 0},  // Australian ridge of 6 m
    {12, "river [Egypt]", "", 1.0 / 10472, 0},  // iteru of 20000 royal cubits
    {12, "rod", "rod", 1 / 5.0292, 0},
    {12, "roede", "", 0.1, 0},  // Dutch metric roede
    {12, "rood", "", 1 / 5.0292, 0},  // rood of a rod
    {12, "rope", "", 1 / (20 * 0.3048), 0},  // rope of 20 feet
    {12, "royal foot", "", 443.296 / 144, 0},  // pied du roi
    {12, "rute [Germany]", "", 1 / 3.7662, 0},  // Prussian rute of 12 feet
    {12, "sadzhen", "", 1 / 2.1336, 0},  // Russian sazhen of 7 feet
    {12, "sagene", "", 1 / 2.1336, 0},  // Russian sazhen of 7 feet
    {12, "Scots foot", "", 1 / (12 * kScotsInch), 0},  // Scots foot of 12.0648 inches
    {12, "Scots mile", "", 1.0 / 1814, 0},  // Scots mile of 1814 m
    {12, "seemeile", "", 1.0 / 1852, 0},  // German sea mile
    {12, "shackle", "", 1 / 27.432, 0},
    {12, "shaftment", "", 1 / 0.1524, 0},
    {12, "shaftment [ancient]", "", 1 / 0.165, 0},  // Saxon shaftment of 16.5 cm
    {12, "shaku", "", 3.3, 0},
    {12, "siriometer", "", 1 / (1e6 * 149597870700), 0},  // a million astronomical units
    {12, "smoot", "", 1 / 1.7018, 0},
    {12, "span", "", 1 / (9 * 0.0254), 0},  // span of 9 inches
    {12, "spat", "", 1e-12, 0},
    {12, "stadium", "", 1.0 / 185, 0},
    {12, "step", "", 1 / (30 * 0.0254), 0},  // step of 2.5 feet
    {12, "stick", "", 1 / 0.0508, 0},
    {12, "story", "", 1 / 3.3, 0},  // storey of 3.3 m
    {12, "stride [great]", "", 1 / (5 * 0.3048), 0},  // great stride of 5 feet
    {12, "stride [Roman]", "", 1 / 1.48, 0},  // passus
    {12, "tenthmeter", "", 1e10, 0},  // angstrom
    {12, "terameter", "", 1e-12, 0},
    {12, "thou", "", 1 / 2.54e-5, 0},
    {12, "toise", "", 443.296 / 864, 0},
    {12, "township", "", 3937.0 / (6 * 6336000), 0},  // side of a U.S. survey township
    {12, "t'sun", "", 30, 0},  // cun of 1/30 m
    {12, "tu", "", 1.0 / 161163, 0},  // Chinese tu of 250 li of 2115 feet (19th-century li)
    {12, "twain", "", 1 / (2 * 1.8288), 0},  // two fathoms
    {12, "twip", "", 1440 / 0.0254, 0},
    {12, "U", "", 1 / 0.04445, 0},
    {12, "vara [California]", "", 1 / (33.372 * 0.0254), 0},  // California vara of 33.372 inches
    {12, "vara [Mexico]", "", 1 / 0.838, 0},  // Mexican vara of 83.8 cm
    {12, "vara [Portuguese]", "", 1 / 1.1, 0},  // Portuguese vara of 110 cm
    {12, "vara [South America]", "", 1 / 0.866, 0},  // Argentine vara of 86.6 cm
    {12, "vara [Spanish]", "", 1 / 0.8359, 0},  // vara of Castile
    {12, "vara [Texas]", "", 3 / (100 * 0.0254), 0},  // Texas vara of 33 1/3 inches
    {12, "verge", "", 1 / 0.9144, 0},  // yard
    {12, "vershok", "", 16 / 0.7112, 0},  // sixteenth of the arshin
    {12, "verst", "", 1 / 1066.8, 0},
    {12, "wah [Thailand]", "", 0.5, 0},  // Thai wa of 2 m
    {12, "werst", "", 1 / 1066.8, 0},  // Russian verst of 3500 feet
    {12, "X unit", "", 9.97904e12, 0},  // Siegbahn X unit
    {12, "yard", "yd", 1 / 0.9144, 0},
    {12, "yoctometer", "", 1e24, 0},
    {12, "yottameter", "", 1e-24, 0},
    {12, "zeptometer", "", 1e21, 0},
    {12, "zettameter", "", 1e-21, 0},
    {12, "zoll [Germany]", "", 1 / 0.0261542, 0},  // Prussian zoll
    {12, "zoll [Switzerland]", "", 1 / 0.03, 0},  // Swiss zoll of 3 cm
    {13, "abmho", "aS", 1e-9, 0},
    {13, "gemmho", "gemmho", 1000000, 0},
    {13, "mho", "mho", 1, 0},
    {13, "siemens", "S", 1, 0},
    {13, "statmho", "statmho", 299792458.0 * 299792458 / 1e5, 0},
    {14, "Board of Trade unit", "Board of Trade unit", 1.0 / 3600000, 0},
    {14, "British thermal unit", "Btu", 1 / 1055.05585262, 0},
    {14, "calorie", "cal", 1 / 4.184, 0},
    {14, "celsius heat unit", "celsius heat unit", 1 / (4.1868 * 453.59237), 0},  // pound-degree-Celsius heat unit, 1.8 IT Btu
    {14, "cntijoule", "", 100, 0},
    {14, "cheval vapeur heure", "cheval vapeur heure", 1 / (735.49875 * 3600), 0},  // metric horsepower hour
    {14, "decijoule", "", 10, 0},
    {14, "dekajoule", "", 0.1, 0},
    {14, "dekawatt hour", "", 1.0 / 36000, 0},
    {14, "dekatherm", "", 1.0 / 1054804000, 0},  // ten U.S. therms
    {14, "electronvolt", "eV", 1 / kElementaryCharge, 0},
    {14, "erg", "erg", 1e7, 0},
    {14, "foot-pound", "ft-lb", 1 / (0.3048 * 0.45359237 * 9.80665), 0},
    {14, "foot-poundal", "ft-poundal", 1 / (0.3048 * 0.3048 * 0.45359237), 0},
    {14, "gallon of gasoline", "gal gasoline", 1 / (124000 * 1055.05585262), 0},  // U.S. EIA: 124,000 Btu per gallon of gasoline
    {14, "gallon of diesel oil", "gal diesel oil", 1 / (138700 * 1055.05585262), 0},  // U.S. EIA: 138,700 Btu per gallon of diesel
    {14, "gallon of kerosene", "gal kerosene", 1 / (135000 * 1055.05585262), 0},  // U.S. EIA: 135,000 Btu per gallon of kerosene
    {14, "gallon of residual fuel oil", "gal residual fuel oil", 1 / (149700 * 1055.05585262), 0},  // U.S. EIA: 149,700 Btu per gallon of residual fuel oil
    {14, "gallon of jet fuel", "gal jet fuel", 1 / (135000 * 1055.05585262), 0},  // U.S. EIA: 135,000 Btu per gallon of kerosene-type jet fuel
    {14, "gigajoule", "GJ", 1e-9, 0},
    {14, "gigawatt hour", "GWh", 1 / 3.6e12, 0},
    {14, "hectojoule", "", 0.01, 0},
    {14, "horsepower-hour", "Hp-h", 1 / (550 * 0.3048 * 0.45359237 * 9.80665 * 3600), 0},  // mechanical horsepower hour
    {14, "hundred cubic foot of natural gas", "", 1 / (103700 * 1055.05585262), 0},  // U.S. EIA: 1,037 Btu per cubic foot of natural gas
    {14, "inch ounce", "", 1 / (0.0254 * 0.028349523125 * 9.80665), 0},
    {14, "inch pound", "", 1 / (0.0254 * 0.45359237 * 9.80665), 0},
    {14, "joule", "J", 1, 0},
    {14, "kiloton-equivalent (TNT)", "kt(TNT)", 1 / 4.184e12, 0},  // usual definition: 4.184e12 J
    {14, "kilowatt-hour", "kWh", 1.0 / 3600000, 0},
    {14, "liter atmosphere", "", 1 / 101.325, 0},
    {14, "megaton-equivalent (TNT)", "Mt(TNT)", 1 / 4.184e15, 0},  // usual definition: 4.184e15 J
    {14, "pferdestärkenstunde", "", 1 / (735.49875 * 3600), 0},  // metric horsepower hour
    {14, "quadrillion", "quad", 1 / (1e15 * 1055.05585262), 0},  // quad
    {14, "rydberg", "Ry", 1 / 2.1798723611035e-18, 0},  // Rydberg energy, CODATA 2018
    {14, "therm (EU)", "th (EU)", 1 / 105.506e6, 0},  // EC therm of 105.506 MJ (Directive 80/181/EEC), 100,000 ISO Btu of 1055.06 J
    {14, "therm (US)", "th (US)", 1.0 / 105480400, 0},  // U.S. therm of 105,480,400 J
    {14, "thermie", "thermie", 1.0 / 4185500, 0},  // thermie of a million 15-degree calories
    {14, "ton", "ton", 1 / 4.184e9, 0},
    {14, "tonne of coal equivalent", "", 1 / (7e9 * 4.1868), 0},  // IEA: 7 Gcal
    {14, "tonne of oil equivalent", "", 1 / (1e10 * 4.1868), 0},  // IEA: 10 Gcal
    {14, "watt-hour", "Wh", 1.0 / 3600, 0},
    {15, "Btu per pound•mol", "Btu/lb•mol", 453.59237 / 1055.05585262, 0},
    {15, "MegaJoule per kilogram•mol", "MJ/kg•mol", 0.001, 0},
    {15, "kiloJoule per kilogram•mol", "kJ/kg•mol", 1, 0},
    {15, "Joule per kilogram•mol", "J/kg•mol", 1000, 0},
    {15, "Joule per gram•mol", "J/g•mol", 1, 0},
    {15, "International Joule per gram•mol", "int. J/g•mol", 1 / kIntJoule, 0},  // international joule of 1.000165 J
    {15, "erg per gram•mol", "erg/g•mol", 1e7, 0},
    {15, "kilocalorie per kilogram•mol", "kcal/kg•mol", 1 / 4.184, 0},
    {15, "calorie per gram•mol", "cal/g•mol", 1 / 4.184, 0},
    {15, "International calorie per gram•mol", "I.T. cal/gmol", 1 / 4.1868, 0},  // IT calorie
    {15, "calorie per pound•mol", "cal/lb•mol", 453.59237 / 4.184, 0},  // pound-mole of 453.59237 mol
    {16, "Btu per pound", "Btu/lb", 453.59237 / 1055.05585262, 0},
    {16, "MegaJoule per kilogram", "MJ/kg", 0.001, 0},
    {16, "kiloJoule per kilogram", "kJ/kg", 1, 0},
    {16, "Joule per kilogram", "J/kg", 1000, 0},
    {16, "Joule per gram", "J/g", 1, 0},
    {16, "International Joule per gram", "int. J/g", 1 / kIntJoule, 0},  // international joule of 1.000165 J
    {16, "erg per gram", "erg/g", 1e7, 0},
    {16, "kilocalorie per kilogram", "kcal/kg", 1 / 4.184, 0},
    {16, "calorie per gram", "cal/g", 1 / 4.184, 0},
    {16, "International calorie per gram", "I.T. cal/g", 1 / 4.1868, 0},  // IT calorie
    {16, "calorie per pound", "cal/lb", 453.59237 / 4.184, 0},
    {17, "Btu per cubic foot", "Btu/ft^3", 0.3048 * 0.3048 * 0.3048 / 0.003785411784, 0},
    {17, "Btu per US gallon", "Btu/US gal", 1, 0},
    {17, "Btu per UK gallon", "Btu/UK gal", 0.00454609 / 0.003785411784, 0},
    {17, "MegaJoule / meter^3", "MJ/m^3", 1055.05585262 / 3785.411784, 0},
    {17, "KiloJoule / meter^3", "kJ/m^3", 1055.05585262 / 3.785411784, 0},
    {17, "KiloJoule per liter", "kJ/l", 1055.05585262 / 3785.411784, 0},
    {17, "KiloJoule per cubic centimeter", "kJ/cm^3", 1055.05585262 / 3785411.784, 0},
    {17, "Joule per cubic meter", "J/m^3", 1055.05585262 / 0.003785411784, 0},
    {17, "Joule per liter", "J/l", 1055.05585262 / 3.785411784, 0},
    {17, "Joule per cubic centimeter", "J/cm^3", 1055.05585262 / 3785.411784, 0},
    {17, "Int Joule per cubic cmr", "int J/cm^3", 1055.05585262 / (3785.411784 * kIntJoule), 0},  // international joule of 1.000165 J
    {17, "erg per cubic centimeter", "erg/cm^3", 1e7 * 1055.05585262 / 3785.411784, 0},
    {17, "KiloCalorie per cubic meter", "kcal/m^3", 1055.05585262 / (0.003785411784 * 4184), 0},
    {17, "KiloCalorie per liter", "kcal/l", 1055.05585262 / (4184 * 3.785411784), 0},
    {17, "Calorie per cubic centimeter", "cal/cm^3", 1055.05585262 / (4.184 * 3785.411784), 0},
    {17, "In Calorie per cubic cm", "int cal/cm^3", 1055.05585262 / (4.1868 * 3785.411784), 0},  // IT calorie
    {17, "Kilowatt•hour per cubic meter", "kWh/m^3", 1055.05585262 / (0.003785411784 * 3600000), 0},
    {18, "Btu per pound•Rankine", "Btu/(lb•°R)", 4184 / 4186.8, 0},
    {18, "Joule per kilogram•Kelvin", "J/(kg•°K)", 4184, 0},
    {18, "Joule per gram•Kelvin", "J/(g•°K)", 4.184, 0},
    {18, "Kilocalorie per kilogram•Celsius", "kC/(kg•°C)", 1, 0},
    {18, "Kilocalorie per gram•Celsius", "kC/(g•°C)", 0.001, 0},
    {18, "calorie per gram•Kelvin", "C/(g•°K)", 1, 0},
    {18, "International calorie per gram•Kelvin", "int C/(g•°K)", 4184 / 4186.8, 0},  // IT calorie
    {19, "attonewton", "", 1e18, 0},
    {19, "a.u. of fource", "a.u.", 1 / 8.2387234983e-8, 0},  // atomic unit of force, CODATA 2018
    {19, "centinewton", "", 100, 0},
    {19, "crinal", "crinal", 10, 0},  // crinal of a tenth of a newton
    {19, "decigram-force", "", 1 / 0.000980665, 0},
    {19, "decinewton", "", 10, 0},
    {19, "dekagram-force", "", 1 / 0.0980665, 0},
    {19, "dekanewton", "", 0.1, 0},
    {19, "dyne", "dyn", 100000, 0},
    {19, "exanewton", "", 1e-18, 0},
    {19, "femtonewton", "", 1e15, 0},
    {19, "giganewton", "", 1e-9, 0},
    {19, "gram force", "gm-force", 1 / 0.00980665, 0},
    {19, "hectonewton", "", 0.01, 0},
    {19, "joule per centimeter", "J/cm", 0.01, 0},
    {19, "joule/meter", "", 1, 0},
    {19, "kilogram force", "kgf", 1 / 9.80665, 0},
    {19, "kilonewton", "", 0.001, 0},
    {19, "kilopond", "", 1 / 9.80665, 0},
    {19, "kip", "", 1 / (9.80665 * 453.59237), 0},
    {19, "meganewton", "", 1e-6, 0},
    {19, "megapond", "", 1 / 9806.65, 0},
    {19, "micronewton", "", 1e6, 0},
    {19, "millinewton", "", 1000, 0},
    {19, "nanonewton", "", 1e9, 0},
    {19, "newton", "N", 1, 0},
    {19, "ounce force", "ozf", 1 / (0.028349523125 * 9.80665), 0},
    {19, "petanewton", "", 1e-15, 0},
    {19, "piconewton", "", 1e12, 0},
    {19, "pond", "", 1 / 0.00980665, 0},
    {19, "pound force", "lbf", 1 / (0.45359237 * 9.80665), 0},
    {19, "pound force foot per inch", "lbf-ft/in", 0.0254 / (0.45359237 * 9.80665 * 0.3048), 0},
    {19, "poundal", "pdl", 1 / (0.45359237 * 0.3048), 0},
    {19, "slug force", "slug force", 0.3048 / (0.45359237 * 9.80665 * 9.80665), 0},
    {19, "sthene", "", 0.001, 0},
    {19, "teranewton", "", 1e-12, 0},
    {19, "ton force (long)", "ton force", 1 / (1016.0469088 * 9.80665), 0},
    {19, "ton force (metric)", "ton force", 1 / 9806.65, 0},
    {19, "ton force (short)", "ton force", 1 / (907.18474 * 9.80665), 0},
    {19, "yoctonewton", "", 1e24, 0},
    {19, "yottanewton", "", 1e-24, 0},
    {19, "zeptonewton", "", 1e21, 0},
    {19, "zettanewton", "", 1e-21, 0},
    {20, "cycle/second", "", 1, 0},
    {20, "degree/hour", "", 1.296e6, 0},  // a revolution is 360 degrees
    {20, "degree/minute", "", 21600, 0},
    {20, "degree/second", "", 360, 0},
    {20, "millihertz", "", 1000, 0},
    {20, "hertz", "", 1, 0},
    {20, "kilohertz", "", 0.001, 0},
    {20, "megahertz", "", 1e-6, 0},
    {20, "gigahertz", "", 1e-9, 0},
    {20, "terrahertz", "", 1e-12, 0},
    {20, "radian/hour", "", 2 * 3600 * kPi, 0},  // a revolution is 2 pi radians
    {20, "radian/minute", "", 2 * 60 * kPi, 0},
    {20, "radian/second", "", 2 * kPi, 0},
    {20, "revolution/hour", "", 3600, 0},
    {20, "revolution/minute", "", 60, 0},
    {20, "revolution/second", "", 1, 0},
    {20, "fresnel", "", 1e-12, 0},
    {21, "Btu per pound•Fahrenheit", "Btu/(lb•°F)", 1 / 4186.8, 0},  // usual definition: IT Btu: 4186.8 J/(kg K)
    {21, "MegaJoule per Kilogram•Kelvin", "MJ/(kg•°K) ", 1e-6, 0},
    {21, "KiloJoule per Kilogram•Kelvin", "kJ/(kg•°K) ", 0.001, 0},
    {21, "Joule per Kilogram•Kelvin", "J/(kg•°K) ", 1, 0},
    {21, "Joule per gram•Kelvin", "J/(g•°K) ", 0.001, 0},
    {21, "Int. Joule per gram•Celsius", "int J/(g•°C) ", 1 / (1000 * kIntJoule), 0},  // international joule of 1.000165 J
    {21, "erg per gram•Celsius", "erg/(g•°C) ", 10000, 0},
    {21, "KiloCalorie per kilogram•Celsius", "kC/(kg•°C) ", 1.0 / 4184, 0},
    {21, "Calorie per gram•Celsius", "C/(g•°C) ", 1.0 / 4184, 0},
    {21, "Calorie per pound•Celsius", "C/(lb•°C) ", 0.45359237 / 4.184, 0},
    {21, "Int. Calorie per gram•Celsius", "int C/(g•°C) ", 1 / 4186.8, 0},  // IT calorie
    {21, "Watt•second per kilogram•Celsius", "W.s/(kg•°C)", 1, 0},
    {22, "Btu per hour•square foot", "Btu/(h•ft^2 )", 0.3048 * 0.3048 * 3600000 / 1055.05585262, 0},
    {22, "Btu per second•foot squared", "Btu/(s•ft^2 )", 1000 * 0.3048 * 0.3048 / 1055.05585262, 0},
    {22, "MegaWatt per square meter", "MW/m^2", 0.001, 0},
    {22, "KiloWatt per square meter", "kW/m^2", 1, 0},
    {22, "Watt per square meter", "W/m^2", 1000, 0},
    {22, "Watt per square centimeter", "W/cm^2", 0.1, 0},
    {22, "KiloCalorie per hour•square meter", "kcal/(h•m^2 )", 3600000.0 / 4184, 0},
    {22, "KiloCalorie per hour•square inch", "kcal/(h•in^2 )", 0.0254 * 0.0254 * 3600000 / 4184, 0},  // symbol of its own unit
    {22, "Calorie per second•square cm", "cal/(s•cm^2 )", 1 / 41.84, 0},
    {23, "Million Btu per hour", "million Btu/h", 6e-5, 0},
    {23, "Btu per hour", "Btu/h", 60, 0},
    {23, "Btu per minute", "Btu/m", 1, 0},
    {23, "MegaJoule per second", "MJ/s", 1055.05585262 / 60000000, 0},
    {23, "KiloJoule per second", "kJ/s", 1055.05585262 / 60000, 0},
    {23, "Joule per second", "J/s", 1055.05585262 / 60, 0},
    {23, "International Joule per second", "int J/s", 1055.05585262 / (60 * kIntJoule), 0},  // international joule of 1.000165 J
    {23, "KiloCalorie per hour", "kCal/h", 60 * 1055.05585262 / 4184, 0},
    {23, "KiloCalorie per minute", "kCal/m", 1055.05585262 / 4184, 0},
    {23, "KiloCalorie per second", "kCal/s", 1055.05585262 / (60 * 4184), 0},
    {23, "Calorie per second", "Cal/s", 1055.05585262 / (60 * 4.184), 0},
    {23, "International Calorie per second", "int Cal/s", 1055.05585262 / (60 * 4.1868), 0},  // IT calorie
    {23, "Chu per second", "Chu/s", 1 / (60 * 1.8), 0},  // Celsius heat unit of 1.8 IT Btu
    {23, "Megawatt", "MW", 1055.05585262 / 60000000, 0},
    {23, "Kilowatt", "kW", 1055.05585262 / 60000, 0},
    {23, "Watt", "W", 1055.05585262 / 60, 0},
    {23, "hp (boiler)", "hp (boiler)", 1055.05585262 / (60 * 9809.5), 0},  // boiler horsepower of 9,809.5 W
    {23, "ton of refrigeration", "ton ref", 0.005, 0},
    {24, "Btu per hour•Fahrenheit•square foot", "Btu/(h•°F•ft^2 )", 0.3048 * 0.3048 * 3600000 / (1055.05585262 * 1.8), 0},
    {24, "Btu per second•Fahrenheit•square foot", "Btu/(s•°F•ft^2 )", 1000 * 0.3048 * 0.3048 / (1055.05585262 * 1.8), 0},
    {24, "MegaWatt per Kelvin•square meter", "MW/(°K•m^2 )", 0.001, 0},
    {24, "KiloWatt per Kelvin•square meter", "kW/(°K•m^2 )", 1, 0},
    {24, "Watt per Kelvin•square meter", "W/(°K•m^2 )", 1000, 0},
    {24, "Watt per Celsius•square centimeter", "W/(°C•cm^2 )", 0.1, 0},
    {24, "Watt per Fahrenheit•square inch", "W/(°F•in^2 )", 1000 * 0.0254 * 0.0254 / 1.8, 0},
    {24, "kiloJoule per hour•Kelvin•square meter", "kJ/(h•°K•m^2 )", 3600, 0},
    {24, "Joule per second•Celsius•square meter", "J/(s•°C•m^2 )", 1000, 0},
    {24, "kiloCalorie per hour•Celsius•square meter", "kCal/(h•°C•m^2 )", 3600000.0 / 4184, 0},
    {24, "Calorie per second•Celsius•square centimeter", "Cal/(s•°C•cm^2 )", 1 / 41.84, 0},
    {25, "grams per square meter", "g/m^2", 1, 0},
    {25, "pounds per square inch", "lb/in^2", kSquareInch / kPoundGrams, 0},
    {25, "pounds per square foot", "lb/ft^2", kSquareFoot / kPoundGrams, 0},
    {25, "pounds per 480 square feet", "lb/480 ft^2", 480 * kSquareFoot / kPoundGrams, 0},
    {25, "pounds per 1000 square feet", "lb/1000 ft^2", 1000 * kSquareFoot / kPoundGrams, 0},
    {25, "pounds per 2100 square feet", "lb/2100 ft^2", 2100 * kSquareFoot / kPoundGrams, 0},
    {25, "pounds per 3000 square feet", "lb/3000 ft^2", 3000 * kSquareFoot / kPoundGrams, 0},
    {25, "pounds per 3300 square feet", "lb/3300 ft^2", 3300 * kSquareFoot / kPoundGrams, 0},
    {25, "pounds per square yard", "lb/yd^2", kSquareYard / kPoundGrams, 0},
    {25, "pounds per 100 square yard", "lb/100 yd^2", 100 * kSquareYard / kPoundGrams, 0},
    {25, "pounds per base box", "lb/bb", 31360 * kSquareInch / kPoundGrams, 0},  // usual definition: base box of 31,360 square inches
    {25, "ounces per square foot", "oz/ft^2", kSquareFoot / kOunceGrams, 0},
    {25, "ounces per square yard", "oz/yd^2", kSquareYard / kOunceGrams, 0},
    {25, "grams per square inch", "g/in^2", kSquareInch, 0},
    {25, "grams per 50 square inch", "g/50 in^2", 50 * kSquareInch, 0},
    {25, "grams per square foot", "g/ft^2", kSquareFoot, 0},
    {25, "grams per square yard", "g/yd^2", kSquareYard, 0},
    {25, "Grains per 4 by 6 inch", "Grains/24 in^2", 24 * kSquareInch / kGrainGrams, 0},  // usual definition: 24 square inches
    {25, "Grains per square foot", "Grains/ft^2", kSquareFoot / kGrainGrams, 0},
    {25, "milligrams per square centimeter", "mg/cm^2", 0.1, 0},
    {25, "milligrams per square inch", "mg/in^2", 1000 * kSquareInch, 0},
    {25, "pounds per ream", "lb/3000 ft^2", 3000 * kSquareFoot / kPoundGrams, 0},  // ream of 3000 square feet, as the symbol says
    {25, "pounds per ream", "lb/3300 ft^2", 3300 * kSquareFoot / kPoundGrams, 0},  // ream of 3300 square feet, as the symbol says
    {26, "apostilb", "asb", kPi, 0},
    {26, "candela per square meter", "cd/m^2", 1, 0},
    {26, "candle per square centimeter", "candle/cm^2", 0.0001, 0},  // candle taken as the candela, as the base row is
    {26, "candle per square foot", "candle/ft^2", 0.3048 * 0.3048, 0},  // candle taken as the candela
    {26, "candle per square inch", "candle/in^2", 0.00064516, 0},  // candle taken as the candela
    {26, "candle per square meter", "candle/m^2", 1, 0},
    {26, "foot-lambert", "ft-L", kPi * 0.3048 * 0.3048, 0},  // 1/pi candela per square foot
    {26, "lambert", "L", kPi / 10000, 0},  // usual definition: 1e4 / pi cd/m2
    {26, "nit", "nit", 1, 0},
    {26, "stilb", "sb", 0.0001, 0},
    {27, "bougie dècimale", "bd", 1 / 1.02, 0},
    {27, "bougie international", "bi", 1, 0},
    {27, "candela", "cd", 1, 0},
    {27, "candle (int.)", "c", 1 / 1.02, 0},  // international candle of 1.02 cd
    {27, "candle (new unit)", "candle", 1, 0},
    {27, "carcel", "carcel", 0.1, 0},
    {27, "Carcel unit", "carcel", 1 / 9.79614, 0},
    {27, "hefner unit (hefnerkerze)", "HK", 1 / 0.903, 0},
    {27, "violle", "violle", 1 / 20.17, 0},  // violle of 20.17 cd
    {28, "ampere per meter", "A/m", 1, 0},
    {28, "oersted", "oe", 4 * kPi / 1000, 0},  // oersted of 1000/(4 pi) A/m
    {28, "praoersted", "pr", 1 / 11459.1, 0},
    {29, "line", "line", 1e8, 0},
    {29, "maxell", "Mx", 1e8, 0},
    {29, "unit pole", "unit pole", 1 / (4 * kPi * 1e-8), 0},  // 4 pi 1e-8 Wb
    {29, "weber", "Wb", 1, 0},
    {30, "a.u. of magnetic flux density", "au", 1 / 2.35051756758e5, 0},  // atomic unit of magnetic flux density, CODATA 2018
    {30, "gamma", "g", 1e9, 0},
    {30, "gauss", "G", 10000, 0},
    {30, "tesla", "T", 1, 0},
};
