// The operating system's services as the system uses them, through their test seams where a
// real browser, viewer or network would be reached.
#include <QApplication>
#include <QTest>

#include "platform/application.h"
#include "platform/system.h"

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

    void seamsRecordInsteadOfActing() {
        std::vector<std::string> urls, paths;
        SetURLRecorder([&](const std::string& url) { urls.push_back(url); });
        SetLaunchRecorder([&](const std::string& path) {
            paths.push_back(path);
            return false;
        });
        ShowURL("http://www.dimensa.example/version.html?prog=dimensa&version=3.2.1");
        QCOMPARE(urls, std::vector<std::string>({"http://www.dimensa.example/version.html?prog=dimensa&version=3.2.1"}));
        QVERIFY(!LaunchFile("/tmp/x.pdf"));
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
