// Checks shared by the two gauge table tests.
#pragma once

#include <QtTest>

#include <initializer_list>
#include <limits>
#include <utility>

#include "tests/support/step.h"

// Every named column holds sizes that strictly decrease down the table where they are non-zero
// (0 means the system has no such gauge), and at least one size. Call it through STEP.
template <class Row, class Rows>
void VerifyColumnsDecrease(const Rows& rows,
                           std::initializer_list<std::pair<const char*, double Row::*>> columns) {
    for (const auto& [name, column] : columns) {
        double previous = std::numeric_limits<double>::infinity();
        int sizes = 0;
        for (const Row& row : rows) {
            const double v = row.*column;
            QVERIFY2(v >= 0.0, name);
            if (v == 0.0)
                continue;
            QVERIFY2(v < previous, (QByteArray(name) + " at gauge " + row.gauge).constData());
            previous = v;
            ++sizes;
        }
        QVERIFY2(sizes > 0, name);
    }
}
