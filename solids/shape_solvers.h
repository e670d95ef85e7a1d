// The fifteen shape solvers of the Solids window. Each takes the position of the blank field
// and the solid's fields by reference, in the order the window shows them, and writes the blank
// one from the others. Only the branch for `which` runs; a `which` beyond the solid's fields
// does nothing. A solver that finds no value leaves the blank field as it is (0) unless noted.
// The solvers write what their formulas give; whether that is a solution of the fields, and
// what the user is told when it is not, Solve (solid_table.h) decides.
//
// The expressions are evaluated exactly as written, with this circle constant and the doubles
// derived from it, so that every result is the same double on every machine (the build turns
// off fused multiply-add).
#pragma once

#include <string>

#include "platform/text.h"

namespace solids {

inline constexpr double kPi = 3.141592654;
inline constexpr double kFourPi = 12.566370616;
inline constexpr double kFourPiOverThree = 4.1887902053333335;
inline constexpr double kTwoPiOverThree = 2.0943951026666667;
inline constexpr double kPiOverSix = 0.5235987756666667;
inline constexpr double kPiSquared = 9.869604403666765;
inline constexpr double kOneThird = 0.3333333333333333;

static_assert(4 * kPi == kFourPi && 4 * kPi / 3 == kFourPiOverThree &&
              2 * kPi / 3 == kTwoPiOverThree && kPi / 6 == kPiOverSix &&
              kPi * kPi == kPiSquared && 1.0 / 3 == kOneThird);

inline constexpr const char* kInnerGreaterMessage =
    "The inner radius cannot be greater than the outer radius.";
inline constexpr const char* kInnerRadiusMessage =
    "Unable to calculate the inner radius, the input data is not valid.";
inline constexpr const char* kImproperInputMessage = "Improper input values";
inline constexpr const char* kNoValueMessage = "Unable to calculate the value.";

// What the user is told about a solve: empty when the solver has nothing to say.
using SolveMessage = std::string;

SolveMessage CalcBarrel(Integer which, double& radius1, double& radius2, double& height,
                        double& volume);
// A frustum of a cone; a radius of 0 is a full cone. A radius with no non-negative root is
// left as it is, without a message.
SolveMessage CalcCone(Integer which, double& radius1, double& radius2, double& height,
                      double& volume);
SolveMessage CalcCube(Integer which, double& side, double& volume);
SolveMessage CalcCylinder(Integer which, double& radius, double& length, double& volume);
SolveMessage CalcHollowCylinder(Integer which, double& innerRadius, double& outerRadius,
                                double& length, double& volume);
// A cylinder with a hemisphere of its radius on each end. A radius that cannot be found is
// left as it is (0).
SolveMessage CalcHemisphereCylinder(Integer which, double& radius, double& length,
                                    double& volume);
// The same with a hemisphere on one end only. A radius that cannot be found is written as -1.
SolveMessage CalcSingleEndhemisphereCylinder(Integer which, double& radius, double& length,
                                             double& volume);
// The axes are full lengths.
SolveMessage CalcEllipsoid(Integer which, double& majorAxis, double& minorAxis,
                           double& verticalAxis, double& volume);
SolveMessage CalcEllipticalTank(Integer which, double& majorAxis, double& minorAxis,
                                double& height, double& volume);
// A frustum of a pyramid; a top area of 0 is a full pyramid. An area that cannot be found is
// written as 0.
SolveMessage CalcPyramid(Integer which, double& topArea, double& baseArea, double& height,
                         double& volume);
SolveMessage CalcBox(Integer which, double& length, double& width, double& height,
                     double& volume);
SolveMessage CalcSphere(Integer which, double& radius, double& volume);
// A ring of circular cross-section: the outer diameter and the diameter of the cross-section.
SolveMessage CalcToroid(Integer which, double& diameter, double& thickness, double& volume);
// A prism of the given length over a trapezoid with parallel sides base1 and base2 at the
// distance height.
SolveMessage CalcTrapezoid(Integer which, double& base1, double& base2, double& height,
                           double& length, double& volume);
// A rectangular base a by b and a top edge of length c at the given height above it.
SolveMessage CalcWedge(Integer which, double& height, double& baseA, double& baseB,
                       double& lengthC, double& volume);

}  // namespace solids
