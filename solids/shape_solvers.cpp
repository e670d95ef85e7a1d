#include "solids/shape_solvers.h"

#include "solids/iterative_solvers.h"

namespace solids {
namespace {

// A radius of a cone frustum from the other radius: the larger root of the quadratic in the
// radius, when one of its roots is non-negative. Leaves the radius as it is otherwise.
void ConeRadius(double& radius, double other, double height, double volume) {
    const double k = 3 * volume / (kPi * height);
    const double d = other * other - 4 * (other * other - k);
    if (d < 0)
        return;
    const double s = Sqrt(d);
    const double a = (-other + s) / 2;
    const double b = (-other - s) / 2;
    if (a < 0 && b < 0)
        return;
    radius = Max(a, b);
}

}  // namespace

SolveMessage CalcBarrel(Integer which, double& radius1, double& radius2, double& height,
                        double& volume) {
    // The absolute value gives a radius for every input, also where the others admit none.
    switch (which) {
    case 0: radius1 = Sqrt(Abs((3 * volume / (kPi * height) - radius2 * radius2) / 2)); break;
    case 1: radius2 = Sqrt(Abs(3 * volume / (kPi * height) - 2 * radius1 * radius1)); break;
    case 2: height = 3 * volume / ((2 * radius1 * radius1 + radius2 * radius2) * kPi); break;
    case 3: volume = height * kPi * ((2 * radius1 * radius1 + radius2 * radius2) / 3); break;
    default: break;
    }
    return {};
}

SolveMessage CalcCone(Integer which, double& radius1, double& radius2, double& height,
                      double& volume) {
    switch (which) {
    case 0: ConeRadius(radius1, radius2, height, volume); break;
    case 1: ConeRadius(radius2, radius1, height, volume); break;
    case 2:
        height = 3 * volume / (kPi * (radius1 * radius1 + radius1 * radius2 + radius2 * radius2));
        break;
    case 3:
        volume = kPi * height / 3 * (radius1 * radius1 + radius1 * radius2 + radius2 * radius2);
        break;
    default: break;
    }
    return {};
}

SolveMessage CalcCube(Integer which, double& side, double& volume) {
    switch (which) {
    case 0: side = Pow(volume, kOneThird); break;
    case 1: volume = Pow(side, 3); break;
    default: break;
    }
    return {};
}

SolveMessage CalcCylinder(Integer which, double& radius, double& length, double& volume) {
    switch (which) {
    case 0: radius = Sqrt(volume / (kPi * length)); break;
    case 1: length = volume / (kPi * (radius * radius)); break;
    case 2: volume = kPi * (radius * radius) * length; break;
    default: break;
    }
    return {};
}

SolveMessage CalcHollowCylinder(Integer which, double& innerRadius, double& outerRadius,
                                double& length, double& volume) {
    // An outer radius of 0 is the blank outer radius itself, so it is not compared.
    if (outerRadius != 0 && innerRadius > outerRadius)
        return kInnerGreaterMessage;
    switch (which) {
    case 0: {
        const double d = outerRadius * outerRadius - volume / (kPi * length);
        if (d < 0)
            return kInnerRadiusMessage;
        innerRadius = Sqrt(d);
        break;
    }
    case 1: outerRadius = Sqrt(volume / (kPi * length) + innerRadius * innerRadius); break;
    case 2:
        length = volume / (kPi * (outerRadius * outerRadius - innerRadius * innerRadius));
        break;
    case 3:
        volume = (outerRadius * outerRadius - innerRadius * innerRadius) * kPi * length;
        break;
    default: break;
    }
    return {};
}

SolveMessage CalcHemisphereCylinder(Integer which, double& radius, double& length,
                                    double& volume) {
    switch (which) {
    case 0: {
        // No radius can exceed that of the sphere of the whole volume (the length is not
        // negative wherever a radius exists).
        const double high = Pow(volume * 3 / kFourPi, kOneThird);
        const double r = binarySearchHemCyl(0, high, length, volume);
        if (r < 0)
            return kImproperInputMessage;
        radius = r;
        break;
    }
    case 1:
        length = (volume - kFourPiOverThree * radius * radius * radius) / (kPi * radius * radius);
        break;
    case 2:
        volume = kPi * radius * radius * length + kFourPiOverThree * radius * radius * radius;
        break;
    default: break;
    }
    return {};
}

SolveMessage CalcSingleEndhemisphereCylinder(Integer which, double& radius, double& length,
                                             double& volume) {
    switch (which) {
    case 0:
        radius = binarySearchSingleHemCyl(0, 1e10, length, volume);
        if (radius < 0)
            return kImproperInputMessage;
        break;
    case 1:
        length = (volume - kTwoPiOverThree * radius * radius * radius) / (kPi * radius * radius);
        break;
    case 2:
        volume = kPi * radius * radius * length + kTwoPiOverThree * radius * radius * radius;
        break;
    default: break;
    }
    return {};
}

SolveMessage CalcEllipsoid(Integer which, double& majorAxis, double& minorAxis,
                           double& verticalAxis, double& volume) {
    switch (which) {
    case 0: majorAxis = 6 * volume / (kPi * minorAxis * verticalAxis); break;
    case 1: minorAxis = 6 * volume / (kPi * majorAxis * verticalAxis); break;
    case 2: verticalAxis = 6 * volume / (kPi * majorAxis * minorAxis); break;
    case 3: volume = kPiOverSix * (majorAxis * minorAxis * verticalAxis); break;
    default: break;
    }
    return {};
}

SolveMessage CalcEllipticalTank(Integer which, double& majorAxis, double& minorAxis,
                                double& height, double& volume) {
    switch (which) {
    case 0: majorAxis = 2 * volume / (kPi * minorAxis / 2 * height); break;
    case 1: minorAxis = 2 * volume / (kPi * majorAxis / 2 * height); break;
    case 2: height = volume / (kPi * minorAxis / 2 * majorAxis / 2); break;
    case 3: volume = kPi * majorAxis / 2 * minorAxis / 2 * height; break;
    default: break;
    }
    return {};
}

SolveMessage CalcPyramid(Integer which, double& topArea, double& baseArea, double& height,
                         double& volume) {
    switch (which) {
    case 0:
    case 1: {
        double& sought = which == 0 ? topArea : baseArea;
        const double known = which == 0 ? baseArea : topArea;
        const std::optional<double> area = FindPyramidArea(known, volume, height);
        sought = area.value_or(0);
        if (!area)
            return kNoValueMessage;
        break;
    }
    case 2: height = volume * 3 / (baseArea + topArea + Sqrt(baseArea * topArea)); break;
    case 3: volume = (baseArea + topArea + Sqrt(baseArea * topArea)) * height / 3; break;
    default: break;
    }
    return {};
}

SolveMessage CalcBox(Integer which, double& length, double& width, double& height,
                     double& volume) {
    switch (which) {
    case 0: length = volume / (height * width); break;
    case 1: width = volume / (length * height); break;
    case 2: height = volume / (length * width); break;
    case 3: volume = length * height * width; break;
    default: break;
    }
    return {};
}

SolveMessage CalcSphere(Integer which, double& radius, double& volume) {
    switch (which) {
    case 0: radius = Pow(volume * 3 / 4 / kPi, kOneThird); break;
    case 1: volume = kFourPiOverThree * Pow(radius, 3); break;
    default: break;
    }
    return {};
}

SolveMessage CalcToroid(Integer which, double& diameter, double& thickness, double& volume) {
    switch (which) {
    case 0: diameter = thickness + 4 * volume / (kPiSquared * thickness * thickness); break;
    case 1: {
        const std::optional<double> t = FindToroidThickness(diameter, volume);
        if (!t)
            return kNoValueMessage;
        thickness = *t;
        break;
    }
    case 2: volume = kPiSquared * (diameter - thickness) * thickness * thickness / 4; break;
    default: break;
    }
    return {};
}

SolveMessage CalcTrapezoid(Integer which, double& base1, double& base2, double& height,
                           double& length, double& volume) {
    // The terms in h that cancel are kept as the formulas were first written, so results stay
    // the same to the last digit.
    const double h = height;
    switch (which) {
    case 0: base1 = (volume / length - h * h * base2 / h / 2) * (2 * h / (2 * h * h - h * h)); break;
    case 1: base2 = (volume / length - h * base1 + h * h * base1 / h / 2) * (2 * h) / (h * h); break;
    case 2: height = 2 * volume / (length * (base1 + (base2 - base1) + base1)); break;
    case 3: length = volume / (h * base1 + h * h * (base2 - base1) / (2 * h)); break;
    case 4:
        // A flat trapezoid holds nothing; the h / h of the formula would make that 0 / 0.
        volume = h == 0 ? 0.0 : length * (base1 + (base2 - base1) * h / h + base1) * h / 2;
        break;
    default: break;
    }
    return {};
}

SolveMessage CalcWedge(Integer which, double& height, double& baseA, double& baseB,
                       double& lengthC, double& volume) {
    switch (which) {
    case 0: height = 6 * volume / ((2 * baseA + lengthC) * baseB); break;
    case 1: baseA = (6 * volume / (baseB * height) - lengthC) / 2; break;
    case 2: baseB = 6 * volume / ((2 * baseA + lengthC) * height); break;
    case 3: lengthC = 6 * volume / (baseB * height) - 2 * baseA; break;
    case 4: volume = (2 * baseA + lengthC) * baseB * height / 6; break;
    default: break;
    }
    return {};
}

}  // namespace solids
