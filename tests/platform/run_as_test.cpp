// Whom a run as the superuser is for, decided from the folders it uses, each decision made in a
// child process of its own that then becomes whom it decided on (or stays the superuser). The
// ways to the folders are laid out in a scratch tree: the superuser's home, a user's home with a
// folder of the superuser's inside it, the superuser's links into it, and the home of a user
// with no account. The user is an account made for the test, so that their groups are found.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/run_as.h"
#include "tests/support/child_process.h"

namespace fs = std::filesystem;

namespace {

// A user and group that no account has: sudo's SUDO_GID gives such a user their group.
constexpr uid_t kStranger = 54321;
constexpr gid_t kStrangerGroup = 54321;

bool System(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

}  // namespace

class RunAsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (geteuid() != 0)
            QSKIP("needs the superuser, to run as the superuser for a user");
        name_ = "dra" + QString::number(getpid());
        if (!System("useradd", {"-M", "-U", "-d", "/nonexistent", "-s", "/usr/sbin/nologin", name_})) {
            name_.clear();
            QSKIP("useradd could not make the test's user");
        }
        const passwd* account = getpwnam(name_.toUtf8().constData());
        QVERIFY(account != nullptr);
        user_ = account->pw_uid;
        group_ = account->pw_gid;
    }
    void cleanupTestCase() {
        if (!name_.isEmpty())
            System("userdel", {name_});
    }

    void init() {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        root_ = fs::path(scratch_->path().toStdString());
        QCOMPARE(chmod(root_.c_str(), 0711), 0);
        fs::create_directories(root_ / "root");
        fs::create_directories(root_ / "user" / "cfg");
        fs::create_directories(root_ / "stranger");
        QCOMPARE(chmod((root_ / "root").c_str(), 0700), 0);
        QCOMPARE(chown((root_ / "user").c_str(), user_, group_), 0);
        QCOMPARE(chmod((root_ / "user").c_str(), 0700), 0);
        QCOMPARE(chown((root_ / "stranger").c_str(), kStranger, kStrangerGroup), 0);
        fs::create_symlink(root_ / "user", root_ / "absolute");
        fs::create_symlink("user", root_ / "relative");
        fs::create_symlink(root_ / "user", root_ / "root" / ".config");
    }
    void cleanup() { scratch_.reset(); }

    // "~" is the scratch tree. who: whom the run ends as: "root" (its own run), "user", the
    // "stranger" with no account, or "ends" when it must end at once.
    void decidedByTheFoldersOnTheWay_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("sudo");   // "uid gid" for SUDO_UID and SUDO_GID, or "pkexec uid"
        QTest::addColumn<QString>("who");
        const QString stranger = QString::number(kStranger);
        const QString named = stranger + " " + QString::number(kStrangerGroup);
        QTest::newRow("root's home, sudo naming a user") << "HOME" << "~/root" << named << "root";
        QTest::newRow("root's home, pkexec naming a user") << "HOME" << "~/root" << "pkexec " + stranger << "root";
        QTest::newRow("root's home, no one named") << "HOME" << "~/root" << "" << "root";
        QTest::newRow("the user's home") << "HOME" << "~/user" << "" << "user";
        QTest::newRow("a missing folder, then .. back out and into the user's home")
            << "HOME" << "~/root/missing/../../user" << "" << "user";
        QTest::newRow("two missing folders, then .. out of both") << "HOME" << "~/root/a/b/../../../user" << ""
                                                                   << "user";
        // ".." past a missing folder comes back to root's folder, not to the one above it, where
        // the user's home is.
        QTest::newRow("a missing folder, then .. back to root's own") << "HOME" << "~/root/missing/../user" << ""
                                                                      << "root";
        QTest::newRow("out of the user's home again with ..") << "HOME" << "~/user/../root" << "" << "user";
        QTest::newRow("root's link into the user's home, to root's folder there")
            << "XDG_CONFIG_HOME" << "~/absolute/cfg" << "" << "user";
        QTest::newRow("root's relative link into the user's home") << "XDG_CACHE_HOME" << "~/relative/cfg" << ""
                                                                   << "user";
        QTest::newRow("the configuration folder's place in root's home, a link to the user's")
            << "HOME" << "~/root" << "" << "user";
        // The login session's runtime folder goes with every way to root that keeps the
        // environment (plain su, sudo --preserve-env): it is not where the run keeps its files.
        QTest::newRow("root's home, the runtime folder the user's") << "XDG_RUNTIME_DIR" << "~/user" << ""
                                                                    << "root";
        QTest::newRow("root's home, the cache folder the user's") << "XDG_CACHE_HOME" << "~/user" << ""
                                                                  << "user";
        QTest::newRow("a relative folder names no folder") << "XDG_DATA_HOME" << "user" << "" << "root";
        QTest::newRow("a home with no account, sudo naming its owner and group") << "HOME" << "~/stranger" << named
                                                                                  << "stranger";
        QTest::newRow("a home with no account, sudo naming someone else")
            << "HOME" << "~/stranger" << QString::number(kStranger + 1) + " " + QString::number(kStrangerGroup)
            << "ends";
    }

    void decidedByTheFoldersOnTheWay() {
        QFETCH(QString, variable);
        QFETCH(QString, folder);
        QFETCH(QString, sudo);
        QFETCH(QString, who);
        // Only the row about the configuration folder's place keeps root's link to the user's.
        if (!QString(QTest::currentDataTag()).contains("place"))
            fs::remove(root_ / "root" / ".config");
        const std::string path = folder.startsWith("~") ? root_.string() + folder.mid(1).toStdString()
                                                        : folder.toStdString();
        const QStringList ids = sudo.split(' ', Qt::SkipEmptyParts);
        int report[2];
        QCOMPARE(pipe(report), 0);
        const int status = ExitStatusOfChild([&] {
            close(report[0]);
            // The child alone runs here: its environment is its own to change.
            for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_RUNTIME_DIR", "SUDO_UID", "SUDO_GID", "PKEXEC_UID"})
                unsetenv(name);
            // A relative folder would name the user's home from here: it names none.
            if (chdir(root_.c_str()) != 0)
                return 2;
            if (variable != "HOME")
                setenv("HOME", (root_ / "root").c_str(), 1);
            setenv(variable.toUtf8().constData(), path.c_str(), 1);
            if (ids.size() == 2 && ids[0] == "pkexec") {
                setenv("PKEXEC_UID", ids[1].toUtf8().constData(), 1);
            } else if (ids.size() == 2) {
                setenv("SUDO_UID", ids[0].toUtf8().constData(), 1);
                setenv("SUDO_GID", ids[1].toUtf8().constData(), 1);
            }
            const std::string failure = BecomeWhomTheRunIsFor();
            uid_t real = 0, effective = 0, saved = 0;
            getresuid(&real, &effective, &saved);
            const std::string line = failure.empty() ? std::to_string(real) + " " + std::to_string(effective) +
                                                           " " + std::to_string(saved)
                                                     : "ends: " + failure;
            return write(report[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1;
        });
        close(report[1]);
        char buffer[512] = {};
        const ssize_t n = read(report[0], buffer, sizeof buffer - 1);
        close(report[0]);
        QCOMPARE(status, 0);
        const QString told = QString::fromUtf8(buffer, n > 0 ? static_cast<int>(n) : 0);
        if (who == "ends") {
            QVERIFY2(told.startsWith("ends: ") && told.contains(QString::number(kStranger)), qPrintable(told));
            return;
        }
        const uid_t id = who == "user" ? user_ : who == "stranger" ? kStranger : 0;
        QCOMPARE(told, QStringLiteral("%1 %1 %1").arg(id));
    }

private:
    QString name_;
    uid_t user_ = 0;
    gid_t group_ = 0;
    std::unique_ptr<QTemporaryDir> scratch_;
    fs::path root_;
};

QTEST_GUILESS_MAIN(RunAsTest)
#include "run_as_test.moc"
