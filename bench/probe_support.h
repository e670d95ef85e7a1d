// Shared by the two start-up probes: the moment of the first paint of a filled list, reported
// to the bench driver on standard output as "<monotonic ns> <peak resident KiB> <CPU ns>", then
// the process ends on the spot: what a program does after its first paint is no part of its
// start-up, and ending here lets an instruction count stop at the paint as well.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <fstream>
#include <string>

namespace bench {

inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// User and system CPU time this process has used so far, in nanoseconds: unlike the wall
// clock, barely moved by other work on a busy machine.
inline long long CpuNanoseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ns = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// VmHWM from /proc/self/status, in KiB; 0 when it cannot be read.
inline long long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            long long kib = 0;
            for (char c : line)
                if (c >= '0' && c <= '9')
                    kib = kib * 10 + (c - '0');
            return kib;
        }
    }
    return 0;
}

// Every event passes notify; a paint of the viewport of a list that holds rows, in the window
// with the wanted title, is the first paint the user sees the window by. It is taken after the
// paint has run, so the figure includes it.
class FirstPaintApplication final : public QApplication {
public:
    FirstPaintApplication(int& argc, char** argv, QString title)
        : QApplication(argc, argv), title_(std::move(title)) {
        // A probe that never paints must not hold the bench up: the alarm ends it, and the
        // bench reports that no paint came.
        alarm(120);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        const bool paint = !done_ && event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (paint && IsFilledListViewport(receiver)) {
            done_ = true;
            const long long at = MonotonicNanoseconds();
            std::printf("%lld %lld %lld\n", at, PeakResidentKiB(), CpuNanoseconds());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return result;
    }

private:
    bool IsFilledListViewport(QObject* receiver) const {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window()->windowTitle() != title_)
            return false;
        auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
        return view && view->viewport() == widget && view->model() && view->model()->rowCount() > 0;
    }

    QString title_;
    bool done_ = false;
};

}  // namespace bench
