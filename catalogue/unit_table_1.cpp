// The built-in unit table, categories 1 to 30: one row per unit in catalogue order (category,
// name, symbol, multiplier, offset). A value in a unit = value in the category's base unit *
// multiplier + offset. Multipliers not obvious from the unit's name carry the definition they
// were derived from (2019 SI, the international yard and pound of 1959, NIST SP 811), rounded
// to six significant digits; historical and regional units name the definition chosen.
#include "catalogue/catalogue_tables.h"

extern const UnitRow kUnitTable1[kUnitRows1] = {
    {1, "meters per square second", "m/s^2", 1, 0},
    {1, "celo", "", 3.28084, 0},
    {1, "centigal", "", 10000, 0},
    {1, "centimeters per square second", "cm/s^2", 100, 0},
    {1, "decigal", "", 1000, 0},
    {1, "decimeter/square second", "", 10, 0},
    {1, "dekameter/square second", "", 0.1, 0},
    {1, "foot per square second", "ft/sec^2", 3.28084, 0},
    {1, "g (gravity)", "g", 0.101972, 0},
    {1, "gal", "", 100, 0},
    {1, "galileo", "", 100, 0},
    {1, "hectometer/square second", "", 0.01, 0},
    {1, "inch per square second", "in/sec^2", 39.3701, 0},
    {1, "kilometers per hour second", "km/hr sec", 3.6, 0},
    {1, "kilometer/square second", "", 0.001, 0},
    {1, "leo", "", 0.1, 0},
    {1, "mile/hour minute", "", 134.216, 0},
    {1, "mile/hour second", "", 2.23694, 0},
    {1, "mile/square second", "", 0.000621371, 0},
    {1, "milligal", "", 100000, 0},
    {1, "millimeter/square second", "", 1000, 0},
    {2, "radian", "rad", 1, 0},
    {2, "degree", "°", 57.2958, 0},
    {2, "minute", "'", 3437.75, 0},  // usual definition: a sixtieth of a degree
    {2, "second", "\"", 206265, 0},  // usual definition: a 3600th of a degree
    {2, "circle", "circle", 0.159155, 0},
    {2, "revolution", "rev", 0.159155, 0},
    {2, "mil", "mil", 1018.6, 0},
    {2, "grade", "g", 63.662, 0},
    {2, "centigrade", "gc", 6366.2, 0},
    {2, "quadrant", "+", 0.63662, 0},
    {2, "sign", "sign", 1.90986, 0},
    {3, "acre", "acre", 0.000247105, 0},
    {3, "acre [commercial]", "", 0.000298998, 0},  // commercial acre of 36,000 square feet
    {3, "acre [survey]", "", 0.000247104, 0},  // 43,560 U.S. survey square feet
    {3, "acre [Ireland]", "", 0.00015255, 0},  // Irish acre (perches of 21 feet)
    {3, "are", "a", 0.01, 0},
    {3, "arpent [Canada]", "", 0.000292494, 0},  // square of 180 French feet
    {3, "barn", "b", 1e28, 0},
    {3, "bovate", "", 1.64737e-5, 0},  // oxgang of 15 acres
    {3, "bunder", "", 0.0001, 0},  // Dutch metric bunder
    {3, "caballeria [Spain/Peru]", "", 2.58866e-5, 0},  // Spanish caballeria of 3.863 ha
    {3, "caballeria [Central America]", "", 2.22222e-6, 0},  // Central American caballeria of 45 ha
    {3, "caballeria [Cuba]", "", 7.44602e-6, 0},  // Cuban caballeria of 13.43 ha
    {3, "carreau", "", 7.75194e-5, 0},  // Haitian carreau of 1.29 ha
    {3, "carucate", "", 2.05921e-6, 0},  // ploughland of 120 acres
    {3, "cawney", "", 0.000186847, 0},  // Indian cawney (cawnie) of 1.3225 acres
    {3, "centiare", "", 1, 0},
    {3, "circular mil", "cmil", 1.97353e9, 0},
    {3, "cong", "", 0.001, 0},  // Vietnamese cong of 1000 square metres
    {3, "cover", "", 0.769231, 0},  // Welsh cover (fall) of 1.3 square metres
    {3, "cuerda", "", 0.000254427, 0},  // Puerto Rico cuerda
    {3, "darcy", "d", 1.01325e12, 0},
    {3, "dekare", "", 0.001, 0},
    {3, "dessiatina", "", 9.15332e-5, 0},  // Russian desyatina of 2400 square sazhen
    {3, "dhur", "", 0.0590702, 0},  // Nepalese dhur, a twentieth of the kattha
    {3, "dunum, dunham", "", 0.001, 0},  // metric dunam
    {3, "fall [Scots]", "", 0.0311132, 0},  // square of the Scots fall
    {3, "fall [English]", "", 0.021262, 0},  // square of the English fall of 6 ells
    {3, "fanega", "", 0.000154799, 0},  // Castilian fanega of land, 6460 square metres
    {3, "farthingdale", "", 0.000988422, 0},  // quarter acre
    {3, "hacienda", "", 1.11473e-8, 0},  // Mexican hacienda of 5 sitios de ganado mayor
    {3, "hectare", "ha", 0.0001, 0},
    {3, "hide", "", 2.05921e-6, 0},
    {3, "homestead", "", 1.54441e-6, 0},
    {3, "hundred", "", 2.05921e-8, 0},  // hundred of 100 hides of 120 acres
    {3, "jerib", "", 0.0005, 0},  // Iranian jerib of 2000 square metres
    {3, "jitro, joch, jutro", "", 0.000173773, 0},  // Austrian joch of 1600 square klafter
    {3, "kappland", "", 0.00648256, 0},  // Swedish kappland of 154.26 square metres
    {3, "kattha [Nepal]", "", 0.0029536, 0},  // Nepalese kattha of 338.57 square metres
    {3, "labor", "", 1.39529e-6, 0},  // Texas labor of 1,000,000 square varas
    {3, "legua", "", 5.58001e-8, 0},  // square Texas league of 25,000,000 square varas
    {3, "manzana [Costa Rican]", "", 0.000143113, 0},  // Costa Rican manzana of 10,000 square varas
    {3, "manzana [Argentina]", "", 0.0001, 0},  // Argentine manzana of one hectare
    {3, "morgen", "morgen", 0.000116754, 0},  // Cape (South African) morgen of 0.8565 ha
    {3, "mu", "", 0.0015, 0},  // Chinese mu of 1/15 hectare
    {3, "ngarn", "", 0.0025, 0},  // Thai ngan of 400 square metres
    {3, "nook", "", 1.64737e-5, 0},
    {3, "oxgang", "", 1.64737e-5, 0},
    {3, "perch", "", 0.0395369, 0},  // square rod
    {3, "perche [Canada]", "", 0.0292494, 0},  // square of 18 French feet
    {3, "ping", "", 0.3025, 0},
    {3, "pyong", "", 0.3025, 0},  // Korean pyeong (tsubo)
    {3, "rai", "", 0.000625, 0},  // Thai rai
    {3, "rood", "", 0.000988422, 0},
    {3, "section", "", 3.86102e-7, 0},
    {3, "shed", "", 1e52, 0},
    {3, "sitio", "", 5.69606e-8, 0},  // Mexican sitio de ganado mayor of 25,000,000 square varas
    {3, "square", "", 0.107639, 0},  // roofing square
    {3, "square angstrom", "", 1e20, 0},
    {3, "square astronomical unit", "", 4.46837e-23, 0},
    {3, "square attometer", "", 1e36, 0},
    {3, "square bicron", "", 1e24, 0},
    {3, "square centimeter", "cm^2", 10000, 0},
    {3, "square chain [Gunter, survey]", "", 0.00247104, 0},
    {3, "square chain [Ramden, Engineer]", "", 0.00107639, 0},
    {3, "square cubit", "", 4.78396, 0},  // English cubit
    {3, "square decimeter", "", 100, 0},
    {3, "square dekameter", "", 0.01, 0},
    {3, "square exameter", "", 1e-36, 0},
    {3, "square fathom", "", 0.298998, 0},
    {3, "square femtometer", "", 1e30, 0},
    {3, "square fermi", "", 1e30, 0},
    {3, "square foot", "ft^2", 10.7639, 0},
    {3, "square foot [survey]", "", 10.7639, 0},
    {3, "square furlong", "", 2.47105e-5, 0},
    {3, "square gigameter", "", 1e-18, 0},
    {3, "square hectometer", "", 0.0001, 0},
    {3, "square inch", "in^2", 1550, 0},
    {3, "square inch [survey]", "", 1550, 0},
    {3, "square kilometer", "", 1e-6, 0},
    {3, "square league [nautical]", "", 3.23948e-8, 0},
    {3, "square league [U.S. statute]", "", 4.29001e-8, 0},
    {3, "square light year", "", 1.11725e-32, 0},  // Julian light year
    {3, "square link [Gunter, survey]", "", 24.7104, 0},
    {3, "square link [Ramden, Engineer]", "", 10.7639, 0},
    {3, "square megameter", "Mm^2", 1e-12, 0},
    {3, "square meter", "m^2", 1, 0},
    {3, "square microinch", "", 1.55e15, 0},
    {3, "square micrometer", "um^2", 1e12, 0},
    {3, "square micromicron", "", 1e24, 0},
    {3, "square micron", "um^2", 1e12, 0},
    {3, "square mil", "", 1.55e9, 0},
    {3, "square mile", "mi^2", 3.86102e-7, 0},
    {3, "square mile [nautical]", "", 2.91553e-7, 0},
    {3, "square mile [survey, U.S. statute]", "", 3.86101e-7, 0},
    {3, "square millimeter", "mm^2", 1e6, 0},
    {3, "square millimicron", "", 1e18, 0},
    {3, "square myriameter", "", 1e-8, 0},
    {3, "square nanometer", "", 1e18, 0},
    {3, "square Paris foot", "", 9.47682, 0},
    {3, "square parsec", "", 1.05027e-33, 0},
    {3, "square perch", "", 0.0395369, 0},
    {3, "square perche", "", 0.0292494, 0},  // French perche of 18 pieds
    {3, "square petameter", "", 1e-30, 0},
    {3, "square picometer", "", 1e24, 0},
    {3, "square rod", "", 0.0395369, 0},
    {3, "square tenthmeter", "", 1e20, 0},
    {3, "square terameter", "", 1e-24, 0},
    {3, "square thou", "", 1.55e9, 0},
    {3, "square vara [California]", "", 1.39177, 0},
    {3, "square vara [Texas]", "", 1.395, 0},
    {3, "square yard", "yd^2", 1.19599, 0},
    {3, "square yard [survey]", "", 1.19599, 0},
    {3, "square yoctometer", "", 1e48, 0},
    {3, "square yottameter", "", 1e-48, 0},
    {3, "stang", "", 0.000395366, 0},  // Welsh stang (erw)
    {3, "stremma", "", 0.001, 0},  // Greek metric stremma
    {3, "tarea", "", 0.00159033, 0},  // Dominican tarea of 628.8 square metres
    {3, "tatami", "", 0.647444, 0},
    {3, "tønde land", "", 0.000181291, 0},  // Danish tonde land of 5516 square metres
    {3, "township", "ts", 1.07251e-8, 0},
    {3, "tsubo", "", 0.3025, 0},
    {3, "tunnland", "", 0.000202577, 0},  // Swedish tunnland of 56,000 square feet
    {3, "virgate", "", 8.23685e-6, 0},
    {4, "abafarad", "aF", 1e-9, 0},  // abfarad
    {4, "ampere second/volt", "", 1, 0},
    {4, "centifarad", "", 100, 0},
    {4, "coulomb per volt", "C/V", 1, 0},
    {4, "decifarad", "", 10, 0},
    {4, "dekafarad", "", 0.1, 0},
    {4, "electromagnetic unit", "", 1e-9, 0},  // abfarad
    {4, "electrostatic unit", "esu", 8.98755e11, 0},  // statfarad
    {4, "farad (international)", "F", 1.0 / 0.99951, 0},
    {4, "farad (SI)", "F", 1, 0},
    {4, "gaussian", "", 8.98755e11, 0},  // statfarad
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
    {4, "statfarad", "statF", 8.98755e11, 0},
    {4, "terafarad", "TF", 1e-12, 0},
    {5, "a.u. of charge", "a.u.", 6.2415e18, 0},
    {5, "abcoulomb", "aC", 0.1, 0},
    {5, "ampere-hour", "Ah", 0.000277778, 0},
    {5, "coulomb", "C", 1, 0},
    {5, "electronic charge", "e", 6.24151e18, 0},  // usual definition: elementary charge 1.602176634e-19 C
    {5, "electrostatic ft-lbf-sec", "electrostatic", 836680, 0},
    {5, "electrostatic unit", "esu", 2.99792e9, 0},  // statcoulomb
    {5, "franklin", "Fr", 2.99793e9, 0},
    {5, "statcoulomb", "statC", 2.99792e9, 0},  // usual definition: 1 C = 2997924580 statC
    {6, "pounds per cubic foot", "lb/ft^3", 0.062428, 0},
    {6, "lb/bbl", "lb/bbl", 0.350507, 0},  // oil barrel of 42 gallons
    {6, "pounds per US gallon", "lb/US gal", 0.0083454, 0},
    {6, "pounds per UK gallon", "lb/UK gal", 0.0100224, 0},
    {6, "lb/(1000 bbl)", "lb/(1000 bbl)", 350.507, 0},  // oil barrel of 42 gallons
    {6, "pounds per 1000 US gallons", "lb/(1000 US gal)", 8.3454, 0},
    {6, "pounds per 1000 UK gallons", "lb/(1000 UK gal)", 10.0224, 0},
    {6, "grains per cubic foot", "grains/ft^3", 436.996, 0},
    {6, "grains per US gallon", "grains/US gal", 58.4178, 0},
    {6, "kg per cubic meter", "kg/m^3", 1, 0},
    {6, "grams per US gallon", "g/US gal", 3.78541, 0},
    {6, "grams per UK gallon", "g/UK gal", 4.54609, 0},
    {6, "grams per cubic meter", "g/m^3", 1000, 0},
    {6, "grams per liter", "g/l", 1, 0},
    {6, "grams per cubic centimeter", "g/cm^3", 0.001, 0},
    {6, "milligrams per US gallon", "mg/US gal", 3785.41, 0},
    {6, "milligrams per UK gallon", "mg/UK gal", 4546.09, 0},
    {6, "milligrams per cubic meter", "mg/m^3", 1e6, 0},
    {6, "milligrams per liter", "mg/l", 1000, 0},
    {6, "milligrams per cubic centimeter", "mg/cm^3", 1, 0},
    {7, "ipy", "ipy", 1, 0},
    {7, "inch per year", "in/yr", 1, 0},
    {7, "mil per year", "mil/yr", 1000, 0},
    {7, "millimeter per year", "mm/a", 25.4, 0},
    {10, "gram per cubic centimeter", "g/cm^3", 0.001, 0},
    {10, "gram per cubic meter", "g/m^3", 1000, 0},
    {10, "gram per liter", "g/l", 1, 0},
    {10, "kilogram per cubic decimeter", "kg/dm^3", 0.001, 0},
    {10, "kilogram per cubic meter", "kg/m^3", 1, 0},
    {10, "kilogram per liter", "kg/l", 0.001, 0},
    {10, "ounce (av.) per cubic foot", "oz (av.)/ft^3", 0.998847, 0},
    {10, "ounce (av.) per cubic inch", "oz (av.)/in^3", 0.000578037, 0},
    {10, "pound per cubic foot ", "lb/ft^3", 0.0624278, 0},
    {10, "pound per cubic inch ", "lb/in^3", 3.61273e-5, 0},
    {10, "pound per cubic yard ", "lb/yd^3", 1.68555, 0},
    {10, "pound per gallon (US, liq)", "lb/gal (US,liq)", 0.0083454, 0},
    {10, "pound per gallon (UK)", "lb/gal (UK)", 0.0100224, 0},
    {10, "slug per cubic foot", "slug/ft^3", 0.00194032, 0},
    {10, "slug per cubic inch", "slug/in^3", 1.12287e-6, 0},
    {10, "slug per cubic yard", "slug/yd^3", 0.0523886, 0},
    {10, "specific gravity", "sg", 0.001, 0},
    {11, "cubic foot per hour", "ft^3 /h", 127133, 0},
    {11, "cubic foot per second", "ft^3 /s", 35.3147, 0},
    {11, "cubic meter per hour", "m^3 /h", 3600, 0},
    {11, "cubic meter per second", "m^3 /s", 1, 0},
    {11, "cubic centimeter per second", "cm^3 /s", 1000000, 0},
    {11, "cubic millimeter per second", "mm^3 /s", 1e9, 0},
    {12, "alen [Danish]", "", 1.59312, 0},
    {12, "alen [Scandinavia]", "", 1.59363, 0},  // Norwegian alen of 1824, 62.75 cm
    {12, "alen [Swedish]", "", 1.68407, 0},  // Swedish aln of 1863, 59.38 cm
    {12, "angstrom", "Å", 1e10, 0},
    {12, "arms-length", "", 1.40607, 0},  // arm's length of 28 inches
    {12, "arpent [Canada]", "", 0.0171025, 0},  // Quebec arpent of 180 French feet
    {12, "arpent [France]", "", 0.0139929, 0},  // arpent d'ordonnance of 220 pieds du roi
    {12, "arsheen [Russia]", "", 1.40607, 0},  // Russian arshin of 28 inches (1835)
    {12, "arshin [iran]", "", 0.961538, 0},  // Persian zar (arish) of 104 cm
    {12, "arshin [iraq]", "", 1.34228, 0},
    {12, "astronomical unit", "AU", 6.68459e-12, 0},  // IAU 2012
    {12, "attometer", "", 1e18, 0},
    {12, "bamboo", "", 0.3125, 0},  // Chinese bamboo rod of 3.2 m
    {12, "barleycorn", "", 118.11, 0},  // usual definition: a third of an inch
    {12, "bee space", "", 157.48, 0},  // bee space of a quarter inch
    {12, "bevameter", "", 1e-9, 0},
    {12, "bicron", "", 1e12, 0},
    {12, "bohr", "", 1.88973e10, 0},  // Bohr radius, CODATA 2018
    {12, "bolt (cloth)", "bolt", 0.0273403, 0},  // bolt of 40 yards
    {12, "braccio [Italy]", "", 1.7135, 0},  // Florentine braccio a panno, 58.36 cm
    {12, "braza [Argentina]", "", 0.577367, 0},  // two Argentine varas of 86.6 cm
    {12, "braza [Spain]", "", 0.598158, 0},  // two varas of Castile of 83.59 cm
    {12, "braza [Texas]", "", 0.590551, 0},  // two Texas varas of 33 1/3 inches
    {12, "button measure", "", 1574.8, 0},  // ligne of 1/40 inch
    {12, "cable [U.S.]", "", 0.00455672, 0},  // 120 fathoms
    {12, "cable [British]", "", 0.00539612, 0},  // a tenth of the Admiralty nautical mile
    {12, "caliber", "", 3937.01, 0},  // usual definition: a hundredth of an inch
    {12, "cana (canna, canne)", "", 0.643087, 0},  // Catalan cana of 8 palms
    {12, "cape foot", "", 3.17603, 0},  // Cape (Rhineland) foot of 1.033 English feet
    {12, "cape inch", "", 38.1124, 0},  // twelfth of the Cape foot
    {12, "cape rood", "", 0.264669, 0},  // 12 Cape feet
    {12, "centimeter", "cm", 100, 0},
    {12, "chain [Gunter, survey]", "", 0.0497096, 0},  // 66 U.S. survey feet
    {12, "chain [Ramsden, engineer]", "", 0.0328084, 0},  // engineer's chain of 100 feet
    {12, "ch'ih [China]", "", 3, 0},  // chi of 1/3 m (1929 market system)
    {12, "chinese foot", "", 3, 0},  // chi of 1/3 m
    {12, "chinese inch", "", 30, 0},  // cun, a tenth of the chi
    {12, "chinese mile", "", 0.002, 0},  // li of 500 m
    {12, "chinese yard", "", 1.09361, 0},  // ma, the English yard as used in China
    {12, "city block [East U.S.]", "", 0.0124274, 0},  // Manhattan street block, 20 to the mile
    {12, "city block [Midwest U.S.]", "", 0.00497097, 0},  // Chicago grid block, 8 to the mile
    {12, "city block [South, West U.S.]", "", 0.00994194, 0},  // block of 330 feet, 16 to the mile
    {12, "click [U.S. military]", "", 0.001, 0},
    {12, "cuadra", "", 0.0119632, 0},  // cuadra of 100 varas of Castile
    {12, "cuadra [Argentina]", "", 0.00769823, 0},  // Argentine cuadra of 150 varas
    {12, "cubit [Egyption]", "", 2.22222, 0},  // common Egyptian cubit of 45 cm
    {12, "cubit [Royal Egyptian]", "", 1.90985, 0},  // royal cubit of 52.36 cm
    {12, "cubit [English]", "", 2.18723, 0},
    {12, "cubit [Roman]", "", 2.25225, 0},  // one and a half Roman feet of 29.6 cm
    {12, "cuerda", "", 0.140743, 0},  // Spanish cuerda of 8.5 varas of Castile
    {12, "decimeter", "", 10, 0},
    {12, "dekameter", "", 0.1, 0},
    {12, "didot point", "", 2659.57, 0},  // usual definition: Didot point of 0.376 mm
    {12, "digit", "", 52.4934, 0},  // finger breadth of 3/4 inch
    {12, "diraa [Egypt]", "", 1.72414, 0},  // Egyptian dhira' baladi of 58 cm
    {12, "dong [Vietnam]", "", 416.667, 0},  // Vietnamese dong of 2.4 mm
    {12, "douzième [watchmaking]", "", 5319.55, 0},  // twelfth of the ligne (of the pied du roi)
    {12, "douzième [print]", "", 2659.78, 0},  // Didot point, a twelfth of the ligne
    {12, "dra [Iraq]", "", 1.34228, 0},
    {12, "dra [Russia]", "", 1.40607, 0},  // Russian arshin
    {12, "el [Dutch]", "", 1.44092, 0},  // Amsterdam el of 69.4 cm
    {12, "ell [English]", "", 0.874891, 0},
    {12, "ell [Scotland]", "", 1.05834, 0},  // Scots ell of 37 Scots inches
    {12, "elle [Germany]", "", 1.49948, 0},  // Prussian elle of 66.69 cm
    {12, "elle [Vienna]", "", 1.28337, 0},  // Vienna elle of 77.92 cm
    {12, "em", "", 237.106, 0},  // pica em of 12 printer points
    {12, "estadio [Portugal]", "", 0.00387597, 0},  // Portuguese estadio of 258 m
    {12, "estadio [Spain]", "", 0.00574713, 0},  // Spanish estadio of 174 m
    {12, "exameter", "", 1e-18, 0},
    {12, "faden [Austria]", "", 0.527287, 0},  // Austrian klafter of 1.8965 m
    {12, "faden [Switzerland]", "", 0.555556, 0},  // Swiss klafter of 6 feet of 30 cm
    {12, "fall [English]", "", 0.145815, 0},  // English fall of 6 ells
    {12, "fall [Scotland]", "", 0.176389, 0},  // Scots fall of 6 Scots ells
    {12, "fathom", "", 0.546807, 0},
    {12, "fathom [ancient]", "", 0.546807, 0},  // fathom of 6 feet
    {12, "faust [Hungary]", "", 9.52381, 0},  // Hungarian fist of 10.5 cm
    {12, "femtometer", "", 1e15, 0},
    {12, "fermi", "", 1e15, 0},
    {12, "finger", "", 44.9944, 0},
    {12, "fingerbreadth", "", 44.9944, 0},
    {12, "fist", "", 9.84252, 0},  // hand of 4 inches
    {12, "fod", "", 3.18624, 0},  // Danish fod of 31.385 cm
    {12, "foot [Canada]", "ft", 3.28084, 0},  // international foot
    {12, "foot [Egypt]", "ft", 2.77778, 0},  // Egyptian foot of 36 cm
    {12, "foot [France]", "ft", 3.07844, 0},  // pied du roi
    {12, "foot [U.S., international]", "ft", 3.28084, 0},
    {12, "foot [iraq]", "ft", 3.16456, 0},  // Iraqi foot of 31.6 cm
    {12, "foot [Netherlands]", "ft", 3.53195, 0},  // Amsterdam voet of 28.313 cm
    {12, "foot [Rome]", "ft", 3.37838, 0},  // Roman pes of 29.6 cm
    {12, "foot [survey]", "ft", 3.28083, 0},
    {12, "football field [Canada]", "", 0.00994194, 0},  // Canadian field of 110 yards between goal lines
    {12, "football field [U.S.]", "", 0.0109361, 0},  // 100 yards goal line to goal line
    {12, "furlong", "fur", 0.00497097, 0},
    {12, "fuss [German]", "", 3.18624, 0},  // Prussian fuss of 31.385 cm
    {12, "gigameter", "", 1e-9, 0},
    {12, "gigaparsec", "", 3.24078e-26, 0},
    {12, "gnat's eye", "", 8000, 0},  // 1/8 mm
    {12, "goad", "", 0.729077, 0},
    {12, "gry", "", 3937.01, 0},  // Locke: a tenth of the line of 1/10 inch
    {12, "hair's breadth", "", 1889.76, 0},  // hair breadth of 1/48 inch
    {12, "hand", "hand", 9.84252, 0},
    {12, "handbreadth", "", 13.1234, 0},  // palm of 3 inches
    {12, "hat [Cambodia]", "", 2, 0},  // Cambodian hat of 50 cm
    {12, "hectometer", "", 0.01, 0},
    {12, "heer", "", 0.00182269, 0},
    {12, "hubble", "", 1.05702e-25, 0},  // one billion light years
    {12, "hvat [Croatia]", "", 0.527287, 0},  // Croatian hvat (Austrian klafter)
    {12, "inch", "in", 39.3701, 0},
    {12, "iron", "", 1889.76, 0},  // shoe-leather iron of 1/48 inch
    {12, "ken [Japan]", "", 0.55, 0},  // 6 shaku of 10/33 m
    {12, "kerat", "", 34.965, 0},  // Arab kerat (qirat) of 2.86 cm
    {12, "khat [Turkey]", "", 380.084, 0},  // Turkish hat of 2.631 mm (UN handbook, 1966)
    {12, "kilofoot", "", 0.00328084, 0},
    {12, "kilometer", "km", 0.001, 0},
    {12, "kiloparsec", "", 3.24078e-20, 0},
    {12, "kiloyard", "", 0.00109361, 0},
    {12, "kind", "", 1, 0},  // taken as the Cambodian muoi (mot thuoc) of 1 m
    {12, "klafter [Austria]", "", 0.527287, 0},  // Vienna klafter of 6 Vienna feet
    {12, "klafter [Switzerland]", "", 0.555556, 0},  // Swiss klafter of 6 feet of 30 cm
    {12, "klick", "", 0.001, 0},
    {12, "kyu", "", 4000, 0},  // Japanese phototypesetting kyu (Q)
    {12, "lap [old]", "", 0.00248548, 0},  // quarter-mile track
    {12, "lap [competition]", "", 0.0025, 0},
    {12, "lap [olympic pool]", "", 0.02, 0},
    {12, "league [ancient Celtic]", "", 0.00045045, 0},  // Gallic leuga of 1.5 Roman miles
    {12, "league [nautical]", "", 0.000179986, 0},  // three international nautical miles
    {12, "league [UK nautical]", "", 0.000179871, 0},  // three Admiralty miles
    {12, "league [UK]", "", 0.000207124, 0},  // three statute miles
    {12, "league [US statute]", "", 0.000207123, 0},  // three U.S. survey miles
    {12, "leap", "", 0.656168, 0},  // leap of 5 feet (two paces of 2.5 feet)
    {12, "legoa", "", 0.000161983, 0},  // Portuguese legoa of 6.1735 km
    {12, "legua", "", 0.000239263, 0},  // Castilian legua of 5000 varas
    {12, "legua [Texas]", "", 0.00023622, 0},  // Texas league of 5000 Texas varas
    {12, "legua [Spanish, pre-1568]", "", 0.000179447, 0},  // old Castilian league of 4 Roman-style miles (5.573 km)
    {12, "legua [Spanish, post-1568]", "", 0.000239263, 0},  // Castilian legua of 5000 varas (1568)
    {12, "li [ancient China]", "", 0.002405, 0},  // Qin-Han li of 1800 chi of 23.1 cm
    {12, "li [imperial China]", "", 0.00173611, 0},  // Qing li of 1800 chi of 32 cm
    {12, "li [modern China]", "", 0.002, 0},
    {12, "lieue [France]", "", 0.000256537, 0},  // lieue de Paris of 2000 toises
    {12, "lieue [France, metric]", "", 0.00025, 0},  // metric lieue
    {12, "lieue [France, nautical]", "", 0.000179986, 0},  // nautical lieue of 3 nautical miles
    {12, "light-year", "ly", 1.05702e-16, 0},
    {12, "ligne [France]", "", 443.296, 0},  // twelfth of the pouce
    {12, "ligne [Swiss]", "", 333.333, 0},  // Swiss Linie, a tenth of the Swiss Zoll of 3 cm
    {12, "line", "", 472.434, 0},
    {12, "line [small]", "", 1574.8, 0},  // button line of 1/40 inch
    {12, "link [Gunter, survey]", "", 4.97096, 0},  // a hundredth of the survey chain
    {12, "link [Ramden, engineer]", "", 3.28084, 0},  // a hundredth of the engineer's chain
    {12, "lug", "", 0.198839, 0},  // rod of 16.5 feet
    {12, "lug [great]", "", 0.164042, 0},  // great lug of 20 feet
    {12, "marathon", "", 2.36995e-5, 0},
    {12, "mark twain", "", 0.273403, 0},  // two fathoms
    {12, "megameter", "", 1e-6, 0},
    {12, "megaparsec", "", 3.24078e-23, 0},
    {12, "meile [Austria]", "", 0.000131824, 0},  // Austrian post mile
    {12, "meile [geographische]", "", 0.000134763, 0},  // German geographic mile of 1/15 degree
    {12, "meile [North Germany]", "", 0.000132758, 0},  // Prussian meile of 24000 Prussian feet
    {12, "meter", "m", 1, 0},
    {12, "metric mile", "", 0.000666667, 0},
    {12, "metric mile [high school]", "", 0.000625, 0},
    {12, "microinch", "µin", 3.93701e7, 0},
    {12, "micrometer", "µm", 1e6, 0},
    {12, "micron", "", 1e6, 0},
    {12, "micromicron", "", 1e12, 0},
    {12, "miglio", "", 0.000539957, 0},  // Italian geographic mile (nautical mile)
    {12, "miil (mijl) [Danish]", "", 0.000132758, 0},  // Danish mil of 24000 Danish feet
    {12, "miil (mijl) [Denmark]", "", 0.000132758, 0},  // Danish mil of 24000 Danish feet
    {12, "miil (mijl) [Sweden, ancient]", "", 9.35581e-5, 0},  // Swedish mil of 36000 Swedish feet (1855)
    {12, "mil", "", 39370.1, 0},
    {12, "mil [Sweden]", "", 0.0001, 0},  // metric Swedish mil
    {12, "mile [US]", "mi", 0.00062137, 0},  // U.S. survey mile
    {12, "mile [Britain, ancient]", "", 0.000656168, 0},  // old English mile of 5000 feet
    {12, "mile [Irish]", "", 0.00048822, 0},  // Irish mile of 320 Irish perches
    {12, "mile [international]", "", 0.000621371, 0},
    {12, "mile [nautical, international]", "", 0.000539957, 0},
    {12, "mile [nautical, UK]", "", 0.000539612, 0},  // Admiralty mile
    {12, "mile [nautical, US]", "", 0.000539957, 0},  // U.S. nautical mile since 1954
    {12, "mile [Roman, ancient]", "", 0.000675676, 0},  // mille passus of 5000 Roman feet
    {12, "mile [Scottish]", "", 0.000551268, 0},  // Scots mile of 1814 m
    {12, "mile [statute, UK]", "", 0.000621371, 0},
    {12, "milha [Portuguese]", "", 0.000479088, 0},  // Portuguese milha
    {12, "military pace", "", 1.31234, 0},  // U.S. Army quick-time step of 30 inches
    {12, "military pace [double time]", "", 1.09361, 0},  // double-time step of 36 inches
    {12, "milla [Spanish]", "", 0.000718133, 0},  // Castilian milla of 5000 pies
    {12, "mille [French]", "", 0.000513084, 0},  // mille of 1000 toises
    {12, "milliare [Rome]", "", 0.000675676, 0},  // Roman mile
    {12, "millimeter", "mm", 1000, 0},
    {12, "millimicron", "", 1e9, 0},
    {12, "mkono [Africa]", "", 2.18723, 0},  // Swahili mkono (cubit) of 18 inches
    {12, "moot [India]", "", 13.1234, 0},  // moot (fist) of 3 inches
    {12, "myriameter", "", 0.0001, 0},
    {12, "nail", "", 17.4978, 0},
    {12, "nanometer", "", 1e9, 0},
    {12, "nanon", "", 1e9, 0},
    {12, "nautical mile", "mi(naut)", 0.000539957, 0},
    {12, "pace", "pace", 1.31234, 0},
    {12, "pace [great]", "", 0.656168, 0},  // great pace of 5 feet
    {12, "pace [Roman]", "", 0.675676, 0},  // passus of 5 Roman feet
    {12, "palm [Dutch]", "", 10, 0},  // Dutch palm (decimetre, 1820)
    {12, "palm [Britain, Roman minor]", "", 13.1234, 0},
    {12, "palm [US, Roman major]", "", 4.37445, 0},
    {12, "palmo [Portuguese]", "", 4.54545, 0},  // Portuguese palmo of 22 cm
    {12, "palmo [Spanish]", "", 4.78526, 0},  // quarter of the vara of Castile
    {12, "palmo [Texas]", "", 4.72441, 0},  // quarter of the Texas vara
    {12, "parasang", "", 0.000177535, 0},
    {12, "Paris foot", "", 3.07844, 0},  // pied du roi
    {12, "parsec", "pc", 3.24078e-17, 0},
    {12, "pe [Portuguese]", "", 3.0303, 0},  // Portuguese pe of 33 cm
    {12, "pearl", "", 569.055, 0},
    {12, "perch", "", 0.198839, 0},
    {12, "perch [Ireland]", "", 0.15623, 0},  // Irish perch of 21 feet
    {12, "pertica", "", 0.336247, 0},  // Roman pertica of 10 pedes
    {12, "pes", "", 3.37838, 0},
    {12, "petameter", "", 1e-15, 0},
    {12, "pica", "", 237.106, 0},
    {12, "picometer", "", 1e12, 0},
    {12, "pie [Argentina]", "", 3.4642, 0},  // third of the Argentine vara
    {12, "pie [Italian]", "", 3.35796, 0},  // Italian piede of 29.78 cm
    {12, "pie [Spanish]", "", 3.58895, 0},  // third of the vara of Castile
    {12, "pie [Texas]", "", 3.54331, 0},  // third of the Texas vara
    {12, "pied de roi", "", 3.07844, 0},
    {12, "pik", "", 1.40845, 0},  // Turkish pik (arşın) of 71 cm
    {12, "pike [Greece]", "", 1.54321, 0},  // Greek pik of 64.8 cm
    {12, "point [Adobe]", "", 2834.65, 0},  // PostScript point
    {12, "point [Britain, US]", "", 2845.28, 0},  // usual definition: printer's point of 0.013837 inch
    {12, "point [Didot]", "", 2659.57, 0},  // usual definition: Didot point of 0.376 mm
    {12, "point [TeX]", "", 2845.28, 0},  // TeX point
    {12, "pole", "", 0.198839, 0},
    {12, "polegada [Portuguese]", "", 36.3636, 0},  // Portuguese polegada of 2.75 cm
    {12, "pouce", "", 36.9413, 0},
    {12, "pu [China]", "", 0.6, 0},  // bu of 5 chi of 1/3 m
    {12, "pulgada", "", 43.0674, 0},  // Castilian pulgada, 1/36 of the vara
    {12, "pygme [Greece]", "", 2.88268, 0},  // Greek pygme of 18 daktyloi
    {12, "Q", "", 4000, 0},
    {12, "quadrant", "", 9.99803e-8, 0},  // quarter meridian of the WGS 84 ellipsoid
    {12, "quarter", "", 4.37445, 0},  // quarter yard of 9 inches
    {12, "quarter [cloth]", "", 4.37445, 0},  // quarter yard
    {12, "quarter [print]", "", 4000, 0},  // Japanese quarter-millimetre (kyu)
    {12, "range", "", 0.000103562, 0},  // U.S. survey range of 6 miles
    {12, "reed [Israel]", "", 0.364538, 0},  // reed of six cubits
    {12, "ri [Japan]", "", 0.00025463, 0},  // ri of 36 cho
    {12, "ridge", "", 0.166667, 0},  // Australian ridge of 6 m
    {12, "river [Egypt]", "", 9.54927e-5, 0},  // iteru of 20000 royal cubits
    {12, "rod", "rod", 0.198839, 0},
    {12, "roede", "", 0.1, 0},  // Dutch metric roede
    {12, "rood", "", 0.198839, 0},  // rood of a rod
    {12, "rope", "", 0.164042, 0},
    {12, "royal foot", "", 3.07844, 0},  // pied du roi
    {12, "rute [Germany]", "", 0.26552, 0},  // Prussian rute of 12 feet
    {12, "sadzhen", "", 0.468691, 0},  // Russian sazhen of 7 feet
    {12, "sagene", "", 0.468691, 0},  // Russian sazhen of 7 feet
    {12, "Scots foot", "", 3.26322, 0},  // Scots foot of 12.0648 inches
    {12, "Scots mile", "", 0.000551268, 0},
    {12, "seemeile", "", 0.000539957, 0},  // German sea mile
    {12, "shackle", "", 0.0364538, 0},
    {12, "shaftment", "", 6.56168, 0},
    {12, "shaftment [ancient]", "", 6.06061, 0},  // Saxon shaftment of 16.5 cm
    {12, "shaku", "", 3.3, 0},
    {12, "siriometer", "", 6.68459e-18, 0},  // a million astronomical units
    {12, "smoot", "", 0.587613, 0},
    {12, "span", "", 4.37446, 0},
    {12, "spat", "", 1e-12, 0},
    {12, "stadium", "", 0.00540541, 0},
    {12, "step", "", 1.31234, 0},  // step of 2.5 feet
    {12, "stick", "", 19.685, 0},
    {12, "story", "", 0.30303, 0},  // storey of 3.3 m
    {12, "stride [great]", "", 0.656168, 0},  // great stride of 5 feet
    {12, "stride [Roman]", "", 0.675676, 0},  // passus
    {12, "tenthmeter", "", 1e10, 0},  // angstrom
    {12, "terameter", "", 1e-12, 0},
    {12, "thou", "", 39370.1, 0},
    {12, "toise", "", 0.513074, 0},
    {12, "township", "", 0.000103562, 0},  // side of a U.S. survey township
    {12, "t'sun", "", 30, 0},  // cun of 1/30 m
    {12, "tu", "", 6.2049e-6, 0},  // Chinese tu of 250 li of 2115 feet (19th-century li)
    {12, "twain", "", 0.273403, 0},  // two fathoms
    {12, "twip", "", 56692.9, 0},
    {12, "U", "", 22.4972, 0},
    {12, "vara [California]", "", 1.17973, 0},  // California vara of 33.372 inches
    {12, "vara [Mexico]", "", 1.19332, 0},  // Mexican vara of 83.8 cm
    {12, "vara [Portuguese]", "", 0.909091, 0},  // Portuguese vara of 110 cm
    {12, "vara [South America]", "", 1.15473, 0},  // Argentine vara of 86.6 cm
    {12, "vara [Spanish]", "", 1.19632, 0},  // vara of Castile
    {12, "vara [Texas]", "", 1.1811, 0},  // Texas vara of 33 1/3 inches
    {12, "verge", "", 1.09361, 0},  // yard
    {12, "vershok", "", 22.4972, 0},  // sixteenth of the arshin
    {12, "verst", "", 0.000937383, 0},
    {12, "wah [Thailand]", "", 0.5, 0},  // Thai wa of 2 m
    {12, "werst", "", 0.000937383, 0},  // Russian verst of 3500 feet
    {12, "X unit", "", 9.97904e12, 0},  // Siegbahn X unit
    {12, "yard", "yd", 1.09361, 0},
    {12, "yoctometer", "", 1e24, 0},
    {12, "yottameter", "", 1e-24, 0},
    {12, "zeptometer", "", 1e21, 0},
    {12, "zettameter", "", 1e-21, 0},
    {12, "zoll [Germany]", "", 38.2348, 0},  // Prussian zoll
    {12, "zoll [Switzerland]", "", 33.3333, 0},  // Swiss zoll of 3 cm
    {13, "abmho", "aS", 1e-9, 0},
    {13, "gemmho", "gemmho", 1000000, 0},
    {13, "mho", "mho", 1, 0},
    {13, "siemens", "S", 1, 0},
    {13, "statmho", "statmho", 8.98755e11, 0},
    {14, "Board of Trade unit", "Board of Trade unit", 2.77778e-7, 0},
    {14, "British thermal unit", "Btu", 0.000947817, 0},
    {14, "calorie", "cal", 0.239006, 0},
    {14, "celsius heat unit", "celsius heat unit", 0.000526565, 0},  // pound-degree-Celsius heat unit, 1.8 IT Btu
    {14, "cntijoule", "", 100, 0},
    {14, "cheval vapeur heure", "cheval vapeur heure", 3.77673e-7, 0},  // metric horsepower hour
    {14, "decijoule", "", 10, 0},
    {14, "dekajoule", "", 0.1, 0},
    {14, "dekawatt hour", "", 2.77778e-5, 0},
    {14, "dekatherm", "", 9.48043e-10, 0},  // ten U.S. therms
    {14, "electronvolt", "eV", 6.2415e18, 0},
    {14, "erg", "erg", 1e7, 0},
    {14, "foot-pound", "ft-lb", 0.737562, 0},
    {14, "foot-poundal", "ft-poundal", 23.7304, 0},
    {14, "gallon of gasoline", "gal gasoline", 7.64369e-9, 0},  // U.S. EIA: 124,000 Btu per gallon of gasoline
    {14, "gallon of diesel oil", "gal diesel oil", 6.83358e-9, 0},  // U.S. EIA: 138,700 Btu per gallon of diesel
    {14, "gallon of kerosene", "gal kerosene", 7.02087e-9, 0},  // U.S. EIA: 135,000 Btu per gallon of kerosene
    {14, "gallon of residual fuel oil", "gal residual fuel oil", 6.33144e-9, 0},  // U.S. EIA: 149,700 Btu per gallon of residual fuel oil
    {14, "gallon of jet fuel", "gal jet fuel", 7.02087e-9, 0},  // U.S. EIA: 135,000 Btu per gallon of kerosene-type jet fuel
    {14, "gigajoule", "GJ", 1e-9, 0},
    {14, "gigawatt hour", "GWh", 2.77778e-13, 0},
    {14, "hectojoule", "", 0.01, 0},
    {14, "horsepower-hour", "Hp-h", 3.72506e-7, 0},  // mechanical horsepower hour
    {14, "hundred cubic foot of natural gas", "", 9.13999e-9, 0},  // U.S. EIA: 1,037 Btu per cubic foot of natural gas
    {14, "inch ounce", "", 141.612, 0},
    {14, "inch pound", "", 8.85075, 0},
    {14, "joule", "J", 1, 0},
    {14, "kiloton-equivalent (TNT)", "kt(TNT)", 2.39006e-13, 0},  // usual definition: 4.184e12 J
    {14, "kilowatt-hour", "kWh", 2.77778e-7, 0},
    {14, "liter atmosphere", "", 0.00986923, 0},
    {14, "megaton-equivalent (TNT)", "Mt(TNT)", 2.39006e-16, 0},  // usual definition: 4.184e15 J
    {14, "pferdestärkenstunde", "", 3.77673e-7, 0},  // metric horsepower hour
    {14, "quadrillion", "quad", 9.47817e-19, 0},  // quad
    {14, "rydberg", "Ry", 4.58742e17, 0},  // Rydberg energy, CODATA 2018
    {14, "therm (EU)", "th (EU)", 9.47817e-9, 0},  // EC therm, 100,000 IT Btu
    {14, "therm (US)", "th (US)", 9.48043e-9, 0},  // U.S. therm of 105,480,400 J
    {14, "thermie", "thermie", 2.3892e-7, 0},  // thermie of a million 15-degree calories
    {14, "ton", "ton", 2.39006e-10, 0},
    {14, "tonne of coal equivalent", "", 3.41208e-11, 0},  // IEA: 7 Gcal
    {14, "tonne of oil equivalent", "", 2.38846e-11, 0},  // IEA: 10 Gcal
    {14, "watt-hour", "Wh", 0.000277778, 0},
    {15, "Btu per pound•mol", "Btu/lb•mol", 0.429923, 0},
    {15, "MegaJoule per kilogram•mol", "MJ/kg•mol", 0.001, 0},
    {15, "kiloJoule per kilogram•mol", "kJ/kg•mol", 1, 0},
    {15, "Joule per kilogram•mol", "J/kg•mol", 1000, 0},
    {15, "Joule per gram•mol", "J/g•mol", 1, 0},
    {15, "International Joule per gram•mol", "int. J/g•mol", 0.999835, 0},  // international joule of 1.000165 J
    {15, "erg per gram•mol", "erg/g•mol", 1e7, 0},
    {15, "kilocalorie per kilogram•mol", "kcal/kg•mol", 0.239006, 0},
    {15, "calorie per gram•mol", "cal/g•mol", 0.239006, 0},
    {15, "International calorie per gram•mol", "I.T. cal/gmol", 0.23885, 0},
    {15, "calorie per pound•mol", "cal/lb•mol", 108.411, 0},  // pound-mole of 453.59237 mol
    {16, "Btu per pound", "Btu/lb", 0.429923, 0},
    {16, "MegaJoule per kilogram", "MJ/kg", 0.001, 0},
    {16, "kiloJoule per kilogram", "kJ/kg", 1, 0},
    {16, "Joule per kilogram", "J/kg", 1000, 0},
    {16, "Joule per gram", "J/g", 1, 0},
    {16, "International Joule per gram", "int. J/g", 0.999835, 0},  // international joule of 1.000165 J
    {16, "erg per gram", "erg/g", 1e7, 0},
    {16, "kilocalorie per kilogram", "kcal/kg", 0.239006, 0},
    {16, "calorie per gram", "cal/g", 0.239006, 0},
    {16, "International calorie per gram", "I.T. cal/g", 0.238846, 0},  // IT calorie
    {16, "calorie per pound", "cal/lb", 108.411, 0},
    {17, "Btu per cubic foot", "Btu/ft^3", 7.48052, 0},
    {17, "Btu per US gallon", "Btu/US gal", 1, 0},
    {17, "Btu per UK gallon", "Btu/UK gal", 1.20095, 0},
    {17, "MegaJoule / meter^3", "MJ/m^3", 0.278716, 0},
    {17, "KiloJoule / meter^3", "kJ/m^3", 278.716, 0},
    {17, "KiloJoule per liter", "kJ/l", 0.278716, 0},
    {17, "KiloJoule per cubic centimeter", "kJ/cm^3", 0.000278716, 0},
    {17, "Joule per cubic meter", "J/m^3", 278716, 0},
    {17, "Joule per liter", "J/l", 278.716, 0},
    {17, "Joule per cubic centimeter", "J/cm^3", 0.278716, 0},
    {17, "Int Joule per cubic cmr", "int J/cm^3", 0.27867, 0},  // international joule
    {17, "erg per cubic centimeter", "erg/cm^3", 2.78716e6, 0},
    {17, "KiloCalorie per cubic meter", "kcal/m^3", 66.6148, 0},
    {17, "KiloCalorie per liter", "kcal/l", 0.0666148, 0},
    {17, "Calorie per cubic centimeter", "cal/cm^3", 0.0666148, 0},
    {17, "In Calorie per cubic cm", "int cal/cm^3", 0.0665702, 0},  // IT calorie
    {17, "Kilowatt•hour per cubic meter", "kWh/m^3", 0.0774212, 0},
    {18, "Btu per pound•Rankine", "Btu/(lb•°R)", 0.999331, 0},
    {18, "Joule per kilogram•Kelvin", "J/(kg•°K)", 4184, 0},
    {18, "Joule per gram•Kelvin", "J/(g•°K)", 4.184, 0},
    {18, "Kilocalorie per kilogram•Celsius", "kC/(kg•°C)", 1, 0},
    {18, "Kilocalorie per gram•Celsius", "kC/(g•°C)", 0.001, 0},
    {18, "calorie per gram•Kelvin", "C/(g•°K)", 1, 0},
    {18, "International calorie per gram•Kelvin", "int C/(g•°K)", 0.999331, 0},  // IT calorie
    {19, "attonewton", "", 1e18, 0},
    {19, "a.u. of fource", "a.u.", 1.21378e7, 0},
    {19, "centinewton", "", 100, 0},
    {19, "crinal", "crinal", 10, 0},  // crinal of a tenth of a newton
    {19, "decigram-force", "", 1019.72, 0},
    {19, "decinewton", "", 10, 0},
    {19, "dekagram-force", "", 10.1972, 0},
    {19, "dekanewton", "", 0.1, 0},
    {19, "dyne", "dyn", 100000, 0},
    {19, "exanewton", "", 1e-18, 0},
    {19, "femtonewton", "", 1e15, 0},
    {19, "giganewton", "", 1e-9, 0},
    {19, "gram force", "gm-force", 101.972, 0},
    {19, "hectonewton", "", 0.01, 0},
    {19, "joule per centimeter", "J/cm", 0.01, 0},
    {19, "joule/meter", "", 1, 0},
    {19, "kilogram force", "kgf", 0.101972, 0},
    {19, "kilonewton", "", 0.001, 0},
    {19, "kilopond", "", 0.101972, 0},
    {19, "kip", "", 0.000224809, 0},
    {19, "meganewton", "", 1e-6, 0},
    {19, "megapond", "", 0.000101972, 0},
    {19, "micronewton", "", 1e6, 0},
    {19, "millinewton", "", 1000, 0},
    {19, "nanonewton", "", 1e9, 0},
    {19, "newton", "N", 1, 0},
    {19, "ounce force", "ozf", 3.59694, 0},
    {19, "petanewton", "", 1e-15, 0},
    {19, "piconewton", "", 1e12, 0},
    {19, "pond", "", 101.972, 0},
    {19, "pound force", "lbf", 0.224809, 0},
    {19, "pound force foot per inch", "lbf-ft/in", 0.0187341, 0},
    {19, "poundal", "pdl", 7.23301, 0},
    {19, "slug force", "slug force", 0.00698728, 0},
    {19, "sthene", "", 0.001, 0},
    {19, "teranewton", "", 1e-12, 0},
    {19, "ton force (long)", "ton force", 0.000100361, 0},
    {19, "ton force (metric)", "ton force", 0.000101972, 0},
    {19, "ton force (short)", "ton force", 0.000112404, 0},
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
    {20, "radian/hour", "", 22619.5, 0},  // a revolution is 2 pi radians
    {20, "radian/minute", "", 376.991, 0},
    {20, "radian/second", "", 6.28319, 0},
    {20, "revolution/hour", "", 3600, 0},
    {20, "revolution/minute", "", 60, 0},
    {20, "revolution/second", "", 1, 0},
    {20, "fresnel", "", 1e-12, 0},
    {21, "Btu per pound•Fahrenheit", "Btu/(lb•°F)", 0.000238846, 0},  // usual definition: IT Btu: 4186.8 J/(kg K)
    {21, "MegaJoule per Kilogram•Kelvin", "MJ/(kg•°K) ", 1e-6, 0},
    {21, "KiloJoule per Kilogram•Kelvin", "kJ/(kg•°K) ", 0.001, 0},
    {21, "Joule per Kilogram•Kelvin", "J/(kg•°K) ", 1, 0},
    {21, "Joule per gram•Kelvin", "J/(g•°K) ", 0.001, 0},
    {21, "Int. Joule per gram•Celsius", "int J/(g•°C) ", 0.000999835, 0},  // international joule
    {21, "erg per gram•Celsius", "erg/(g•°C) ", 10000, 0},
    {21, "KiloCalorie per kilogram•Celsius", "kC/(kg•°C) ", 0.000239006, 0},
    {21, "Calorie per gram•Celsius", "C/(g•°C) ", 0.000239006, 0},
    {21, "Calorie per pound•Celsius", "C/(lb•°C) ", 0.108411, 0},
    {21, "Int. Calorie per gram•Celsius", "int C/(g•°C) ", 0.000238846, 0},  // IT calorie
    {21, "Watt•second per kilogram•Celsius", "W.s/(kg•°C)", 1, 0},
    {22, "Btu per hour•square foot", "Btu/(h•ft^2 )", 316.998, 0},
    {22, "Btu per second•foot squared", "Btu/(s•ft^2 )", 0.0880551, 0},
    {22, "MegaWatt per square meter", "MW/m^2", 0.001, 0},
    {22, "KiloWatt per square meter", "kW/m^2", 1, 0},
    {22, "Watt per square meter", "W/m^2", 1000, 0},
    {22, "Watt per square centimeter", "W/cm^2", 0.1, 0},
    {22, "KiloCalorie per hour•square meter", "kcal/(h•m^2 )", 860.421, 0},
    {22, "KiloCalorie per hour•square inch", "kcal/(h•in^2 )", 0.555109, 0},  // symbol of its own unit
    {22, "Calorie per second•square cm", "cal/(s•cm^2 )", 0.0239006, 0},
    {23, "Million Btu per hour", "million Btu/h", 6e-5, 0},
    {23, "Btu per hour", "Btu/h", 60, 0},
    {23, "Btu per minute", "Btu/m", 1, 0},
    {23, "MegaJoule per second", "MJ/s", 1.75843e-5, 0},
    {23, "KiloJoule per second", "kJ/s", 0.0175843, 0},
    {23, "Joule per second", "J/s", 17.5843, 0},
    {23, "International Joule per second", "int J/s", 17.5814, 0},  // international joule
    {23, "KiloCalorie per hour", "kCal/h", 15.1299, 0},
    {23, "KiloCalorie per minute", "kCal/m", 0.252164, 0},
    {23, "KiloCalorie per second", "kCal/s", 0.00420274, 0},
    {23, "Calorie per second", "Cal/s", 4.20274, 0},
    {23, "International Calorie per second", "int Cal/s", 4.19993, 0},  // IT calorie
    {23, "Chu per second", "Chu/s", 0.00925926, 0},  // Celsius heat unit of 1.8 IT Btu
    {23, "Megawatt", "MW", 1.75843e-5, 0},
    {23, "Kilowatt", "kW", 0.0175843, 0},
    {23, "Watt", "W", 17.5843, 0},
    {23, "hp (boiler)", "hp (boiler)", 0.00179257, 0},  // boiler horsepower of 9,809.5 W
    {23, "ton of refrigeration", "ton ref", 0.005, 0},
    {24, "Btu per hour•Fahrenheit•square foot", "Btu/(h•°F•ft^2 )", 176.11, 0},
    {24, "Btu per second•Fahrenheit•square foot", "Btu/(s•°F•ft^2 )", 0.0489195, 0},
    {24, "MegaWatt per Kelvin•square meter", "MW/(°K•m^2 )", 0.001, 0},
    {24, "KiloWatt per Kelvin•square meter", "kW/(°K•m^2 )", 1, 0},
    {24, "Watt per Kelvin•square meter", "W/(°K•m^2 )", 1000, 0},
    {24, "Watt per Celsius•square centimeter", "W/(°C•cm^2 )", 0.1, 0},
    {24, "Watt per Fahrenheit•square inch", "W/(°F•in^2 )", 0.358422, 0},
    {24, "kiloJoule per hour•Kelvin•square meter", "kJ/(h•°K•m^2 )", 3600, 0},
    {24, "Joule per second•Celsius•square meter", "J/(s•°C•m^2 )", 1000, 0},
    {24, "kiloCalorie per hour•Celsius•square meter", "kCal/(h•°C•m^2 )", 860.421, 0},
    {24, "Calorie per second•Celsius•square centimeter", "Cal/(s•°C•cm^2 )", 0.0239006, 0},
    {25, "grams per square meter", "g/m^2", 1, 0},
    {25, "pounds per square inch", "lb/in^2", 1.42207e-6, 0},
    {25, "pounds per square foot", "lb/ft^2", 0.000204813, 0},
    {25, "pounds per 480 square feet", "lb/480 ft^2", 0.0983284, 0},
    {25, "pounds per 1000 square feet", "lb/1000 ft^2", 0.204813, 0},
    {25, "pounds per 2100 square feet", "lb/2100 ft^2", 0.430108, 0},
    {25, "pounds per 3000 square feet", "lb/3000 ft^2", 0.614628, 0},
    {25, "pounds per 3300 square feet", "lb/3300 ft^2", 0.675676, 0},
    {25, "pounds per square yard", "lb/yd^2", 0.00184332, 0},
    {25, "pounds per 100 square yard", "lb/100 yd^2", 0.184332, 0},
    {25, "pounds per base box", "lb/bb", 0.0446044, 0},  // usual definition: base box of 31,360 square inches
    {25, "ounces per square foot", "oz/ft^2", 0.00327654, 0},
    {25, "ounces per square yard", "oz/yd^2", 0.0294898, 0},
    {25, "grams per square inch", "g/in^2", 0.000645161, 0},
    {25, "grams per 50 square inch", "g/50 in^2", 0.0322685, 0},
    {25, "grams per square foot", "g/ft^2", 0.0929368, 0},
    {25, "grams per square yard", "g/yd^2", 0.83612, 0},
    {25, "Grains per 4 by 6 inch", "Grains/24 in^2", 0.238952, 0},  // usual definition: 24 square inches
    {25, "Grains per square foot", "Grains/ft^2", 1.43266, 0},
    {25, "milligrams per square centimeter", "mg/cm^2", 0.1, 0},
    {25, "milligrams per square inch", "mg/in^2", 0.645161, 0},
    {25, "pounds per ream", "lb/3000 ft^2", 0.613497, 0},
    {25, "pounds per ream", "lb/3300 ft^2", 0.675676, 0},
    {26, "apostilb", "asb", 3.14159, 0},
    {26, "candela per square meter", "cd/m^2", 1, 0},
    {26, "candle per square centimeter", "candle/cm^2", 0.0001, 0},  // candle taken as the candela, as the base row is
    {26, "candle per square foot", "candle/ft^2", 0.092903, 0},  // candle taken as the candela
    {26, "candle per square inch", "candle/in^2", 0.00064516, 0},  // candle taken as the candela
    {26, "candle per square meter", "candle/m^2", 1, 0},
    {26, "foot-lambert", "ft-L", 0.291863, 0},
    {26, "lambert", "L", 0.000314159, 0},  // usual definition: 1e4 / pi cd/m2
    {26, "nit", "nit", 1, 0},
    {26, "stilb", "sb", 0.0001, 0},
    {27, "bougie dècimale", "bd", 0.980392, 0},
    {27, "bougie international", "bi", 1, 0},
    {27, "candela", "cd", 1, 0},
    {27, "candle (int.)", "c", 0.980392, 0},  // international candle of 1.02 cd
    {27, "candle (new unit)", "candle", 1, 0},
    {27, "carcel", "carcel", 0.1, 0},
    {27, "Carcel unit", "carcel", 0.102081, 0},
    {27, "hefner unit (hefnerkerze)", "HK", 1.10742, 0},
    {27, "violle", "violle", 0.0495786, 0},  // violle of 20.17 cd
    {28, "ampere per meter", "A/m", 1, 0},
    {28, "oersted", "oe", 0.0125664, 0},
    {28, "praoersted", "pr", 8.72669e-5, 0},
    {29, "line", "line", 1e8, 0},
    {29, "maxell", "Mx", 1e8, 0},
    {29, "unit pole", "unit pole", 7957730, 0},
    {29, "weber", "Wb", 1, 0},
    {30, "a.u. of magnetic flux density", "au", 4.25438e-6, 0},
    {30, "gamma", "g", 1e9, 0},
    {30, "gauss", "G", 10000, 0},
    {30, "tesla", "T", 1, 0},
};
