// The preferences file on disk: what is written, what odd files read as, and that a write that
// does not finish never costs the old file. The preferences folder points into a scratch folder.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <barrier>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "prefs/prefs_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/run_for_user.h"

namespace fs = std::filesystem;

class PrefsFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileInThePreferencesFolder();
    void writtenAndReadBack();
    void oddFiles_data();
    void oddFiles();
    void interruptedWriteKeepsTheOldFile();
    void failedWriteKeepsWhatIsThere();
    void missingFolderIsCreated();
    void saveStoresOnlyThisRunsChanges_data();
    void saveStoresOnlyThisRunsChanges();
    void failedSaveGivesTheReason_data();
    void failedSaveGivesTheReason();
    void superuserReadsOnlyWhatTheUserMay();
    void folderThatCannotBeMadeGivesTheReason_data();
    void folderThatCannotBeMadeGivesTheReason();
    void copiesSavingAtOnceKeepEveryChange_data();
    void copiesSavingAtOnceKeepEveryChange();
    void saveWaitsForTheLockOnlySoLong_data();
    void saveWaitsForTheLockOnlySoLong();

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    fs::path config_;
};

void PrefsFileTest::init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch_->isValid());
    const fs::path root = scratch_->path().toStdString();
    config_ = root / "config";
    qputenv("HOME", QByteArray::fromStdString((root / "home").string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((root / "run").string()));
}

void PrefsFileTest::cleanup() { scratch_.reset(); }

void PrefsFileTest::fileInThePreferencesFolder() {
    const auto file = PrefsFile();
    QVERIFY(file);
    QCOMPARE(file->Path(), config_ / "Dimensa Preferences");
    QVERIFY(!file->Exists());
}

void PrefsFileTest::writtenAndReadBack() {
    const auto file = PrefsFile();
    QVERIFY(file);
    QVERIFY(WritePrefsFile(*file, PrefsValues{true, 33}));
    const std::string bytes = ReadBytes(file->Path());
    QCOMPARE(bytes.size(), std::size_t{40410});
    QCOMPARE(bytes.substr(402, 8), std::string("\x00\x00\x11\xF0\x00\x00\x00\x21", 8));
    QCOMPARE(Entries(config_), QStringList{"Dimensa Preferences"});

    PrefsValues values;
    ReadPrefsFile(*file, values);
    QCOMPARE(values.noUpdateCheck, true);
    QCOMPARE(values.lastUpdateCheckVersion, Integer{33});
}

void PrefsFileTest::oddFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut inside the flag") << "cut";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("pipe in its place") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("huge file") << "huge";
    QTest::newRow("link pointing nowhere") << "dangling";
}

// Each starts with the defaults, and returns (a pipe must not block the start).
void PrefsFileTest::oddFiles() {
    QFETCH(QString, kind);
    QVERIFY(fs::create_directories(config_));
    const fs::path path = config_ / "Dimensa Preferences";
    if (kind == "empty") {
        STEP(WriteBytes(path, ""));
    } else if (kind == "cut") {
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{true, 33}).substr(0, 404)));
    } else if (kind == "random") {
        std::mt19937 random(7);
        std::string bytes(401, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        STEP(WriteBytes(path, bytes));
    } else if (kind == "folder") {
        fs::create_directory(path);
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "device") {
        fs::create_symlink("/dev/zero", path);
    } else if (kind == "huge") {
        // A record that says "check off, 33" at the start of a file far too big to be ours.
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{true, 33})));
        fs::resize_file(path, 64 * 1024 * 1024);
    } else if (kind == "dangling") {
        fs::create_symlink(config_ / "nowhere", path);
    }
    PrefsValues values;
    ReadPrefsFile(FolderItem(path), values);
    QCOMPARE(values.noUpdateCheck, false);
    QCOMPARE(values.lastUpdateCheckVersion, Integer{0});
}

// A write that ends before its rename (a crash, a full disk) leaves the old file whole.
void PrefsFileTest::interruptedWriteKeepsTheOldFile() {
    auto file = PrefsFile();
    QVERIFY(file);
    QVERIFY(WritePrefsFile(*file, PrefsValues{true, 33}));
    const std::string before = ReadBytes(file->Path());
    {
        auto stream = file->CreateBinaryFile("myprefs");
        QVERIFY(stream);
        stream->Write(EncodePrefs(PrefsValues{false, 400}).substr(0, 404));
        // Dropped without Close, as when the program dies mid-write.
    }
    QCOMPARE(ReadBytes(file->Path()), before);
    QCOMPARE(Entries(config_), QStringList{"Dimensa Preferences"});
    PrefsValues values;
    ReadPrefsFile(*file, values);
    QCOMPARE(values.noUpdateCheck, true);
    QCOMPARE(values.lastUpdateCheckVersion, Integer{33});
}

void PrefsFileTest::failedWriteKeepsWhatIsThere() {
    QVERIFY(fs::create_directories(config_ / "Dimensa Preferences" / "inside"));
    QVERIFY(!WritePrefsFile(FolderItem(config_ / "Dimensa Preferences"), PrefsValues{true, 1}));
    QVERIFY(fs::is_directory(config_ / "Dimensa Preferences" / "inside"));
    QCOMPARE(Entries(config_), QStringList{"Dimensa Preferences"});
}

void PrefsFileTest::missingFolderIsCreated() {
    QVERIFY(!fs::exists(config_));
    const auto file = PrefsFile();
    QVERIFY(file);
    QVERIFY(WritePrefsFile(*file, PrefsValues{}));
    QCOMPARE(ReadBytes(config_ / "Dimensa Preferences"), std::string(40410, '\0'));
}

// What a save stores when the file may have been written by another copy since this run read
// it: the settings this run changed, over whatever else the file holds at the time.
void PrefsFileTest::saveStoresOnlyThisRunsChanges_data() {
    QTest::addColumn<QString>("file");    // what the file holds at the save
    QTest::addColumn<bool>("checkOff");   // this run's values; it read "check on, 0"
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("storedCheckOff");
    QTest::addColumn<int>("storedVersion");
    QTest::newRow("this run changed nothing") << "off 7" << false << 0 << true << 7;
    QTest::newRow("this run turned the check off") << "on 7" << true << 0 << true << 7;
    QTest::newRow("this run skipped a version") << "off 7" << false << 33 << true << 33;
    QTest::newRow("this run changed both") << "off 7" << true << 33 << true << 33;
    QTest::newRow("file gone: written whole") << "missing" << false << 0 << false << 0;
    QTest::newRow("file ends after the flag") << "off, cut" << false << 33 << true << 33;
    QTest::newRow("file ends after the flag, nothing changed") << "off, cut" << false << 0 << true << 0;
    QTest::newRow("file far too big: written whole") << "huge" << true << 0 << true << 0;
}

void PrefsFileTest::saveStoresOnlyThisRunsChanges() {
    QFETCH(QString, file);
    QFETCH(bool, checkOff);
    QFETCH(int, version);
    QFETCH(bool, storedCheckOff);
    QFETCH(int, storedVersion);
    QVERIFY(fs::create_directories(config_));
    const fs::path path = config_ / "Dimensa Preferences";
    if (file == "off 7" || file == "on 7") {
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{file == "off 7", 7})));
    } else if (file == "off, cut") {
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{true, 7}).substr(0, 406)));
    } else if (file == "huge") {
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{false, 7})));
        fs::resize_file(path, 64 * 1024 * 1024);
    }
    PrefsValues known{};
    const PrefsValues now{checkOff, version};
    QCOMPARE(SavePrefsFile(FolderItem(path), known, now), 0);
    QCOMPARE(known, now);   // the next save compares with what this one stored
    const std::string bytes = ReadBytes(path);
    QCOMPARE(bytes.size(), std::size_t{40410});
    PrefsValues stored{!storedCheckOff, -1};
    DecodePrefs(bytes, stored);
    QCOMPARE(stored.noUpdateCheck, storedCheckOff);
    QCOMPARE(stored.lastUpdateCheckVersion, Integer{storedVersion});
}

// A save that cannot be done gives the reason, whether it fails when the new file is made or
// when it is put in place, keeps what was there, and keeps this run's changes for a later save.
// The account names the file, and, when a link leads the save elsewhere, the file it wrote.
void PrefsFileTest::failedSaveGivesTheReason_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("written");   // in the config folder; "": the file's own name
    QTest::newRow("link loop") << "loop" << ELOOP << "";
    QTest::newRow("link into a missing folder") << "dangling" << ENOENT << "gone/Dimensa Preferences";
    QTest::newRow("relative link into a missing folder") << "relative" << ENOENT << "gone/prefs";
    QTest::newRow("folder in its place") << "folder" << EISDIR << "";
}

void PrefsFileTest::failedSaveGivesTheReason() {
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(QString, written);
    QVERIFY(fs::create_directories(config_));
    const fs::path path = config_ / "Dimensa Preferences";
    if (kind == "loop")
        fs::create_symlink("Dimensa Preferences", path);
    else if (kind == "dangling")
        fs::create_symlink(config_ / "gone" / "Dimensa Preferences", path);
    else if (kind == "relative")
        fs::create_symlink("gone/prefs", path);
    else
        QVERIFY(fs::create_directories(path / "inside"));
    errno = 0;
    PrefsValues known{};
    const PrefsValues now{true, 33};
    QCOMPARE(SavePrefsFile(FolderItem(path), known, now), error);
    QCOMPARE(known, PrefsValues{});
    QCOMPARE(Entries(config_), QStringList{"Dimensa Preferences"});
    const std::string writing = written.isEmpty() ? "" : " (writing " + (config_ / written.toStdString()).string() + ")";
    QCOMPARE(PrefsSaveFailure(FolderItem(path), error),
             "The preferences could not be saved to " + path.string() + writing + ": " + std::strerror(error));
}

// A preferences folder that cannot be made fails the save with the reason, and the account names
// the file that could not be written.
void PrefsFileTest::folderThatCannotBeMadeGivesTheReason_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("under a regular file") << "file" << ENOTDIR;
    QTest::newRow("in a folder the user may not write") << "read-only" << EACCES;
    QTest::newRow("under a link that loops") << "loop" << ELOOP;
}

void PrefsFileTest::folderThatCannotBeMadeGivesTheReason() {
    QFETCH(QString, kind);
    QFETCH(int, error);
    if (kind == "read-only" && geteuid() == 0)
        QSKIP("the superuser writes in any folder");
    const fs::path root = scratch_->path().toStdString();
    fs::path config;
    if (kind == "file") {
        STEP(WriteBytes(root / "plain", "not a folder"));
        config = root / "plain" / "config";
    } else if (kind == "loop") {
        fs::create_symlink("loop", root / "loop");
        config = root / "loop" / "config";
    } else {
        QVERIFY(fs::create_directories(root / "locked"));
        QCOMPARE(chmod((root / "locked").c_str(), 0555), 0);
        config = root / "locked" / "config";
    }
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    int reason = -1;
    const FolderItem file = PrefsFile(reason);
    chmod((root / "locked").c_str(), 0755);
    QCOMPARE(reason, error);
    QCOMPARE(file.Path(), config / "Dimensa Preferences");
    QCOMPARE(PrefsSaveFailure(file, reason),
             "The preferences could not be saved to " + file.Path().string() + ": " + std::strerror(error));
}

// Copies of the program that save at the same moment (a logout ends them all at once), each
// having changed a different setting or none: every change is in the file afterwards, in every
// round. Each copy may reach the file by a name of its own (a link), and still takes turns.
void PrefsFileTest::copiesSavingAtOnceKeepEveryChange_data() {
    QTest::addColumn<int>("copies");   // 2: one turns the check off, one skips a version; 3: one more changes nothing
    QTest::addColumn<bool>("throughLink");   // the first copy's name is a link in another folder
    QTest::newRow("two copies") << 2 << false;
    QTest::newRow("three copies, one changed nothing") << 3 << false;
    QTest::newRow("three copies, one through a link") << 3 << true;
}

void PrefsFileTest::copiesSavingAtOnceKeepEveryChange() {
    QFETCH(int, copies);
    QFETCH(bool, throughLink);
    const fs::path root = scratch_->path().toStdString();
    const fs::path path = root / "dotfiles" / "Dimensa Preferences";
    STEP(WriteBytes(path, EncodePrefs(PrefsValues{})));
    QVERIFY(fs::create_directories(config_));
    const fs::path link = config_ / "Dimensa Preferences";
    fs::create_symlink("../dotfiles/Dimensa Preferences", link);

    constexpr int kRounds = 50;
    std::barrier start(copies);
    std::vector<int> failures(static_cast<std::size_t>(copies), 0);
    std::vector<PrefsValues> stored;
    for (int round = 0; round < kRounds; ++round) {
        STEP(WriteBytes(path, EncodePrefs(PrefsValues{})));
        const int skipped = round + 1;
        std::vector<std::thread> threads;
        for (int copy = 0; copy < copies; ++copy) {
            threads.emplace_back([&, copy] {
                PrefsValues known{};
                const PrefsValues now = copy == 0 ? PrefsValues{true, 0} : copy == 1 ? PrefsValues{false, skipped}
                                                                                      : PrefsValues{};
                const FolderItem file(copy == 0 && throughLink ? link : path);
                start.arrive_and_wait();
                failures[static_cast<std::size_t>(copy)] += SavePrefsFile(file, known, now) != 0;
            });
        }
        for (auto& thread : threads)
            thread.join();
        PrefsValues values{false, -1};
        DecodePrefs(ReadBytes(path), values);
        stored.push_back(values);
    }
    for (int copy = 0; copy < copies; ++copy)
        QCOMPARE(failures[static_cast<std::size_t>(copy)], 0);
    int lost = 0;
    for (int round = 0; round < kRounds; ++round)
        lost += stored[static_cast<std::size_t>(round)] != PrefsValues{true, round + 1};
    QVERIFY2(lost == 0, qPrintable(QString("a change lost in %1 rounds of %2").arg(lost).arg(kRounds)));
    QVERIFY(fs::is_symlink(link));
    QCOMPARE(Entries(root / "dotfiles"), QStringList{"Dimensa Preferences"});
}

// Another program holds the lock: a save waits for it to let go, but never longer than the wait;
// then it writes anyway and says that it had no lock.
void PrefsFileTest::saveWaitsForTheLockOnlySoLong_data() {
    QTest::addColumn<int>("heldMs");   // how long the other holds the lock after the save starts
    QTest::newRow("let go within the wait") << 300;
    QTest::newRow("held past the wait") << 3000;
}

void PrefsFileTest::saveWaitsForTheLockOnlySoLong() {
    QFETCH(int, heldMs);
    using namespace std::chrono;
    constexpr milliseconds kWait{800};
    QVERIFY(fs::create_directories(config_));
    const fs::path path = config_ / "Dimensa Preferences";
    STEP(WriteBytes(path, EncodePrefs(PrefsValues{false, 7})));

    FileLock other = FolderItem(path).LockForUpdate(kWait);
    QVERIFY(other.Held());
    std::thread letGo([&] {
        std::this_thread::sleep_for(milliseconds(heldMs));
        other = FileLock();
    });
    const auto started = steady_clock::now();
    PrefsValues known{false, 7};
    int lockError = -1;
    const int error = SavePrefsFile(FolderItem(path), known, PrefsValues{true, 7}, &lockError, kWait);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - started);
    letGo.join();

    QCOMPARE(error, 0);
    PrefsValues values{};
    DecodePrefs(ReadBytes(path), values);
    QCOMPARE(values, (PrefsValues{true, 7}));
    if (heldMs < kWait.count()) {
        QCOMPARE(lockError, 0);
        QVERIFY2(took >= milliseconds(heldMs - 50), qPrintable(QString::number(took.count())));
    } else {
        QCOMPARE(lockError, EWOULDBLOCK);
        // It gave up at the end of the wait, not when the other let go.
        QVERIFY2(took >= kWait - milliseconds(50) && took < milliseconds(heldMs),
                 qPrintable(QString::number(took.count())));
    }
}

// A run as the superuser for a user reads the user's preferences as the user. A link that leads
// into a root-only file at start-up and is turned to the user's own
// place before the quit carries nothing of that file into the user's: the read at start-up was
// refused.
void PrefsFileTest::superuserReadsOnlyWhatTheUserMay() {
    if (geteuid() != 0)
        QSKIP("needs the superuser to give a folder to another user");
    constexpr uid_t kUser = 54321;
    const fs::path root = scratch_->path().toStdString();
    const fs::path home = root / "home";
    const fs::path secret = root / "secret";
    config_ = home / ".config";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.string()));
    QCOMPARE(chmod(root.c_str(), 0711), 0);
    STEP(WriteBytes(secret / "file", EncodePrefs(PrefsValues{true, 0x726f6f74})));
    QCOMPARE(chmod(secret.c_str(), 0700), 0);
    QVERIFY(fs::create_directories(config_));
    QVERIFY(fs::create_directories(home / "dotfiles"));
    for (const fs::path& own : {home, config_, home / "dotfiles"})
        QCOMPARE(lchown(own.c_str(), kUser, kUser), 0);
    const fs::path link = config_ / "Dimensa Preferences";
    fs::create_symlink(secret / "file", link);
    QCOMPARE(lchown(link.c_str(), kUser, kUser), 0);

    const int status = StatusOfARunFor(kUser, kUser, [&] {
        const auto file = PrefsFile();
        if (!file)
            return 10;
        PrefsValues atStart{};
        ReadPrefsFile(*file, atStart);
        if (!(atStart == PrefsValues{}))
            return 11;
        // The user turns the link to their own place before the quit.
        fs::remove(link);
        fs::create_symlink(home / "dotfiles" / "prefs", link);
        PrefsValues known = atStart;
        return SavePrefsFile(*file, known, atStart) == 0 ? 0 : 12;
    });
    QCOMPARE(status, 0);
    PrefsValues stored{true, -1};
    DecodePrefs(ReadBytes(home / "dotfiles" / "prefs"), stored);
    QCOMPARE(stored, PrefsValues{});
}

QTEST_APPLESS_MAIN(PrefsFileTest)
#include "prefs_file_test.moc"
