// The real program's start-up, unchanged, ending after the Conversions window's first paint with
// its first category listed. The probe only makes the toolkit's application object first (the
// start-up then uses it) so that it can see the paint.
#include "app/startup.h"
#include "bench/probe_support.h"

int main(int argc, char** argv) {
    if (!BecomeTheRunsUser())
        return 1;
    bench::FirstPaintApplication probe(argc, argv, QStringLiteral("Conversions"));
    return RunDimensa(argc, argv);
}
