// The operating system's services as the system uses them, through their test seams where a
// real browser, viewer or network would be reached.
#include <QApplication>
#include <QTest>

#include <optional>

#include <unistd.h>

#include "platform/application.h"
#include "platform/system.h"
#include "tests/support/stub_opener.h"

class SystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        static int argc = 1;
        static char name[] = "system_test";
        static char* argv[] = {name, nullptr};
        PlatformInit(argc, argv);
    }

    void kernelRelease_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("bug");
        QTest::newRow("Debian") << "6.1.0-18-amd64" << true << 6 << 1 << 0;
        QTest::newRow("two numbers") << "5.10" << true << 5 << 10 << 0;
        QTest::newRow("suffix on the last") << "4.19.0+" << true << 4 << 19 << 0;
        QTest::newRow("more than three") << "3.2.1.9" << true << 3 << 2 << 1;
        QTest::newRow("huge number") << "99999999999999999999.1" << true << 999999999 << 1 << 0;
        QTest::newRow("no digits") << "unknown" << false << 0 << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0 << 0;
        QTest::newRow("trailing dot") << "6." << true << 6 << 0 << 0;
    }
    void kernelRelease() {
        QFETCH(QString, release);
        QFETCH(bool, known);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, bug);
        const std::string text = release.toStdString();
        const auto version = ParseOSVersion(text);
        QCOMPARE(version.has_value(), known);
        if (known) {
            QCOMPARE(version->major, major);
            QCOMPARE(version->minor, minor);
            QCOMPARE(version->bug, bug);
        }
        QVERIFY(SystemVersion().has_value());   // this machine's kernel says something
    }

    void clipboardRoundTrip() {
        SetClipboardText("3.28084 ft/sec^2 \u00b5");
        QCOMPARE(ClipboardText(), std::string("3.28084 ft/sec^2 \u00b5"));
    }

    // The real launch: the desktop's opener gets the path as one argument, and its outcome is
    // told once, without waiting for the viewer to close.
    void launchThroughTheOpener_data() {
        QTest::addColumn<QString>("opener");   // the stub's last line; empty: none on PATH
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("given");    // what the opener gets
        QTest::addColumn<bool>("opened");
        const QString manual = "/tmp/My Manuals/dimensadocs \u00fc.pdf";
        QTest::newRow("opener ends well") << "exit 0" << manual << manual << true;
        QTest::newRow("no application for the file (exit 3)") << "exit 3" << manual << manual << false;
        QTest::newRow("opener fails (exit 1)") << "exit 1" << manual << manual << false;
        QTest::newRow("opener killed") << "kill -9 $$" << manual << manual << false;
        QTest::newRow("no opener installed") << "" << manual << "" << false;
        QTest::newRow("opener waits for the viewer") << "exec /bin/sleep 60" << manual << manual << true;
        QTest::newRow("name like an option") << "exit 0" << "-manual.pdf" << "./-manual.pdf" << true;
    }
    void launchThroughTheOpener() {
        QFETCH(QString, opener);
        QFETCH(QString, path);
        QFETCH(QString, given);
        QFETCH(bool, opened);
        const QByteArray lastLine = opener.toUtf8();
        StubOpener stub(opener.isEmpty() ? nullptr : lastLine.constData());
        int told = 0;
        std::optional<bool> outcome;
        LaunchFile(path.toStdString(), [&](bool ok) {
            ++told;
            outcome = ok;
        });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), kLaunchGraceMs + 15000);
        QCOMPARE(*outcome, opened);
        QCOMPARE(told, 1);
        if (!given.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(stub.Given()), given + "\n", 15000);
    }

    // The opener, and what it opens, runs in a session of its own: Ctrl+C in the program's
    // terminal, or the terminal closing, reaches the program's process group, never the viewer.
    void openerRunsInASessionOfItsOwn_data() {
        QTest::addColumn<bool>("address");   // ShowURL, else LaunchFile
        QTest::newRow("a file") << false;
        QTest::newRow("a web page") << true;
    }
    void openerRunsInASessionOfItsOwn() {
        QFETCH(bool, address);
        StubOpener stub("exec /bin/sleep 60");
        std::optional<bool> outcome;
        if (address)
            ShowURL("http://www.dimensa.example/software/dimensa.html");
        else
            LaunchFile("/tmp/manual.pdf", [&](bool ok) { outcome = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(!stub.Pids().isEmpty(), 15000);
        const pid_t opener = stub.Pids().front();
        QTRY_VERIFY_WITH_TIMEOUT(!stub.Given().isEmpty(), 15000);   // it runs the script now
        QVERIFY(getsid(opener) != getsid(0));
        QCOMPARE(getsid(opener), opener);    // the leader of its new session
        QCOMPARE(getpgid(opener), opener);   // and of its own process group
        if (!address) {
            // Still running after a while: it has opened the file.
            QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), kLaunchGraceMs + 15000);
            QVERIFY(*outcome);
        }
    }

    void addressesGoToTheOpener() {
        StubOpener stub("exit 0");
        ShowURL("-h");   // not an address: the opener must never read it as an option
        const std::string page = "http://www.dimensa.example/version.html?prog=dimensa&version=3.2.1";
        ShowURL(page);
        QTRY_COMPARE_WITH_TIMEOUT(stub.Given(), QByteArray::fromStdString(page) + "\n", 15000);
    }

    void seamsRecordInsteadOfActing() {
        std::vector<std::string> urls, paths;
        SetURLRecorder([&](const std::string& url) { urls.push_back(url); });
        SetLaunchRecorder([&](const std::string& path) {
            paths.push_back(path);
            return false;
        });
        ShowURL("http://www.dimensa.example/version.html?prog=dimensa&version=3.2.1");
        QCOMPARE(urls, std::vector<std::string>({"http://www.dimensa.example/version.html?prog=dimensa&version=3.2.1"}));
        bool opened = true;
        LaunchFile("/tmp/x.pdf", [&](bool ok) { opened = ok; });
        QVERIFY(!opened);
        QCOMPARE(paths, std::vector<std::string>({"/tmp/x.pdf"}));
        SetURLRecorder(nullptr);
        SetLaunchRecorder(nullptr);

        SetOnlineOverride(true);
        QVERIFY(IsOnline());
        SetOnlineOverride(false);
        QVERIFY(!IsOnline());
        SetOnlineOverride(std::nullopt);
        IsOnline();   // the machine's own answer, whatever it is, without failing
    }
};

QTEST_MAIN(SystemTest)
#include "system_test.moc"
