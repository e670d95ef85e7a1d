// Open Help: the copy of the manual in the private temporary folder is written when it is
// missing or differs from the shipped document, the document is read at most once per run,
// and every failure shows "Could not display help".
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "app/help.h"
#include "platform/system.h"
#include "tests/support/run_for_user.h"
#include "tests/support/stub_opener.h"
#include "tests/support/test_app.h"

namespace {

constexpr char kManualBytes[] = "%PDF-1.4 the manual \x00\xff bytes";
const QByteArray kManual = QByteArray(kManualBytes, sizeof kManualBytes - 1);

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<none>");
    return file.readAll();
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void openHelp_data() {
        QTest::addColumn<QByteArray>("document");   // "<none>": no document shipped
        QTest::addColumn<QByteArray>("copyBefore");  // "<none>": no copy yet
        QTest::addColumn<bool>("launchWorks");
        QTest::addColumn<QByteArray>("copyAfter");
        QTest::addColumn<int>("launches");
        QTest::addColumn<QString>("message");
        const QByteArray none("<none>");
        QTest::newRow("no copy") << kManual << none << true << kManual << 1 << "";
        QTest::newRow("same copy") << kManual << kManual << true << kManual << 1 << "";
        QTest::newRow("stale copy") << kManual << QByteArray("%PDF old manual") << true << kManual << 1 << "";
        QByteArray sameLength = kManual;
        sameLength[5] = '7';   // "%PDF-1.7 ...": an older manual of the same size
        QTest::newRow("stale copy of the same length") << kManual << sameLength << true << kManual << 1 << "";
        QTest::newRow("empty copy") << kManual << QByteArray("") << true << kManual << 1 << "";
        QTest::newRow("missing document") << none << none << true << none << 0 << "Could not display help";
        QTest::newRow("missing document keeps old copy")
            << none << QByteArray("old") << true << QByteArray("old") << 0 << "Could not display help";
        QTest::newRow("empty document") << QByteArray("") << none << true << none << 0 << "Could not display help";
        QTest::newRow("failing launch") << kManual << none << false << kManual << 1 << "Could not display help";
    }
    void openHelp() {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, copyBefore);
        QFETCH(bool, launchWorks);
        QFETCH(QByteArray, copyAfter);
        QFETCH(int, launches);
        QFETCH(QString, message);
        TestApp t;
        t.launchSucceeds = launchWorks;
        QTemporaryDir dir;
        const QString docPath = dir.filePath("Dimensa Docs.pdf");
        const QString tempPath = dir.filePath("tmp");
        QDir().mkpath(tempPath);
        if (document != "<none>")
            WriteFile(docPath, document);
        const QString copyPath = tempPath + "/dimensadocs.pdf";
        if (copyBefore != "<none>")
            WriteFile(copyPath, copyBefore);

        HelpDocument docs(FolderItem(docPath.toStdString()));
        OpenHelpDocument(docs, FolderItem(tempPath.toStdString()));
        QCOMPARE(ReadFile(copyPath), copyAfter);
        QCOMPARE(int(t.launches.size()), launches);
        if (launches > 0)
            QCOMPARE(QString::fromStdString(t.launches[0]), copyPath);
        QCOMPARE(t.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty())
            QCOMPARE(QString::fromStdString(t.messages[0]), message);
        QCOMPARE(docs.ReadCount(), Integer(1));

        // Open Help again in the same run: the document is not read a second time, even when
        // the copy has gone meanwhile.
        QFile::remove(copyPath);
        OpenHelpDocument(docs, FolderItem(tempPath.toStdString()));
        QCOMPARE(docs.ReadCount(), Integer(1));
        QCOMPARE(ReadFile(copyPath), copyAfter == "old" ? QByteArray("<none>") : copyAfter);
    }

    // The real launch through the desktop's opener: its failure is seen when it ends; one that
    // is still running after a while (it waits for the viewer to close) has worked.
    void launchThroughTheOpener_data() {
        QTest::addColumn<QString>("opener");   // the stub's last line; empty: no opener on PATH
        QTest::addColumn<bool>("fails");
        QTest::newRow("opener finds no application (exit 3)") << "exit 3" << true;
        QTest::newRow("no opener installed") << "" << true;
        QTest::newRow("opener waits for the viewer") << "exec /bin/sleep 60" << false;
    }
    void launchThroughTheOpener() {
        QFETCH(QString, opener);
        QFETCH(bool, fails);
        TestApp t;
        SetLaunchRecorder(nullptr);
        const QByteArray lastLine = opener.toUtf8();
        StubOpener stub(opener.isEmpty() ? nullptr : lastLine.constData());
        QTemporaryDir dir;
        WriteFile(dir.filePath("doc.pdf"), kManual);
        QDir().mkpath(dir.filePath("tmp"));
        HelpDocument docs(FolderItem(dir.filePath("doc.pdf").toStdString()));
        OpenHelpDocument(docs, FolderItem(dir.filePath("tmp").toStdString()));
        const QString copy = dir.filePath("tmp/dimensadocs.pdf");
        QCOMPARE(ReadFile(copy), kManual);
        if (!opener.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(stub.Given(), copy.toUtf8() + "\n", 15000);
        if (fails) {
            QTRY_COMPARE_WITH_TIMEOUT(t.messages.size(), std::size_t(1), 15000);
            QCOMPARE(t.messages[0], std::string("Could not display help"));
        } else {
            // Nothing to wait for: success shows nothing. Past the opener's grace time it
            // counts as launched.
            QTest::qWait(kLaunchGraceMs + 2000);
            QVERIFY(t.messages.empty());
        }
    }

    void noTemporaryFolder() {
        TestApp t;
        QTemporaryDir dir;
        WriteFile(dir.filePath("doc.pdf"), kManual);
        HelpDocument docs(FolderItem(dir.filePath("doc.pdf").toStdString()));
        OpenHelpDocument(docs, std::nullopt);
        QCOMPARE(t.messages, std::vector<std::string>({"Could not display help"}));
        QVERIFY(t.launches.empty());
    }

    void copyThatCannotBeWritten() {
        TestApp t;
        QTemporaryDir dir;
        WriteFile(dir.filePath("doc.pdf"), kManual);
        // The copy's name is taken by a folder: nothing can be written there.
        QDir().mkpath(dir.filePath("tmp/dimensadocs.pdf"));
        HelpDocument docs(FolderItem(dir.filePath("doc.pdf").toStdString()));
        OpenHelpDocument(docs, FolderItem(dir.filePath("tmp").toStdString()));
        QCOMPARE(t.messages, std::vector<std::string>({"Could not display help"}));
        QVERIFY(t.launches.empty());
    }

    // Run as the superuser for a user with the user's home and runtime folder, as `sudo -E`
    // starts one, Open Help makes the private folder and the copy in the user's runtime folder
    // as that user: they are the user's, and a private folder the user's own run made is taken
    // as it is.
    void copyMadeForTheRuntimeFolderOwner_data() {
        QTest::addColumn<bool>("madeByTheUser");
        QTest::newRow("no private folder yet") << false;
        QTest::newRow("the private folder of the user's own run") << true;
    }
    void copyMadeForTheRuntimeFolderOwner() {
        QFETCH(bool, madeByTheUser);
        if (geteuid() != 0)
            QSKIP("needs the superuser to give a folder to another user");
        constexpr uid_t kUser = 54321;
        TestApp t;
        QCOMPARE(chown(QFile::encodeName(t.Home()).constData(), kUser, kUser), 0);
        QTemporaryDir dir;
        QCOMPARE(chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        WriteFile(dir.filePath("doc.pdf"), kManual);
        const QByteArray runtime = QFile::encodeName(dir.filePath("run"));
        QVERIFY(QDir().mkpath(dir.filePath("run/dimensa")));
        if (!madeByTheUser)
            QVERIFY(QDir().rmdir(dir.filePath("run/dimensa")));
        QCOMPARE(chown(runtime.constData(), kUser, kUser), 0);
        if (madeByTheUser)
            QCOMPARE(chown(QFile::encodeName(dir.filePath("run/dimensa")).constData(), kUser, kUser), 0);
        QCOMPARE(chmod(runtime.constData(), 0700), 0);
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QString copy = dir.filePath("run/dimensa/dimensadocs.pdf");
        const int status = StatusOfARunFor(kUser, kUser, [&] {
            HelpDocument docs(FolderItem(dir.filePath("doc.pdf").toStdString()));
            OpenHelpDocument(docs, SpecialFolder::Temporary());
            return t.messages.empty() && t.launches == std::vector<std::string>({copy.toStdString()}) ? 0 : 1;
        });
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(status, 0);
        QCOMPARE(ReadFile(copy), kManual);
        for (const QString& path : {dir.filePath("run/dimensa"), copy}) {
            struct stat st {};
            QCOMPARE(lstat(QFile::encodeName(path).constData(), &st), 0);
            QCOMPARE(st.st_uid, kUser);
            QCOMPARE(st.st_gid, gid_t(kUser));
        }
    }

    void theShippedManualOpens() {
        // The build renders the manual next to the program; Help > Open Help opens a copy of it
        // from the private temporary folder.
        TestApp t;
        QVERIFY(TestApp::Choose("HelpOpenHelp"));
        QVERIFY2(t.messages.empty(), t.messages.empty() ? "" : t.messages[0].c_str());
        QCOMPARE(t.launches.size(), std::size_t(1));
        const QByteArray copy = ReadFile(QString::fromStdString(t.launches[0]));
        QVERIFY(copy.startsWith("%PDF"));
        QVERIFY(QString::fromStdString(t.launches[0]).endsWith("/dimensadocs.pdf"));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
