// Files and streams: bytes on disk, reads past the end, replacements that never lose the old
// file, and the private temporary folder that follows no symbolic link. Every XDG folder and
// HOME point into a scratch folder, so nothing here touches the real home.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <grp.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/file_types.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/child_process.h"
#include "tests/support/dead_process.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/run_for_user.h"
#include "tests/support/small_file_system.h"

namespace fs = std::filesystem;

namespace {

// Sets the entry's modification time the given number of minutes back (a link itself, not what
// it points to).
void Age(const fs::path& path, int minutes) {
    timespec times[2] = {};
    QVERIFY(clock_gettime(CLOCK_REALTIME, &times[0]) == 0);
    times[0].tv_sec -= static_cast<time_t>(minutes) * 60;
    times[1] = times[0];
    QVERIFY(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t(07777);
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        st.st_uid = st.st_gid = static_cast<uid_t>(-1);
    return st;
}

// The names in the folder, byte for byte, in order.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Another user than the one running the tests, as the system knows it.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr gid_t kUsers = 100;
// A user with no account (ids need none): the owner of a home folder, or a writer.
constexpr uid_t kUser = 54321;
constexpr gid_t kUserGroup = 54321;

// Saves "new" through a binary and a text stream, each to a file of its own. Call it through
// STEP.
void SaveNewFiles(const fs::path& binary, const fs::path& text) {
    auto out = FolderItem(binary).CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    QVERIFY(out->Close());
    auto lines = FolderItem(text).CreateTextFile();
    QVERIFY(lines);
    lines->WriteLine("new");
    QVERIFY(lines->Close());
}

// Gives the entry (a link itself, not what it leads to) to the user with no account.
void GiveToUser(const fs::path& path) { QCOMPARE(lchown(path.c_str(), kUser, kUserGroup), 0); }

// Sets the kernel's protected links off (fs.protected_symlinks=0, as some machines have it) for
// as long as it lives, where the test may: the program keeps the rule itself.
class KernelFollowsEveryLink {
public:
    KernelFollowsEveryLink() {
        QFile setting(kSetting);
        if (!setting.open(QIODevice::ReadOnly))
            return;
        saved_ = setting.readAll().trimmed();
        setting.close();
        if (saved_ != "0" && setting.open(QIODevice::WriteOnly))
            setting.write("0");
    }
    ~KernelFollowsEveryLink() {
        QFile setting(kSetting);
        if (!saved_.isEmpty() && saved_ != "0" && setting.open(QIODevice::WriteOnly))
            setting.write(saved_);
    }
    KernelFollowsEveryLink(const KernelFollowsEveryLink&) = delete;
    KernelFollowsEveryLink& operator=(const KernelFollowsEveryLink&) = delete;

private:
    static constexpr const char* kSetting = "/proc/sys/fs/protected_symlinks";
    QByteArray saved_;
};

// Sets the process's umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    ~Umask() { umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void int32BytesOnDisk_data();
    void int32BytesOnDisk();
    void textBytesOnDisk_data();
    void textBytesOnDisk();
    void readsPastTheEnd();
    void readOnlyStreamWritesNothing();

    void replacementClosedWholeReplaces();
    void replacementNotClosedKeepsOldFile();
    void failedWriteKeepsOldFile();
    void createInMissingFolderFails();
    void replacementKeepsPermissions_data();
    void replacementKeepsPermissions();
    void newFileFollowsTheUmask_data();
    void newFileFollowsTheUmask();
    void temporaryFileIsPrivateWhileWritten();
    void replacementWritesThroughLinks_data();
    void replacementWritesThroughLinks();
    void replacementRemovesLeftoversOfDeadWriters();
    void updateLockIsFoundThroughEveryName_data();
    void updateLockIsFoundThroughEveryName();
    void leftoverRemovedOnlyWhenOldOwnAndOrphaned_data();
    void leftoverRemovedOnlyWhenOldOwnAndOrphaned();
    void openHoldsToTheSizeLimit();
    void linkInSharedFolderFollowedOnlyAsTheKernelWould_data();
    void linkInSharedFolderFollowedOnlyAsTheKernelWould();
    void replacementKeepsOwnerAndGroup_data();
    void replacementKeepsOwnerAndGroup();
    void userKeepsOnlyTheirOwnGroups_data();
    void userKeepsOnlyTheirOwnGroups();
    void replacementKeepsAclAndAttributes_data();
    void replacementKeepsAclAndAttributes();
    void attributeThatCannotBeCopied_data();
    void attributeThatCannotBeCopied();
    void attributesOnlyTheSystemSets_data();
    void attributesOnlyTheSystemSets();
    void longNamesAreSaved_data();
    void longNamesAreSaved();
    void leftoversOfLongNamesAreTheirTargetsOnly();
    void newFileGetsWhatTheFolderGives_data();
    void newFileGetsWhatTheFolderGives();
    void superuserActsWithTheUsersRights_data();
    void superuserActsWithTheUsersRights();
    void superuserMakesMissingFoldersForTheUser_data();
    void superuserMakesMissingFoldersForTheUser();
    void superuserGoesNowhereTheUserCannot_data();
    void superuserGoesNowhereTheUserCannot();
    void userAppliesTheLinkRuleToEveryCall_data();
    void userAppliesTheLinkRuleToEveryCall();

    void textLines_data();
    void textLines();
    void readAllGivesBytesUnchanged();
    void textOutputEndsLinesWithNewline();

    void childRefusesPaths_data();
    void childRefusesPaths();
    void folderItemBasics();
    void pathsLeadWhereTheKernelWouldLeadThem_data();
    void pathsLeadWhereTheKernelWouldLeadThem();

    void preferencesFolderFromEnvironment();
    void dataFolderForBareNames();
    void resourcesBesideExecutable();

    void temporaryIsPrivate();
    void temporaryUnderRuntimeFolder();
    void temporaryOnlyWhereNoOneElseRenames_data();
    void temporaryOnlyWhereNoOneElseRenames();
    void temporaryIsHeldNotReachedAgain();
    void temporaryRefusesPlantedFolderLink();
    void linkPlantedInTemporaryIsNotFollowed();
    void danglingLinkInTemporaryCreatesNothingOutside();

    void launchReportsFailure();
    void fileTypesRegistered();
    void createdFileCarriesMacCodes();

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    fs::path root_;
};

void FilesTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    root_ = fs::path(scratch_->path().toStdString());
    // qputenv, not setenv: QtTest's watchdog thread reads the environment (under Qt's lock) while
    // a test runs. Only a forked child, alone in its process, sets its variables directly.
    qputenv("HOME", (root_ / "home").c_str());
    qputenv("XDG_CONFIG_HOME", (root_ / "config").c_str());
    qputenv("XDG_DATA_HOME", (root_ / "data").c_str());
    qputenv("XDG_CACHE_HOME", (root_ / "cache").c_str());
    qunsetenv("XDG_RUNTIME_DIR");
    for (const char* variable : {"SUDO_UID", "SUDO_GID", "PKEXEC_UID"})
        qunsetenv(variable);
    fs::create_directories(root_ / "home");
    fs::create_directories(root_ / "work");
}

void FilesTest::cleanup() {
    SetLaunchRecorder(nullptr);
    scratch_.reset();
}

// ----- BinaryStream -----------------------------------------------------------------------

void FilesTest::int32BytesOnDisk_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero") << 0 << QByteArray::fromHex("00000000");
    QTest::newRow("one") << 1 << QByteArray::fromHex("00000001");
    QTest::newRow("no-update flag") << 4592 << QByteArray::fromHex("000011f0");
    QTest::newRow("skipped version 33") << 33 << QByteArray::fromHex("00000021");
    QTest::newRow("byte order") << 0x01020304 << QByteArray::fromHex("01020304");
    QTest::newRow("minus one") << -1 << QByteArray::fromHex("ffffffff");
    QTest::newRow("smallest") << int(INT32_MIN) << QByteArray::fromHex("80000000");
    QTest::newRow("largest") << int(INT32_MAX) << QByteArray::fromHex("7fffffff");
}

void FilesTest::int32BytesOnDisk() {
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    FolderItem file(root_ / "work" / "int.bin");
    auto out = file.CreateBinaryFile("");
    QVERIFY(out);
    out->WriteInt32(value);
    QVERIFY(out->Close());
    QCOMPARE(QByteArray::fromStdString(ReadBytes(file.Path())), bytes);

    auto in = file.OpenAsBinaryFile();
    QVERIFY(in);
    QCOMPARE(in->ReadInt32(), value);
    QVERIFY(in->EndOfFile());
}

void FilesTest::textBytesOnDisk_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("00") << QByteArray();
    QTest::newRow("word") << QByteArray("abc") << QByteArray::fromHex("03616263") << QByteArray("abc");
    QTest::newRow("UTF-8 bytes, no encoding applied")
        << QByteArray("µ\xff") << QByteArray::fromHex("03c2b5ff") << QByteArray("µ\xff");
    QTest::newRow("255 bytes fit") << QByteArray(255, 'x') << QByteArray(1, '\xff') + QByteArray(255, 'x')
                                   << QByteArray(255, 'x');
    QTest::newRow("300 bytes are cut to 255")
        << QByteArray(300, 'y') << QByteArray(1, '\xff') + QByteArray(255, 'y') << QByteArray(255, 'y');
}

void FilesTest::textBytesOnDisk() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, readBack);
    FolderItem file(root_ / "work" / "text.bin");
    auto out = file.CreateBinaryFile("");
    QVERIFY(out);
    out->WritePString(text.toStdString());
    out->Write("raw");
    QVERIFY(out->Close());
    QCOMPARE(QByteArray::fromStdString(ReadBytes(file.Path())), bytes + "raw");

    auto in = file.OpenAsBinaryFile();
    QVERIFY(in);
    QCOMPARE(QByteArray::fromStdString(in->ReadPString()), readBack);
    QCOMPARE(in->Read(3), std::string("raw"));
    QVERIFY(in->EndOfFile());
}

void FilesTest::readsPastTheEnd() {
    const fs::path path = root_ / "work" / "short.bin";
    // An integer 5, then a text whose length byte promises 2 bytes but only 1 follows.
    STEP(WriteBytes(path, std::string("\x00\x00\x00\x05\x02h", 6)));
    auto in = FolderItem(path).OpenAsBinaryFile();
    QVERIFY(in);
    QCOMPARE(in->Length(), Integer(6));
    QCOMPARE(in->ReadInt32(), 5);
    QVERIFY(!in->EndOfFile());
    QCOMPARE(in->ReadPString(), std::string());
    QVERIFY(in->EndOfFile());
    QCOMPARE(in->ReadInt32(), 0);
    QCOMPARE(in->ReadPString(), std::string());
    QCOMPARE(in->Read(100), std::string());
    QVERIFY(in->EndOfFile());

    // Half an integer left: 0, and the stream is at its end.
    in->SetPosition(4);
    QCOMPARE(in->ReadInt32(), 0);
    QVERIFY(in->EndOfFile());
    in->SetPosition(2);
    QCOMPARE(in->Read(100), std::string("\x00\x05\x02h", 4));

    // An empty file, and a preferences reader's whole walk over it.
    STEP(WriteBytes(path, ""));
    auto empty = FolderItem(path).OpenAsBinaryFile();
    QVERIFY(empty);
    QVERIFY(empty->EndOfFile());
    for (int i = 0; i < 100; ++i)
        QCOMPARE(empty->ReadInt32(), 0);
    QCOMPARE(empty->ReadPString(), std::string());
    QCOMPARE(empty->Read(-5), std::string());
    empty->SetPosition(-3);
    QCOMPARE(empty->Position(), Integer(0));
    QVERIFY(empty->Close());
}

void FilesTest::readOnlyStreamWritesNothing() {
    const fs::path path = root_ / "work" / "keep.bin";
    STEP(WriteBytes(path, "keep"));
    auto in = FolderItem(path).OpenAsBinaryFile();
    QVERIFY(in);
    in->WriteInt32(7);
    in->Write("xxxx");
    QVERIFY(in->Close());
    QCOMPARE(ReadBytes(path), std::string("keep"));
}

// ----- The replacing write -----------------------------------------------------------------

void FilesTest::replacementClosedWholeReplaces() {
    const fs::path path = root_ / "work" / "Dimensa Preferences";
    STEP(WriteBytes(path, "old content"));
    FolderItem file(path);
    auto out = file.CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    // Until Close the old file is there, whole.
    QCOMPARE(ReadBytes(path), std::string("old content"));
    QVERIFY(out->Close());
    QCOMPARE(ReadBytes(path), std::string("new"));
    QCOMPARE(Entries(root_ / "work"), QStringList{"Dimensa Preferences"});
}

void FilesTest::replacementNotClosedKeepsOldFile() {
    const fs::path path = root_ / "work" / "Data.plist";
    STEP(WriteBytes(path, "old content"));
    {
        auto out = FolderItem(path).CreateBinaryFile("");
        QVERIFY(out);
        out->Write(std::string(100000, 'n'));
        // Destroyed without Close: the program stopped before the replacement was complete.
    }
    QCOMPARE(ReadBytes(path), std::string("old content"));
    {
        auto text = FolderItem(path).CreateTextFile();
        QVERIFY(text);
        text->WriteLine("<plist>");
    }
    QCOMPARE(ReadBytes(path), std::string("old content"));
    QCOMPARE(Entries(root_ / "work"), QStringList{"Data.plist"});
}

void FilesTest::failedWriteKeepsOldFile() {
    // A file-size limit makes the write fail part-way, as a full disk would.
    const fs::path path = root_ / "work" / "Dimensa Preferences";
    const std::string old(40410, 'o');
    STEP(WriteBytes(path, old));
    auto out = FolderItem(path).CreateBinaryFile("");
    QVERIFY(out);
    for (int i = 0; i < 10100; ++i)
        out->WriteInt32(i);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    const bool closed = out->Close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!closed);
    QVERIFY(!out->Close());   // stays failed
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(Entries(root_ / "work"), QStringList{"Dimensa Preferences"});
}

void FilesTest::createInMissingFolderFails() {
    FolderItem file(root_ / "no such folder" / "x.bin");
    QVERIFY(!file.CreateBinaryFile(""));
    QVERIFY(file.LastErrorCode() != 0);
    QVERIFY(!file.CreateTextFile());
    QVERIFY(!file.OpenAsBinaryFile());
    QVERIFY(file.LastErrorCode() != 0);
    QVERIFY(!file.OpenAsTextFile());
    QVERIFY(!FolderItem(root_ / "work").OpenAsBinaryFile());   // a folder is no file
}

// The new file gets the old one's permission bits (no set-id or sticky bit) with owner read
// added: a file the program could not read heals, one the user made read-only stays so.
void FilesTest::replacementKeepsPermissions_data() {
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("newMode");
    QTest::newRow("private") << 0600 << 0600;
    QTest::newRow("group-readable") << 0640 << 0640;
    QTest::newRow("everyone reads") << 0644 << 0644;
    QTest::newRow("no access at all") << 0000 << 0400;
    QTest::newRow("owner read only") << 0400 << 0400;
    QTest::newRow("read-only") << 0444 << 0444;
    QTest::newRow("write-only") << 0200 << 0600;
    QTest::newRow("executable kept") << 0750 << 0750;
    QTest::newRow("set-user-id dropped") << 04755 << 0755;
}

void FilesTest::replacementKeepsPermissions() {
    QFETCH(int, oldMode);
    QFETCH(int, newMode);
    const Umask lax(0);
    const fs::path path = root_ / "work" / "private.bin";
    STEP(WriteBytes(path, "old"));
    QCOMPARE(chmod(path.c_str(), static_cast<mode_t>(oldMode)), 0);
    auto out = FolderItem(path).CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    QVERIFY(out->Close());
    QCOMPARE(ModeOf(path), mode_t(newMode));
    QCOMPARE(ReadBytes(path), std::string("new"));
}

// A file made anew gets 0666 less the umask, with owner read added.
void FilesTest::newFileFollowsTheUmask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("newMode");
    QTest::newRow("umask 022") << 0022 << 0644;
    QTest::newRow("umask 077") << 0077 << 0600;
    QTest::newRow("umask 000") << 0000 << 0666;
    QTest::newRow("umask 277") << 0277 << 0400;
    QTest::newRow("umask 777") << 0777 << 0400;
}

void FilesTest::newFileFollowsTheUmask() {
    QFETCH(int, mask);
    QFETCH(int, newMode);
    const fs::path binary = root_ / "work" / "new.bin";
    const fs::path text = root_ / "work" / "new.txt";
    {
        const Umask umask(static_cast<mode_t>(mask));
        STEP(SaveNewFiles(binary, text));
    }
    QCOMPARE(ModeOf(binary), mode_t(newMode));
    QCOMPARE(ModeOf(text), mode_t(newMode));
    QCOMPARE(ReadBytes(binary), std::string("new"));
}

// While the new content is written, the temporary file beside the target is its owner's alone,
// whatever the umask and however open the old file is.
void FilesTest::temporaryFileIsPrivateWhileWritten() {
    const Umask lax(0);
    const fs::path folder = root_ / "work";
    const fs::path path = folder / "Data.plist";
    STEP(WriteBytes(path, "old"));
    QCOMPARE(chmod(path.c_str(), 0644), 0);
    auto out = FolderItem(path).CreateTextFile();
    QVERIFY(out);
    out->WriteLine("<plist>");
    const QStringList entries = Entries(folder);
    QCOMPARE(entries.size(), 2);
    for (const QString& name : entries)
        if (name != "Data.plist")
            QCOMPARE(ModeOf(folder / name.toStdString()), mode_t(0600));
    QVERIFY(out->Close());
    QCOMPARE(ModeOf(path), mode_t(0644));
}

// A target that is a symbolic link (or a chain of them) is written through: the file it leads to
// is replaced in its own folder, and every link stays as it was. A loop, or a file that cannot be
// made where the link leads, is a write error that changes nothing.
void FilesTest::replacementWritesThroughLinks_data() {
    QTest::addColumn<QStringList>("links");    // "name>target" in the folder work; the first is written
    QTest::addColumn<QString>("written");      // the file the new content lands in ("": none)
    QTest::addColumn<bool>("text");            // through a text stream, else a binary one
    QTest::newRow("link into another folder")
        << QStringList{"Dimensa Preferences>../dotfiles/prefs"} << "dotfiles/prefs" << false;
    QTest::newRow("absolute link, text file")
        << QStringList{"Data.plist>@/dotfiles/prefs"} << "dotfiles/prefs" << true;
    QTest::newRow("chain of two links")
        << QStringList{"Dimensa Preferences>middle", "middle>../dotfiles/prefs"} << "dotfiles/prefs" << false;
    QTest::newRow("link through a linked folder")
        << QStringList{"Dimensa Preferences>linked/prefs", "linked>../dotfiles"} << "dotfiles/prefs" << false;
    QTest::newRow("dangling link: its target is created")
        << QStringList{"Dimensa Preferences>../dotfiles/not yet"} << "dotfiles/not yet" << false;
    QTest::newRow("loop") << QStringList{"Dimensa Preferences>other", "other>Dimensa Preferences"} << ""
                          << false;
    QTest::newRow("link to itself") << QStringList{"Data.plist>Data.plist"} << "" << true;
    QTest::newRow("target in a missing folder")
        << QStringList{"Dimensa Preferences>../nowhere/prefs"} << "" << false;
    QTest::newRow("target is a folder") << QStringList{"Dimensa Preferences>../dotfiles"} << "" << false;
}

void FilesTest::replacementWritesThroughLinks() {
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QFETCH(bool, text);
    const fs::path work = root_ / "work";
    const fs::path dotfiles = root_ / "dotfiles";
    STEP(WriteBytes(dotfiles / "prefs", "old"));
    QCOMPARE(chmod((dotfiles / "prefs").c_str(), 0640), 0);
    std::vector<std::pair<fs::path, fs::path>> made;
    for (const QString& link : links) {
        const QStringList parts = link.split('>');
        fs::path target = parts[1].toStdString();
        if (parts[1].startsWith('@'))
            target = root_ / parts[1].mid(2).toStdString();
        fs::create_symlink(target, work / parts[0].toStdString());
        made.emplace_back(work / parts[0].toStdString(), target);
    }
    const QStringList before = Entries(work);
    const QStringList dotfilesBefore = Entries(dotfiles);
    FolderItem file(made.front().first);

    bool closed = false;
    if (text) {
        auto out = file.CreateTextFile();
        if (out) {
            out->WriteLine("new");
            closed = out->Close();
        }
    } else {
        auto out = file.CreateBinaryFile("");
        if (out) {
            out->Write("new\n");
            closed = out->Close();
        }
    }
    QCOMPARE(closed, !written.isEmpty());
    if (!closed)
        QVERIFY(file.LastErrorCode() != 0);

    // Every link is still the same link; no folder keeps anything of the write but its file.
    for (const auto& [link, target] : made) {
        QVERIFY2(fs::is_symlink(fs::symlink_status(link)), link.c_str());
        QCOMPARE(fs::read_symlink(link), target);
    }
    QCOMPARE(Entries(work), before);
    if (written.isEmpty()) {
        QCOMPARE(ReadBytes(dotfiles / "prefs"), std::string("old"));
        QCOMPARE(Entries(dotfiles), dotfilesBefore);
        return;
    }
    QCOMPARE(ReadBytes(root_ / written.toStdString()), std::string("new\n"));
    QCOMPARE(ReadBytes(made.front().first), std::string("new\n"));   // read through the link
    QCOMPARE(fs::weakly_canonical(file.WrittenPath()), fs::weakly_canonical(root_ / written.toStdString()));
    if (written == "dotfiles/prefs") {
        QCOMPARE(ModeOf(dotfiles / "prefs"), mode_t(0640));
        QCOMPARE(Entries(dotfiles), dotfilesBefore);
    } else {
        QStringList created = dotfilesBefore + QStringList{"not yet"};
        created.sort();
        QCOMPARE(Entries(dotfiles), created);
    }
}

// A write killed midway leaves its temporary file; the next write of the same target removes
// those of writers that are gone, and nothing else.
// The lock for a read, change and replace of a file: whatever name each holder uses for the
// file (the file's own, a link to it from another folder, a path through a linked folder, a
// link to a file still to be made), a second holder waits for the first, and gets it once the
// first lets go; the lock of a file in another folder is another lock.
void FilesTest::updateLockIsFoundThroughEveryName_data() {
    QTest::addColumn<QString>("first");    // the names each holder uses, under the scratch folder
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("shared");      // the second must wait for the first
    QTest::newRow("the same name") << "dotfiles/prefs" << "dotfiles/prefs" << true;
    QTest::newRow("a link from another folder") << "work/link" << "dotfiles/prefs" << true;
    QTest::newRow("two links from two folders") << "work/link" << "home/link" << true;
    QTest::newRow("through a linked folder") << "work/folder/prefs" << "dotfiles/prefs" << true;
    QTest::newRow("a link to a file not made yet") << "work/later" << "dotfiles/later" << true;
    QTest::newRow("another file in the same folder") << "dotfiles/prefs" << "dotfiles/other" << true;
    QTest::newRow("files in two folders") << "work/prefs" << "dotfiles/prefs" << false;
}

void FilesTest::updateLockIsFoundThroughEveryName() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, shared);
    using std::chrono::milliseconds;
    STEP(WriteBytes(root_ / "dotfiles" / "prefs", "old"));
    STEP(WriteBytes(root_ / "work" / "prefs", "old"));
    fs::create_symlink("../dotfiles/prefs", root_ / "work" / "link");
    fs::create_symlink(root_ / "dotfiles" / "prefs", root_ / "home" / "link");
    fs::create_symlink("../dotfiles", root_ / "work" / "folder");
    fs::create_symlink("../dotfiles/later", root_ / "work" / "later");
    const FolderItem one(root_ / first.toStdString());
    const FolderItem two(root_ / second.toStdString());

    FileLock held = one.LockForUpdate(milliseconds(0));
    QVERIFY(held.Held());
    FileLock waited = two.LockForUpdate(milliseconds(100));
    QCOMPARE(waited.Held(), !shared);
    QCOMPARE(waited.Error(), shared ? EWOULDBLOCK : 0);
    if (!shared)
        return;
    held = FileLock();   // the first lets go
    waited = two.LockForUpdate(milliseconds(0));
    QVERIFY(waited.Held());
    QVERIFY(!one.LockForUpdate(milliseconds(0)).Held());
}

void FilesTest::replacementRemovesLeftoversOfDeadWriters() {
    const fs::path folder = root_ / "work";
    const fs::path path = folder / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    const std::string dead = std::to_string(DeadProcess());
    const std::string live = std::to_string(getppid());
    const std::string leftover = ".Dimensa Preferences.new-" + dead + "-0-123456";
    const std::string leftover2 = ".Dimensa Preferences.new-" + dead + "-7-1";
    const QStringList kept{
        ".Dimensa Preferences.new-" + QString::fromStdString(live) + "-0-123456",   // a live writer
        ".Data.plist.new-" + QString::fromStdString(dead) + "-0-123456",          // another target
        "Dimensa Preferences.new-" + QString::fromStdString(dead) + "-0-1",       // no leading dot
        ".Dimensa Preferences.new-" + QString::fromStdString(dead) + "-0-1.bak",  // not our form
        ".Dimensa Preferences.new-" + QString::fromStdString(dead) + "-0",        // not our form
        ".Dimensa Preferences.new-x" + QString::fromStdString(dead) + "-0-1",
        ".Dimensa Preferences.new-0-0-1",                                         // no process 0
        ".Dimensa Preferences.old",
    };
    STEP(WriteBytes(folder / leftover, std::string(20480, 'x')));
    STEP(WriteBytes(folder / leftover2, "y"));
    for (const QString& name : kept)
        STEP(WriteBytes(folder / name.toStdString(), "keep"));
    // A link in the form of a leftover is not followed, and a folder is not a leftover.
    STEP(WriteBytes(root_ / "outside", "outside"));
    const std::string link = ".Dimensa Preferences.new-" + dead + "-1-2";
    fs::create_symlink(root_ / "outside", folder / link);
    const std::string subfolder = ".Dimensa Preferences.new-" + dead + "-3-4";
    fs::create_directory(folder / subfolder);
    // All of them old enough, the link, what it points to and the folder too: what keeps one is
    // its name, its kind or its live writer.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        STEP(Age(entry.path(), 24 * 60));
    STEP(Age(root_ / "outside", 24 * 60));

    auto out = FolderItem(path).CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    QVERIFY(out->Close());

    QCOMPARE(ReadBytes(path), std::string("new"));
    QVERIFY(!fs::exists(fs::symlink_status(folder / leftover)));
    QVERIFY(!fs::exists(fs::symlink_status(folder / leftover2)));
    for (const QString& name : kept)
        QCOMPARE(ReadBytes(folder / name.toStdString()), std::string("keep"));
    QVERIFY(fs::is_symlink(fs::symlink_status(folder / link)));
    QCOMPARE(ReadBytes(root_ / "outside"), std::string("outside"));
    QVERIFY(fs::is_directory(folder / subfolder));

    // A text file's write cleans up too.
    const fs::path plist = folder / "Data.plist";
    const std::string plistLeftover = ".Data.plist.new-" + dead + "-0-123456";
    auto text = FolderItem(plist).CreateTextFile();
    QVERIFY(text);
    text->WriteLine("<plist>");
    QVERIFY(text->Close());
    QVERIFY(!fs::exists(folder / plistLeftover));
}

// A process id tells whether a writer runs only within one process-id namespace on one host: a
// sandboxed or second copy of the program, or one on another host of a shared home, may be in
// the middle of its save. So a leftover goes only when it is our own regular file, at least an
// hour old, and its writer is not alive here.
void FilesTest::leftoverRemovedOnlyWhenOldOwnAndOrphaned_data() {
    QTest::addColumn<bool>("writerAlive");
    QTest::addColumn<int>("minutesOld");
    QTest::addColumn<bool>("othersFile");
    QTest::addColumn<bool>("removed");
    QTest::newRow("writer gone, just written") << false << 0 << false << false;
    QTest::newRow("writer gone, 59 minutes old") << false << 59 << false << false;
    QTest::newRow("writer gone, 61 minutes old") << false << 61 << false << true;
    QTest::newRow("writer gone, a day old") << false << 24 * 60 << false << true;
    QTest::newRow("writer alive, a day old") << true << 24 * 60 << false << false;
    QTest::newRow("another user's, writer gone, a day old") << false << 24 * 60 << true << false;
    QTest::newRow("dated in the future") << false << -24 * 60 << false << false;
}

void FilesTest::leftoverRemovedOnlyWhenOldOwnAndOrphaned() {
    QFETCH(bool, writerAlive);
    QFETCH(int, minutesOld);
    QFETCH(bool, othersFile);
    QFETCH(bool, removed);
    const fs::path folder = root_ / "work";
    const fs::path path = folder / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    const pid_t writer = writerAlive ? getppid() : DeadProcess();
    const fs::path leftover = folder / (".Dimensa Preferences.new-" + std::to_string(writer) + "-0-42");
    STEP(WriteBytes(leftover, "half a save"));
    if (othersFile) {
        // Only the superuser can give a file away; a folder open to all is where it could lie.
        if (geteuid() != 0)
            QSKIP("needs the superuser to make another user's file");
        QCOMPARE(chmod(folder.c_str(), 0777), 0);
        QCOMPARE(lchown(leftover.c_str(), 65534, 65534), 0);
    }
    STEP(Age(leftover, minutesOld));

    auto out = FolderItem(path).CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    QVERIFY(out->Close());
    QCOMPARE(ReadBytes(path), std::string("new"));
    QCOMPARE(!fs::exists(fs::symlink_status(leftover)), removed);
    if (!removed)
        QCOMPARE(ReadBytes(leftover), std::string("half a save"));
}

void FilesTest::openHoldsToTheSizeLimit() {
    const fs::path path = root_ / "work" / "ten.bin";
    STEP(WriteBytes(path, "0123456789"));
    FolderItem file(path);
    QVERIFY(file.OpenAsBinaryFile(10));
    QVERIFY(file.OpenAsTextFile(10));
    QVERIFY(file.OpenAsBinaryFile());   // no limit
    QVERIFY(!file.OpenAsBinaryFile(9));
    QCOMPARE(file.LastErrorCode(), Integer{EFBIG});
    QVERIFY(!file.OpenAsTextFile(0));
    QCOMPARE(file.LastErrorCode(), Integer{EFBIG});
}

// With the kernel's protected symbolic links (Debian's default), a link in a sticky folder open
// to all is followed only when it is the follower's own or the folder owner's. The write keeps
// that rule whatever this machine's setting, for every link of the path: another user's link
// there, at any hop of a chain or in the folder part of the name, is a write error (EACCES) that
// changes nothing. The writer is a user of their own (the superuser would act in another user's
// folder with that user's rights).
void FilesTest::linkInSharedFolderFollowedOnlyAsTheKernelWould_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderIsOthers");   // nobody's, else the writer's own
    QTest::addColumn<bool>("linkIsOthers");     // nobody's, else the writer's own
    QTest::addColumn<bool>("dangling");         // the link leads to a file not made yet
    QTest::addColumn<bool>("throughOwnLink");   // written through an own link that leads there
    QTest::addColumn<bool>("asFolder");         // the link leads to the folder, the name is in it
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link, sticky folder open to all")
        << 01777 << false << true << false << false << false << false;
    QTest::newRow("another user's dangling link there")
        << 01777 << false << true << true << false << false << false;
    QTest::newRow("another user's link there, second hop of a chain")
        << 01777 << false << true << false << true << false << false;
    QTest::newRow("own link in another user's sticky folder")
        << 01777 << true << false << false << false << false << true;
    QTest::newRow("the folder owner's link")
        << 01777 << true << true << false << false << false << true;
    QTest::newRow("the folder owner's link, second hop")
        << 01777 << true << true << false << true << false << true;
    QTest::newRow("another user's link, folder not sticky")
        << 0777 << false << true << false << false << false << true;
    QTest::newRow("another user's link, sticky folder not open to all")
        << 01775 << false << true << false << false << false << true;
    QTest::newRow("another user's folder link, sticky folder open to all")
        << 01777 << false << true << false << false << true << false;
    QTest::newRow("another user's folder link there, a new file")
        << 01777 << false << true << true << false << true << false;
    QTest::newRow("another user's folder link there, reached through an own link")
        << 01777 << false << true << false << true << true << false;
    QTest::newRow("own folder link in another user's sticky folder")
        << 01777 << true << false << false << false << true << true;
    QTest::newRow("the folder owner's folder link")
        << 01777 << true << true << false << false << true << true;
    QTest::newRow("another user's folder link, folder not sticky")
        << 0777 << false << true << false << false << true << true;
}

void FilesTest::linkInSharedFolderFollowedOnlyAsTheKernelWould() {
    QFETCH(int, folderMode);
    QFETCH(bool, folderIsOthers);
    QFETCH(bool, linkIsOthers);
    QFETCH(bool, dangling);
    QFETCH(bool, throughOwnLink);
    QFETCH(bool, asFolder);
    QFETCH(bool, followed);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give links and folders to other users");
    const fs::path shared = root_ / "shared";
    const fs::path dotfiles = root_ / "dotfiles";
    const std::string name = dangling ? "not yet" : "prefs";
    const fs::path target = dotfiles / name;
    STEP(WriteBytes(dotfiles / "prefs", "old"));
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    for (const fs::path& own : {dotfiles, dotfiles / "prefs", root_ / "work"})
        STEP(GiveToUser(own));
    fs::create_directory(shared);
    QCOMPARE(lchown(shared.c_str(), folderIsOthers ? kNobody : kUser, folderIsOthers ? kNogroup : kUserGroup), 0);
    QCOMPARE(chmod(shared.c_str(), static_cast<mode_t>(folderMode)), 0);
    const fs::path link = shared / (asFolder ? "dotfiles" : "Dimensa Preferences");
    fs::create_symlink(asFolder ? dotfiles : target, link);
    // "Another user" is the folder's owner when the folder is another user's.
    if (linkIsOthers)
        QCOMPARE(lchown(link.c_str(), kNobody, kNogroup), 0);
    else
        STEP(GiveToUser(link));
    fs::path leading = link;
    if (throughOwnLink) {
        leading = root_ / "work" / "leading";
        fs::create_symlink(link, leading);
        STEP(GiveToUser(leading));
    }
    const fs::path written = asFolder ? leading / name : leading;
    const QStringList sharedBefore = Entries(shared);
    const QStringList dotfilesBefore = Entries(dotfiles);

    const int status = ExitStatusAs(kUser, kUserGroup, {}, [&] {
        FolderItem file(written);
        auto out = file.CreateBinaryFile("");
        if (!out)
            return static_cast<int>(file.LastErrorCode());
        out->Write("new");
        return out->Close() ? 0 : errno;
    });
    if (!followed) {
        QCOMPARE(status, EACCES);
        QCOMPARE(ReadBytes(dotfiles / "prefs"), std::string("old"));
        QCOMPARE(Entries(dotfiles), dotfilesBefore);
        QCOMPARE(Entries(shared), sharedBefore);
        QCOMPARE(fs::read_symlink(link), asFolder ? dotfiles : target);
        return;
    }
    QCOMPARE(status, 0);
    QCOMPARE(ReadBytes(target), std::string("new"));
    QVERIFY(fs::is_symlink(fs::symlink_status(link)));
    QCOMPARE(Entries(shared), sharedBefore);
}

// A run as the superuser with a user's environment (sudo -E) writes the user's files: each stays
// its owner's, in its group, with its permission bits, so the owner's next run can read it.
void FilesTest::replacementKeepsOwnerAndGroup_data() {
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("mode");
    QTest::newRow("a user's private file") << int(kNobody) << int(kNogroup) << 0600;
    QTest::newRow("a user's file in another group") << int(kNobody) << int(kUsers) << 0640;
    QTest::newRow("the superuser's file in a user's group") << 0 << int(kUsers) << 0660;
}

void FilesTest::replacementKeepsOwnerAndGroup() {
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(int, mode);
    if (geteuid() != 0)
        QSKIP("needs the superuser to write another user's file");
    const fs::path path = root_ / "work" / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    QCOMPARE(chown(path.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(group)), 0);
    QCOMPARE(chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
    for (const bool text : {false, true}) {
        FolderItem file(path);
        bool closed = false;
        if (text) {
            auto out = file.CreateTextFile();
            QVERIFY(out);
            out->WriteLine("new");
            closed = out->Close();
        } else {
            auto out = file.CreateBinaryFile("");
            QVERIFY(out);
            out->Write("new\n");
            closed = out->Close();
        }
        QVERIFY(closed);
        const struct stat st = StatOf(path);
        QCOMPARE(st.st_uid, uid_t(owner));
        QCOMPARE(st.st_gid, gid_t(group));
        QCOMPARE(st.st_mode & 07777, mode_t(mode));
        QCOMPARE(ReadBytes(path), std::string("new\n"));
    }
}

// A user may give their new file only their own groups: the old group is kept when they belong
// to it, else the file gets what the kernel gives, and the save goes through either way.
void FilesTest::userKeepsOnlyTheirOwnGroups_data() {
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("newGroup");
    // The writer runs as nobody:nogroup, and belongs to users too.
    QTest::newRow("own file in a group of theirs") << int(kNobody) << int(kUsers) << int(kUsers);
    QTest::newRow("own file in their main group") << int(kNobody) << int(kNogroup) << int(kNogroup);
    QTest::newRow("own file in a group not theirs") << int(kNobody) << 0 << int(kNogroup);
    QTest::newRow("another user's file in a group of theirs") << 4321 << int(kUsers) << int(kUsers);
}

void FilesTest::userKeepsOnlyTheirOwnGroups() {
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(int, newGroup);
    if (geteuid() != 0)
        QSKIP("needs the superuser to run a writer as another user");
    const fs::path folder = root_ / "work";
    const fs::path path = folder / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    QCOMPARE(chown(path.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(group)), 0);
    QCOMPARE(chmod(path.c_str(), 0664), 0);
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    QCOMPARE(chmod(folder.c_str(), 0777), 0);

    const int status = ExitStatusAs(kNobody, kNogroup, {kUsers}, [&] {
        auto out = FolderItem(path).CreateBinaryFile("");
        if (!out)
            return 3;
        out->Write("new");
        return out->Close() ? 0 : 4;
    });
    QCOMPARE(status, 0);
    const struct stat st = StatOf(path);
    QCOMPARE(st.st_uid, kNobody);
    QCOMPARE(st.st_gid, gid_t(newGroup));
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
    QCOMPARE(ReadBytes(path), std::string("new"));
}

// The new file carries the old one's ACL exactly (whose mask the group bits show: it is never
// widened to the group entry or beyond; an old file with none gives a new file with none, whatever
// default ACL the folder has) and its extended attributes, a read-only file's too; the type tag
// of the new write wins. Written by the test's own process, and, when that is the superuser, by
// a user who owns the file and its folder, whose rights the kernel checks as the superuser's are
// not.
void FilesTest::replacementKeepsAclAndAttributes_data() {
    QTest::addColumn<QString>("folderAcl");   // the folder's default ACL ("": none)
    QTest::addColumn<QString>("acl");
    QTest::addColumn<QString>("kept");    // the new file's ACL
    QTest::addColumn<int>("mode");        // the new file's permission bits
    const QString otherMayWrite = "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---";
    QTest::newRow("a named user, the group reads only")
        << "" << "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---"
        << "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---" << 0660;
    QTest::newRow("mask narrower than the group entry")
        << "" << "u::rw-,g::rw-,g:100:r--,m::r--,o::r--"
        << "u::rw-,g::rw-,g:100:r--,m::r--,o::r--" << 0644;
    QTest::newRow("owner read added, mask kept")
        << "" << "u::-w-,u:65534:r--,g::---,m::r--,o::---"
        << "u::rw-,u:65534:r--,g::---,m::r--,o::---" << 0640;
    QTest::newRow("no ACL, the folder's default ACL lets another user in")
        << otherMayWrite << "u::rw-,g::r--,o::---" << "u::rw-,g::r--,o::---" << 0640;
    QTest::newRow("an ACL of its own, the folder's default ACL another")
        << otherMayWrite << "u::rw-,g::---,g:100:r--,m::r--,o::---"
        << "u::rw-,g::---,g:100:r--,m::r--,o::---" << 0640;
    QTest::newRow("the folder's default ACL leaves the owner no write")
        << "u::r--,g::r--,o::---" << "u::rw-,g::r--,o::---" << "u::rw-,g::r--,o::---" << 0640;
    QTest::newRow("read-only") << "" << "u::r--,g::r--,o::r--" << "u::r--,g::r--,o::r--" << 0444;
    QTest::newRow("read-only, a named user reads")
        << "" << "u::r--,u:65534:r--,g::---,m::r--,o::---"
        << "u::r--,u:65534:r--,g::---,m::r--,o::---" << 0440;
    QTest::newRow("read-only, no ACL, the folder's default ACL lets another user in")
        << otherMayWrite << "u::r--,g::---,o::---" << "u::r--,g::---,o::---" << 0400;
}

void FilesTest::replacementKeepsAclAndAttributes() {
    QFETCH(QString, folderAcl);
    QFETCH(QString, acl);
    QFETCH(QString, kept);
    QFETCH(int, mode);
    FileTypes::Initialize();
    // The scratch folder, or where the file system does not keep user attributes and ACLs (a
    // tmpfs before Linux 6.6 keeps no user attributes), one beside the test program.
    QTemporaryDir besideTest(QCoreApplication::applicationDirPath() + "/files_test-XXXXXX");
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    for (const bool asUser : {false, true}) {
        if (asUser && geteuid() != 0)
            break;   // only the superuser can run a writer as another user
        fs::path path;
        QString unsupported;
        for (const fs::path& place : {root_, fs::path(besideTest.path().toStdString())}) {
            const fs::path folder = place / (asUser ? "user" : "own");
            fs::create_directories(folder);
            path = folder / "Dimensa Preferences";
            STEP(WriteBytes(path, "old"));
            const bool keeps = setxattr(path.c_str(), "user.origin", "dotfiles", 8, 0) == 0 &&
                               setxattr(path.c_str(), "user.dimensa.mactype", "TEXT", 4, 0) == 0 &&
                               SetAcl(path, acl, ACL_TYPE_ACCESS) &&
                               (folderAcl.isEmpty() || SetAcl(folder, folderAcl, ACL_TYPE_DEFAULT));
            if (keeps) {
                if (asUser) {
                    STEP(GiveToUser(folder));
                    STEP(GiveToUser(path));
                    QCOMPARE(chmod(place.c_str(), 0711), 0);
                }
                unsupported.clear();
                break;
            }
            unsupported += QString("%1: %2; ").arg(QString::fromStdString(folder.string()), qt_error_string(errno));
        }
        if (!unsupported.isEmpty())
            QSKIP(qPrintable("no folder at hand keeps user attributes and ACLs: " + unsupported));

        auto save = [&path] {
            auto out = FolderItem(path).CreateBinaryFile("myprefs");
            if (!out)
                return 3;
            out->Write("new");
            return out->Close() ? 0 : 4;
        };
        QCOMPARE(asUser ? ExitStatusAs(kUser, kUserGroup, {kUserGroup}, save) : save(), 0);
        const QByteArray who = asUser ? "a user's save" : "the test's own save";
        QVERIFY2(ReadBytes(path) == "new", who);
        QVERIFY2(AclOf(path) == kept, who + ": " + AclOf(path).toUtf8());
        QVERIFY2(ModeOf(path) == mode_t(mode), who + ": " + QByteArray::number(ModeOf(path), 8));
        // A user may not read the attributes of a file they may not read themselves: the save
        // heals the file, and the attributes they could not see are gone.
        const bool seen = acl.startsWith("u::r") || (!asUser && geteuid() == 0);
        QVERIFY2(XattrOf(path, "user.origin") == (seen ? "dotfiles" : "<none>"), who);
        QVERIFY2(XattrOf(path, "user.dimensa.mactype") == "pref", who);
        QVERIFY2(XattrOf(path, "user.dimensa.maccreator") == "Dmsa", who);
    }
}

// A user attribute of the old file that the new one cannot be given (no room left for it) fails
// the save, as a failed write does: the old file stays as it was, attributes and all, and no
// temporary file is left. One the writer may not count on (a trusted attribute) is left out,
// and the save goes through.
void FilesTest::attributeThatCannotBeCopied_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a user attribute") << "user.origin" << false;
    QTest::newRow("a trusted attribute") << "trusted.origin" << true;
}

void FilesTest::attributeThatCannotBeCopied() {
    QFETCH(QString, name);
    QFETCH(bool, saved);
    if (geteuid() != 0)
        QSKIP("needs the superuser to mount a file system with no room for attributes");
    const fs::path folder = root_ / "small";
    SmallFileSystem small(folder);
    if (!small.Mounted())
        QSKIP(qPrintable("no tmpfs could be mounted here: " + small.Error()));
    const fs::path path = folder / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    const std::string value(SmallFileSystem::kAttributeTooLarge, 'v');
    if (setxattr(path.c_str(), name.toLatin1().constData(), value.data(), value.size(), 0) != 0)
        QSKIP(qPrintable("this tmpfs keeps no such attributes: " + qt_error_string(errno)));
    const ino_t old = StatOf(path).st_ino;
    STEP(small.LeaveRoomForOneFile());

    auto out = FolderItem(path).CreateBinaryFile("");
    QVERIFY(out);
    out->Write("new");
    errno = 0;
    QCOMPARE(out->Close(), saved);
    if (saved) {
        QCOMPARE(ReadBytes(path), std::string("new"));
        QCOMPARE(XattrOf(path, name.toLatin1().constData()), std::string("<none>"));
        return;
    }
    QCOMPARE(errno, ENOSPC);
    QCOMPARE(ReadBytes(path), std::string("old"));
    QCOMPARE(StatOf(path).st_ino, old);
    QCOMPARE(lgetxattr(path.c_str(), name.toLatin1().constData(), nullptr, 0), ssize_t(value.size()));
    QCOMPARE(Entries(folder), (QStringList{".ballast", "Dimensa Preferences"}));
}

namespace {

// A file capability as the kernel keeps it (revision 2): CAP_NET_BIND_SERVICE, effective.
std::string CapabilityBlob() {
    vfs_cap_data data {};
    data.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
    data.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
    return std::string(reinterpret_cast<const char*>(&data), XATTR_CAPS_SZ_2);
}

}  // namespace

// The attributes only the system sets: the file's capabilities are never carried over, as the
// kernel drops them whenever a file is written, in any run; a security label goes where the
// writer may set it, and is left out without failing the save where they may not. The user's own
// attributes go either way.
void FilesTest::attributesOnlyTheSystemSets_data() {
    QTest::addColumn<QString>("run");   // "own": the superuser's own; "user": a user's
    QTest::addColumn<bool>("labelKept");
    QTest::newRow("the superuser's own run") << "own" << true;
    QTest::newRow("a user's own run") << "user" << false;
}

void FilesTest::attributesOnlyTheSystemSets() {
    QFETCH(QString, run);
    QFETCH(bool, labelKept);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give a file capabilities and a security label");
    const fs::path folder = root_ / "work";
    const fs::path path = folder / "Dimensa Preferences";
    STEP(WriteBytes(path, "old"));
    const std::string capability = CapabilityBlob();
    if (setxattr(path.c_str(), "security.capability", capability.data(), capability.size(), 0) != 0 ||
        setxattr(path.c_str(), "security.dimensa", "label", 5, 0) != 0 ||
        setxattr(path.c_str(), "user.origin", "dotfiles", 8, 0) != 0)
        QSKIP(qPrintable("this file system keeps no such attributes: " + qt_error_string(errno)));
    QCOMPARE(XattrOf(path, "security.capability"), capability);
    if (run == "user") {
        QCOMPARE(chmod(root_.c_str(), 0711), 0);
        STEP(GiveToUser(folder));
        // Giving a file away drops its capabilities: they go on again once it is the user's.
        STEP(GiveToUser(path));
        QCOMPARE(setxattr(path.c_str(), "security.capability", capability.data(), capability.size(), 0), 0);
    }
    auto save = [&path] {
        auto out = FolderItem(path).CreateBinaryFile("");
        if (!out)
            return 3;
        out->Write("new");
        return out->Close() ? 0 : 4;
    };
    QCOMPARE(run == "user" ? ExitStatusAs(kUser, kUserGroup, {kUserGroup}, save) : save(), 0);
    QCOMPARE(ReadBytes(path), std::string("new"));
    QCOMPARE(XattrOf(path, "security.capability"), std::string("<none>"));
    QCOMPARE(XattrOf(path, "security.dimensa"), std::string(labelKept ? "label" : "<none>"));
    QCOMPARE(XattrOf(path, "user.origin"), std::string("dotfiles"));
}

// Every name that fits in a folder can be saved: the temporary file's name stays within the
// 255 bytes a name may have, shortening its copy of a long target's name (at a character's
// end, so that it reads as the target's), and the save leaves nothing else behind.
void FilesTest::longNamesAreSaved_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("218 bytes") << QString(218, 'p');
    QTest::newRow("233 bytes") << QString(233, 'p');
    QTest::newRow("234 bytes") << QString(234, 'p');
    QTest::newRow("250 bytes, spaces and dots") << QString("Dimensa Preferences.") + QString(230, 'p');
    QTest::newRow("255 bytes") << QString(255, 'p');
    QTest::newRow("255 bytes of two-byte characters and one more")
        << QString(127, QChar(0xE9)) + "x";
    QTest::newRow("255 bytes of three-byte characters") << QString(85, QChar(0x20AC));
}

void FilesTest::longNamesAreSaved() {
    QFETCH(QString, name);
    const std::string bytes = name.toStdString();
    QVERIFY(bytes.size() <= 255);
    const fs::path folder = root_ / "work";
    const fs::path path = folder / bytes;
    STEP(WriteBytes(path, "old"));
    for (const bool text : {false, true}) {
        std::unique_ptr<BinaryStream> binary;
        std::unique_ptr<TextOutputStream> lines;
        if (text) {
            lines = FolderItem(path).CreateTextFile();
            QVERIFY(lines);
            lines->WriteLine("new");
        } else {
            FolderItem file(path);
            binary = file.CreateBinaryFile("");
            QVERIFY2(binary, qPrintable(qt_error_string(int(file.LastErrorCode()))));
            binary->Write("new\n");
        }
        // The temporary file beside the target: a hidden name that begins with the target's own.
        const std::vector<std::string> names = NamesIn(folder);
        QCOMPARE(names.size(), std::size_t(2));
        const std::string temp = names[0] == bytes ? names[1] : names[0];
        QVERIFY2(temp.size() <= 255, temp.c_str());
        QVERIFY2(temp.rfind("." + bytes.substr(0, 150), 0) == 0, temp.c_str());
        QVERIFY2(QString::fromUtf8(temp).toStdString() == temp, temp.c_str());   // whole characters
        QVERIFY(text ? lines->Close() : binary->Close());
        QCOMPARE(ReadBytes(path), std::string("new\n"));
        QCOMPARE(NamesIn(folder), std::vector<std::string>{bytes});
    }
}

// The clean-up of a long target's leftovers finds them under their shortened names, and only
// them: not those of another long target whose name begins with the same 240 bytes, nor those
// of a short one.
void FilesTest::leftoversOfLongNamesAreTheirTargetsOnly() {
    const fs::path folder = root_ / "work";
    const std::string shared(240, 'p');
    const std::vector<std::string> targets{shared + "-one", shared + "-two", shared + "-two-more",
                                           "Dimensa Preferences"};
    // Each target gets a leftover of a writer that died in the middle of its save.
    std::vector<std::string> leftovers;
    for (const std::string& target : targets) {
        STEP(WriteBytes(folder / target, "old"));
        const std::vector<std::string> before = NamesIn(folder);
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            auto out = FolderItem(folder / target).CreateBinaryFile("");
            _exit(out ? 0 : 1);   // ends at once, with the temporary file still there
        }
        int status = 0;
        QCOMPARE(waitpid(writer, &status, 0), writer);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, target.c_str());
        std::vector<std::string> made;
        for (const std::string& name : NamesIn(folder))
            if (std::find(before.begin(), before.end(), name) == before.end())
                made.push_back(name);
        QCOMPARE(made.size(), std::size_t(1));
        leftovers.push_back(made[0]);
        STEP(Age(folder / made[0], 24 * 60));
    }

    // Saving each target in turn removes its own leftover, and no other.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto out = FolderItem(folder / targets[i]).CreateBinaryFile("");
        QVERIFY(out);
        out->Write("new");
        QVERIFY(out->Close());
        for (std::size_t j = 0; j < leftovers.size(); ++j)
            QVERIFY2(fs::exists(fs::symlink_status(folder / leftovers[j])) == (j > i),
                     qPrintable(QString("saved %1, leftover %2").arg(i).arg(j)));
    }
}

// A new file gets what creating it in its folder gives: the folder's default ACL where it has
// one (the umask does not count then), else 0666 less the umask. The kernel's own creation of a
// file beside it is the measure.
void FilesTest::newFileGetsWhatTheFolderGives_data() {
    QTest::addColumn<QString>("defaultAcl");   // "": none
    QTest::addColumn<int>("mask");
    QTest::newRow("default ACL granting a group read and write")
        << "u::rwx,g::r-x,g:100:rw-,m::rwx,o::---" << 0022;
    QTest::newRow("default ACL for a named user, strict umask")
        << "u::rw-,u:65534:r--,g::---,m::r--,o::---" << 0077;
    QTest::newRow("default ACL of bits only, umask ignored") << "u::rwx,g::rwx,o::r-x" << 0077;
    QTest::newRow("no default ACL") << "" << 0027;
}

void FilesTest::newFileGetsWhatTheFolderGives() {
    QFETCH(QString, defaultAcl);
    QFETCH(int, mask);
    const fs::path folder = root_ / "work";
    if (!defaultAcl.isEmpty()) {
        if (!SetAcl(folder, defaultAcl, ACL_TYPE_DEFAULT))
            QSKIP(qPrintable("this folder keeps no default ACL: " + qt_error_string(errno)));
    }
    const fs::path reference = folder / "made by the kernel";
    const fs::path binary = folder / "saved.bin";
    const fs::path text = folder / "saved.txt";
    {
        const Umask umask(static_cast<mode_t>(mask));
        const int fd = open(reference.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        QVERIFY(fd >= 0);
        close(fd);
        STEP(SaveNewFiles(binary, text));
    }
    for (const fs::path& saved : {binary, text}) {
        QCOMPARE(AclOf(saved), AclOf(reference));
        QCOMPARE(ModeOf(saved), ModeOf(reference));
    }
    QCOMPARE(ReadBytes(binary), std::string("new"));
}

// A run as the superuser for a user (sudo -E) reads and writes in the user's folders with that
// user's rights: what the user could not read or write stays out of reach, and what is made is
// the user's.
void FilesTest::superuserActsWithTheUsersRights_data() {
    QTest::addColumn<QStringList>("links");    // "name>target": the user's links, under the scratch folder
    QTest::addColumn<QString>("read");         // what a read of the name gives ("<none>": refused)
    QTest::addColumn<QString>("written");      // where a write lands ("": refused with EACCES)
    const QString prefs = "home/.config/Dimensa Preferences";
    QTest::newRow("a link to a root-only file")
        << QStringList{prefs + ">../../secret/file"} << "<none>" << "";
    QTest::newRow("a dangling link into a root-only folder")
        << QStringList{prefs + ">../../secret/nologin"} << "<none>" << "";
    QTest::newRow("the preferences folder a link to a root-only folder")
        << QStringList{"home/.config>../secret"} << "<none>" << "";
    QTest::newRow("a link to the user's own file elsewhere")
        << QStringList{prefs + ">../dotfiles/prefs"} << "the user's" << "home/dotfiles/prefs";
    QTest::newRow("a dangling link into the user's folder")
        << QStringList{prefs + ">../dotfiles/new"} << "<none>" << "home/dotfiles/new";
    QTest::newRow("a new file in the user's folder") << QStringList{} << "<none>" << prefs;
}

void FilesTest::superuserActsWithTheUsersRights() {
    QFETCH(QStringList, links);
    QFETCH(QString, read);
    QFETCH(QString, written);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give a folder to another user");
    const fs::path home = root_ / "home";
    const fs::path secret = root_ / "secret";
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    STEP(WriteBytes(secret / "file", "root-only"));
    QCOMPARE(chmod(secret.c_str(), 0700), 0);
    STEP(WriteBytes(home / "dotfiles" / "prefs", "the user's"));
    fs::create_directories(home / ".config");
    for (const fs::path& own : {home, home / ".config", home / "dotfiles", home / "dotfiles" / "prefs"})
        STEP(GiveToUser(own));
    QCOMPARE(chmod(home.c_str(), 0700), 0);
    for (const QString& entry : links) {
        const fs::path link = root_ / entry.section('>', 0, 0).toStdString();
        fs::remove_all(link);
        fs::create_symlink(entry.section('>', 1).toStdString(), link);
        STEP(GiveToUser(link));
    }
    const QStringList secretBefore = Entries(secret);

    const int status = StatusOfARunFor(kUser, kUserGroup, [&] {
        FolderItem file(home / ".config" / "Dimensa Preferences");
        auto in = file.OpenAsBinaryFile();
        if ((in ? QString::fromStdString(in->Read(100)) : QString("<none>")) != read)
            return 10;
        auto out = file.CreateBinaryFile("");
        if (!out)
            return static_cast<int>(file.LastErrorCode());
        out->Write("new");
        return out->Close() ? 0 : errno;
    });
    if (written.isEmpty()) {
        QCOMPARE(status, EACCES);
    } else {
        QCOMPARE(status, 0);
        const fs::path path = root_ / written.toStdString();
        QCOMPARE(ReadBytes(path), std::string("new"));
        const struct stat st = StatOf(path);
        QCOMPARE(st.st_uid, kUser);
        QCOMPARE(st.st_gid, kUserGroup);
    }
    QCOMPARE(Entries(secret), secretBefore);
    QCOMPARE(ReadBytes(secret / "file"), std::string("root-only"));
}

// The folders the program makes when they are missing are the user's when the superuser makes
// them for the user, so that the user's own runs can use them afterwards.
void FilesTest::superuserMakesMissingFoldersForTheUser_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("made");    // the folders made, from the user's home down
    QTest::newRow("preferences folder") << "preferences" << ".config";
    QTest::newRow("private folder in the runtime folder") << "runtime" << "run/dimensa";
    QTest::newRow("private folder in the cache") << "cache" << ".cache/dimensa/tmp";
    QTest::newRow("data folder") << "data" << ".local/share/dimensa";
}

void FilesTest::superuserMakesMissingFoldersForTheUser() {
    QFETCH(QString, which);
    QFETCH(QString, made);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give a folder to another user");
    const fs::path home = root_ / "home";
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    STEP(GiveToUser(home));
    QCOMPARE(chmod(home.c_str(), 0700), 0);
    qputenv("XDG_CONFIG_HOME", (home / ".config").c_str());
    qputenv("XDG_CACHE_HOME", (home / ".cache").c_str());
    qputenv("XDG_DATA_HOME", (home / ".local/share").c_str());
    if (which == "runtime") {
        fs::create_directory(home / "run");
        STEP(GiveToUser(home / "run"));
        QCOMPARE(chmod((home / "run").c_str(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", (home / "run").c_str());
    }
    const int status = StatusOfARunFor(kUser, kUserGroup, [&] {
        bool had = false;
        if (which == "preferences")
            had = SpecialFolder::Preferences().has_value();
        else if (which == "data")
            had = GetFolderItem("currencies.txt").has_value();
        else
            had = SpecialFolder::Temporary().has_value() && SpecialFolder::Temporary().has_value();
        return had ? 0 : 1;
    });
    QCOMPARE(status, 0);
    fs::path folder = home;
    for (const QString& part : made.split('/')) {
        folder /= part.toStdString();
        const struct stat st = StatOf(folder);
        QVERIFY2(S_ISDIR(st.st_mode), folder.c_str());
        QCOMPARE(st.st_uid, kUser);
        QCOMPARE(st.st_gid, kUserGroup);
    }
}

// A run as the superuser for a user does everything in the user's folders as that user, with the
// user's own groups, whatever folder or link the path holds: the user's links lead it nowhere
// the user could not go, and it makes nothing where the user could not. The user belongs to
// their own group alone here (sudo's SUDO_GID, for a user with no account).
void FilesTest::superuserGoesNowhereTheUserCannot_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a link from a folder in a group the user is not in") << "folder group" << false;
    QTest::newRow("a link from a root folder open to the user's group") << "root folder" << false;
    QTest::newRow("a folder in another user's closed home") << "other home" << false;
    QTest::newRow("the user's link in a shared folder to a root-only folder") << "shared link" << false;
    QTest::newRow("the user's own folder") << "own" << true;
}

void FilesTest::superuserGoesNowhereTheUserCannot() {
    QFETCH(QString, place);
    QFETCH(bool, saved);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give folders to other users");
    const fs::path home = root_ / "home";
    const fs::path secret = root_ / "secret";
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    STEP(GiveToUser(home));
    STEP(WriteBytes(secret / "file", "root-only"));
    QCOMPARE(chmod(secret.c_str(), 0700), 0);
    QCOMPARE(chmod((secret / "file").c_str(), 0600), 0);
    const KernelFollowsEveryLink kernelSetting;
    fs::path config = home / ".config";
    fs::path kept = secret / "file";       // the file that must stay as it is
    fs::path untouched = secret;           // the folder that must gain nothing
    if (place == "folder group") {
        // The user's folder is in a group the user is not in; a file of that group, in a folder
        // of that group that only its members may enter, is out of the user's reach.
        const fs::path web = root_ / "web";
        STEP(WriteBytes(web / "prefs", "the group's"));
        QCOMPARE(chown(web.c_str(), 0, kUsers), 0);
        QCOMPARE(chmod(web.c_str(), 02770), 0);
        QCOMPARE(chown((web / "prefs").c_str(), 0, kUsers), 0);
        QCOMPARE(chmod((web / "prefs").c_str(), 0660), 0);
        fs::create_directories(config);
        QCOMPARE(chown(config.c_str(), kUser, kUsers), 0);
        QCOMPARE(chmod(config.c_str(), 02750), 0);
        fs::create_symlink(web / "prefs", config / "Dimensa Preferences");
        STEP(GiveToUser(config / "Dimensa Preferences"));
        kept = web / "prefs";
        untouched = web;
    } else if (place == "root folder") {
        config = root_ / "shared";
        fs::create_directories(config);
        QCOMPARE(chown(config.c_str(), 0, kUserGroup), 0);
        QCOMPARE(chmod(config.c_str(), 02775), 0);
        fs::create_symlink(secret / "file", config / "Dimensa Preferences");
        STEP(GiveToUser(config / "Dimensa Preferences"));
    } else if (place == "other home") {
        const fs::path other = root_ / "other";
        fs::create_directories(other);
        QCOMPARE(chown(other.c_str(), kNobody, kNogroup), 0);
        QCOMPARE(chmod(other.c_str(), 0700), 0);
        config = other / "planted";
        untouched = other;
    } else if (place == "shared link") {
        const fs::path shared = root_ / "tmp";
        fs::create_directories(shared);
        QCOMPARE(chmod(shared.c_str(), 01777), 0);
        fs::create_symlink(secret, shared / "x");
        STEP(GiveToUser(shared / "x"));
        config = shared / "x" / "cfg";
    } else {
        fs::create_directories(config);
        STEP(GiveToUser(config));
    }
    qputenv("XDG_CONFIG_HOME", config.c_str());
    const QStringList untouchedBefore = Entries(untouched);
    const std::string keptBefore = ReadBytes(kept);
    const struct stat keptStat = StatOf(kept);

    const int failure = StatusOfARunFor(kUser, kUserGroup, [] {
        int error = 0;
        FolderItem file = SpecialFolder::Preferences(error).Child("Dimensa Preferences");
        if (error != 0)
            return error;
        auto out = file.CreateBinaryFile("");
        if (!out)
            return static_cast<int>(file.LastErrorCode());
        out->Write("new");
        return out->Close() ? 0 : errno;
    });
    QCOMPARE(Entries(untouched), untouchedBefore);
    QCOMPARE(ReadBytes(kept), keptBefore);
    QCOMPARE(StatOf(kept).st_uid, keptStat.st_uid);
    QCOMPARE(StatOf(kept).st_gid, keptStat.st_gid);
    if (!saved) {
        QCOMPARE(failure, EACCES);
        return;
    }
    QCOMPARE(failure, 0);
    const fs::path written = config / "Dimensa Preferences";
    QCOMPARE(ReadBytes(written), std::string("new"));
    QCOMPARE(StatOf(written).st_uid, kUser);
    QCOMPARE(StatOf(written).st_gid, kUserGroup);
}

// A user's own run keeps the protected-links rule in every call, not in writes alone: another
// user's link in a shared folder leads no folder creation, no private folder and no read
// anywhere, whatever the machine's setting.
void FilesTest::userAppliesTheLinkRuleToEveryCall_data() {
    QTest::addColumn<QString>("call");
    QTest::newRow("the preferences folder made") << "preferences";
    QTest::newRow("the private folder made") << "private";
    QTest::newRow("the data folder made") << "data";
    QTest::newRow("a file read") << "read";
    QTest::newRow("a file looked at") << "exists";
    QTest::newRow("a folder made") << "folder";
}

void FilesTest::userAppliesTheLinkRuleToEveryCall() {
    QFETCH(QString, call);
    if (geteuid() != 0)
        QSKIP("needs the superuser to give links and folders to other users");
    const fs::path shared = root_ / "shared";
    const fs::path dotfiles = root_ / "dotfiles";
    QCOMPARE(chmod(root_.c_str(), 0711), 0);
    STEP(WriteBytes(dotfiles / "prefs", "the user's"));
    STEP(GiveToUser(dotfiles));
    STEP(GiveToUser(dotfiles / "prefs"));
    fs::create_directories(shared);
    QCOMPARE(chmod(shared.c_str(), 01777), 0);
    // Another user's link, in a sticky folder that is neither that user's nor the follower's.
    fs::create_symlink(dotfiles, shared / "link");
    QCOMPARE(lchown((shared / "link").c_str(), kNobody, kNogroup), 0);
    const fs::path through = shared / "link";
    const KernelFollowsEveryLink kernelSetting;
    const QStringList before = Entries(dotfiles);

    const int status = ExitStatusAs(kUser, kUserGroup, {}, [&] {
        int error = 0;
        if (call == "preferences") {
            setenv("XDG_CONFIG_HOME", (through / "config").c_str(), 1);
            SpecialFolder::Preferences(error);
            return error;
        }
        if (call == "private") {
            setenv("XDG_CACHE_HOME", (through / "cache").c_str(), 1);
            return SpecialFolder::Temporary() ? 0 : 1;
        }
        if (call == "data") {
            setenv("XDG_DATA_HOME", (through / "data").c_str(), 1);
            return GetFolderItem("currencies.txt") ? 0 : 1;
        }
        FolderItem item(through / (call == "folder" ? "made" : "prefs"));
        if (call == "read")
            return item.OpenAsBinaryFile() ? 0 : static_cast<int>(item.LastErrorCode());
        if (call == "exists")
            return item.Exists() || item.Length() != 0 ? 0 : 1;
        return item.CreateAsFolder() ? 0 : static_cast<int>(item.LastErrorCode());
    });
    QVERIFY2(status != 0 && status != 125 && status != -1, qPrintable(QString::number(status)));
    if (call == "preferences" || call == "read" || call == "folder")
        QCOMPARE(status, EACCES);
    QCOMPARE(Entries(dotfiles), before);
}

// ----- Text streams ------------------------------------------------------------------------

void FilesTest::textLines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("no final ending") << QByteArray("Euro\nEUR\n1.1\nx") << QStringList{"Euro", "EUR", "1.1", "x"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\r") << QStringList{"", "", ""};
    QTest::newRow("LF CR is two endings") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void FilesTest::textLines() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    const fs::path path = root_ / "work" / "currencies.txt";
    STEP(WriteBytes(path, content.toStdString()));
    auto in = FolderItem(path).OpenAsTextFile();
    QVERIFY(in);
    QStringList got;
    while (!in->EndOfFile())
        got << QString::fromStdString(in->ReadLine());
    QCOMPARE(got, lines);
    QCOMPARE(in->ReadLine(), std::string());   // at the end: ""
    QVERIFY(in->EndOfFile());
}

void FilesTest::readAllGivesBytesUnchanged() {
    const fs::path path = root_ / "work" / "Dimensa Docs.pdf";
    std::string bytes = "%PDF-1.4\r\n";
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    bytes += "\r\rend";
    STEP(WriteBytes(path, bytes));
    auto in = FolderItem(path).OpenAsTextFile();
    QVERIFY(in);
    QCOMPARE(in->ReadAll(), bytes);
    QVERIFY(in->EndOfFile());
    QCOMPARE(in->ReadAll(), std::string());

    auto again = FolderItem(path).OpenAsTextFile();
    QCOMPARE(again->ReadLine(), std::string("%PDF-1.4"));
    QCOMPARE(again->ReadAll(), bytes.substr(10));
}

void FilesTest::textOutputEndsLinesWithNewline() {
    const fs::path path = root_ / "work" / "Data.plist";
    STEP(WriteBytes(path, "an older and longer file"));
    auto out = FolderItem(path).CreateTextFile();
    QVERIFY(out);
    out->WriteLine("<plist>");
    out->Write("<real>");
    out->Write("1.5</real>");
    out->WriteLine("");
    out->WriteLine("<string>Rankine degree µ°</string>");
    QVERIFY(out->Close());
    QCOMPARE(ReadBytes(path),
             std::string("<plist>\n<real>1.5</real>\n<string>Rankine degree µ°</string>\n"));
}

// ----- FolderItem --------------------------------------------------------------------------

void FilesTest::childRefusesPaths_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("climbing") << "../../etc/passwd";
    QTest::newRow("absolute") << "/etc/passwd";
}

void FilesTest::childRefusesPaths() {
    QFETCH(QString, name);
    FolderItem work(root_ / "work");
    FolderItem child = work.Child(name.toStdString());
    QVERIFY(!child.Exists());
    QVERIFY(!child.CreateBinaryFile(""));
    QVERIFY(child.LastErrorCode() != 0);
    QVERIFY(!child.OpenAsTextFile());
    QVERIFY(!child.Delete());
    QVERIFY(!child.Child("x").Exists());
    QVERIFY(!GetFolderItem(name.toStdString()));
    QCOMPARE(Entries(root_ / "work"), QStringList{});
}

void FilesTest::folderItemBasics() {
    FolderItem work(root_ / "work");
    FolderItem file = work.Child("µ file.txt");
    QCOMPARE(file.Name(), std::string("µ file.txt"));
    QCOMPARE(file.Parent().Path(), work.Path());
    QVERIFY(!file.Exists());
    QCOMPARE(file.Length(), Integer(0));
    QVERIFY(!file.Delete());
    QVERIFY(file.LastErrorCode() != 0);

    auto out = file.CreateBinaryFile("");
    QVERIFY(out);
    QCOMPARE(file.LastErrorCode(), Integer(0));
    out->Write("12345");
    QVERIFY(out->Close());
    QVERIFY(file.Exists());
    QVERIFY(!file.Directory());
    QCOMPARE(file.Length(), Integer(5));
    QVERIFY(file.Delete());
    QCOMPARE(file.LastErrorCode(), Integer(0));
    QVERIFY(!file.Exists());

    FolderItem nested = work.Child("a").Child("b");
    QVERIFY(nested.CreateAsFolder());
    QVERIFY(nested.Directory());
    QVERIFY(nested.Delete());   // empty folder
}

// Every call walks the path itself, and still goes where the kernel's own walk would: the
// user's own links to files and folders are followed, a relative link from the folder that holds
// it, ".." after a link from the folder it led to; missing folders are made as mkdir -p makes
// them (0777 less the umask); a link is removed itself, never what it leads to.
void FilesTest::pathsLeadWhereTheKernelWouldLeadThem_data() {
    QTest::addColumn<QString>("name");      // under the scratch folder
    QTest::addColumn<QString>("reached");   // where the call lands, under the scratch folder
    QTest::newRow("missing folders made") << "work/a/b/c" << "work/a/b/c";
    QTest::newRow("a trailing slash") << "work/a/b/" << "work/a/b";
    QTest::newRow("through a link to a folder") << "linked/new" << "dotfiles/new";
    QTest::newRow("through a chain of relative links") << "work/chain/new" << "dotfiles/new";
    QTest::newRow("'..' after a link, from where it led") << "linked/../made" << "made";
    QTest::newRow("'.' and doubled slashes") << "work/./x//y" << "work/x/y";
    QTest::newRow("relative to the working folder") << "@work/rel" << "work/rel";
}

void FilesTest::pathsLeadWhereTheKernelWouldLeadThem() {
    QFETCH(QString, name);
    QFETCH(QString, reached);
    fs::create_directories(root_ / "dotfiles");
    fs::create_symlink(root_ / "dotfiles", root_ / "linked");
    fs::create_symlink("../linked", root_ / "work" / "hop");
    fs::create_symlink("hop", root_ / "work" / "chain");
    const fs::path cwd = fs::current_path();
    fs::path path = root_ / name.toStdString();
    if (name.startsWith('@')) {
        fs::current_path(root_);
        path = name.mid(1).toStdString();
    }
    const Umask mask(027);
    FolderItem folder(path);
    const bool made = folder.CreateAsFolder();
    const bool isFolder = folder.Directory();
    FolderItem file = folder.Child("f");
    auto out = file.CreateBinaryFile("");
    const bool written = out && (out->Write("data"), out->Close());
    auto in = file.OpenAsBinaryFile();
    const std::string read = in ? in->Read(10) : "<none>";
    const Integer length = file.Length();
    fs::current_path(cwd);
    QVERIFY(made);
    QVERIFY(isFolder);
    QVERIFY(written);
    QCOMPARE(read, std::string("data"));
    QCOMPARE(length, Integer(4));
    const fs::path landed = root_ / reached.toStdString();
    QCOMPARE(ReadBytes(landed / "f"), std::string("data"));
    QCOMPARE(ModeOf(landed), mode_t(0750));
    QVERIFY(fs::is_symlink(fs::symlink_status(root_ / "linked")));

    // Removing the link removes the link alone.
    FolderItem link(root_ / "linked");
    QVERIFY(link.Delete());
    QVERIFY(!fs::exists(fs::symlink_status(root_ / "linked")));
    QVERIFY(fs::is_directory(root_ / "dotfiles"));
}

// ----- Special folders ---------------------------------------------------------------------

void FilesTest::preferencesFolderFromEnvironment() {
    auto prefs = SpecialFolder::Preferences();
    QVERIFY(prefs);
    QCOMPARE(prefs->Path(), root_ / "config");
    QVERIFY(prefs->Directory());

    // Without the variable (or with a relative one, which the convention ignores): ~/.config.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    prefs = SpecialFolder::Preferences();
    QVERIFY(prefs);
    QCOMPARE(prefs->Path(), root_ / "home" / ".config");
    QVERIFY(prefs->Directory());
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(SpecialFolder::Preferences()->Path(), root_ / "home" / ".config");
}

void FilesTest::dataFolderForBareNames() {
    const fs::path cwd = fs::current_path();
    fs::current_path(root_ / "work");
    STEP(WriteBytes(root_ / "work" / "currencies.txt", "in the working folder"));
    auto item = GetFolderItem("currencies.txt");
    fs::current_path(cwd);
    QVERIFY(item);
    QCOMPARE(item->Path(), root_ / "data" / "dimensa" / "currencies.txt");
    QVERIFY(!item->Exists());
    QVERIFY(item->Parent().Directory());

    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(GetFolderItem("Data.plist")->Path(),
             root_ / "home" / ".local" / "share" / "dimensa" / "Data.plist");
}

void FilesTest::resourcesBesideExecutable() {
    auto resources = SpecialFolder::Resources();
    QVERIFY(resources);
    const fs::path expected =
        fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" / "dimensa";
    QCOMPARE(fs::weakly_canonical(resources->Path()), fs::weakly_canonical(expected));
}

void FilesTest::temporaryIsPrivate() {
    auto temp = SpecialFolder::Temporary();
    QVERIFY(temp);
    QCOMPARE(temp->Path(), root_ / "cache" / "dimensa" / "tmp");
    struct stat st {};
    QVERIFY(lstat(temp->Path().c_str(), &st) == 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_mode & 0777, mode_t(0700));

    // A folder left open to others is closed again.
    chmod(temp->Path().c_str(), 0777);
    QVERIFY(SpecialFolder::Temporary());
    QVERIFY(lstat(temp->Path().c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0700));

    // Without XDG_CACHE_HOME: ~/.cache/dimensa/tmp.
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(SpecialFolder::Temporary()->Path(), root_ / "home" / ".cache" / "dimensa" / "tmp");
}

void FilesTest::temporaryUnderRuntimeFolder() {
    fs::create_directories(root_ / "run");
    chmod((root_ / "run").c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", (root_ / "run").c_str());
    auto temp = SpecialFolder::Temporary();
    QVERIFY(temp);
    QCOMPARE(temp->Path(), root_ / "run" / "dimensa");
    QVERIFY(temp->Directory());
}

// The private folder is used only where no other user can rename anything on its way: every
// folder on it the user's or the superuser's, none that another may write unless it is sticky.
// The runtime folder is used only when it is the user's own and open to no one else; otherwise
// the cache is, and where that is not safe either, there is no private folder at all.
void FilesTest::temporaryOnlyWhereNoOneElseRenames_data() {
    QTest::addColumn<QString>("runtime");   // the runtime folder: "" none named, else how it is
    QTest::addColumn<QString>("above");     // the folder that holds the runtime folder or the cache
    QTest::addColumn<QString>("used");      // "runtime", "cache" or "none"
    QTest::newRow("own private runtime folder") << "0700" << "0755" << "runtime";
    QTest::newRow("runtime folder others may read") << "0755" << "0755" << "cache";
    QTest::newRow("runtime folder of another user") << "other" << "0755" << "cache";
    QTest::newRow("runtime folder missing") << "missing" << "0755" << "cache";
    QTest::newRow("runtime folder through a link") << "link" << "0755" << "runtime";
    QTest::newRow("runtime folder in a sticky folder open to all") << "0700" << "01777" << "runtime";
    QTest::newRow("runtime folder in a folder open to all") << "0700" << "0777" << "cache";
    QTest::newRow("cache in a folder open to all") << "" << "0777" << "none";
    QTest::newRow("cache in a folder a shared group may write") << "" << "shared" << "none";
    QTest::newRow("cache in another user's folder") << "" << "other" << "none";
    QTest::newRow("cache in a sticky folder open to all") << "" << "01777" << "cache";
}

void FilesTest::temporaryOnlyWhereNoOneElseRenames() {
    QFETCH(QString, runtime);
    QFETCH(QString, above);
    QFETCH(QString, used);
    if ((runtime == "other" || above == "other" || above == "shared") && geteuid() != 0)
        QSKIP("needs the superuser to give a folder to another user or group");
    const fs::path holder = root_ / "above";
    fs::create_directories(holder);
    if (above == "other") {
        QCOMPARE(chown(holder.c_str(), kNobody, kNogroup), 0);
    } else if (above == "shared") {
        // A group that is not its owner's own: its members may rename in it.
        QCOMPARE(chown(holder.c_str(), 0, kUsers), 0);
        QCOMPARE(chmod(holder.c_str(), 0775), 0);
    } else
        QCOMPARE(chmod(holder.c_str(), static_cast<mode_t>(above.toInt(nullptr, 8))), 0);
    const fs::path run = holder / "run";
    const fs::path cache = runtime.isEmpty() ? holder / "cache" : root_ / "cache";
    qputenv("XDG_CACHE_HOME", cache.c_str());
    if (!runtime.isEmpty()) {
        if (runtime != "missing") {
            fs::create_directories(run);
            QCOMPARE(chmod(run.c_str(), runtime == "0755" ? 0755 : 0700), 0);
        }
        if (runtime == "other")
            QCOMPARE(chown(run.c_str(), kNobody, kNogroup), 0);
        fs::path named = run;
        if (runtime == "link") {
            named = root_ / "run-link";
            fs::create_symlink(run, named);
        }
        qputenv("XDG_RUNTIME_DIR", named.c_str());
    }
    const auto temp = SpecialFolder::Temporary();
    if (used == "none") {
        QVERIFY(!temp);
        QVERIFY(!fs::exists(cache / "dimensa"));
        return;
    }
    QVERIFY(temp);
    if (used == "runtime") {
        // The path the walk took, through no link, for the programs it is handed to.
        QCOMPARE(temp->Path(), run / "dimensa");
    } else {
        QCOMPARE(temp->Path(), cache / "dimensa" / "tmp");
        QVERIFY(!fs::exists(run / "dimensa"));
    }
    QVERIFY(temp->Directory());
}

// The private folder is reached once and held: a name swapped for it afterwards leads nothing
// written in it, nor anything read or looked at, anywhere else.
void FilesTest::temporaryIsHeldNotReachedAgain() {
    const auto temp = SpecialFolder::Temporary();
    QVERIFY(temp);
    const fs::path moved = root_ / "moved";
    fs::rename(temp->Path(), moved);
    fs::create_directories(temp->Path());
    FolderItem copy = temp->Child("dimensadocs.pdf");
    auto out = copy.CreateBinaryFile("");
    QVERIFY(out);
    out->Write("%PDF");
    QVERIFY(out->Close());
    QCOMPARE(ReadBytes(moved / "dimensadocs.pdf"), std::string("%PDF"));
    QCOMPARE(Entries(temp->Path()), QStringList());
    QVERIFY(copy.Exists());
    QCOMPARE(copy.Length(), Integer{4});
    QVERIFY(copy.Delete());
    QVERIFY(!fs::exists(moved / "dimensadocs.pdf"));
}

void FilesTest::temporaryRefusesPlantedFolderLink() {
    fs::create_directories(root_ / "cache" / "dimensa");
    fs::create_directories(root_ / "elsewhere");
    fs::create_symlink(root_ / "elsewhere", root_ / "cache" / "dimensa" / "tmp");
    QVERIFY(!SpecialFolder::Temporary());
}

void FilesTest::linkPlantedInTemporaryIsNotFollowed() {
    auto temp = SpecialFolder::Temporary();
    QVERIFY(temp);
    const fs::path victim = root_ / "work" / "victim";
    STEP(WriteBytes(victim, "victim's data"));
    fs::create_symlink(victim, temp->Path() / "dimensadocs.pdf");

    FolderItem copy = temp->Child("dimensadocs.pdf");
    // A link is not the file: not there, not opened, not launched.
    QVERIFY(!copy.Exists());
    QVERIFY(!copy.OpenAsBinaryFile());
    QVERIFY(!copy.OpenAsTextFile());
    bool launched = false;
    SetLaunchRecorder([&](const std::string&) { return launched = true; });
    copy.Launch(true);
    QVERIFY(!launched);
    QVERIFY(copy.LastErrorCode() != 0);

    // Writing the copy replaces the link with a file of our own and leaves the target alone.
    auto out = copy.CreateBinaryFile("");
    QVERIFY(out);
    out->Write("%PDF manual");
    QVERIFY(out->Close());
    QCOMPARE(ReadBytes(victim), std::string("victim's data"));
    QVERIFY(!fs::is_symlink(temp->Path() / "dimensadocs.pdf"));
    QCOMPARE(ReadBytes(temp->Path() / "dimensadocs.pdf"), std::string("%PDF manual"));
    QVERIFY(copy.Exists());

    copy.Launch(true);
    QVERIFY(launched);
    QCOMPARE(copy.LastErrorCode(), Integer(0));
}

void FilesTest::danglingLinkInTemporaryCreatesNothingOutside() {
    auto temp = SpecialFolder::Temporary();
    QVERIFY(temp);
    const fs::path target = root_ / "work" / "created through a link";
    fs::create_symlink(target, temp->Path() / "dimensadocs.pdf");
    auto out = temp->Child("dimensadocs.pdf").CreateTextFile();
    QVERIFY(out);
    out->WriteLine("x");
    QVERIFY(out->Close());
    QVERIFY(!fs::exists(fs::symlink_status(target)));
    QCOMPARE(ReadBytes(temp->Path() / "dimensadocs.pdf"), std::string("x\n"));
}

void FilesTest::launchReportsFailure() {
    const fs::path path = root_ / "work" / "manual.pdf";
    STEP(WriteBytes(path, "%PDF"));
    FolderItem file(path);
    std::string launchedPath;
    SetLaunchRecorder([&](const std::string& p) {
        launchedPath = p;
        return false;   // no application could open it
    });
    file.Launch(true);
    QCOMPARE(launchedPath, path.string());
    QVERIFY(file.LastErrorCode() != 0);

    SetLaunchRecorder([](const std::string&) { return true; });
    file.Launch(false);
    QCOMPARE(file.LastErrorCode(), Integer(0));

    FolderItem missing(root_ / "work" / "missing.pdf");
    missing.Launch(true);
    QVERIFY(missing.LastErrorCode() != 0);
}

// ----- File types --------------------------------------------------------------------------

void FilesTest::fileTypesRegistered() {
    FileTypes::Initialize();
    const auto types = RegisteredFileTypes();
    QCOMPARE(types.size(), std::size_t(2));
    QCOMPARE(types[0]->Name, std::string("text"));
    QCOMPARE(types[1]->Name, std::string("myprefs"));
    QCOMPARE(FileTypes::pText, types[0]);
    QCOMPARE(FileTypes::pMyprefs, types[1]);

    const FileType* text = FindFileType("text");
    QVERIFY(text);
    QCOMPARE(text->MacType, std::string("TEXT"));
    QCOMPARE(text->MacCreator, std::string("R*ch"));
    const FileType* prefs = FindFileType("myprefs");
    QVERIFY(prefs);
    QCOMPARE(prefs->MacType, std::string("pref"));
    QCOMPARE(prefs->MacCreator, std::string("Dmsa"));
    for (const FileType* t : {text, prefs}) {
        QCOMPARE(t->Extensions, std::string());
        QCOMPARE(t->MimeType, std::string());
        QCOMPARE(t->ConformsTo, std::string());
        QVERIFY(t->Imported);
    }
    QVERIFY(!FindFileType("MyPrefs"));   // names match exactly
    QVERIFY(!FindFileType(""));

    // Registering again changes nothing: still two types, same objects.
    FileTypes::Initialize();
    QCOMPARE(RegisteredFileTypes().size(), std::size_t(2));
    QCOMPARE(FindFileType("myprefs"), prefs);
}

void FilesTest::createdFileCarriesMacCodes() {
    FileTypes::Initialize();
    auto prefsFolder = SpecialFolder::Preferences();
    QVERIFY(prefsFolder);
    FolderItem file = prefsFolder->Child("Dimensa Preferences");
    auto out = file.CreateBinaryFile("myprefs");
    QVERIFY(out);
    out->WriteInt32(0);
    QVERIFY(out->Close());
    QCOMPARE(file.Name(), std::string("Dimensa Preferences"));   // no extension

    char value[16] = {};
    const ssize_t n = getxattr(file.Path().c_str(), "user.dimensa.mactype", value, sizeof value);
    if (n < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP))
        QSKIP("this file system keeps no user attributes");
    QCOMPARE(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), std::string("pref"));
    const ssize_t m = getxattr(file.Path().c_str(), "user.dimensa.maccreator", value, sizeof value);
    QCOMPARE(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(m, 0))), std::string("Dmsa"));
}

QTEST_GUILESS_MAIN(FilesTest)
#include "files_test.moc"
