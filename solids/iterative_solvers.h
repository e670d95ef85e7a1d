// The fields of the Solids window that have no closed form: the radius of the two
// hemisphere-ended cylinders (a cubic in the radius), the areas of a pyramid frustum (the area
// also stands under a square root) and the thickness of a toroid (a cubic with two roots).
#pragma once

#include <cstdint>
#include <optional>

namespace solids {

// The most halvings a search makes. Bisection from any double bracket reaches neighbouring
// doubles in well under this (about 2100 from the largest double down to the smallest), so
// the cap only guards against a bracket that stops shrinking.
inline constexpr int kMaxHalvings = 4096;

// A found value is accepted when the volume it gives is within this fraction of the volume
// asked for: the bracket closes to neighbouring doubles, so the only misses left are rounding
// of the volume itself.
inline constexpr double kVolumeTolerance = 1e-9;

// Whether two volumes read the same in the window, which shows six significant digits: their
// texts are equal, or they lie within half a unit of the last digit shown of the wanted one
// (two values either side of a rounding boundary). A pyramid's volume that reads as that of the
// full pyramid of the known area and height is that full pyramid.
bool SameAsShown(double found, double wanted);

// How many volumes the searches have evaluated since the program started, one per halving: the
// measure of a search's work, which unlike its time does not depend on how busy the machine is.
std::int64_t SearchEvaluations();

// The radius of a cylinder of the given length with a hemisphere of its radius on each end
// (binarySearchHemCyl) or on one end (binarySearchSingleHemCyl) that holds the volume, searched
// between low and high; -1 when no radius in that range holds it, or the length or volume is
// negative or not finite.
double binarySearchHemCyl(double low, double high, double length, double volume);
double binarySearchSingleHemCyl(double low, double high, double length, double volume);

// The other area of a pyramid frustum, given one area, the volume and the height; nothing when
// no non-negative area gives that volume.
std::optional<double> FindPyramidArea(double area, double volume, double height);

// The thickness of a ring of the outer diameter that holds the volume, at most half the
// diameter (where the hole closes); nothing when no ring does. Half the diameter for a volume
// that reads as the thickest ring's.
std::optional<double> FindToroidThickness(double diameter, double volume);

}  // namespace solids
