#include "solids/solid_table.h"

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

SolveMessage Solve(std::string_view name, Integer which, std::array<double, kFieldCount>& v) {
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

}  // namespace solids
