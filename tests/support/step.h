// STEP: a failed check inside a helper stops the test that called the helper.
//
// A failed QVERIFY or QCOMPARE returns from the function it is written in, and no further: in a
// helper, the test would go on after the failure, and report later failures that only follow
// from it, or none. Every call of a helper that checks is wrapped in STEP, which returns from
// the caller as well when the step failed (and so on up to the test function).
//
//   STEP(TestApp::ShowAndActivate(window));
//   STEP(gui_test::Type(field, "2.5"));
#pragma once

#include <QTest>

#define STEP(call)                          \
    do {                                    \
        call;                               \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (0)

// For a helper that hands back what the test goes on using (a window, say) and so cannot be
// wrapped in STEP: written right after the call, it stops the test when the helper failed.
//
//   PrefsWindow& window = OpenPrefs();
//   STOP_ON_FAILURE();
#define STOP_ON_FAILURE()                   \
    do {                                    \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (0)
