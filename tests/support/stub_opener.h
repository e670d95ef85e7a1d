// A stand-in for the desktop's opener (xdg-open) on PATH, for tests of the real launch path:
//
//   StubOpener opener("exit 3");     // an opener that records what it was given, then exits 3
//   StubOpener none(nullptr);        // no opener on PATH at all
//   opener.Given()                   // the arguments it was started with, one a line
//
// The script's last line is the given shell text ("exit 0", "exec /bin/sleep 60", ...). PATH
// holds only the stub's folder while the object lives, so the machine's own opener is never
// found; it is given back when the object goes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

class StubOpener {
public:
    explicit StubOpener(const char* lastLine) : oldPath_(qgetenv("PATH")) {
        if (lastLine) {
            QFile script(dir_.filePath("xdg-open"));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + RecordPath().toUtf8() + "'\n" +
                             QByteArray(lastLine) + "\n");
                script.close();
                script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        setenv("PATH", dir_.path().toUtf8().constData(), 1);
    }
    ~StubOpener() { setenv("PATH", oldPath_.constData(), 1); }
    StubOpener(const StubOpener&) = delete;
    StubOpener& operator=(const StubOpener&) = delete;

    // What the opener was given, one argument a line; empty until it has run.
    QByteArray Given() const {
        QFile record(RecordPath());
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

private:
    QString RecordPath() const { return dir_.filePath("given"); }

    QTemporaryDir dir_;
    QByteArray oldPath_;
};
