#include "solids/iterative_solvers.h"

#include <cmath>
#include <limits>

#include "platform/text.h"
#include "solids/shape_solvers.h"

namespace solids {
namespace {

std::int64_t evaluations = 0;

// Bisection for a function that rises on [low, high]: halves the bracket until its bounds are
// neighbouring doubles (the midpoint equals a bound) and returns the last midpoint, or a point
// where the function hits the target exactly. NaN when the function cannot be evaluated there.
// The caller judges the result by the volume it gives.
template <class Rising>
double Bisect(const Rising& f, double low, double high, double target) {
    for (int i = 0; i < kMaxHalvings; ++i) {
        // low + half the width: never overflows for the non-negative brackets used here.
        const double mid = low + (high - low) / 2;
        if (!(mid > low && mid < high))
            break;
        const double vol = f(mid);
        ++evaluations;
        if (vol < target)
            low = mid;
        else if (vol > target)
            high = mid;
        else if (vol == target)
            return mid;
        else
            return std::numeric_limits<double>::quiet_NaN();
    }
    return low + (high - low) / 2;
}

bool Accepted(double volumeFound, double volume) {
    // Written so that NaN and infinities are refused.
    return Abs(volumeFound - volume) <= kVolumeTolerance * volume;
}

// The radius search shared by both cylinders; capVolume is the volume of the ends over r^3.
double SearchCylinderRadius(double capVolume, double low, double high, double length,
                            double volume) {
    if (!(length >= 0) || !(volume >= 0) || !std::isfinite(length) || !std::isfinite(volume))
        return -1.0;
    if (!(low >= 0) || !(low <= high) || !std::isfinite(high))
        return -1.0;
    // The volume rises with the radius from 0 at radius 0, so 0 is the only radius of no volume.
    if (volume == 0)
        return low == 0 ? 0.0 : -1.0;
    const auto f = [capVolume, length](double r) {
        return kPi * r * r * length + capVolume * r * r * r;
    };
    const double r = Bisect(f, low, high, volume);
    if (!Accepted(f(r), volume))
        return -1.0;
    return r;
}

}  // namespace

bool SameAsShown(double found, double wanted) {
    if (!std::isfinite(found) || !std::isfinite(wanted))
        return false;
    if (Str(found) == Str(wanted))
        return true;
    if (wanted == 0)
        return found == 0;
    const double lastDigit = std::pow(10.0, std::floor(std::log10(Abs(wanted))) - 5);
    return Abs(found - wanted) <= lastDigit / 2;
}

std::int64_t SearchEvaluations() {
    return evaluations;
}

double binarySearchHemCyl(double low, double high, double length, double volume) {
    return SearchCylinderRadius(kFourPiOverThree, low, high, length, volume);
}

double binarySearchSingleHemCyl(double low, double high, double length, double volume) {
    return SearchCylinderRadius(kTwoPiOverThree, low, high, length, volume);
}

std::optional<double> FindPyramidArea(double area, double volume, double height) {
    // With x the square root of the sought area and s that of the known one, the volume is
    // h (x^2 + s x + s^2) / 3, a quadratic in x whose one root that can be non-negative is
    // (-s + sqrt(4q - 3 s^2)) / 2 with q = 3V / h. Solving in x rather than in the area keeps
    // the full pyramid (x = 0) from being lost to rounding.
    if (!(area >= 0))
        return std::nullopt;
    // The full pyramid: computed below, its other area would come out a hair above or below
    // zero from the rounding of the shown volume and of the square roots, and below zero is
    // no area at all.
    if (SameAsShown(area * height / 3, volume))
        return 0.0;
    const double q = 3 * volume / height;
    const double d = 4 * q - 3 * area;
    if (!(d >= 0) || !std::isfinite(d))
        return std::nullopt;
    const double rootKnown = Sqrt(area);
    const double rootD = Sqrt(d);
    const double x = (-rootKnown + rootD) / 2;
    if (x < 0)
        return std::nullopt;
    return x * x;
}

std::optional<double> FindToroidThickness(double diameter, double volume) {
    if (!(diameter >= 0) || !(volume >= 0) || !std::isfinite(diameter) ||
        !std::isfinite(volume))
        return std::nullopt;
    if (volume == 0)
        return 0.0;
    // The volume rises from 0 at thickness 0 to its largest at two thirds of the diameter, so
    // it rises on the whole range of rings, up to half the diameter: one thickness at most.
    // (A volume also held by a toroid thicker than half the diameter, but no more than the
    // thickest ring holds, is held by the ring as well, the thinner of the two.)
    const auto f = [diameter](double t) { return kPiSquared * (diameter - t) * t * t / 4; };
    const double thickest = diameter / 2;
    const double t = Bisect(f, 0.0, thickest, volume);
    if (Accepted(f(t), volume))
        return t;
    // The thickest ring's volume as the window shows it may lie a hair above its own.
    if (SameAsShown(f(thickest), volume))
        return thickest;
    return std::nullopt;
}

}  // namespace solids
