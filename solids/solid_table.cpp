#include "solids/solid_table.h"

#include <cmath>

#include "solids/iterative_solvers.h"

namespace solids {

const std::array<SolidKind, kSolidCount> kSolids = {{
    {"Barrel", {"Radius 1", "Radius 2", "Height", "Volume", "", "", "", ""}, 4},
    {"Cone", {"Radius 1", "Radius 2", "Height", "Volume", "", "", "", ""}, 4},
    {"Cube", {"Side", "Volume", "", "", "", "", "", ""}, 2},
    {"Cylinder", {"Radius", "Length", "Volume", "", "", "", "", ""}, 3},
    {"Hollow Cylinder", {"Inner Radius", "Outer Radius", "Length", "Volume", "", "", "", ""}, 4},
    {"Hemispherical Ended Cylinder", {"Radius", "Length", "Volume", "", "", "", "", ""}, 3},
    {"Single Ended Hemispherical Cylinder", {"Radius", "Length", "Volume", "", "", "", "", ""}, 3},
    {"Ellipsoid", {"Major Axis", "Minor Axis", "Vertical Axis", "Volume", "", "", "", ""}, 4},
    {"Elliptical Tank", {"Major Axis", "Minor Axis", "Height", "Volume", "", "", "", ""}, 4},
    {"Pyramid", {"Top Area", "Base Area", "Height", "Volume", "", "", "", ""}, 4},
    {"Rectangular Box", {"Length", "Width", "Height", "Volume", "", "", "", ""}, 4},
    {"Sphere", {"Radius", "Volume", "", "", "", "", "", ""}, 2},
    {"Toroid", {"Diameter", "Thickness", "Volume", "", "", "", "", ""}, 3},
    {"Trapezoid", {"Base 1", "Base 2", "Height", "Length", "Volume", "", "", ""}, 5},
    {"Wedge", {"Height", "Base A", "Base B", "Length C", "Volume", "", "", ""}, 5},
}};

const SolidKind* FindSolid(std::string_view name) {
    for (const SolidKind& solid : kSolids)
        if (name == solid.name)
            return &solid;
    return nullptr;
}

namespace {

// The solver of the named solid as its formulas stand, whatever they give.
SolveMessage RunSolver(std::string_view name, Integer which,
                       std::array<double, kFieldCount>& v) {
    if (name == "Barrel") return CalcBarrel(which, v[0], v[1], v[2], v[3]);
    if (name == "Cone") return CalcCone(which, v[0], v[1], v[2], v[3]);
    if (name == "Cube") return CalcCube(which, v[0], v[1]);
    if (name == "Cylinder") return CalcCylinder(which, v[0], v[1], v[2]);
    if (name == "Hollow Cylinder") return CalcHollowCylinder(which, v[0], v[1], v[2], v[3]);
    if (name == "Hemispherical Ended Cylinder")
        return CalcHemisphereCylinder(which, v[0], v[1], v[2]);
    if (name == "Single Ended Hemispherical Cylinder")
        return CalcSingleEndhemisphereCylinder(which, v[0], v[1], v[2]);
    if (name == "Ellipsoid") return CalcEllipsoid(which, v[0], v[1], v[2], v[3]);
    if (name == "Elliptical Tank") return CalcEllipticalTank(which, v[0], v[1], v[2], v[3]);
    if (name == "Pyramid") return CalcPyramid(which, v[0], v[1], v[2], v[3]);
    if (name == "Rectangular Box") return CalcBox(which, v[0], v[1], v[2], v[3]);
    if (name == "Sphere") return CalcSphere(which, v[0], v[1]);
    if (name == "Toroid") return CalcToroid(which, v[0], v[1], v[2]);
    if (name == "Trapezoid") return CalcTrapezoid(which, v[0], v[1], v[2], v[3], v[4]);
    if (name == "Wedge") return CalcWedge(which, v[0], v[1], v[2], v[3], v[4]);
    return {};
}

// Whether the sizes are those of a solid: none negative (0 is a size: a full cone, a solid of no
// volume), and a toroid no thicker than half its diameter, where its hole closes. A thicker one
// has a hole of negative size, and its formula counts the overlap of the ring with itself twice.
// The Volume is no size: it is checked by what the sizes give.
bool HasSizes(const SolidKind& solid, const std::array<double, kFieldCount>& v) {
    for (Integer i = 0; i < solid.fields - 1; ++i)
        if (v[static_cast<std::size_t>(i)] < 0)
            return false;
    if (std::string_view(solid.name) == "Toroid")
        return !(2 * v[1] > v[0]);
    return true;
}

// Whether the value solved into field `which` makes a solid of the fields: a finite value, the
// sizes those of a solid, and the Volume field given back by the sizes as the window shows it.
// The Volume itself is checked by the first two alone.
bool IsSolution(const SolidKind& solid, Integer which, const std::array<double, kFieldCount>& v) {
    const double solved = v[static_cast<std::size_t>(which)];
    if (!std::isfinite(solved) || !(solved >= 0) || !HasSizes(solid, v))
        return false;
    const Integer volumeField = solid.fields - 1;
    if (which == volumeField)
        return true;
    std::array<double, kFieldCount> check = v;
    const auto volume = static_cast<std::size_t>(volumeField);
    check[volume] = 0;
    return RunSolver(solid.name, volumeField, check).empty() &&
           SameAsShown(check[volume], v[volume]);
}

// What the user is told when the fields admit no solid: the solid's own message where it has
// one for the case.
SolveMessage NoSolutionMessage(std::string_view name, Integer which,
                               const std::array<double, kFieldCount>& v) {
    if (name == "Hemispherical Ended Cylinder" || name == "Single Ended Hemispherical Cylinder")
        return kImproperInputMessage;
    if (name == "Hollow Cylinder") {
        if (which == 0)
            return kInnerRadiusMessage;
        // A typed outer radius of 0 (the solver compares only other outer radii, since the
        // blank outer radius reads 0 too).
        if (which != 1 && v[0] > v[1])
            return kInnerGreaterMessage;
    }
    return kNoValueMessage;
}

}  // namespace

SolveMessage Solve(std::string_view name, Integer which, std::array<double, kFieldCount>& v) {
    const SolidKind* solid = FindSolid(name);
    if (!solid || which < 0 || which >= solid->fields)
        return {};
    const auto blank = static_cast<std::size_t>(which);
    const double given = v[blank];
    SolveMessage message = RunSolver(name, which, v);
    if (message.empty() && !IsSolution(*solid, which, v)) {
        // A size at the edge of those a solid has comes out a hair beyond it from the rounding
        // of the shown volume: a size of 0 (a triangular prism, a wedge without a top edge, a
        // cylinder of no length, a barrel with a radius of 0) a hair below 0 or, as the root of
        // an absolute value, above it, and the diameter of the thickest toroid a hair below
        // twice its thickness. The edge itself is the solution when it gives the Volume back. A
        // volume has nothing to give back, and an infinity or a value that is no number is no
        // hair from anything.
        const bool edgeMayFit = std::isfinite(v[blank]) && which != solid->fields - 1;
        v[blank] = name == "Toroid" && which == 0 ? 2 * v[1] : 0;
        if (!edgeMayFit || !IsSolution(*solid, which, v))
            message = NoSolutionMessage(name, which, v);
    }
    if (!message.empty())
        v[blank] = given;
    return message;
}

}  // namespace solids
