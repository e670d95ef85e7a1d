// A run as the superuser with a user's environment (sudo -E), on the real program's start and
// quit (tests/app/quit_helper.cpp), quit by the session ending: the preferences are saved with
// the rights of the user the run is for, whatever links that user laid beforehand, and what
// the user could not do fails as a failed save does, in one line and with status 1. The users
// and groups are made for the test, so that the program finds them as it finds real ones: in
// the password and group databases.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/file_attributes.h"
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
    void runIsTheUsersWholeFromItsStart_data();
    void runIsTheUsersWholeFromItsStart();
    void toolkitMakesNothingWhereTheUserCannot_data();
    void toolkitMakesNothingWhereTheUserCannot();
    void runThatCannotBeTheUsersEndsAtOnce();
    void manualCopyNeverLandsWhereAnotherUserRenames();
    void manualNeedsAPlaceNoOneElseRenamesIn();
    void lineBreakInAFolderNameStaysInItsLine();
    void rootsOwnRunStaysRoots_data();
    void rootsOwnRunStaysRoots();
    void rootsOwnRunWithTheUsersRuntimeFolder_data();
    void rootsOwnRunWithTheUsersRuntimeFolder();
    void runThroughAUsersFolderIsTheirs_data();
    void runThroughAUsersFolderIsTheirs();
    void manualPathLeadsThroughNoOneElsesLink();
    void saveNeverOpensToTheFoldersDefaultAcl();
    void manualInACacheOnlyTheUsersGroupMayWrite_data();
    void manualInACacheOnlyTheUsersGroupMayWrite();
    void usersFileKeepsItsAclAndAttributes();

private:
    // A run of the program as the superuser with the given environment: started, told the
    // commands (each answered by its line, as tests/app/quit_helper.cpp says), its status read
    // from /proc while it runs, then quit by SIGTERM.
    struct Ended {
        bool opened = false;
        int status = -1;
        QString errors;
        QByteArray output;
        QMap<QString, QString> proc;   // the running process's /proc/<pid>/status, by field
    };
    // whileRunning, when given, is done after the commands, before the quit.
    Ended RunProgram(const QProcessEnvironment& env, const QStringList& commands = {},
                     const std::function<void()>& whileRunning = {});
    // The environment of a run as the superuser, as `sudo -E` leaves it for the user: the
    // machine's, with what names a user and the XDG folders taken out, and HOME the given one.
    QProcessEnvironment RunEnvironment(const fs::path& home) const;
    // SUDO_USER, SUDO_UID and SUDO_GID naming the user, as sudo sets them.
    void NameTheUserAsSudoDoes(QProcessEnvironment& env) const;
    // An opener on PATH that records the ids it ran with, a line each run (its folder, for
    // PATH); the first run's line ("" until one has run).
    fs::path MakeOpener();
    QString OpenerIds() const;
    // Gives the entry (a link itself, not what it leads to) to the owner and group.
    void Give(const fs::path& path, uid_t owner, gid_t group, mode_t mode = 0);

    // The test's accounts: the user (with a group of their own and one more group they belong
    // to), a group they are not in, and another user (in that one more group too).
    QString user_;
    QString supplementary_;
    QString outsiders_;
    QString other_;
    bool made_ = false;
    std::unique_ptr<QTemporaryDir> scratch_;
    // The program as an install that every user may read: a copy of the helper with the manual
    // beside it (the build tree may be closed to other users, a clone in root's home).
    std::unique_ptr<QTemporaryDir> install_;
    QString program_;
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
            System("useradd", noHome + QStringList{"-U", "-G", supplementary_, other_});
    if (!made_)
        QSKIP("useradd and groupadd could not make the test's users");
    install_ = std::make_unique<QTemporaryDir>();
    QVERIFY(install_->isValid());
    const fs::path install(install_->path().toStdString());
    const fs::path helper(QUIT_HELPER);
    const fs::path manual = helper.parent_path().parent_path() / "share" / "dimensa" / "Dimensa Docs.pdf";
    fs::create_directories(install / "bin");
    fs::create_directories(install / "share" / "dimensa");
    fs::copy_file(helper, install / "bin" / "dimensa");
    fs::copy_file(manual, install / "share" / "dimensa" / "Dimensa Docs.pdf");
    for (const char* folder : {"", "bin", "share", "share/dimensa"})
        QCOMPARE(chmod((install / folder).c_str(), 0755), 0);
    QCOMPARE(chmod((install / "bin" / "dimensa").c_str(), 0755), 0);
    QCOMPARE(chmod((install / "share" / "dimensa" / "Dimensa Docs.pdf").c_str(), 0644), 0);
    program_ = QString::fromStdString((install / "bin" / "dimensa").string());
}

void RootRunsTest::cleanupTestCase() {
    for (const QString& name : {user_, other_})
        if (!name.isEmpty())
            System("userdel", {name});
    for (const QString& name : {supplementary_, outsiders_})
        if (!name.isEmpty())
            System("groupdel", {name});
    install_.reset();
}

void RootRunsTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    root_ = fs::path(scratch_->path().toStdString());
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
}

void RootRunsTest::cleanup() { scratch_.reset(); }

QProcessEnvironment RootRunsTest::RunEnvironment(const fs::path& home) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"SUDO_USER", "SUDO_UID", "SUDO_GID", "PKEXEC_UID", "XDG_CONFIG_HOME",
                                 "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(variable);
    env.insert("HOME", QString::fromStdString(home.string()));
    return env;
}

void RootRunsTest::NameTheUserAsSudoDoes(QProcessEnvironment& env) const {
    env.insert("SUDO_USER", user_);
    env.insert("SUDO_UID", QString::number(UserId(user_)));
    env.insert("SUDO_GID", QString::number(GroupId(user_)));
}

fs::path RootRunsTest::MakeOpener() {
    const fs::path bin = root_ / "bin";
    const fs::path record = root_ / "record";
    fs::create_directories(bin);
    fs::create_directories(record);
    chmod(bin.c_str(), 0755);
    chmod(record.c_str(), 01777);
    WriteBytes(bin / "xdg-open", "#!/bin/sh\necho \"$(/usr/bin/id -u) $(/usr/bin/id -ru) $(/usr/bin/id -g) "
                                 "$(/usr/bin/id -rg)\" >> '" + (record / "ids").string() + "'\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    return bin;
}

QString RootRunsTest::OpenerIds() const {
    const std::string ids = ReadBytes(root_ / "record" / "ids");
    if (ids == "<missing>" || ids.find('\n') == std::string::npos)
        return {};
    return QString::fromStdString(ids.substr(0, ids.find('\n')));
}

RootRunsTest::Ended RootRunsTest::RunProgram(const QProcessEnvironment& env, const QStringList& commands,
                                             const std::function<void()>& whileRunning) {
    Ended ended;
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(program_, {"start"});
    if (!program.waitForStarted(kWaitMs))
        return ended;
    auto waitFor = [&](const QByteArray& line) {
        while (!ended.output.contains(line) && program.state() == QProcess::Running &&
               program.waitForReadyRead(kWaitMs))
            ended.output += program.readAllStandardOutput();
        ended.output += program.readAllStandardOutput();
        return ended.output.contains(line);
    };
    ended.opened = waitFor("opened\n");
    if (ended.opened) {
        QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (const int colon = line.indexOf(':'); colon > 0)
                    ended.proc.insert(QString::fromLatin1(line.left(colon)),
                                      QString::fromLatin1(line.mid(colon + 1)).simplified());
        for (const QString& command : commands) {
            const qsizetype answered = ended.output.count(command.toUtf8() + "\n");
            program.write((command + "\n").toUtf8());
            while (ended.output.count(command.toUtf8() + "\n") == answered &&
                   program.state() == QProcess::Running && program.waitForReadyRead(kWaitMs))
                ended.output += program.readAllStandardOutput();
        }
        // The opener's record, unless the program said it could not display help, before the quit.
        QElapsedTimer waited;
        waited.start();
        while (commands.contains("help") && OpenerIds().isEmpty() && !ended.output.contains("dialog:") &&
               waited.elapsed() < kWaitMs) {
            program.waitForReadyRead(50);
            ended.output += program.readAllStandardOutput();
        }
        if (whileRunning)
            whileRunning();
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    }
    program.waitForFinished(kWaitMs);
    ended.output += program.readAllStandardOutput();
    ended.errors = QString::fromUtf8(program.readAllStandardError());
    ended.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return ended;
}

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
        NameTheUserAsSudoDoes(env);
    } else if (run == "xdg") {
        env.insert("HOME", QString::fromStdString(root_.string()));
    }
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / ".local/share").string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((home / ".cache").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(program_, {"start"});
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

// A run as the superuser for a user is that user from its first step: every id and every group
// the kernel keeps for the process is the user's, it holds no capability, and the desktop's
// opener that Help starts runs as the user too. Whom the run is for: the user whose folders it
// uses, the owner of an entry on the way to HOME, a link too; what sudo or pkexec name does
// not decide it.
void RootRunsTest::runIsTheUsersWholeFromItsStart_data() {
    QTest::addColumn<QString>("run");     // who names the user
    QTest::addColumn<QString>("home");    // what HOME is
    QTest::addColumn<bool>("saved");
    QTest::newRow("sudo -E names the user") << "sudo" << "own" << true;
    QTest::newRow("pkexec names the user") << "pkexec" << "own" << true;
    QTest::newRow("sudo from a root shell, the user's HOME") << "root shell" << "own" << true;
    QTest::newRow("no one named, HOME the user's link to their home") << "none" << "own link" << true;
    QTest::newRow("no one named, HOME the user's link into a root-only folder")
        << "none" << "root-only link" << false;
}

void RootRunsTest::runIsTheUsersWholeFromItsStart() {
    QFETCH(QString, run);
    QFETCH(QString, home);
    QFETCH(bool, saved);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const gid_t supplementary = GroupId(supplementary_);
    const fs::path folder = root_ / "home";
    fs::create_directories(folder / "run");
    STEP(Give(folder, user, own, 0700));
    STEP(Give(folder / "run", user, own, 0700));
    const fs::path secret = root_ / "secret";
    fs::create_directories(secret);
    STEP(Give(secret, 0, 0, 0755));
    fs::path homeVariable = folder;
    if (home != "own") {
        homeVariable = root_ / "via";
        fs::create_symlink(home == "own link" ? folder : secret, homeVariable);
        STEP(Give(homeVariable, user, own));
    }
    QProcessEnvironment env = RunEnvironment(homeVariable);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder / "run").string()));
    const fs::path bin = MakeOpener();
    env.insert("PATH", QString::fromStdString(bin.string()));
    if (run == "sudo") {
        NameTheUserAsSudoDoes(env);
    } else if (run == "pkexec") {
        env.insert("PKEXEC_UID", QString::number(user));
    } else if (run == "root shell") {
        env.insert("SUDO_USER", "root");
        env.insert("SUDO_UID", "0");
        env.insert("SUDO_GID", "0");
    }

    const Ended ended = RunProgram(env, {"help"});
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    const QString ids = QStringLiteral("%1 %1 %1 %1");
    QCOMPARE(ended.proc.value("Uid"), ids.arg(user));
    QCOMPARE(ended.proc.value("Gid"), ids.arg(own));
    QCOMPARE(ended.proc.value("Groups"),
             QStringLiteral("%1 %2").arg(std::min(own, supplementary)).arg(std::max(own, supplementary)));
    for (const char* capabilities : {"CapInh", "CapPrm", "CapEff", "CapAmb"})
        QCOMPARE(ended.proc.value(capabilities), QStringLiteral("0000000000000000"));
    QCOMPARE(OpenerIds(), QStringLiteral("%1 %1 %2 %2").arg(user).arg(own));
    QCOMPARE(Entries(secret), QStringList());
    if (!saved) {
        QCOMPARE(ended.status, 1);
        QCOMPARE(FailedSaves(ended.errors).size(), 1);
        return;
    }
    QCOMPARE(ended.status, 0);
    const struct stat st = StatOf(folder / ".config" / "Dimensa Preferences");
    QCOMPARE(st.st_size, off_t(40410));
    QCOMPARE(st.st_uid, user);
    QCOMPARE(st.st_gid, own);
}

// The toolkit works as the user too: where the user's own files lead it, through the user's
// link, into a folder only the superuser may write, it makes nothing: not fontconfig's cache,
// not the runtime folder, not the runtime folder it falls back on when none is named.
void RootRunsTest::toolkitMakesNothingWhereTheUserCannot_data() {
    QTest::addColumn<QString>("led");
    QTest::newRow("fontconfig's cache folder") << "fonts";
    QTest::newRow("the runtime folder") << "runtime";
    QTest::newRow("the runtime folder's fallback") << "fallback";
}

void RootRunsTest::toolkitMakesNothingWhereTheUserCannot() {
    QFETCH(QString, led);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path home = root_ / "home";
    const fs::path secret = root_ / "secret";
    fs::create_directories(home / "run");
    fs::create_directories(secret);
    STEP(Give(secret, 0, 0, led == "fonts" ? 0755 : 0700));
    fs::create_symlink(secret, home / "link");
    QProcessEnvironment env = RunEnvironment(home);
    NameTheUserAsSudoDoes(env);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    fs::path watched = secret;
    if (led == "fonts") {
        // A font no cache knows yet, so that fontconfig writes one, in the cache folder that the
        // user's configuration names first.
        fs::create_directories(home / "fonts");
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", home / "fonts" / "Own.ttf");
        STEP(WriteBytes(home / ".config" / "fontconfig" / "fonts.conf",
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                        "  <dir>" + (home / "fonts").string() + "</dir>\n"
                        "  <cachedir>" + (home / "link" / "fontconfig").string() + "</cachedir>\n"
                        "</fontconfig>\n"));
    } else if (led == "runtime") {
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "link" / "run").string()));
    } else {
        // With no runtime folder named, the toolkit makes one in the temporary folder.
        env.remove("XDG_RUNTIME_DIR");
        watched = root_ / "tmp";
        fs::create_directories(watched);
        STEP(Give(watched, 0, 0, 01777));
        env.insert("TMPDIR", QString::fromStdString(watched.string()));
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        STEP(Give(entry.path(), user, own));

    STEP(Give(home, user, own, 0700));

    const Ended ended = RunProgram(env);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(ended.status, 0);
    QVERIFY2(!Entries(watched).contains("runtime-root"), qPrintable(Entries(watched).join(' ')));
    if (led != "fallback")
        QCOMPARE(Entries(watched), QStringList());
}

// A run for a user that cannot be made the user's (a user with no account, and no group named
// for them) ends before anything else, in one line and with status 1: it never goes on as the
// superuser.
void RootRunsTest::runThatCannotBeTheUsersEndsAtOnce() {
    const fs::path home = root_ / "home";
    fs::create_directories(home);
    STEP(Give(home, 54321, 54321, 0700));   // no account has these ids
    QProcessEnvironment env = RunEnvironment(home);
    env.insert("SUDO_UID", "54321");   // and no SUDO_GID
    const Ended ended = RunProgram(env);
    QVERIFY(!ended.opened);
    QCOMPARE(ended.status, 1);
    const QStringList lines = ended.errors.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1 && lines[0].contains("54321"), qPrintable(ended.errors));
    QCOMPARE(Entries(home), QStringList());
}

// The manual's private folder is only where no one else can rename anything on its way: a
// runtime folder that another user owns and everyone may write is passed over for the cache,
// however that user swaps the names in it meanwhile, and the opener is handed the copy there.
void RootRunsTest::manualCopyNeverLandsWhereAnotherUserRenames() {
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const uid_t other = UserId(other_);
    const gid_t others = GroupId(other_);
    const fs::path home = root_ / "home";
    fs::create_directories(home);
    STEP(Give(home, user, own, 0700));
    const fs::path shared = root_ / "shared";   // the other user's, open to all, not sticky
    const fs::path his = root_ / "his";
    fs::create_directories(shared);
    fs::create_directories(his);
    STEP(Give(shared, other, others, 0777));
    STEP(Give(his, other, others, 0777));
    QProcessEnvironment env = RunEnvironment(home);
    NameTheUserAsSudoDoes(env);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(shared.string()));
    env.insert("PATH", QString::fromStdString(MakeOpener().string()));

    // The other user swaps the private folder's name for his link to his own folder, in a loop.
    const QString swap = QStringLiteral(
        "cd '%1' || exit 1; while :; do mkdir -p d; mv -T d dimensa 2>/dev/null; "
        "ln -sfn '%2' l; mv -T l dimensa 2>/dev/null; rm -rf dimensa; done")
                             .arg(QString::fromStdString(shared.string()), QString::fromStdString(his.string()));
    QProcess swapper;
    swapper.start("setpriv", {"--reuid", QString::number(other), "--regid", QString::number(others),
                              "--clear-groups", "/bin/sh", "-c", swap});
    QVERIFY(swapper.waitForStarted(kWaitMs));
    QStringList commands;
    for (int i = 0; i < 20; ++i)
        commands << "help";
    const Ended ended = RunProgram(env, commands);
    swapper.kill();
    swapper.waitForFinished(kWaitMs);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(Entries(his), QStringList());
    QVERIFY2(!ended.output.contains("dialog:"), ended.output.constData());
    const fs::path copy = home / ".cache" / "dimensa" / "tmp" / "dimensadocs.pdf";
    QVERIFY(ReadBytes(copy).rfind("%PDF", 0) == 0);
    QCOMPARE(StatOf(copy).st_uid, user);
    QCOMPARE(OpenerIds(), QStringLiteral("%1 %1 %2 %2").arg(user).arg(own));
}

// Where no folder on the way to the private folder is safe from other users, Help says it
// could not display help, and copies nothing.
void RootRunsTest::manualNeedsAPlaceNoOneElseRenamesIn() {
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path home = root_ / "home";
    const fs::path open = root_ / "open";   // the other user's, open to all, not sticky
    fs::create_directories(home);
    fs::create_directories(open / "cache");
    STEP(Give(home, user, own, 0700));
    STEP(Give(open, UserId(other_), GroupId(other_), 0777));
    STEP(Give(open / "cache", user, own, 0700));
    QProcessEnvironment env = RunEnvironment(home);
    NameTheUserAsSudoDoes(env);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(open.string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((open / "cache").string()));
    env.insert("PATH", QString::fromStdString(MakeOpener().string()));
    const Ended ended = RunProgram(env, {"help"});
    QVERIFY2(ended.output.contains("dialog: Could not display help"), ended.output.constData());
    QCOMPARE(Entries(open), QStringList({"cache"}));
    QCOMPARE(Entries(open / "cache"), QStringList());
    QCOMPARE(OpenerIds(), QString());
}

// A file name holds any byte but "/": a line break in it is written as "\n", so the one line
// that says a save failed stays one line, and no second line can say anything else.
void RootRunsTest::lineBreakInAFolderNameStaysInItsLine() {
    const fs::path home = root_ / "home";
    fs::create_directories(home / "run");
    QCOMPARE(chmod((home / "run").c_str(), 0700), 0);
    STEP(WriteBytes(root_ / "file", "no folder"));
    QProcessEnvironment env = RunEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    env.insert("XDG_CONFIG_HOME",
               QString::fromStdString((root_ / "file").string()) + "/a\nThe preferences were saved.");
    const Ended ended = RunProgram(env);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(ended.status, 1);
    const QStringList lines = ended.errors.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1 && lines[0].contains("/a\\nThe preferences were saved./Dimensa Preferences: "),
             qPrintable(ended.errors));
}

// The superuser's own run, in its own folders, stays the superuser's and saves in those
// folders, whoever sudo or pkexec say asked for it: plain sudo, pkexec and a program started
// from a `sudo -i` shell give the run the superuser's home.
void RootRunsTest::rootsOwnRunStaysRoots_data() {
    QTest::addColumn<QString>("run");
    QTest::newRow("no one named") << "none";
    QTest::newRow("plain sudo names the user") << "sudo";
    QTest::newRow("pkexec names the user") << "pkexec";
    QTest::newRow("a sudo -i shell names the user") << "sudo -i";
}

void RootRunsTest::rootsOwnRunStaysRoots() {
    QFETCH(QString, run);
    const fs::path home = root_ / "home";
    fs::create_directories(home / "run");
    QCOMPARE(chmod(home.c_str(), 0700), 0);
    QCOMPARE(chmod((home / "run").c_str(), 0700), 0);
    QProcessEnvironment env = RunEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    if (run == "sudo" || run == "sudo -i") {
        NameTheUserAsSudoDoes(env);
        if (run == "sudo -i") {
            env.insert("SHELL", "/bin/bash");
            env.insert("LOGNAME", "root");
            env.insert("USER", "root");
        }
    } else if (run == "pkexec") {
        env.insert("PKEXEC_UID", QString::number(UserId(user_)));
    }
    const Ended ended = RunProgram(env);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(ended.status, 0);
    QVERIFY2(FailedSaves(ended.errors).isEmpty() && !ended.errors.contains("superuser"),
             qPrintable(ended.errors));
    QCOMPARE(ended.proc.value("Uid"), QStringLiteral("0 0 0 0"));
    QCOMPARE(ended.proc.value("Gid"), QStringLiteral("0 0 0 0"));
    const struct stat st = StatOf(home / ".config" / "Dimensa Preferences");
    QCOMPARE(st.st_size, off_t(40410));
    QCOMPARE(st.st_uid, uid_t(0));
}

// Plain `su` from the user's desktop gives root's home and keeps the rest of the environment,
// the login session's runtime folder with it, as `sudo --preserve-env=XDG_RUNTIME_DIR` does. That
// folder is not where the run keeps its files: the run is root's own, saves in root's folders
// with nothing said, copies the manual where only root may change it and leaves nothing of its
// own in the user's runtime folder.
void RootRunsTest::rootsOwnRunWithTheUsersRuntimeFolder_data() {
    QTest::addColumn<bool>("sudo");
    QTest::newRow("plain su") << false;
    QTest::newRow("sudo --preserve-env=XDG_RUNTIME_DIR") << true;
}

void RootRunsTest::rootsOwnRunWithTheUsersRuntimeFolder() {
    QFETCH(bool, sudo);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path home = root_ / "root";
    const fs::path run = root_ / "run";   // as /run/user/<uid> is
    fs::create_directories(home);
    fs::create_directories(run);
    QCOMPARE(chmod(home.c_str(), 0700), 0);
    STEP(Give(run, user, own, 0700));
    QProcessEnvironment env = RunEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(run.string()));
    env.insert("PATH", QString::fromStdString(MakeOpener().string()));
    if (sudo) {
        NameTheUserAsSudoDoes(env);
    }

    const Ended ended = RunProgram(env, {"help"});
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    // The one line allowed is the toolkit's own, said by any of its programs run as root with
    // another's runtime folder: it passes that folder over too.
    QStringList lines = ended.errors.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([&run](const QString& line) {
        return line.startsWith(QStringLiteral("QStandardPaths: runtime directory '%1' is not owned by UID 0")
                                   .arg(QString::fromStdString(run.string())));
    });
    QVERIFY2(lines.isEmpty(), qPrintable(ended.errors));
    QCOMPARE(ended.status, 0);
    QCOMPARE(ended.proc.value("Uid"), QStringLiteral("0 0 0 0"));
    QVERIFY2(!ended.output.contains("dialog:"), ended.output.constData());
    const struct stat prefs = StatOf(home / ".config" / "Dimensa Preferences");
    QCOMPARE(prefs.st_size, off_t(40410));
    QCOMPARE(prefs.st_uid, uid_t(0));
    const fs::path copy = home / ".cache" / "dimensa" / "tmp" / "dimensadocs.pdf";
    QVERIFY(ReadBytes(copy).rfind("%PDF", 0) == 0);
    QCOMPARE(StatOf(copy).st_uid, uid_t(0));
    QCOMPARE(OpenerIds(), QStringLiteral("0 0 0 0"));
    QCOMPARE(Entries(run), QStringList());
    QCOMPARE(StatOf(run).st_uid, user);
}

// A run whose folders lead through a user's folder is that user's, however the way gets there:
// past a folder still to be made and back out of it with "..", or through the superuser's link
// into the user's home, where the user swaps the folder beneath it during the run. The user's
// link to a root-only file is then the user's, and the kernel refuses it: the save fails in one
// line with status 1, and the file stays as it was.
void RootRunsTest::runThroughAUsersFolderIsTheirs_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("HOME past a missing folder, then .. into the user's home") << "missing";
    QTest::newRow("XDG_CONFIG_HOME through root's link into the user's home, swapped meanwhile")
        << "swapped";
}

void RootRunsTest::runThroughAUsersFolderIsTheirs() {
    QFETCH(QString, way);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path rootHome = root_ / "root";
    const fs::path home = root_ / "home";
    const fs::path secret = root_ / "secret";
    fs::create_directories(rootHome);
    QCOMPARE(chmod(rootHome.c_str(), 0700), 0);
    STEP(WriteBytes(secret / "file", "root-only"));
    STEP(Give(secret, 0, 0, 0700));
    STEP(Give(secret / "file", 0, 0, 0600));
    fs::create_directories(home);
    STEP(Give(home, user, own, 0755));

    // No one named, as a root login or a service starts a run.
    QProcessEnvironment env = RunEnvironment(rootHome);
    std::function<void()> swap;
    fs::path config;
    if (way == "missing") {
        config = home / ".config";
        env.insert("HOME", QString::fromStdString((rootHome / "missing" / ".." / ".." / "home").string()));
    } else {
        // The superuser's link leads into the user's home, to a folder the superuser owns there.
        config = home / "cfg";
        fs::create_directories(config);
        QCOMPARE(chmod(config.c_str(), 0755), 0);
        fs::create_symlink(home, root_ / "link");
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((root_ / "link" / "cfg").string()));
        // During the run the user puts a folder of their own in its place, holding their link.
        swap = [&] {
            const QString script =
                QStringLiteral("cd '%1' && mv cfg cfg.old && mkdir cfg && ln -s '%2' 'cfg/Dimensa Preferences'")
                    .arg(QString::fromStdString(home.string()), QString::fromStdString((secret / "file").string()));
            QVERIFY(System("setpriv", {"--reuid", QString::number(user), "--regid", QString::number(own),
                                       "--init-groups", "/bin/sh", "-c", script}));
        };
    }
    if (way == "missing") {
        fs::create_directories(config);
        fs::create_symlink(secret / "file", config / "Dimensa Preferences");
        STEP(Give(config, user, own, 0755));
        STEP(Give(config / "Dimensa Preferences", user, own));
    }

    const Ended ended = RunProgram(env, {}, swap);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(ended.proc.value("Uid"), QStringLiteral("%1 %1 %1 %1").arg(user));
    QCOMPARE(ReadBytes(secret / "file"), std::string("root-only"));
    QCOMPARE(StatOf(secret / "file").st_uid, uid_t(0));
    QCOMPARE(Entries(secret), QStringList({"file"}));
    QCOMPARE(Entries(rootHome), QStringList());
    QCOMPARE(ended.status, 1);
    QVERIFY2(FailedSaves(ended.errors).size() == 1, qPrintable(ended.errors));
}

// Help hands the opener the private folder's path as it was walked, through no link: the
// runtime folder named through another user's link, in a sticky folder that a group both users
// are in may write, is the user's own, and when he turns his link to his own folder after the
// click, the opener still reads the manual.
void RootRunsTest::manualPathLeadsThroughNoOneElsesLink() {
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const uid_t other = UserId(other_);
    const gid_t others = GroupId(other_);
    const fs::path home = root_ / "home";
    const fs::path shared = root_ / "shared";
    const fs::path his = root_ / "his";
    const fs::path record = root_ / "record";
    fs::create_directories(home / "run");
    STEP(Give(home, user, own, 0700));
    STEP(Give(home / "run", user, own, 0700));
    fs::create_directories(shared);
    STEP(Give(shared, 0, GroupId(supplementary_), 01770));
    fs::create_symlink(home / "run", shared / "run");
    STEP(Give(shared / "run", other, others));
    STEP(WriteBytes(his / "dimensa" / "dimensadocs.pdf", "his file"));
    for (const fs::path& entry : {his, his / "dimensa", his / "dimensa" / "dimensadocs.pdf"})
        STEP(Give(entry, other, others, entry.filename() == "dimensadocs.pdf" ? 0644 : 0755));

    // The opener tells the other user it was handed the path, waits for his swap, then reads.
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin);
    fs::create_directories(record);
    QCOMPARE(chmod(bin.c_str(), 0755), 0);
    QCOMPARE(chmod(record.c_str(), 01777), 0);
    const std::string manual = (fs::path(program_.toStdString()).parent_path().parent_path() / "share" /
                                "dimensa" / "Dimensa Docs.pdf").string();
    STEP(WriteBytes(bin / "xdg-open",
                    "#!/bin/sh\n: > '" + (record / "clicked").string() + "'\n"
                    "i=0; while [ ! -e '" + (record / "swapped").string() + "' ] && [ $i -lt 200 ]; do "
                    "/bin/sleep 0.05; i=$((i+1)); done\n"
                    "if /usr/bin/cmp -s \"$1\" '" + manual + "'; then r=manual; else r=other; fi\n"
                    "echo $r >> '" + (record / "ids").string() + "'\n"));
    QCOMPARE(chmod((bin / "xdg-open").c_str(), 0755), 0);
    const QString swap = QStringLiteral(
        "i=0; while [ ! -e '%1/clicked' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done; "
        "cd '%2' && ln -s '%3' l && mv -T l run; : > '%1/swapped'")
                             .arg(QString::fromStdString(record.string()), QString::fromStdString(shared.string()),
                                  QString::fromStdString(his.string()));
    QProcess swapper;
    swapper.start("setpriv", {"--reuid", QString::number(other), "--regid", QString::number(others),
                              "--init-groups", "/bin/sh", "-c", swap});
    QVERIFY(swapper.waitForStarted(kWaitMs));

    QProcessEnvironment env = RunEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((shared / "run").string()));
    env.insert("PATH", QString::fromStdString(bin.string()));
    const Ended ended = RunProgram(env, {"help"});
    swapper.waitForFinished(kWaitMs);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QVERIFY2(!ended.output.contains("dialog:"), ended.output.constData());
    QVERIFY(fs::exists(record / "swapped"));
    QCOMPARE(OpenerIds(), QStringLiteral("manual"));
    QVERIFY(ReadBytes(home / "run" / "dimensa" / "dimensadocs.pdf").rfind("%PDF", 0) == 0);
}

// A save replaces the user's file through a temporary file in the same folder. The folder's
// default ACL gives another user read and write on what is made there, the user's file (no ACL,
// mode 0660) gives him nothing: from its creation to its rename the temporary file gives him
// nothing either, though he watches the folder and tries each new file as soon as it appears.
void RootRunsTest::saveNeverOpensToTheFoldersDefaultAcl() {
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const uid_t other = UserId(other_);
    const gid_t others = GroupId(other_);
    const fs::path home = root_ / "home";
    const fs::path config = home / ".config";
    const fs::path prefs = config / "Dimensa Preferences";
    fs::create_directories(home / "run");
    STEP(WriteBytes(prefs, "the user's"));
    STEP(Give(home, user, own, 0711));
    STEP(Give(home / "run", user, own, 0700));
    STEP(Give(config, user, own, 0700));
    STEP(Give(prefs, user, own, 0660));
    const QString searchable = QStringLiteral("u::rwx,u:%1:r-x,g::---,m::r-x,o::---").arg(other);
    const QString inherited = QStringLiteral("u::rwx,u:%1:rw-,g::---,m::rw-,o::---").arg(other);
    if (!SetAcl(config, searchable, ACL_TYPE_ACCESS) || !SetAcl(config, inherited, ACL_TYPE_DEFAULT))
        QSKIP("this file system keeps no ACLs");
    QCOMPARE(AclOf(prefs), QStringLiteral("u::rw-,g::rw-,o::---"));

    // The other user: every new name in the folder is tried for writing, again and again,
    // until it is gone. His first line says he watches; then "opened" for each file he opened.
    int ready[2];
    int stop[2];
    QCOMPARE(pipe(ready), 0);
    QCOMPARE(pipe(stop), 0);
    const pid_t watcher = fork();
    QVERIFY(watcher >= 0);
    if (watcher == 0) {
        close(ready[0]);
        close(stop[1]);
        const gid_t groups[] = {others};
        if (setgroups(1, groups) != 0 || setgid(others) != 0 || setuid(other) != 0)
            _exit(125);
        const int folder = open(config.c_str(), O_RDONLY | O_DIRECTORY);
        const int events = inotify_init1(IN_NONBLOCK);
        if (folder < 0 || events < 0 || inotify_add_watch(events, config.c_str(), IN_CREATE) < 0)
            _exit(124);
        if (write(ready[1], "w", 1) != 1)
            _exit(123);
        static constexpr char kTemporary[] = ".Dimensa Preferences.new-";
        bool opened = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            pollfd stopped{stop[0], POLLIN, 0};
            if (poll(&stopped, 1, 0) > 0)
                break;
            const ssize_t n = read(events, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || std::strncmp(event->name, kTemporary, sizeof kTemporary - 1) != 0)
                    continue;
                // Tried back to back until it is gone (or for a few seconds at most): the moment
                // it would open may be short.
                for (long tries = 0; tries < 2000000; ++tries) {
                    const int fd = openat(folder, event->name, O_WRONLY | O_NONBLOCK | O_NOFOLLOW);
                    if (fd >= 0) {
                        close(fd);
                        opened = true;
                        break;
                    }
                    if (errno == ENOENT)
                        break;
                }
            }
        }
        _exit(opened ? 1 : 0);
    }
    close(ready[1]);
    close(stop[0]);
    char byte = 0;
    const bool watching = read(ready[0], &byte, 1) == 1;
    close(ready[0]);

    QProcessEnvironment env = RunEnvironment(home);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    // A few saves, each a new chance for him.
    Ended ended;
    for (int save = 0; save < 5 && watching; ++save) {
        ended = RunProgram(env);
        if (!ended.opened || ended.status != 0)
            break;
    }
    close(stop[1]);
    int status = 0;
    QCOMPARE(waitpid(watcher, &status, 0), watcher);
    QVERIFY(watching);
    QVERIFY2(ended.opened && ended.status == 0, qPrintable(ended.errors));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);   // 1: he opened a temporary file for writing
    QCOMPARE(StatOf(prefs).st_size, off_t(40410));
    QCOMPARE(StatOf(prefs).st_uid, user);
    QCOMPARE(AclOf(prefs), QStringLiteral("u::rw-,g::rw-,o::---"));
}

// A cache folder that its owner's group may write is the owner's alone when that group is the
// owner's own private group, as every account's is by default (umask 002 makes ~/.cache 0775):
// Help copies the manual there. Once another user is a member of that group, it is no longer
// the user's alone, and Help does not use it.
void RootRunsTest::manualInACacheOnlyTheUsersGroupMayWrite_data() {
    QTest::addColumn<bool>("shared");
    QTest::newRow("the user's private group") << false;
    QTest::newRow("the group with another member") << true;
}

void RootRunsTest::manualInACacheOnlyTheUsersGroupMayWrite() {
    QFETCH(bool, shared);
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path home = root_ / "home";
    fs::create_directories(home / ".cache");
    STEP(Give(home, user, own, 0700));
    STEP(Give(home / ".cache", user, own, 0775));
    struct Member {
        QString user, group;
        ~Member() {
            if (!user.isEmpty())
                System("gpasswd", {"-d", user, group});
        }
    } member;
    if (shared) {
        QVERIFY(System("gpasswd", {"-a", other_, user_}));
        member.user = other_;
        member.group = user_;
    }
    QProcessEnvironment env = RunEnvironment(home);
    env.insert("PATH", QString::fromStdString(MakeOpener().string()));
    const Ended ended = RunProgram(env, {"help"});
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    const fs::path copy = home / ".cache" / "dimensa" / "tmp" / "dimensadocs.pdf";
    if (shared) {
        QVERIFY2(ended.output.contains("dialog: Could not display help"), ended.output.constData());
        QVERIFY(!fs::exists(copy));
        QCOMPARE(OpenerIds(), QString());
        return;
    }
    QVERIFY2(!ended.output.contains("dialog:"), ended.output.constData());
    QVERIFY(ReadBytes(copy).rfind("%PDF", 0) == 0);
    QCOMPARE(StatOf(copy).st_uid, user);
    QCOMPARE(OpenerIds(), QStringLiteral("%1 %1 %2 %2").arg(user).arg(own));
}

// The run that became the user is no longer dumpable, so its /proc entries are the superuser's;
// what the file layer does through /proc/self still works: the user's file keeps its ACL (read
// through the old file's descriptor there) and its attributes.
void RootRunsTest::usersFileKeepsItsAclAndAttributes() {
    const uid_t user = UserId(user_);
    const gid_t own = GroupId(user_);
    const fs::path home = root_ / "home";
    const fs::path prefs = home / ".config" / "Dimensa Preferences";
    fs::create_directories(home / "run");
    STEP(WriteBytes(prefs, "old"));
    const QString extended = QStringLiteral("u::rw-,u:%1:r--,g::---,m::r--,o::---").arg(UserId(other_));
    if (!SetAcl(prefs, extended, ACL_TYPE_ACCESS) || setxattr(prefs.c_str(), "user.origin", "dotfiles", 8, 0) != 0)
        QSKIP("this file system keeps no ACLs or user attributes");
    for (const fs::path& entry : {home, home / "run", home / ".config", prefs})
        STEP(Give(entry, user, own, entry == prefs ? 0 : 0700));
    QProcessEnvironment env = RunEnvironment(home);
    NameTheUserAsSudoDoes(env);
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "run").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));

    const Ended ended = RunProgram(env);
    QVERIFY2(ended.opened, qPrintable(ended.errors));
    QCOMPARE(ended.status, 0);
    QCOMPARE(StatOf(prefs).st_size, off_t(40410));
    QCOMPARE(StatOf(prefs).st_uid, user);
    QCOMPARE(AclOf(prefs), extended);
    QCOMPARE(XattrOf(prefs, "user.origin"), std::string("dotfiles"));
}

QTEST_GUILESS_MAIN(RootRunsTest)
#include "root_runs_test.moc"
