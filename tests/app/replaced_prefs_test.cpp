// The preferences file that a quit replaces keeps what the old one had, on the real program's
// start and quit (tests/app/quit_helper.cpp), quit by the session ending (SIGTERM), run as an
// ordinary user: exactly the old file's ACL, whatever default ACL the folder has; every extended
// attribute, a read-only file's too; a save that cannot give the new file one of the user's
// attributes fails, in one line and with status 1, and changes nothing; a long name is saved
// like any other. Runs as the superuser keep no file capabilities. The users are made for the
// test, so that the program finds them as it finds real ones: in the password database.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <acl/libacl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/small_file_system.h"
#include "tests/support/step.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 30000;
constexpr off_t kPrefsSize = 40410;   // the preferences file as Close writes it

// Runs a command of the system's; true when it ended with status 0.
bool System(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

struct Account {
    uid_t user = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

Account AccountOf(const QString& name) {
    const passwd* entry = getpwnam(name.toUtf8().constData());
    return entry ? Account{entry->pw_uid, entry->pw_gid} : Account{};
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Whether the user may open the file for reading (in a child that takes on the user's ids).
bool UserMayRead(const Account& who, const fs::path& path) {
    return ExitStatusAs(who.user, who.group, {who.group},
                        [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? 0 : 1; }) == 0;
}

// A file capability as the kernel keeps it (revision 2): CAP_NET_BIND_SERVICE, effective.
std::string CapabilityBlob() {
    vfs_cap_data data {};
    data.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
    data.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
    return std::string(reinterpret_cast<const char*>(&data), XATTR_CAPS_SZ_2);
}

// The lines of the program's standard error that name the file.
QStringList LinesNaming(const QString& errors, const QString& path) {
    QStringList naming;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
        if (line.contains(path))
            naming << line;
    return naming;
}

// How a run ended.
struct Ended {
    int status = -1;
    QString errors;
};

}  // namespace

class ReplacedPrefsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void replacedFileKeepsWhatTheOldOneHad_data();
    void replacedFileKeepsWhatTheOldOneHad();
    void superuserRunsCarryNoCapabilities_data();
    void superuserRunsCarryNoCapabilities();

private:
    // The user's home, with the folders the program uses, under the scratch folder; config is
    // where the preferences file is.
    void MakeHome(const Account& owner);
    // Starts the program as the user (as the test's own process when user is -1), waits until
    // it has opened, ends it with SIGTERM, and says how it ended. Call it through STEP.
    void RunAndTerminate(const Account& who, const QProcessEnvironment& extra, Ended& ended);
    // Gives the entry (a link itself, not what it leads to) to the account.
    void Give(const fs::path& path, const Account& owner, mode_t mode = 0);

    QString user_;    // whose run it is
    QString other_;   // another user on the machine
    std::unique_ptr<QTemporaryDir> scratch_;
    fs::path root_;
    fs::path home_;
    fs::path config_;
    QString helper_;   // the helper, where the user can run it
};

void ReplacedPrefsTest::initTestCase() {
    if (geteuid() != 0)
        QSKIP("needs the superuser, to run the program as an ordinary user it makes");
    const QString tag = QString::number(getpid());
    user_ = "dmr" + tag;
    other_ = "dmx" + tag;
    const QStringList noHome{"-M", "-d", "/nonexistent", "-s", "/usr/sbin/nologin", "-U"};
    if (!System("useradd", noHome + QStringList{user_}) || !System("useradd", noHome + QStringList{other_}))
        QSKIP("useradd could not make the test's users");
}

void ReplacedPrefsTest::cleanupTestCase() {
    for (const QString& name : {user_, other_})
        if (!name.isEmpty())
            System("userdel", {name});
}

void ReplacedPrefsTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    root_ = fs::path(scratch_->path().toStdString());
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    // The build tree may be closed to other users (a clone in root's home): then the user runs
    // a copy of the helper. It needs nothing beside it to start and quit.
    helper_ = QStringLiteral(QUIT_HELPER);
    const Account user = AccountOf(user_);
    if (ExitStatusAs(user.user, user.group, {user.group}, [] { return access(QUIT_HELPER, X_OK) == 0 ? 0 : 1; }) != 0) {
        const fs::path copy = root_ / "app_quit_helper";
        fs::copy_file(QUIT_HELPER, copy);
        QCOMPARE(chmod(copy.c_str(), 0755), 0);
        helper_ = QString::fromStdString(copy.string());
    }
}

void ReplacedPrefsTest::cleanup() { scratch_.reset(); }

void ReplacedPrefsTest::Give(const fs::path& path, const Account& owner, mode_t mode) {
    QCOMPARE(lchown(path.c_str(), owner.user, owner.group), 0);
    if (mode != 0)
        QCOMPARE(chmod(path.c_str(), mode), 0);
}

void ReplacedPrefsTest::MakeHome(const Account& owner) {
    home_ = root_ / "home";
    config_ = home_ / "config";
    for (const char* sub : {"config", "data", "cache", "run"})
        fs::create_directories(home_ / sub);
    STEP(Give(home_, owner, 0711));
    for (const char* sub : {"config", "data", "cache"})
        STEP(Give(home_ / sub, owner, 0755));
    STEP(Give(home_ / "run", owner, 0700));
}

void ReplacedPrefsTest::RunAndTerminate(const Account& who, const QProcessEnvironment& extra, Ended& ended) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"SUDO_USER", "SUDO_UID", "SUDO_GID", "PKEXEC_UID"})
        env.remove(variable);
    env.insert("HOME", QString::fromStdString(home_.string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(config_.string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home_ / "data").string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((home_ / "cache").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((home_ / "run").string()));
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    QProcess program;
    program.setProcessEnvironment(env);
    if (who.user != static_cast<uid_t>(-1)) {
        const uid_t user = who.user;
        const gid_t group = who.group;
        program.setChildProcessModifier([user, group] {
            if (setgroups(1, &group) != 0 || setgid(group) != 0 || setuid(user) != 0)
                _exit(125);
        });
    }
    program.start(helper_, {"start"});
    QVERIFY(program.waitForStarted(kWaitMs));
    QByteArray output;
    while (!output.contains("opened\n") && program.waitForReadyRead(kWaitMs))
        output += program.readAllStandardOutput();
    QVERIFY2(output.contains("opened\n"), (output + program.readAllStandardError()).constData());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    ended.status = program.exitCode();
    ended.errors = QString::fromUtf8(program.readAllStandardError());
}

// What the user's preferences file (or the file its name links to) is when the run begins.
// "default acl": no ACL of its own, in a folder whose default ACL lets another user read and
// write; "read-only": 0444 with a user attribute; "no room": a user attribute on a file system
// with no room left for it; "long name": the usual name a link to a file of a 250-byte name.
void ReplacedPrefsTest::replacedFileKeepsWhatTheOldOneHad_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("no ACL of its own, the folder's default ACL lets another user in") << "default acl";
    QTest::newRow("read-only, with a user attribute") << "read-only";
    QTest::newRow("no room for the user attribute") << "no room";
    QTest::newRow("a link to a file of a 250-byte name") << "long name";
}

void ReplacedPrefsTest::replacedFileKeepsWhatTheOldOneHad() {
    QFETCH(QString, kind);
    const Account user = AccountOf(user_);
    const Account other = AccountOf(other_);
    QVERIFY(user.user != static_cast<uid_t>(-1) && other.user != static_cast<uid_t>(-1));
    STEP(MakeHome(user));
    std::unique_ptr<SmallFileSystem> small;
    if (kind == "no room") {
        small = std::make_unique<SmallFileSystem>(home_ / "small");
        if (!small->Mounted())
            QSKIP(qPrintable("no tmpfs could be mounted here: " + small->Error()));
        config_ = home_ / "small" / "config";
        fs::create_directories(config_);
        STEP(Give(config_, user, 0755));
    }
    const fs::path named = config_ / "Dimensa Preferences";
    fs::path written = named;
    if (kind == "long name") {
        written = config_ / ("Dimensa Preferences, kept with the dotfiles " + std::string(206, 'p'));
        QCOMPARE(written.filename().string().size(), std::size_t(250));
        fs::create_symlink(written.filename(), named);
        STEP(Give(named, user));
    }
    const std::string old(kPrefsSize, '\0');
    STEP(WriteBytes(written, old));
    STEP(Give(written, user, 0640));
    const std::string attribute = kind == "no room" ? std::string(SmallFileSystem::kAttributeTooLarge, 'a')
                                                    : std::string("dotfiles");
    if (kind == "read-only" || kind == "no room") {
        if (setxattr(written.c_str(), "user.origin", attribute.data(), attribute.size(), 0) != 0)
            QSKIP(qPrintable("this file system keeps no user attributes: " + qt_error_string(errno)));
        if (kind == "read-only")
            QCOMPARE(chmod(written.c_str(), 0444), 0);
    }
    if (kind == "default acl") {
        QVERIFY(!UserMayRead(other, written));
        const QString folderAcl = QString("u::rwx,u:%1:rw-,g::r-x,m::rwx,o::r-x").arg(other.user);
        if (!SetAcl(config_, folderAcl, ACL_TYPE_DEFAULT))
            QSKIP(qPrintable("this folder keeps no default ACL: " + qt_error_string(errno)));
    }
    if (kind == "no room")
        STEP(small->LeaveRoomForOneFile());
    const ino_t oldFile = StatOf(written).st_ino;

    Ended ended;
    STEP(RunAndTerminate(user, {}, ended));

    if (kind == "no room") {
        // The save failed as any failed save does, and the old file is as it was.
        QCOMPARE(ended.status, 1);
        const QStringList lines = LinesNaming(ended.errors, QString::fromStdString(named.string()));
        QVERIFY2(lines.size() == 1 && lines[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(ended.errors));
        QCOMPARE(StatOf(written).st_ino, oldFile);
        QVERIFY(ReadBytes(written) == old);
        QVERIFY(XattrOf(written, "user.origin") == attribute);
        QCOMPARE(Entries(config_), QStringList{"Dimensa Preferences"});
        return;
    }
    QVERIFY2(ended.status == 0 && LinesNaming(ended.errors, "Dimensa Preferences").isEmpty(),
             qPrintable(ended.errors));
    const struct stat st = StatOf(written);
    QVERIFY(st.st_ino != oldFile);   // replaced
    QCOMPARE(st.st_size, kPrefsSize);
    QCOMPARE(st.st_uid, user.user);
    if (kind == "default acl") {
        QCOMPARE(AclOf(written), QString("u::rw-,g::r--,o::---"));
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QVERIFY(!UserMayRead(other, written));
    } else if (kind == "read-only") {
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        QVERIFY(XattrOf(written, "user.origin") == attribute);
        QCOMPARE(XattrOf(written, "user.dimensa.mactype"), std::string("pref"));
        QCOMPARE(XattrOf(written, "user.dimensa.maccreator"), std::string("Dmsa"));
    } else {
        QVERIFY(fs::is_symlink(fs::symlink_status(named)));
        QCOMPARE(Entries(config_), (QStringList{"Dimensa Preferences", QString::fromStdString(written.filename().string())}));
    }
}

// A run as the superuser writes the new content, which the kernel would strip of the old file's
// capabilities: they are not put back, whoever the run is for.
void ReplacedPrefsTest::superuserRunsCarryNoCapabilities_data() {
    QTest::addColumn<bool>("forUser");   // sudo -E names the user; else root's own run
    QTest::newRow("root's own run") << false;
    QTest::newRow("a run for a user (sudo -E)") << true;
}

void ReplacedPrefsTest::superuserRunsCarryNoCapabilities() {
    QFETCH(bool, forUser);
    const Account user = AccountOf(user_);
    const Account owner = forUser ? user : Account{0, 0};
    STEP(MakeHome(owner));
    const fs::path path = config_ / "Dimensa Preferences";
    STEP(WriteBytes(path, std::string(kPrefsSize, '\0')));
    STEP(Give(path, owner, 0644));
    const std::string capability = CapabilityBlob();
    if (setxattr(path.c_str(), "security.capability", capability.data(), capability.size(), 0) != 0 ||
        setxattr(path.c_str(), "user.origin", "dotfiles", 8, 0) != 0)
        QSKIP(qPrintable("this file system keeps no such attributes: " + qt_error_string(errno)));
    QVERIFY(XattrOf(path, "security.capability") == capability);
    QProcessEnvironment sudo;
    if (forUser) {
        sudo.insert("SUDO_USER", user_);
        sudo.insert("SUDO_UID", QString::number(user.user));
        sudo.insert("SUDO_GID", QString::number(user.group));
    }

    Ended ended;
    STEP(RunAndTerminate(Account{}, sudo, ended));
    QVERIFY2(ended.status == 0, qPrintable(ended.errors));
    QCOMPARE(StatOf(path).st_size, kPrefsSize);
    QCOMPARE(StatOf(path).st_uid, owner.user);
    QCOMPARE(XattrOf(path, "security.capability"), std::string("<none>"));
    QCOMPARE(XattrOf(path, "user.origin"), std::string("dotfiles"));
}

QTEST_GUILESS_MAIN(ReplacedPrefsTest)
#include "replaced_prefs_test.moc"
