// A run as the superuser with a user's environment (sudo -E), on the real program's start and
// quit (tests/app/quit_helper.cpp), quit by the session ending: the preferences are saved with
// the rights of the user the run is for, whatever links that user laid beforehand, and what
// the user could not do fails as a failed save does, in one line and with status 1. The users
// and groups are made for the test, so that the program finds them as it finds real ones: in
// the password and group databases.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/step.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 30000;

// Runs a command of the system's; true when it ended with status 0.
bool System(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

uid_t UserId(const QString& name) {
    const passwd* entry = getpwnam(name.toUtf8().constData());
    return entry ? entry->pw_uid : static_cast<uid_t>(-1);
}

gid_t GroupId(const QString& name) {
    const group* entry = getgrnam(name.toUtf8().constData());
    return entry ? entry->gr_gid : static_cast<gid_t>(-1);
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        st.st_uid = st.st_gid = static_cast<uid_t>(-1);
    return st;
}

// The lines of the program's standard error that say a save failed.
QStringList FailedSaves(const QString& errors) {
    QStringList lines;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
        if (line.contains("The preferences could not be saved"))
            lines << line;
    return lines;
}

}  // namespace

class RootRunsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void savedOnlyWhereTheUserMayWrite_data();
    void savedOnlyWhereTheUserMayWrite();

private:
    // Gives the entry (a link itself, not what it leads to) to the owner and group.
    void Give(const fs::path& path, uid_t owner, gid_t group, mode_t mode = 0);

    // The test's accounts: the user (with a group of their own and one more group they belong
    // to), a group they are not in, and another user.
    QString user_;
    QString supplementary_;
    QString outsiders_;
    QString other_;
    bool made_ = false;
    std::unique_ptr<QTemporaryDir> scratch_;
    fs::path root_;
};

void RootRunsTest::initTestCase() {
    if (geteuid() != 0)
        QSKIP("needs the superuser, to run as the superuser for a user");
    const QString tag = QString::number(getpid());
    user_ = "dmu" + tag;
    supplementary_ = "dms" + tag;
    outsiders_ = "dmw" + tag;
    other_ = "dmo" + tag;
    const QStringList noHome{"-M", "-d", "/nonexistent", "-s", "/usr/sbin/nologin"};
    made_ = System("groupadd", {supplementary_}) && System("groupadd", {outsiders_}) &&
            System("useradd", noHome + QStringList{"-U", "-G", supplementary_, user_}) &&
            System("useradd", noHome + QStringList{"-U", other_});
    if (!made_)
        QSKIP("useradd and groupadd could not make the test's users");
}

void RootRunsTest::cleanupTestCase() {
    for (const QString& name : {user_, other_})
        if (!name.isEmpty())
            System("userdel", {name});
    for (const QString& name : {supplementary_, outsiders_})
        if (!name.isEmpty())
            System("groupdel", {name});
}

void RootRunsTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    root_ = fs::path(scratch_->path().toStdString());
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
}

void RootRunsTest::cleanup() { scratch_.reset(); }

void RootRunsTest::Give(const fs::path& path, uid_t owner, gid_t group, mode_t mode) {
    QCOMPARE(lchown(path.c_str(), owner, group), 0);
    if (mode != 0)
        QCOMPARE(chmod(path.c_str(), mode), 0);
}

// Where the user's configuration folder is, what the user laid there, and whether the save
// went through. "named": sudo names the user (SUDO_USER, SUDO_UID, SUDO_GID); "home": only
// HOME is the user's; "xdg": neither, but the configuration folder is on the user's way.
void RootRunsTest::savedOnlyWhereTheUserMayWrite_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("saved");
    QTest::newRow("the user's own folder") << "own" << "named" << true;
    QTest::newRow("a file in a group the user belongs to besides their own")
        << "supplementary" << "named" << true;
    QTest::newRow("a folder in a group the user is not in, linking into that group's file")
        << "outsiders" << "named" << false;
    QTest::newRow("a root folder open to the user's group, linking to a root-only file")
        << "root folder" << "named" << false;
    QTest::newRow("a folder planted in another user's closed home") << "other home" << "named" << false;
    QTest::newRow("the user's link in a shared folder, into a root-only folder")
        << "shared link" << "named" << false;
    QTest::newRow("no user named, the home folder the user's") << "root folder" << "home" << false;
    QTest::newRow("no user named, the configuration folder the user's")
        << "own link" << "xdg" << false;
}

void RootRunsTest::savedOnlyWhereTheUserMayWrite() {
    QFETCH(QString, place);
    QFETCH(QString, run);
    QFETCH(bool, saved);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const gid_t supplementary = GroupId(supplementary_);
    const gid_t outsiders = GroupId(outsiders_);
    QVERIFY(user != uid_t(-1) && own != gid_t(-1));

    // The user's home, with the folders the program uses; and a root-only file.
    const fs::path home = root_ / "home";
    for (const char* sub : {".config", ".local/share", ".cache", "run"})
        fs::create_directories(home / sub);
    for (const char* sub : {"", ".config", ".local", ".local/share", ".cache", "run"})
        STEP(Give(home / sub, user, own, sub[0] == '\0' || std::strcmp(sub, "run") == 0 ? 0700 : 0755));
    const fs::path secret = root_ / "secret";
    STEP(WriteBytes(secret / "file", "root-only"));
    STEP(Give(secret, 0, 0, 0700));
    STEP(Give(secret / "file", 0, 0, 0600));

    fs::path config = home / ".config";
    fs::path written = config / "Dimensa Preferences";   // where a save lands
    fs::path untouched = secret;                         // a folder that must gain nothing
    auto linkFrom = [&](const fs::path& folder, const fs::path& target) {
        fs::create_symlink(target, folder / "Dimensa Preferences");
        Give(folder / "Dimensa Preferences", user, own);
        written = target;
    };
    if (place == "supplementary" || place == "outsiders") {
        const gid_t group = place == "supplementary" ? supplementary : outsiders;
        const fs::path shared = root_ / "shared";
        STEP(WriteBytes(shared / "prefs", "the group's"));
        STEP(Give(shared, 0, group, 02770));
        STEP(Give(shared / "prefs", 0, group, 0660));
        if (place == "outsiders")
            STEP(Give(config, user, outsiders, 02750));
        STEP(linkFrom(config, shared / "prefs"));
        untouched = shared;
    } else if (place == "root folder") {
        config = root_ / "etc";
        fs::create_directories(config);
        STEP(Give(config, 0, own, 02775));
        STEP(linkFrom(config, secret / "file"));
    } else if (place == "own link") {
        STEP(linkFrom(config, secret / "file"));
    } else if (place == "other home") {
        const fs::path other = root_ / "other";
        fs::create_directories(other);
        STEP(Give(other, UserId(other_), GroupId(other_), 0700));
        config = other / "planted";
        untouched = other;
    } else if (place == "shared link") {
        const fs::path shared = root_ / "tmp";
        fs::create_directories(shared);
        STEP(Give(shared, 0, 0, 01777));
        fs::create_symlink(secret, shared / "x");
        STEP(Give(shared / "x", user, own));
        config = shared / "x" / "cfg";
    }
    const fs::path named = config / "Dimensa Preferences";   // the file the program names
    const QStringList untouchedBefore = Entries(untouched);
    const std::string secretBefore = ReadBytes(secret / "file");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"SUDO_USER", "SUDO_UID", "SUDO_GID", "PKEXEC_UID"})
        env.remove(variable);
    env.insert("HOME", QString::fromStdString(home.string()));
    if (run == "named") {
        env.insert("SUDO_USER", user_);
        env.insert("SUDO_UID", QString::number(user));
        env.insert("SUDO_GID", QString::number(own));
    } else if (run == "xdg") {
        env.insert("HOME", QString::fromStdString(root_.string()));
    }
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / ".local/share").string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((home / ".cache").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUIT_HELPER), {"start"});
    QVERIFY(program.waitForStarted(kWaitMs));
    QByteArray output;
    while (!output.contains("opened\n") && program.waitForReadyRead(kWaitMs))
        output += program.readAllStandardOutput();
    QVERIFY2(output.contains("opened\n"), output.constData());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(kWaitMs));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    QCOMPARE(Entries(untouched), untouchedBefore);
    QCOMPARE(ReadBytes(secret / "file"), secretBefore);
    QCOMPARE(StatOf(secret / "file").st_uid, uid_t(0));
    if (!saved) {
        QCOMPARE(program.exitCode(), 1);
        const QStringList failed = FailedSaves(errors);
        QVERIFY2(failed.size() == 1 && failed[0].contains(QString::fromStdString(named.string())) &&
                     failed[0].endsWith(QString::fromLocal8Bit(std::strerror(EACCES))),
                 qPrintable(errors));
        if (place == "outsiders") {
            QCOMPARE(ReadBytes(written), std::string("the group's"));
            QCOMPARE(StatOf(written).st_uid, uid_t(0));
        }
        return;
    }
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(FailedSaves(errors).isEmpty(), qPrintable(errors));
    const struct stat st = StatOf(written);
    QCOMPARE(st.st_size, off_t(40410));
    // The user's file, in the group it had: the user's own for a new file, the shared one kept.
    QCOMPARE(st.st_uid, user);
    QCOMPARE(st.st_gid, place == "supplementary" ? supplementary : own);
}

QTEST_GUILESS_MAIN(RootRunsTest)
#include "root_runs_test.moc"
