// The built-in unit table, categories 31 to 59: one row per unit in catalogue order (category,
// name, symbol, multiplier, offset). A value in a unit = value in the category's base unit *
// multiplier + offset. A unit with an exact definition (2019 SI, the international yard and pound
// of 1959, standard gravity, the U.S. survey foot, the IT and thermochemical calories, NIST SP
// 811) has its multiplier written as that definition reads, from the constants below, to full
// double precision; a unit the table takes at a stated figure (a historical or regional unit,
// the density of water at 4 degrees C) is written from that figure, and so is a unit from a
// published value (CODATA 2018, NIST SP 811, an astronomical period, a density of air or of water
// its comment states), so that a unit and its reciprocal both show their six digits. Units whose
// figure nothing but the table gives (an older CODATA edition, a regional unit known only to a
// rounded figure) keep the figure rounded to six significant digits.
#include "catalogue/catalogue_tables.h"

namespace {

// Lengths and masses, in metres and kilograms.
constexpr double kInch = 0.0254;              // international inch (1959)
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 36 * kInch;
constexpr double kMile = 5280 * kFoot;
constexpr double kSurveyFoot = 1200.0 / 3937;  // U.S. survey foot
constexpr double kPound = 0.45359237;         // international avoirdupois pound (1959)
// Volumes, in cubic metres.
constexpr double kGallonUS = 231 * kInch * kInch * kInch;
constexpr double kGallonUK = 0.00454609;
constexpr double kBushelUS = 2150.42 * kInch * kInch * kInch;  // Winchester bushel
// Standard gravity (m/s^2), and the weight of a cubic metre of conventional mercury
// (13595.1 kg/m^3 under standard gravity) for pressures in lengths of mercury.
constexpr double kGravity = 9.80665;
constexpr double kMercury = 13595.1 * kGravity;
// The same for pressures in lengths of water at 4 degrees C: one density for every height of the
// column, 999.972 kg/m^3, which gives the inch of water of 249.082 Pa.
constexpr double kWater = 999.972 * kGravity;
// The same for lengths of dry air at one atmosphere: 1.2929 kg/m^3 at 0 degrees C, and the
// 1.2250 kg/m^3 of the ISO 2533 standard atmosphere at sea level, 15 degrees C.
constexpr double kAir0C = 1.2929 * kGravity;
constexpr double kAir15C = 1.2250 * kGravity;
// Energies, in joules, and the standard atmosphere in pascals.
constexpr double kCalorieIT = 4.1868;
constexpr double kCalorieTh = 4.184;
constexpr double kBtuIT = 1055.05585262;      // IT calorie per gram kelvin * pound * 5/9 K
constexpr double kAtmosphere = 101325;
// 2019 SI defining constants.
constexpr double kSpeedOfLight = 299792458;   // m/s
constexpr double kElectronvolt = 1.602176634e-19;  // J
constexpr double kAvogadro = 6.02214076e23;   // per mole
// The dalton (unified atomic mass unit), CODATA 2018, in kilograms.
constexpr double kDalton = 1.66053906660e-27;
// The tropical year of 1900 that defined the ephemeris second (CIPM 1956), 365.242198781 days,
// in seconds; NIST SP 811 gives it as 3.155 693 E+07 s.
constexpr double kTropicalYear = 31556925.9747;
// Mathematical constants.
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn10 = 2.30258509299404568402;

}  // namespace

extern const UnitRow kUnitTable2[kUnitRows2] = {
    {31, "arratel, artel [Arab]", "", 1 / 0.459, 0},  // Portuguese arratel (arab ratl) of 459 g
    {31, "arroba [Portugal]", "", 1 / (32 * 0.459), 0},  // Portuguese arroba of 32 arratels
    {31, "arroba [Spain]", "", 1 / (25 * 0.46009), 0},  // Castilian arroba of 25 libras
    {31, "as, ass [Northern Europe]", "", 1 / 48.063e-6, 0},  // Dutch/Scandinavian aas of 48.063 mg
    {31, "atomic mass unit [1960]", "", 6.02296e26, 0},
    {31, "atomic mass unit [1973]", "", 6.02204e26, 0},  // CODATA 1973
    {31, "atomic mass unit [1986]", "", 6.02214e26, 0},  // CODATA 1986
    {31, "atomic mass unit [1998]", "", 6.02214e26, 0},
    {31, "avogram", "", 1000 * kAvogadro, 0},  // gram divided by the Avogadro number
    {31, "bag [portland cement]", "", 1 / (94 * kPound), 0},  // U.S. sack of cement
    {31, "baht [Thailand]", "", 1 / 0.015, 0},  // Thai baht (weight) of 15 g
    {31, "bale [UK]", "", 1 / (500 * kPound), 0},  // cotton bale of 500 pounds
    {31, "bale [US]", "", 1 / (500 * kPound), 0},  // cotton bale of 500 pounds
    {31, "bismar pound [Denmark]", "", 1 / (12 * kPound), 0},  // Danish bismerpund of 12 pounds
    {31, "candy [India]", "", 1 / (500 * kPound), 0},  // Madras candy of 20 maunds of 25 pounds
    {31, "carat (troy)", "ct (troy)", 7000 / (4 * kPound), 0},  // troy carat of 4 grains
    {31, "carat [international]", "", 5000, 0},  // metric carat
    {31, "carat [metric]", "", 5000, 0},
    {31, "carat [UK]", "", 7000 / (4 * kPound), 0},  // old English carat of 4 grains
    {31, "carat [pre-1913 US]", "", 1 / 205.3e-6, 0},  // U.S. carat before 1913, 205.3 mg
    {31, "carga [Mexico]", "", 1 / 138.0, 0},  // Mexican carga of 138 kg
    {31, "catti [China]", "", 2, 0},  // market catty
    {31, "catti [Japan]", "", 1 / 0.6, 0},  // Japanese kin of 600 g
    {31, "catty [China]", "", 2, 0},  // market catty
    {31, "catty [Japan, Thailand]", "", 1 / 0.6, 0},  // kin of 600 g
    {31, "cental", "", 1 / (100 * kPound), 0},
    {31, "centigram", "", 100000, 0},
    {31, "centner [Germany]", "", 0.02, 0},  // Zentner of 50 kg
    {31, "centner [Russia]", "", 0.01, 0},  // Russian centner of 100 kg
    {31, "chalder, chaldron", "", 1 / (53 * 112 * kPound), 0},  // London coal chaldron of 53 long hundredweight
    {31, "chin [China]", "", 2, 0},  // jin, the market catty
    {31, "chin [Japan]", "", 1 / 0.6, 0},  // kin of 600 g
    {31, "clove", "", 1 / (7 * kPound), 0},
    {31, "crith", "", 1 / 0.089885e-3, 0},  // crith, a litre of hydrogen at 0 degrees C and one atmosphere, 0.089885 g (GNU units)
    {31, "dalton", "", 1 / kDalton, 0},
    {31, "dan [China]", "", 0.02, 0},  // dan of 100 jin
    {31, "dan [Japan]", "", 1 / (100 * 0.6), 0},  // picul of 100 kin
    {31, "decigram", "", 10000, 0},
    {31, "decitonne", "", 0.01, 0},
    {31, "dekagram", "", 100, 0},
    {31, "dekatonne", "", 0.0001, 0},
    {31, "denaro [Italy]", "", 1 / 0.00118, 0},  // Italian denaro of 1.18 g
    {31, "denier [France]", "", 384 / 0.4895058, 0},  // French denier (scruple) of 24 grains of the livre de marc (489.5058 g)
    {31, "drachme", "", 1 / 0.0034, 0},  // Greek drachma of 3.4 g
    {31, "dram", "", 256 / kPound, 0},
    {31, "dram [apothecaries]", "", 7000 / (60 * kPound), 0},  // apothecaries dram
    {31, "dyne square second/centimeter", "", 1000, 0},
    {31, "electron", "", 1 / 9.1093837015e-31, 0},  // electron rest mass, CODATA 2018
    {31, "electronvolt", "", kSpeedOfLight * kSpeedOfLight / kElectronvolt, 0},
    {31, "etto [Italy]", "", 10, 0},  // Italian etto (hectogram)
    {31, "exagram", "", 1e-15, 0},
    {31, "femtogram", "", 1e18, 0},
    {31, "firkin [butter, soap]", "", 1 / (56 * kPound), 0},  // firkin of butter
    {31, "flask", "", 1 / (76 * kPound), 0},  // flask of mercury
    {31, "fother [lead]", "", 1 / (19.5 * 112 * kPound), 0},  // fother of lead, 19.5 hundredweight
    {31, "fotmal [lead]", "", 1 / (70 * kPound), 0},  // fotmal of 70 pounds
    {31, "funt, funte [Russia]", "", 1 / 0.40951718, 0},  // Russian funt
    {31, "gamma", "", 1e9, 0},
    {31, "gigaelectronvolt", "", kSpeedOfLight * kSpeedOfLight / (1e9 * kElectronvolt), 0},
    {31, "gigagram", "", 1e-6, 0},
    {31, "gigatonne", "", 1e-12, 0},
    {31, "gin [China]", "", 2, 0},  // jin
    {31, "gin [Japan]", "", 1 / 0.6, 0},  // kin
    {31, "grain", "", 7000 / kPound, 0},
    {31, "gram", "", 1000, 0},
    {31, "gran [Germany]", "", 1 / 60.9e-6, 0},  // Prussian apothecaries' gran of 60.9 mg
    {31, "grano, grani [Italy]", "", 1 / 49.2e-6, 0},  // Italian grano of 49.2 mg
    {31, "gros", "", 128 / 0.4895058, 0},  // French gros of 72 grains, an eighth of the once of the livre de marc (489.5058 g)
    {31, "hectogram", "", 10, 0},
    {31, "hundredweight [long, UK]", "", 1 / (112 * kPound), 0},
    {31, "hundredweight [short, US]", "", 1 / (100 * kPound), 0},
    {31, "hyl", "", 1 / kGravity, 0},
    {31, "jin [China]", "", 2, 0},  // market jin
    {31, "jupiter", "", 5.26593e-28, 0},
    {31, "kati [China]", "", 2, 0},  // market catty
    {31, "kati [Japan]", "", 1 / 0.6, 0},  // kin
    {31, "keel [coal]", "", 1 / (21.2 * 2240 * kPound), 0},  // Newcastle keel of 21.2 long tons
    {31, "keg [nails]", "", 1 / (100 * kPound), 0},
    {31, "kilodalton", "", 1 / (1e3 * kDalton), 0},
    {31, "kilogram", "", 1, 0},
    {31, "kilogram-force square second/meter", "", 1 / kGravity, 0},
    {31, "kiloton [long]", "", 1 / (1000 * 2240 * kPound), 0},
    {31, "kiloton [short]", "", 1 / (1000 * 2000 * kPound), 0},
    {31, "kilotonne", "", 1e-6, 0},
    {31, "kin [Japan]", "", 1 / 0.6, 0},
    {31, "kip", "", 1 / (1000 * kPound), 0},
    {31, "koyan [Malaysia]", "", 1 / (4000 * 0.6048), 0},  // koyan of 40 piculs of 100 kati of 604.8 g
    {31, "kwan [Japan]", "", 1 / 3.75, 0},  // kan of 1000 momme
    {31, "last [Germany]", "", 0.0005, 0},  // German last of 2 tonnes
    {31, "last [US]", "", 1 / (2 * 2000 * kPound), 0},  // U.S. last of 2 short tons
    {31, "last [US, wool]", "", 1 / (12 * 364 * kPound), 0},  // last of wool, 12 sacks of 364 pounds
    {31, "liang [China]", "", 20, 0},  // market liang, a tenth of the jin
    {31, "libbra [Italy]", "", 1 / 0.339, 0},  // Italian libbra of 339 g
    {31, "libbra [Portugal, Spain]", "", 1 / 0.46009, 0},  // Castilian libra
    {31, "libbra [ancient Rome]", "", 1 / 0.3289, 0},  // Roman libra of 328.9 g
    {31, "libra", "", 1, 0},
    {31, "livre [France]", "", 1 / 0.4895058, 0},  // livre de Paris (livre de marc) of 489.5058 g
    {31, "lot [Germany]", "", 64, 0},  // lot, a thirtieth-second of the 500 g pfund
    {31, "mace [China]", "", 200, 0},  // qian of the market system
    {31, "mahnd [Arab]", "", 1 / 0.9, 0},  // Arab mann of about 0.9 kg
    {31, "marc [France]", "", 2 / 0.4895058, 0},  // marc of Paris, half the livre of 489.5058 g
    {31, "marco [Spanish]", "", 2 / 0.46009, 0},  // Castilian marco, half the libra
    {31, "mark [English]", "", 7000 / (3840 * kPound), 0},  // mark of 8 troy ounces
    {31, "mark [German]", "", 1 / 0.2338555, 0},  // Cologne mark of 233.8555 g (Prussian standard of 1821)
    {31, "maund [India]", "", 7000 / (40 * 14400 * kPound), 0},  // Indian maund of 40 seers of 80 tolas
    {31, "maund [Pakistan]", "", 0.025, 0},  // metric maund
    {31, "megadalton", "", 1 / (1e6 * kDalton), 0},
    {31, "megagram", "", 0.001, 0},
    {31, "megatonne", "", 1e-9, 0},
    {31, "mercantile pound", "", 7000 / (7200 * kPound), 0},  // mercantile pound of 15 troy ounces
    {31, "mic", "", 1e9, 0},  // microgram as mic
    {31, "microgram", "", 1e9, 0},
    {31, "millidalton", "", 1 / (1e-3 * kDalton), 0},
    {31, "millier", "", 0.001, 0},
    {31, "milligram", "", 1e6, 0},
    {31, "millimass unit", "", 1 / (1e-3 * kDalton), 0},
    {31, "mina [Hebrew]", "", 1 / 0.499, 0},  // Hebrew maneh of 499 g
    {31, "momme [Japan]", "", 1 / 0.00375, 0},
    {31, "myriagram", "", 0.1, 0},
    {31, "nanogram", "", 1e12, 0},
    {31, "newton square second/meter", "", 1, 0},
    {31, "obol, obolos, obolus [Greece]", "", 10000, 0},  // modern Greek obolos of 0.1 g
    {31, "obolos [Ancient Greece]", "", 1 / 0.00072, 0},  // Attic obol of 0.72 g
    {31, "obolus [Ancient Rome]", "", 1 / 0.00057, 0},  // Roman obolus of 0.57 g
    {31, "oka, oke [Turkey]", "", 1 / 1.2829, 0},  // Ottoman oka of 400 dirhem
    {31, "onça [Portuguese]", "", 16 / 0.459, 0},  // sixteenth of the arratel
    {31, "once [France]", "", 16 / 0.4895058, 0},  // sixteenth of the livre of 489.5058 g
    {31, "oncia [Italy]", "", 12 / 0.339, 0},  // twelfth of the libbra
    {31, "onza [Spanish]", "", 16 / 0.46009, 0},  // sixteenth of the libra
    {31, "ons [Dutch]", "", 10, 0},  // metric Dutch ons
    {31, "ounce", "", 16 / kPound, 0},
    {31, "ounce [troy]", "", 7000 / (480 * kPound), 0},
    {31, "ounce (apothecary)", "oz (apoth)", 7000 / (480 * kPound), 0},
    {31, "ounce (avoirdupois)", "oz (advp)", 16 / kPound, 0},
    {31, "packen [Russia]", "", 1 / (1200 * 0.40951718), 0},  // Russian packen of 30 pood
    {31, "pennyweight [troy]", "", 7000 / (24 * kPound), 0},
    {31, "petagram", "", 1e-12, 0},
    {31, "pfund [Denmark, Germany]", "", 2, 0},  // metric Pfund
    {31, "picogram", "", 1e15, 0},
    {31, "point", "", 500000, 0},  // hundredth of the metric carat
    {31, "pond [Dutch]", "", 1 / 0.49409, 0},  // Amsterdam pond of 494.09 g, not the metric pond that equals the kilogram
    {31, "pound", "", 1 / kPound, 0},
    {31, "pound [metric]", "", 2, 0},
    {31, "pound [troy]", "", 7000 / (5760 * kPound), 0},
    {31, "pound-force square second/foot", "", kFoot / (kPound * kGravity), 0},
    {31, "poundal square second/foot", "", 1 / kPound, 0},
    {31, "pud, pood [Russia]", "", 1 / (40 * 0.40951718), 0},  // 40 funt
    {31, "pund [Scandinavia]", "", 1 / 0.425, 0},  // Swedish skålpund of 425 g, rounded
    {31, "qian [China]", "", 200, 0},
    {31, "qintar [Arab]", "", 1 / (100 * 0.45), 0},  // Arab qintar of 100 rotl
    {31, "quarter [UK]", "", 1 / (28 * kPound), 0},  // quarter hundredweight
    {31, "quarter [US]", "", 1 / (25 * kPound), 0},  // quarter of the short hundredweight
    {31, "quarter (ton) [US]", "", 1 / (500 * kPound), 0},  // quarter of the short ton
    {31, "quartern", "", 1 / (3.5 * kPound), 0},  // quarter of a stone
    {31, "quartern-loaf", "", 1 / (4 * kPound), 0},
    {31, "quintal [metric]", "", 0.01, 0},
    {31, "rebah", "", 1 / 0.0028, 0},  // Arab rebah of 2.8 g
    {31, "rotl, rotel, rottle, ratel [Arab]", "", 1 / 0.45, 0},  // Egyptian rotl of 450 g
    {31, "sack [UK, wool]", "", 1 / (364 * kPound), 0},
    {31, "scruple [troy]", "", 7000 / (20 * kPound), 0},
    {31, "seer [India]", "", 7000 / (14400 * kPound), 0},  // Indian seer of 80 tolas
    {31, "seer [Pakistan]", "", 1, 0},
    {31, "shekel [Hebrew]", "", 1 / 0.0114, 0},  // Hebrew shekel of 11.4 g
    {31, "slinch", "", kInch / (kPound * kGravity), 0},
    {31, "slug", "", kFoot / (kPound * kGravity), 0},
    {31, "stone", "", 1 / (14 * kPound), 0},
    {31, "tael, tahil [Japan]", "", 1 / 0.0375, 0},  // Japanese tael of 10 momme
    {31, "tahil [China]", "", 20, 0},  // market liang
    {31, "talent [Hebrew]", "", 1 / (3000 * 0.0114), 0},  // Hebrew talent of 3000 shekels
    {31, "tan [China]", "", 0.02, 0},  // dan of 100 jin
    {31, "technische mass einheit (TME)", "", 1 / kGravity, 0},  // hyl
    {31, "teragram", "", 1e-9, 0},
    {31, "tetradrachm [Hebrew]", "", 1 / 0.01425, 0},  // tetradrachm of 14.25 g
    {31, "tical [Asia]", "", 1 / 0.015, 0},  // Thai baht
    {31, "tod", "", 1 / (28 * kPound), 0},
    {31, "tola [India]", "", 7000 / (180 * kPound), 0},  // British Indian tola
    {31, "tola [Pakistan]", "", 85.7339, 0},  // tola of 180 grains, rounded
    {31, "ton [long]", "", 1 / (2240 * kPound), 0},
    {31, "ton [metric]", "", 0.001, 0},
    {31, "ton [short]", "", 1 / (2000 * kPound), 0},
    {31, "tonelada [Portugal]", "", 1 / (54 * 32 * 0.459), 0},  // Portuguese tonelada of 54 arrobas of 32 arratels of 459 g
    {31, "tonelada [Spain]", "", 1 / (2000 * 0.46009), 0},  // Castilian tonelada of 20 quintales
    {31, "tonne", "", 0.001, 0},
    {31, "tonneau [France]", "", 0.001, 0},  // metric tonneau
    {31, "tovar [Bulgaria]", "", 0.0078125, 0},  // Bulgarian tovar of 128 kg
    {31, "truss", "", 1 / (60 * kPound), 0},  // truss of hay
    {31, "uncia [Rome]", "", 12 / 0.3289, 0},  // twelfth of the Roman libra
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
    {32, "pound/hour", "", 3600 / kPound, 0},
    {32, "pound/minute", "", 60 / kPound, 0},
    {32, "pound/second", "", 1 / kPound, 0},
    {32, "ton/hour [long]", "", 3600 / (2240 * kPound), 0},
    {32, "ton/hour [metric]", "", 3.6, 0},
    {32, "ton/hour [short]", "", 3600 / (2000 * kPound), 0},
    {32, "ton/minute [long]", "", 60 / (2240 * kPound), 0},
    {32, "ton/minute [metric]", "", 0.06, 0},
    {32, "ton/minute [short]", "", 60 / (2000 * kPound), 0},
    {32, "ton/second [long]", "", 1 / (2240 * kPound), 0},
    {32, "ton/second [metric]", "", 0.001, 0},
    {32, "ton/second [short]", "", 1 / (2000 * kPound), 0},
    {33, "dyne-centimeter", "dyn-cm", 1e7, 0},
    {33, "foot ounce-force", "", 16 / (kFoot * kPound * kGravity), 0},
    {33, "foot pound-force", "", 1 / (kFoot * kPound * kGravity), 0},
    {33, "foot poundal", "", 1 / (kFoot * kFoot * kPound), 0},
    {33, "gram force-centimeter", "gf-cm", 1 / (1e-5 * kGravity), 0},
    {33, "inch ounce-force", "", 16 / (kInch * kPound * kGravity), 0},
    {33, "inch pound-force", "", 1 / (kInch * kPound * kGravity), 0},
    {33, "kilogram force-meter", "kgf-m", 1 / kGravity, 0},
    {33, "kilonewton meter", "", 0.001, 0},
    {33, "kilopond meter", "", 1 / kGravity, 0},
    {33, "meganewton meter", "", 1e-6, 0},
    {33, "meter kilogram-force", "", 1 / kGravity, 0},
    {33, "micronewton meter", "", 1e6, 0},
    {33, "millinewton meter", "", 1000, 0},
    {33, "newton-centimeter ", "N-cm", 100, 0},
    {33, "newton-meter ", "N-m", 1, 0},
    {33, "ounce force-inch", "ozf-in", 16 / (kInch * kPound * kGravity), 0},
    {33, "pound force-foot", "lbf-ft", 1 / (kFoot * kPound * kGravity), 0},  // usual definition: 1.355818 N m
    {33, "pound force-inch", "lbf-in", 1 / (kInch * kPound * kGravity), 0},  // usual definition: 0.1129848 N m
    {33, "poundal-foot ", "pdl-ft", 1 / (kFoot * kFoot * kPound), 0},
    {34, "Pound•foot per hour", "lb•ft/h", 3600 / (kFoot * kPound), 0},
    {34, "Pound•foot per second", "lb•ft/s", 1 / (kFoot * kPound), 0},
    {34, "Pound•inch per second", "lb•in/s", 1 / (kInch * kPound), 0},
    {34, "Kilogram•meter per hour", "kg•m/h", 3600, 0},
    {34, "Kilogram•meter per second", "kg•m/s", 1, 0},  // symbol of its own unit
    {34, "Gram•centimeter per second", "g•cm/s", 100000, 0},
    {35, "attowatt", "", 1e18, 0},
    {35, "Btu/hour [I.T.]", "Btu/h", 3600 / kBtuIT, 0},
    {35, "Btu/minute [I.T.]", "Btu/m", 60 / kBtuIT, 0},
    {35, "Btu/second [I.T.]", "Btu/s", 1 / kBtuIT, 0},
    {35, "calorie/hour [I.T.]", "cal/h", 3600 / kCalorieIT, 0},
    {35, "calorie/minute [I.T.]", "cal/m", 60 / kCalorieIT, 0},
    {35, "calorie/second [I.T.]", "cal/s", 1 / kCalorieIT, 0},
    {35, "centigrade heat unit/hour", "", 3600 / (1.8 * kBtuIT), 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centigrade heat unit/minute", "", 60 / (1.8 * kBtuIT), 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centigrade heat unit/second", "", 1 / (1.8 * kBtuIT), 0},  // centigrade heat unit of 1.8 IT Btu
    {35, "centiwatt", "", 100, 0},
    {35, "cheval vapeur", "", 1 / (75 * kGravity), 0},  // metric horsepower
    {35, "clusec", "", 1 / (1e-8 * 0.001 * kMercury), 0},
    {35, "cubic meter atmosphere/hour", "", 3600 / kAtmosphere, 0},
    {35, "cubic meter atmosphere/minute", "", 60 / kAtmosphere, 0},
    {35, "cubic meter atmosphere/second", "", 1 / kAtmosphere, 0},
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
    {35, "foot pound-force/hour", "", 3600 / (kFoot * kPound * kGravity), 0},
    {35, "foot pound-force/minute", "", 60 / (kFoot * kPound * kGravity), 0},
    {35, "foot pound-force/second", "", 1 / (kFoot * kPound * kGravity), 0},
    {35, "foot poundal/hour", "", 3600 / (kFoot * kFoot * kPound), 0},
    {35, "foot poundal/minute", "", 60 / (kFoot * kFoot * kPound), 0},
    {35, "foot poundal/second", "", 1 / (kFoot * kFoot * kPound), 0},
    {35, "gigawatt", "", 1e-9, 0},
    {35, "gram-force centimeter/hour", "", 3600 / (1e-5 * kGravity), 0},
    {35, "gram-force centimeter/minute", "", 60 / (1e-5 * kGravity), 0},
    {35, "gram-force centimeter/second", "", 1 / (1e-5 * kGravity), 0},
    {35, "hectowatt", "", 0.01, 0},
    {35, "horsepower [boiler]", "HP", 1 / 9809.5, 0},  // boiler horsepower of 9,809.5 W (NIST SP 811)
    {35, "horsepower [British]", "BHP", 1 / (550 * kFoot * kPound * kGravity), 0},
    {35, "horsepower [international]", "", 1 / (550 * kFoot * kPound * kGravity), 0},
    {35, "horsepower [electric]", "", 1 / 746.0, 0},
    {35, "horsepower [metric]", "", 1 / (75 * kGravity), 0},
    {35, "horsepower [water]", "", 1 / 746.043, 0},  // water horsepower of 746.043 W (NIST SP 811)
    {35, "inch ounce-force revolution/minute", "", 16 * 60 / (2 * kPi * kInch * kPound * kGravity), 0},
    {35, "joule/hour", "", 3600, 0},
    {35, "joule/minute", "", 60, 0},
    {35, "joule/second", "", 1, 0},
    {35, "kilocalorie/hour [I.T.]", "", 3600 / (1000 * kCalorieIT), 0},
    {35, "kilocalorie/minute [I.T.]", "", 60 / (1000 * kCalorieIT), 0},
    {35, "kilocalorie/second [I.T.]", "", 1 / (1000 * kCalorieIT), 0},
    {35, "kilogram-force meter/hour", "", 3600 / kGravity, 0},
    {35, "kilogram-force meter/minute", "", 60 / kGravity, 0},
    {35, "kilogram-force meter/second", "", 1 / kGravity, 0},
    {35, "kilopond meter/hour", "", 3600 / kGravity, 0},
    {35, "kilopond meter/minute", "", 60 / kGravity, 0},
    {35, "kilopond meter/second", "", 1 / kGravity, 0},
    {35, "kilowatt", "kW", 0.001, 0},
    {35, "megawatt", "MW", 1e-6, 0},
    {35, "microwatt", "uW", 1e6, 0},
    {35, "million Btu/hour [I.T.]", "", 3600 / (1e6 * kBtuIT), 0},
    {35, "milliwatt", "", 1000, 0},
    {35, "nanowatt", "", 1e9, 0},
    {35, "newton meter/hour", "", 3600, 0},
    {35, "newton meter/minute", "", 60, 0},
    {35, "newton meter/second", "", 1, 0},
    {35, "petawatt", "", 1e-15, 0},
    {35, "pferdestarke", "", 1 / (75 * kGravity), 0},  // metric horsepower
    {35, "picowatt", "", 1e12, 0},
    {35, "poncelet", "", 1 / (100 * kGravity), 0},
    {35, "pound square foot/cubic second", "", 1 / (kFoot * kFoot * kPound), 0},
    {35, "prony", "prony", 1 / (10 * kGravity), 0},  // prony of 98.0665 W
    {35, "terawatt", "", 1e-12, 0},
    {35, "ton (refrigeration, UK)", "CTR (UK)", 86400 / (2240 * 144 * kBtuIT), 0},  // UK ton of refrigeration, a long ton of ice a day
    {35, "ton (refrigeration, US)", "CTR (US)", 86400 / (2000 * 144 * kBtuIT), 0},
    {35, "var", "", 1, 0},
    {35, "volt ampere", "", 1, 0},
    {35, "watt", "", 1, 0},
    {35, "yoctowatt", "", 1e24, 0},
    {35, "yottawatt", "", 1e-24, 0},
    {35, "zeptowatt", "", 1e21, 0},
    {35, "zettawatt", "", 1e-21, 0},
    {36, "atmosphere (metric)", "at", 1 / (10000 * kGravity), 0},  // technical atmosphere
    {36, "atmosphere (standard)", "atm", 1 / kAtmosphere, 0},
    {36, "attobar", "", 1e13, 0},
    {36, "attopascal", "", 1e18, 0},
    {36, "bar", "bar", 1e-5, 0},
    {36, "barad", "", 10, 0},
    {36, "barye", "", 10, 0},
    {36, "centibar", "", 0.001, 0},
    {36, "centimeter Hg", "cmHg [0 °C]", 1 / (0.01 * kMercury), 0},  // usual definition: 1333.224 Pa
    {36, "centimeter Water [4 °C]", "cmWater", 1 / (0.01 * kWater), 0},
    {36, "centipascal", "", 100, 0},
    {36, "centitorr", "", 76000 / kAtmosphere, 0},
    {36, "decibar", "", 0.0001, 0},
    {36, "decipascal", "", 10, 0},
    {36, "decitorr", "", 7600 / kAtmosphere, 0},
    {36, "dekabar", "", 1e-6, 0},
    {36, "dekapascal", "", 0.1, 0},
    {36, "dyne per square centimeter", "dy/cm^2", 10, 0},
    {36, "exabar", "", 1e-23, 0},
    {36, "exapascal", "", 1e-18, 0},
    {36, "femtobar", "", 1e10, 0},
    {36, "femtopascal", "", 1e15, 0},
    {36, "foot of air [0 °C]", "", 1 / (kAir0C * kFoot), 0},  // dry air at 0 degrees C, 1.2929 kg/m3
    {36, "foot of air [15 °C]", "", 1 / (kAir15C * kFoot), 0},  // dry air at 15 degrees C, 1.2250 kg/m3
    {36, "foot of head", "", 1 / (kFoot * kWater), 0},  // foot of water at 4 degrees C
    {36, "foot of mercury [0 °C]", "", 1 / (kFoot * kMercury), 0},  // mercury at 0 degrees C, 13595.1 kg/m3
    {36, "foot of water [4 °C]", "", 1 / (kFoot * kWater), 0},
    {36, "gigabar", "", 1e-14, 0},
    {36, "gigapascal", "", 1e-9, 0},
    {36, "gram-force/square centimeter", "", 1 / (10 * kGravity), 0},
    {36, "hectobar", "", 1e-7, 0},
    {36, "hectopascal", "", 0.01, 0},
    {36, "inch of air [0 °C]", "", 1 / (kAir0C * kInch), 0},  // dry air at 0 degrees C, 1.2929 kg/m3
    {36, "inch of air [15 °C]", "", 1 / (kAir15C * kInch), 0},  // dry air at 15 degrees C, 1.2250 kg/m3
    {36, "inch of mercury [0 °C] ", "in Hg", 1 / (kInch * kMercury), 0},
    {36, "inch of mercury [15.56 °C] ", "in Hg", 1 / (13556.8 * kGravity * kInch), 0},  // mercury at 60 degrees F, 13556.8 kg/m3
    {36, "inch of water [0 °C] ", "in water", 1 / (999.8395 * kGravity * kInch), 0},  // water at 0 degrees C, 999.8395 kg/m3
    {36, "inch of water [4 °C]", "", 1 / (kInch * kWater), 0},
    {36, "inch of water [15.56 °C] ", "in water", 1 / (999.0 * kGravity * kInch), 0},  // water at 60 degrees F, 999.0 kg/m3
    {36, "kilobar", "", 1e-8, 0},
    {36, "kilogram-force/square centimeter", "", 1 / (10000 * kGravity), 0},
    {36, "kilogram-force/square meter", "", 1 / kGravity, 0},
    {36, "kilogram-force/square millimeter", "", 1 / (1000000 * kGravity), 0},
    {36, "kilogram/meter square second", "", 1, 0},
    {36, "kilopascal", "kPa", 0.001, 0},
    {36, "kilopond/square centimeter", "", 1 / (10000 * kGravity), 0},
    {36, "kilopond/square meter", "", 1 / kGravity, 0},
    {36, "kilopond/square millimeter", "", 1 / (1000000 * kGravity), 0},
    {36, "kip/square foot", "", kFoot * kFoot / (1000 * kPound * kGravity), 0},
    {36, "kip/square inch", "", kInch * kInch / (1000 * kPound * kGravity), 0},
    {36, "megabar", "", 1e-11, 0},
    {36, "megapascal", "", 1e-6, 0},
    {36, "meter of air [0 °C]", "", 1 / kAir0C, 0},  // dry air at 0 degrees C, 1.2929 kg/m3
    {36, "meter of air [15 °C]", "", 1 / kAir15C, 0},  // dry air at 15 degrees C, 1.2250 kg/m3
    {36, "microbar", "", 10, 0},
    {36, "micrometer of mercury [0 °C]", "", 1 / (1e-6 * kMercury), 0},
    {36, "micrometer of water [4 °C]", "", 1 / (1e-6 * kWater), 0},
    {36, "micron of mercury [0 °C]", "", 1 / (1e-6 * kMercury), 0},
    {36, "micropascal", "", 1e6, 0},
    {36, "millibar", "mbar", 0.01, 0},
    {36, "millihg", "", 1 / (0.001 * kMercury), 0},
    {36, "millimeter of mercury [0 °C]", "mmHg", 1 / (0.001 * kMercury), 0},
    {36, "millimeter of water [4 °C]", "", 1 / (0.001 * kWater), 0},
    {36, "millipascal", "", 1000, 0},
    {36, "millitorr", "", 760000 / kAtmosphere, 0},
    {36, "nanobar", "", 10000, 0},
    {36, "nanopascal", "", 1e9, 0},
    {36, "newton per square meter", "N/m^2", 1, 0},
    {36, "ounce force per square inch", "ozf/in^2", 16 * kInch * kInch / (kPound * kGravity), 0},
    {36, "pascal", "Pa", 1, 0},
    {36, "pound force per square foot", "lbf/ft^2", kFoot * kFoot / (kPound * kGravity), 0},
    {36, "pound force per square inch", "lbf/in^2", kInch * kInch / (kPound * kGravity), 0},
    {36, "torr", "torr", 760 / kAtmosphere, 0},  // usual definition: 101325/760 Pa
    {36, "Water Column [centimeter]", "", 1 / (0.01 * kWater), 0},  // water at 4 degrees C
    {36, "Water Column [inch]", "", 1 / (kInch * kWater), 0},
    {36, "Water Column [millimeter]", "", 1 / (0.001 * kWater), 0},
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
    {37, "curie", "Ci", 1 / 3.7e10, 0},
    {37, "millicurie", "mCi", 1 / 3.7e7, 0},
    {37, "microcurie", "uCi", 1 / 3.7e4, 0},
    {37, "nanocurie", "nCi", 1 / 37.0, 0},
    {37, "picocurie", "pCi", 1 / 0.037, 0},
    {38, "Pound per square foot", "lbf/ft^2", kFoot * kFoot / (kPound * kGravity), 0},
    {38, "Pound per square inch", "lbf/in^2", kInch * kInch / (kPound * kGravity), 0},
    {38, "MegaPascal", "MPa", 1e-6, 0},
    {38, "KiloPascal", "kPa", 0.001, 0},
    {38, "Pascal", "Pa", 1, 0},
    {38, "Newton per square meter", "N/m^2", 1, 0},
    {38, "Newton per square centimeter", "N/cm^2", 0.0001, 0},
    {38, "Newton per square millimeter", "N/mm^2", 1e-6, 0},
    {38, "Kilogram per square meter", "kgf/m^2", 1 / kGravity, 0},
    {38, "Kilogram per square centimeter", "kgf/cm^2", 1 / (10000 * kGravity), 0},
    {38, "Dynes per square centimeter", "dynes/cm^2", 10, 0},
    {39, "Pound per foot", "lbf/ft", 1, 0},
    {39, "Pound per inch", "lbf/in", 1 / 12.0, 0},
    {39, "Poundal per foot", "pdl/ft", kGravity / kFoot, 0},  // symbol of its own unit
    {39, "Poundal per inch", "pdl/in", kInch * kGravity / (kFoot * kFoot), 0},  // symbol of its own unit
    {39, "Newton per meter", "N/m", kPound * kGravity / kFoot, 0},
    {39, "MilliNewton per meter", "mN/m", 1000 * kPound * kGravity / kFoot, 0},
    {39, "Joule per meter", "J/m", kPound * kGravity / kFoot, 0},
    {39, "MilliJoule per meter", "mJ/m", 1000 * kPound * kGravity / kFoot, 0},
    {39, "MilliJoule per centimeter", "mJ/cm", kPound * kGravity / (10 * kFoot), 0},
    {39, "erg per centimeter", "erg/cm", 1000 * kPound * kGravity / kFoot, 0},
    {39, "Kilogram per meter", "kgf/m", kPound / kFoot, 0},
    {39, "Dyne per centimeter", "dyn/cm", 1000 * kPound * kGravity / kFoot, 0},  // symbol of its own unit
    {40, "Celsius degree", "°C", 1, -273.15},
    {40, "Fahrenheit degree", "°F", 1.8, -459.67},
    {40, "kelvin", "K", 1, 0},
    {40, "Rankine degree ", "°R", 1.8, 0},
    {41, "Btu per hour•square foot•Fahr. per foot", " Btu/(h•ft^2 •°F/ft)", 3600 * kFoot / (1.8 * kBtuIT), 0},
    {41, "Btu per hour•square foot•Fahr. per inch", " Btu/(h•ft^2 •°F/in)", 3600 * kFoot * kFoot / (1.8 * kInch * kBtuIT), 0},
    {41, "Btu per second•square foot•Fahr. per foot", " Btu/(s•ft^2 •°F/ft)", kFoot / (1.8 * kBtuIT), 0},
    {41, "MW per square meter•Kelvin per meter", " MW/(m^2 •°K/m)", 1e-6, 0},
    {41, "kW per square meter•Kelvin per meter", " kW/(m^2 •°K/m)", 0.001, 0},
    {41, "W per square meter•Kelvin per meter", " W/(m^2 •°K/m)", 1, 0},
    {41, "W per square meter•Kelvin per cm", " W/(m^2 •°K/cm)", 100, 0},  // symbol of its own unit
    {41, "W per square centimeter•Kelvin per cm", " W/(cm^2 •°K/cm)", 0.01, 0},
    {41, "W per square inch•Fahr. per inch", " W/(in^2 •°F/in)", kInch / 1.8, 0},
    {41, "kJ per hour•sq meter•Kelvin per meter", " kJ/(h•m^2 •°K/m)", 3.6, 0},
    {41, "J per second•sq meter•Celsius per meter", " J/(s•m^2 •°C/m)", 1, 0},
    {41, "kCal per hour•sq meter•Celsius per meter", " kCal/(h•m^2 •°C/m)", 3600 / (1000 * kCalorieTh), 0},
    {41, "Cal per second•square cm•Celsius per cm", " Cal/(s•cm^2 •°C/cm)", 1 / (100 * kCalorieTh), 0},
    {42, "Yard per degree Fahrenheit", "yard/°F", 1 / (1800 * kYard), 0},
    {42, "Foot per degree Fahrenheit", "ft/°F", 1 / (1800 * kFoot), 0},
    {42, "Inch per degree Fahrenheit", "in/°F", 1 / (1800 * kInch), 0},
    {42, "Meter per degree Celsius", "m/°C", 0.001, 0},
    {42, "Centieter per degree Celsius", "cm/°C", 0.1, 0},
    {42, "Millimeter per degree Celsius", "mm/°C", 1, 0},
    {42, "Micron per degree Celsius", "um/°C", 1000, 0},
    {42, "Angstrom per degree Celsius", "Å/°C", 1e7, 0},
    {43, "Cubic yard per degree Fahrenheit", "yd^3 /°F", 1 / (1.8e9 * kYard * kYard * kYard), 0},  // symbol of its own unit
    {43, "Cubic foot per degree Fahrenheit", "ft^3 /°F", 1 / (1.8e9 * kFoot * kFoot * kFoot), 0},  // symbol of its own unit
    {43, "Cubic inch per degree Fahrenheit", "in^3 /°F", 1 / (1.8e9 * kInch * kInch * kInch), 0},  // symbol of its own unit
    {43, "Cubic meter per degree Celsius", "m^3 /°C", 1e-9, 0},  // symbol of its own unit
    {43, "Cubic centimeter per degree Celsius", "cm^3 /°C", 0.001, 0},  // symbol of its own unit
    {43, "Cubic millimeter per degree Celsius", "mm^3 /°C", 1, 0},  // symbol of its own unit
    {43, "Liter per degree Celsius", "l /°C", 1e-6, 0},
    {43, "US gallon per degree Fahrenheit", "US gal/°F", 1 / (1.8e9 * kGallonUS), 0},
    {43, "UK gallon per degree Fahrenheit", "UK gal/°F", 1 / (1.8e9 * kGallonUK), 0},  // symbol of its own unit
    {43, "Barrel per degree Fahrenheit", "bbl/°F", 1 / (1.8e9 * 42 * kGallonUS), 0},  // barrel of 42 US gallons
    {44, "blink", "blink", 1 / (1e-5 * 86400), 0},
    {44, "century", "", 1 / (100 * 365 * 86400.0), 0},
    {44, "day", "d", 1 / 86400.0, 0},
    {44, "day (sidereal)", "d (sidereal)", 1 / 86164.0905, 0},  // mean sidereal day of 86,164.0905 s (Astronomical Almanac)
    {44, "decade", "", 1 / (10 * 365 * 86400.0), 0},  // ten years of 365 days, as the calendar year and century here
    {44, "fortnight", "", 1 / (14 * 86400.0), 0},
    {44, "hour", "h", 1 / 3600.0, 0},
    {44, "microsecond", "µs", 1000000, 0},
    {44, "millennium", "", 1 / (1000 * 365 * 86400.0), 0},  // a thousand years of 365 days, as the calendar year and century here
    {44, "millisecond", "ms", 1000, 0},
    {44, "minute", "min", 1 / 60.0, 0},
    {44, "month (30 days)", "month", 1 / (30 * 86400.0), 0},
    {44, "month (sidereal)", "month", 1 / (27.321661 * 86400), 0},  // sidereal month of 27.321661 days (GNU units)
    {44, "month (solar mean)", "month", 12 / kTropicalYear, 0},  // a twelfth of the tropical year
    {44, "month (synodic, lunar)", "month", 1 / (29 * 86400 + 12 * 3600 + 44 * 60 + 2.8), 0},  // mean synodic month of 29 d 12 h 44 min 2.8 s (GNU units)
    {44, "nanosecond", "ns", 1e9, 0},
    {44, "quarter", "", 4 / (365 * 86400.0), 0},  // quarter of the 365-day year
    {44, "second", "s", 1, 0},
    {44, "shake", "shake", 1e8, 0},  // symbol of its own unit
    {44, "week", "w", 1 / (7 * 86400.0), 0},
    {44, "wink", "wink", 50, 0},  // wink of 1/3000 minute
    {44, "year (astronomical)", "y", 1 / (365.25 * 86400), 0},  // Julian year used by astronomers
    {44, "year (calendar)", "y", 1 / (365 * 86400.0), 0},
    {44, "year (sidereal)", "y", 1 / (365.256363004 * 86400), 0},  // sidereal year of 365.256363004 days (J2000.0, Astronomical Almanac)
    {44, "year (solar mean)", "y", 1 / kTropicalYear, 0},  // mean solar year, the tropical year
    {44, "year (tropical)", "y", 1 / kTropicalYear, 0},  // tropical year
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
    {46, "foot/day", "ft/day", 86400 / kFoot, 0},
    {46, "foot/hour", "ft/h", 3600 / kFoot, 0},
    {46, "foot/minute", "ft/min", 60 / kFoot, 0},
    {46, "foot/second", "ft/s", 1 / kFoot, 0},
    {46, "furlong/day [survey]", "", 86400 / (660 * kSurveyFoot), 0},  // U.S. survey furlong
    {46, "furlong/fortnight [survey]", "", 14 * 86400 / (660 * kSurveyFoot), 0},
    {46, "furlong/hour [survey]", "", 3600 / (660 * kSurveyFoot), 0},
    {46, "furlong/minute [survey]", "", 60 / (660 * kSurveyFoot), 0},
    {46, "furlong/second [survey]", "", 1 / (660 * kSurveyFoot), 0},
    {46, "hectometer/day", "", 864, 0},
    {46, "hectometer/hour", "", 36, 0},
    {46, "hectometer/minute", "", 0.6, 0},
    {46, "hectometer/second", "", 0.01, 0},
    {46, "inch/day", "in/day", 86400 / kInch, 0},
    {46, "inch/hour", "in/h", 3600 / kInch, 0},
    {46, "inch/minute", "in/min", 60 / kInch, 0},
    {46, "inch/second", "in/s", 1 / kInch, 0},
    {46, "kilometer/day", "km/day", 86.4, 0},
    {46, "kilometer/hour", "km/h", 3.6, 0},
    {46, "kilometer/minute", "km/min", 0.06, 0},
    {46, "kilometer/second", "km/s", 0.001, 0},
    {46, "knot", "knot", 3600 / 1852.0, 0},
    {46, "league/day [statute]", "", 28800 / kMile, 0},  // league of three statute miles
    {46, "league/hour [statute]", "", 1200 / kMile, 0},
    {46, "league/minute [statute]", "", 20 / kMile, 0},
    {46, "league/second [statute]", "", 1 / (3 * kMile), 0},
    {46, "mach", "", 1 / 330.0, 0},
    {46, "megameter/day", "", 0.0864, 0},
    {46, "megameter/hour", "", 0.0036, 0},
    {46, "megameter/minute", "", 6e-5, 0},
    {46, "megameter/second", "", 1e-6, 0},
    {46, "meter/day", "m/day", 86400, 0},
    {46, "meter/hour", "m/h", 3600, 0},
    {46, "meter/minute", "m/min", 60, 0},
    {46, "meter/second", "m/s", 1, 0},
    {46, "mile/day", "", 86400 / kMile, 0},
    {46, "mile/hour", "mph", 3600 / kMile, 0},
    {46, "mile/minute", "", 60 / kMile, 0},
    {46, "mile/second", "mps", 1 / kMile, 0},
    {46, "millimeter/day", "", 8.64e7, 0},
    {46, "millimeter/hour", "mm/h", 3.6e6, 0},
    {46, "millimeter/minute", "mm/min", 60000, 0},
    {46, "millimeter/second", "mm/s", 1000, 0},
    {46, "millimeter/microsecond", "", 0.001, 0},
    {46, "millimeter/100 microsecond", "", 0.1, 0},
    {46, "nautical mile/day", "", 86400 / 1852.0, 0},
    {46, "nautical mile/hour", "", 3600 / 1852.0, 0},
    {46, "nautical mile/minute", "", 60 / 1852.0, 0},
    {46, "nautical mile/second", "", 1 / 1852.0, 0},
    {46, "speed of light [air]", "", 1.000293 / kSpeedOfLight, 0},  // refractive index of air 1.000293
    {46, "speed of light [glass]", "", 1.5 / kSpeedOfLight, 0},  // refractive index of crown glass 1.5
    {46, "speed of light [ice]", "", 1.31 / kSpeedOfLight, 0},  // refractive index of ice 1.31
    {46, "speed of light [vacuum]", "", 1 / kSpeedOfLight, 0},
    {46, "speed of light [water]", "", 1.333 / kSpeedOfLight, 0},  // refractive index of water 1.333
    {46, "speed of sound [air]", "", 1 / 330.0, 0},
    {46, "speed of sound [metal]", "", 1 / 5000.0, 0},  // steel, 5000 m/s
    {46, "speed of sound [water]", "", 0.000674764, 0},  // fresh water at 20 degrees C
    {46, "yard/day", "", 86400 / kYard, 0},
    {46, "yard/hour", "", 3600 / kYard, 0},
    {46, "yard/minute", "", 60 / kYard, 0},
    {46, "yard/second", "", 1 / kYard, 0},
    {47, "centipoise", "", 1000, 0},
    {47, "decipoise", "", 100, 0},
    {47, "dyne second/sq cm", "", 10, 0},
    {47, "gram-force second/sq cm", "", 1 / (10 * kGravity), 0},
    {47, "gram/centimeter second", "", 10, 0},
    {47, "hyl/meter second", "", 1 / kGravity, 0},  // hyl of 9.80665 kg
    {47, "kilogram-force second/sq m", "", 1 / kGravity, 0},
    {47, "kilogram/meter hour", "", 3600, 0},
    {47, "kilogram/meter second", "", 1, 0},
    {47, "millipascal second", "", 1000, 0},
    {47, "millipoise", "", 10000, 0},
    {47, "newton second/sq m", "", 1, 0},
    {47, "pascal second", "", 1, 0},
    {47, "poise", "", 10, 0},
    {47, "poiseuille [France]", "", 1, 0},
    {47, "pound-force second/sq ft", "", kFoot * kFoot / (kPound * kGravity), 0},
    {47, "pound-force second/sq in", "", kInch * kInch / (kPound * kGravity), 0},
    {47, "pound/foot hour", "", 3600 * kFoot / kPound, 0},
    {47, "pound/foot second", "", kFoot / kPound, 0},
    {47, "poundal hour/sq ft", "", kFoot / (3600 * kPound), 0},  // usual definition: 5357.39 Pa s
    {47, "poundal second/sq ft;", "", kFoot / kPound, 0},
    {47, "reyn", "", kInch * kInch / (kPound * kGravity), 0},
    {47, "slug/foot second", "", kFoot * kFoot / (kPound * kGravity), 0},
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
    {48, "sq ft/day", "", 86400 / (kFoot * kFoot), 0},
    {48, "sq ft/hour", "", 3600 / (kFoot * kFoot), 0},
    {48, "sq ft/minute", "", 60 / (kFoot * kFoot), 0},
    {48, "sq ft/second", "", 1 / (kFoot * kFoot), 0},
    {48, "sq in/day", "", 86400 / (kInch * kInch), 0},
    {48, "sq in/hour", "", 3600 / (kInch * kInch), 0},
    {48, "sq in/minute", "", 60 / (kInch * kInch), 0},
    {48, "sq in/second", "", 1 / (kInch * kInch), 0},
    {48, "sq m/day", "", 86400, 0},
    {48, "sq m/hour", "", 3600, 0},
    {48, "sq m/minute", "", 60, 0},
    {48, "sq m/second", "", 1, 0},
    {48, "sq mm/day", "", 8.64e10, 0},
    {48, "sq mm/hour", "", 3.6e9, 0},
    {48, "sq mm/minute", "", 6e7, 0},
    {48, "sq mm/second", "", 1e6, 0},
    {48, "stokes", "", 10000, 0},
    {50, "acre foot", "", 1 / (43560 * kFoot * kFoot * kFoot), 0},
    {50, "acre foot [US survey]", "", 1 / (43560 * kSurveyFoot * kSurveyFoot * kSurveyFoot), 0},  // U.S. survey acre foot
    {50, "acre inch", "", 1 / (43560 * kFoot * kFoot * kInch), 0},
    {50, "barrel (US dry)", "barrel (US dry)", 1 / (7056 * kInch * kInch * kInch), 0},  // U.S. dry barrel of 7056 cubic inches
    {50, "barrel (US federal)", "barrel (US federal)", 1 / (31 * kGallonUS), 0},  // U.S. federal (beer) barrel of 31 gallons
    {50, "barrel (US liq)", "barrel (US liq)", 1 / (31.5 * kGallonUS), 0},  // 31.5 US gallons
    {50, "barrel (US petroleum)", "barrel (US petroleum)", 1 / (42 * kGallonUS), 0},  // petroleum barrel of 42 US gallons
    {50, "barrel (US spirits)", "barrel (US spirits)", 1 / (40 * kGallonUS), 0},  // proof-spirits barrel of 40 gallons
    {50, "barrel (UK)", "barrel (UK)", 1 / (36 * kGallonUK), 0},  // imperial barrel of 36 gallons
    {50, "barrel (UK wine)", "barrel (UK wine)", 1 / (31.5 * kGallonUS), 0},  // old English wine barrel of 31.5 wine gallons of 231 cubic inches, as the US liquid barrel
    {50, "board foot", "board foot", 1 / (kFoot * kFoot * kInch), 0},  // usual definition: 144 cubic inches
    {50, "bucket [UK]", "", 1 / (4 * kGallonUK), 0},
    {50, "bucket [US]", "", 1 / (5 * kGallonUS), 0},
    {50, "bucket (UK dry)", "bucket (UK)", 1 / (4 * kGallonUK), 0},
    {50, "bushel (UK dry)", "bu (UK)", 1 / (8 * kGallonUK), 0},  // imperial bushel
    {50, "bushel (UK liq)", "bu (liq UK)", 1 / (8 * kGallonUK), 0},  // imperial bushel
    {50, "bushel (US dry)", "bu (US)", 1 / kBushelUS, 0},  // Winchester bushel
    {50, "butt (UK dry)", "butt (UK)", 1 / (108 * kGallonUK), 0},  // butt of two hogsheads of 54 gallons
    {50, "centiliter", "cl", 100000, 0},
    {50, "chalder (UK)", "chalder (UK)", 1 / (288 * kGallonUK), 0},  // chaldron of 36 bushels
    {50, "coffee spoon", "coffee spoon", 1536 / kGallonUS, 0},  // half a U.S. teaspoon
    {50, "cord (firewood)", "cord", 1 / (128 * kFoot * kFoot * kFoot), 0},
    {50, "cord foot", "cord foot", 1 / (16 * kFoot * kFoot * kFoot), 0},
    {50, "cubic centimeter", "cm^3", 1e6, 0},
    {50, "cubic cubit", "cubic cubit", 1 / (18 * kInch * 18 * kInch * 18 * kInch), 0},  // English cubit
    {50, "cubic decimeter", "", 1000, 0},
    {50, "cubic dekameter", "", 0.001, 0},
    {50, "cubic foot", "ft^3", 1 / (kFoot * kFoot * kFoot), 0},
    {50, "cubic inch", "in^3", 1 / (kInch * kInch * kInch), 0},
    {50, "cubic kilometer", "km^3", 1e-9, 0},
    {50, "cubic meter", "m^3", 1, 0},
    {50, "cubic micrometer", "um^3", 1e18, 0},
    {50, "cubic millimeter", "mm^3", 1e9, 0},
    {50, "cubic mile", "mi^3", 1 / (kMile * kMile * kMile), 0},
    {50, "cubic yard", "yd^3", 1 / (kYard * kYard * kYard), 0},
    {50, "cup", "cup", 16 / kGallonUS, 0},  // U.S. cup
    {50, "cup (metric)", "cup (metric)", 4000, 0},  // usual definition: 250 mL
    {50, "cup (Canada)", "cup (Canada)", 20 / kGallonUK, 0},  // Canadian cup of 8 imperial fluid ounces
    {50, "dash", "dash", 6144 / kGallonUS, 0},  // eighth of a U.S. teaspoon
    {50, "deciliter", "", 10000, 0},
    {50, "dekaliter", "", 100, 0},
    {50, "dessertspoonful (UK)", "dessertspoonful", 384 / kGallonUK, 0},  // two imperial teaspoons
    {50, "drachm (fluid Br)", "drachm", 1280 / kGallonUK, 0},  // imperial fluid drachm
    {50, "drop", "drop", 2e7, 0},  // metric drop
    {50, "drum [US, petroleum]", "", 1 / (55 * kGallonUS), 0},
    {50, "drum [metric, petroleum]", "", 5, 0},
    {50, "fifth", "fifth", 5 / kGallonUS, 0},
    {50, "firkin (UK)", "fir (UK)", 1 / (9 * kGallonUK), 0},
    {50, "firkin (US)", "fir (US)", 1 / (9 * kGallonUS), 0},
    {50, "fluid dram (US)", "fluid dram (US)", 1024 / kGallonUS, 0},
    {50, "fluid dram (UK)", "fluid dram (UK)", 1280 / kGallonUK, 0},
    {50, "fluid ounce (UK)", "fl oz (UK)", 160 / kGallonUK, 0},
    {50, "fluid ounce (US)", "fl oz (US)", 128 / kGallonUS, 0},
    {50, "gallon (UK)", "gal (UK)", 1 / kGallonUK, 0},
    {50, "gallon (US dry)", "gal (US dry)", 8 / kBushelUS, 0},  // eighth of the Winchester bushel
    {50, "gallon (US liquid)", "gal (US liq)", 1 / kGallonUS, 0},
    {50, "gill (US)", "gill (US)", 32 / kGallonUS, 0},
    {50, "gill (UK)", "gill (UK)", 32 / kGallonUK, 0},
    {50, "hectare meter", "ha-m", 0.0001, 0},
    {50, "hectoliter", "", 10, 0},
    {50, "hogshead (UK)", "hog (UK)", 1 / (54 * kGallonUK), 0},  // imperial hogshead of 54 gallons
    {50, "hogshead (US)", "hog (US)", 1 / (63 * kGallonUS), 0},
    {50, "jigger", "jigger", 128 / (1.5 * kGallonUS), 0},  // symbol of its own unit
    {50, "kiloliter", "kl", 1, 0},
    {50, "liter", "l", 1000, 0},
    {50, "measure (ancient hebrew)", "measure", 1 / 0.0073, 0},  // Hebrew seah of 7.3 L
    {50, "megaliter", "", 0.001, 0},
    {50, "microliter", "", 1e9, 0},
    {50, "milliliter", "ml", 1e6, 0},
    {50, "minim (US)", "minim (US)", 61440 / kGallonUS, 0},
    {50, "minim (UK)", "minim (UK)", 76800 / kGallonUK, 0},
    {50, "noggin (UK)", "noggin", 32 / kGallonUK, 0},  // noggin of a gill
    {50, "ounce (UK liq)", "fl oz", 160 / kGallonUK, 0},
    {50, "ounce (US liq)", "fl oz", 128 / kGallonUS, 0},
    {50, "peck (US dry)", "peck (US dry)", 4 / kBushelUS, 0},
    {50, "peck (UK)", "peck (UK)", 1 / (2 * kGallonUK), 0},
    {50, "pint (US liq)", "pt", 8 / kGallonUS, 0},
    {50, "pint (US dry)", "pt (US dry)", 64 / kBushelUS, 0},
    {50, "pint (UK liq)", "pt (UK)", 8 / kGallonUK, 0},
    {50, "pipe (US)", "pipe (US)", 1 / (126 * kGallonUS), 0},
    {50, "pipe (UK)", "pipe (UK)", 1 / (105 * kGallonUK), 0},  // imperial pipe of 105 gallons
    {50, "pony", "pony", 128 / kGallonUS, 0},
    {50, "quart (US liq)", "qt", 4 / kGallonUS, 0},
    {50, "quart (US dry)", "qt (US dry)", 32 / kBushelUS, 0},
    {50, "quart (UK liq)", "qt (UK)", 4 / kGallonUK, 0},
    {50, "quart (German)", "qt (German)", 1 / 0.001145, 0},  // Prussian quart of 1.145 L
    {50, "quart (ancient hebrew)", "quart (Hebrew)", 1 / 0.0012, 0},  // Hebrew kab of 1.2 L
    {50, "quarter (UK)", "quarter (UK)", 1 / (64 * kGallonUK), 0},  // quarter of 8 bushels
    {50, "register ton *shipping)", "reg ton", 1 / (100 * kFoot * kFoot * kFoot), 0},  // register ton
    {50, "sack", "sack", 1 / (24 * kGallonUK), 0},  // sack of 3 bushels
    {50, "scruple", "scruple", 3840 / kGallonUK, 0},  // fluid scruple, a third of the fluid drachm
    {50, "seam (UK)", "seam", 1 / (64 * kGallonUK), 0},  // seam of 8 bushels
    {50, "stere", "stere", 1, 0},
    {50, "tablespoon (US)", "Tbsp", 256 / kGallonUS, 0},
    {50, "tablespoonful (UK)", "Tbsp (UK)", 256 / kGallonUK, 0},  // imperial tablespoon of 5 fluid drachms
    {50, "teacupful (UK)", "teacupful (UK)", 24 / kGallonUK, 0},  // teacup of a third of an imperial pint
    {50, "teaspoon (US)", "tsp", 768 / kGallonUS, 0},
    {50, "teaspoonful (UK)", "tsp (UK)", 768 / kGallonUK, 0},  // imperial teaspoon, a third of the tablespoon
    {50, "tumblerful (UK)", "tumblerful (UK)", 16 / kGallonUK, 0},  // tumbler of half a pint
    {50, "wineglassful (UK)", "wineglassful", 80 / kGallonUK, 0},
    {51, "cubic centimeter per second ", "cm^3 /s", 1e6, 0},
    {51, "cubic foot per hour", "cfh", 3600 / (kFoot * kFoot * kFoot), 0},
    {51, "cubic foot per minute", "cfm", 60 / (kFoot * kFoot * kFoot), 0},
    {51, "cubic foot per second", "cfs", 1 / (kFoot * kFoot * kFoot), 0},
    {51, "cubic inch per hour", "in^3 /hr", 3600 / (kInch * kInch * kInch), 0},
    {51, "cubic inch per minute", "in^3 /min", 60 / (kInch * kInch * kInch), 0},
    {51, "cubic inch per second", "in^3 /s", 1 / (kInch * kInch * kInch), 0},
    {51, "cubic meter per hour", "m^3 /hr", 3600, 0},
    {51, "cubic meter per minute", "m^3 /min", 60, 0},  // usual definition
    {51, "cubic meter per second", "m^3 /sec", 1, 0},
    {51, "cubic yard per minute", "yd^3 /min", 60 / (kYard * kYard * kYard), 0},
    {51, "gallon (US, liq.) per hour", "gph", 3600 / kGallonUS, 0},
    {51, "gallon (US, liq.) per minute", "gpm", 60 / kGallonUS, 0},
    {51, "gallon (US, liq.) per second", "gps", 1 / kGallonUS, 0},
    {51, "liter per hour", "l/hr", 3.6e6, 0},
    {51, "liter per minute", "l/min", 60000, 0},  // usual definition
    {51, "liter per second", "l/sec", 1000, 0},
    {51, "ton of water per 24 hour", "ton water/hr", 1000 * 86400 / (2000 * kPound), 0},  // usual definition: a short ton of water at 1 kg/L a day
    {49, "Poise", "", 1, 0},
    {49, "Centipoise", "", 100, 0},
    {49, "lbf-S/square foot", "", kFoot * kFoot / (10 * kPound * kGravity), 0},  // usual definition: 478.803 poise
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
    {52, "degree per square second", "", 180 / kPi, 0},  // usual definition: 180/pi
    {52, "radian per square second", "", 1, 0},
    {52, "revolution per minute per second", "", 60 / (2 * kPi), 0},  // usual definition: 30/pi
    {52, "revolution per square minute", "", 3600 / (2 * kPi), 0},  // usual definition: 1800/pi
    {52, "revolution per square second", "", 1 / (2 * kPi), 0},  // usual definition: 1/(2 pi)
    {53, "ohm (acoustic, SI)", "Pa-s/m^3", 1, 0},
    {53, "pascal second per cubic meter", "Pa-s/m^3", 1, 0},
    {53, "psi second per cubic foot", "psi-s/ft^3", kFoot * kFoot * kFoot * kInch * kInch / (kPound * kGravity), 0},  // 1 / 243486
    {53, "psi second per cubic inch", "psi-s/in^3", kInch * kInch * kInch * kInch * kInch / (kPound * kGravity), 0},  // 1 / 4.20744e8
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
    {57, "neper", "", kLn10 / 2, 0},  // usual definition: ln 10 / 2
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
    {59, "pound/cubic foot", "", kFoot * kFoot * kFoot / kPound, 0},
    {59, "pound/gallon (UK)", "", kGallonUK / kPound, 0},
    {59, "pound/gallon (US)", "", kGallonUS / kPound, 0},
    {59, "pound/million gallon (UK)", "", 10022.412758577828, 0},
    {59, "pound/million gallon (US)", "", 8345.404373932184, 0},
};
