// The fifteen solids of the Solids window in the order of its pop-up: each one's name, the
// captions of its fields (the volume always last; an empty caption is a field it does not use)
// and its solver.
#pragma once

#include <array>
#include <string_view>

#include "platform/text.h"
#include "solids/shape_solvers.h"

namespace solids {

inline constexpr int kFieldCount = 8;    // fields the window has, shown or not
inline constexpr int kSolidCount = 15;

struct SolidKind {
    const char* name;
    std::array<const char*, kFieldCount> captions;
    int fields;   // the solid uses fields 0 to fields - 1
};

extern const std::array<SolidKind, kSolidCount> kSolids;

// The solid of that name, or nothing for a name that is none of them.
const SolidKind* FindSolid(std::string_view name);

// Runs the named solid's solver on the first fields of `values`, `which` being the blank one,
// and keeps its value only when it is a solution: finite, with every size not negative (a
// toroid's thickness also no more than half its diameter), and giving the Volume back to the
// digits the window shows. Otherwise the blank field keeps the value it had and the result says
// why: the solver's own message, or the solid's message for fields that admit no solid. A name
// that is no solid's, or a blank field beyond the solid's, changes nothing.
SolveMessage Solve(std::string_view name, Integer which,
                   std::array<double, kFieldCount>& values);

}  // namespace solids
