// A stand-in for the desktop's opener (xdg-open) on PATH, for tests of the real launch path:
//
//   StubOpener opener("exit 3");     // an opener that records what it was given, then exits 3
//   StubOpener none(nullptr);        // no opener on PATH at all
//   opener.Given()                   // the arguments it was started with, one a line
//   opener.Pids()                    // the process id of each run of it
//
// The script's last line is the given shell text ("exit 0", "exec /bin/sleep 60", ...). PATH
// holds only the stub's folder while the object lives, so the machine's own opener is never
// found; it is given back when the object goes. A run of the opener still running then (one that
// waits for its viewer, which the program leaves running) is ended by its process id.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QList>

#include <csignal>
#include <cstdlib>

#include <sys/types.h>

class StubOpener {
public:
    explicit StubOpener(const char* lastLine) : oldPath_(qgetenv("PATH")) {
        if (lastLine) {
            QFile script(dir_.filePath("xdg-open"));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\necho $$ >> '" + dir_.filePath("pids").toUtf8() + "'\n" +
                             "printf '%s\\n' \"$@\" >> '" + RecordPath().toUtf8() + "'\n" +
                             QByteArray(lastLine) + "\n");
                script.close();
                script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        // Through Qt's environment lock: QtTest's watchdog thread reads the environment while the
        // test runs, and setenv() may move the variables under it.
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~StubOpener() {
        qputenv("PATH", oldPath_);
        for (pid_t pid : Pids())
            if (StillOurs(pid))
                ::kill(pid, SIGKILL);
    }
    StubOpener(const StubOpener&) = delete;
    StubOpener& operator=(const StubOpener&) = delete;

    // What the opener was given, one argument a line; empty until it has run.
    QByteArray Given() const {
        QFile record(RecordPath());
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

    // The process id of each run, in the order they started; empty until one has run.
    QList<pid_t> Pids() const {
        QList<pid_t> pids;
        QFile record(dir_.filePath("pids"));
        if (record.open(QIODevice::ReadOnly))
            for (const QByteArray& line : record.readAll().split('\n'))
                if (!line.isEmpty())
                    pids.append(static_cast<pid_t>(line.toLong()));
        return pids;
    }

private:
    // The run is still the stub script, or the sleep it became (not a process that got its id
    // since).
    bool StillOurs(pid_t pid) const {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            return false;
        const QByteArray command = cmdline.readAll();
        return command.startsWith("/bin/sleep") || command.contains(dir_.path().toUtf8());
    }
    QString RecordPath() const { return dir_.filePath("given"); }

    QTemporaryDir dir_;
    QByteArray oldPath_;
};
