// The built-in unit catalogue, built once per test program, for tests that read its rows.
#pragma once

#include <memory>

#include "catalogue/catalogue.h"

inline const Catalogue& BuiltIn() {
    static const std::unique_ptr<Catalogue> catalogue = [] {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        return c;
    }();
    return *catalogue;
}
