// The preferences file across a run: read by App's Open event, written by its Close event,
// silently, whatever is on disk.
#include <QtTest>

#include <QFile>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

#include "prefs/prefs_file.h"
#include "prefs/prefs_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_app.h"

namespace fs = std::filesystem;

class PrefsStartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartWritesAtQuit();
    void storedSettingsAreReadAtStart();
    void unreadableFileStartsWithTheDefaults();
    void fileWithoutPermissionsIsReplacedReadable();
    void linkedFileIsWrittenThrough();
    void sessionSaveAndAnotherCopy_data();
    void sessionSaveAndAnotherCopy();

private:
    fs::path PrefsPath() const { return fs::path(app_->Home().toStdString()) / "config" / "Dimensa Preferences"; }
    std::unique_ptr<TestApp> app_;
};

void PrefsStartupTest::init() { app_ = std::make_unique<TestApp>(); }

void PrefsStartupTest::cleanup() {
    app_.reset();
    TestApp::SettleDeletes();
}

void PrefsStartupTest::firstStartWritesAtQuit() {
    QVERIFY(!fs::exists(PrefsPath()));
    app_->Open();
    QCOMPARE(app_->app().noUpdateCheck, false);
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{0});
    QVERIFY(!fs::exists(PrefsPath()));   // nothing is written before the quit
    app_->app().RaiseClose();
    QCOMPARE(ReadBytes(PrefsPath()), std::string(40410, '\0'));
    QVERIFY(app_->messages.empty());
}

// A file with texts in its reserved fields: read by their lengths, written back without them.
void PrefsStartupTest::storedSettingsAreReadAtStart() {
    std::string stored(400, '\0');
    stored += "\x05hello\x0Ctwelve bytes";
    stored += std::string("\x00\x00\x11\xF0\x00\x00\x00\x21", 8);
    STEP(WriteBytes(PrefsPath(), stored));
    app_->Open();
    QCOMPARE(app_->app().noUpdateCheck, true);
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{33});
    app_->app().RaiseClose();
    const std::string written = ReadBytes(PrefsPath());
    QCOMPARE(written.size(), std::size_t{40410});
    QCOMPARE(written.substr(400, 10), std::string("\x00\x00\x00\x00\x11\xF0\x00\x00\x00\x21", 10));
}

void PrefsStartupTest::unreadableFileStartsWithTheDefaults() {
    fs::create_directories(PrefsPath() / "a folder in its place");
    app_->Open();
    QCOMPARE(app_->app().noUpdateCheck, false);
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{0});
    app_->app().noUpdateCheck = true;
    app_->app().RaiseClose();   // cannot replace a folder: keeps it, says nothing
    QVERIFY(fs::is_directory(PrefsPath() / "a folder in its place"));
    QVERIFY(app_->messages.empty());
}

// A file at mode 000: the start keeps the defaults (for anyone but the superuser, who reads it
// anyway), and the quit replaces it with the current settings in a file its owner can read (and
// nothing more), so a change made in the Preferences window survives the next start.
void PrefsStartupTest::fileWithoutPermissionsIsReplacedReadable() {
    STEP(WriteBytes(PrefsPath(), std::string(40410, '\0')));
    QCOMPARE(chmod(PrefsPath().c_str(), 0), 0);
    app_->Open();
    QCOMPARE(app_->app().noUpdateCheck, false);

    QVERIFY(TestApp::Choose("EditPreferences"));
    PrefsWindow& prefs = PrefsWindow::instance();
    QVERIFY(prefs.CheckBoxUpdateCheck().Value());
    QTest::mouseClick(prefs.CheckBoxUpdateCheck().Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(!prefs.CheckBoxUpdateCheck().Value());
    QTest::mouseClick(prefs.PushButton1().Widget(), Qt::LeftButton);
    QVERIFY(app_->app().noUpdateCheck);
    app_->app().RaiseClose();

    struct stat st {};
    QCOMPARE(stat(PrefsPath().c_str(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0400));
    const std::string written = ReadBytes(PrefsPath());
    QCOMPARE(written.size(), std::size_t{40410});
    QCOMPARE(written.substr(402, 4), std::string("\x00\x00\x11\xF0", 4));
    QCOMPARE(Entries(PrefsPath().parent_path()), QStringList{"Dimensa Preferences"});

    // The next start reads the change.
    app_->app().noUpdateCheck = false;
    app_->app().ReadPrefs();
    QVERIFY(app_->app().noUpdateCheck);
    QVERIFY(app_->messages.empty());
}

// A preferences file kept as a link into a folder of dotfiles: the quit writes the file the link
// leads to, and the link stays, so the next sync of that folder carries the change.
void PrefsStartupTest::linkedFileIsWrittenThrough() {
    const fs::path dotfiles = fs::path(app_->Home().toStdString()) / "dotfiles";
    const fs::path stored = dotfiles / "Dimensa Preferences";
    STEP(WriteBytes(stored, std::string(40410, '\0')));
    fs::create_directories(PrefsPath().parent_path());
    fs::create_symlink(stored, PrefsPath());
    app_->Open();
    QCOMPARE(app_->app().noUpdateCheck, false);
    app_->app().noUpdateCheck = true;
    app_->app().RaiseClose();

    QVERIFY(fs::is_symlink(fs::symlink_status(PrefsPath())));
    QCOMPARE(fs::read_symlink(PrefsPath()), stored);
    const std::string written = ReadBytes(stored);
    QCOMPARE(written.size(), std::size_t{40410});
    QCOMPARE(written.substr(402, 4), std::string("\x00\x00\x11\xF0", 4));
    QCOMPARE(Entries(dotfiles), QStringList{"Dimensa Preferences"});
    QCOMPARE(Entries(PrefsPath().parent_path()), QStringList{"Dimensa Preferences"});
    QVERIFY(app_->messages.empty());
}

// The session manager's save, then another copy of the program storing its settings, then this
// run's quit: each save stores only what this run changed since the file was last read or
// written by it, so the other copy's newer values stay. A save that failed is tried again.
void PrefsStartupTest::sessionSaveAndAnotherCopy_data() {
    QTest::addColumn<bool>("fileAtStart");
    QTest::addColumn<int>("skipBeforeSave");   // this run skips a version before the save (0: no)
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<int>("skipAfterSave");    // this run skips a version after the other copy's
    QTest::addColumn<bool>("expectedCheckOff");
    QTest::addColumn<int>("expectedVersion");
    // The other copy stores "check off, version 7".
    QTest::newRow("this run changes nothing") << true << 0 << false << 0 << true << 7;
    QTest::newRow("no file at start: the save writes it whole") << false << 0 << false << 0 << true << 7;
    QTest::newRow("the other copy's change is newer than the saved one") << true << 5 << false << 0 << true << 7;
    QTest::newRow("this run changes again after the save") << true << 5 << false << 9 << true << 9;
    QTest::newRow("the save failed: its change is stored at the quit") << true << 5 << true << 0 << true << 5;
}

void PrefsStartupTest::sessionSaveAndAnotherCopy() {
    QFETCH(bool, fileAtStart);
    QFETCH(int, skipBeforeSave);
    QFETCH(bool, saveFails);
    QFETCH(int, skipAfterSave);
    QFETCH(bool, expectedCheckOff);
    QFETCH(int, expectedVersion);
    if (fileAtStart)
        STEP(WriteBytes(PrefsPath(), std::string(40410, '\0')));
    app_->Open();
    if (skipBeforeSave)
        app_->app().lastUpdateCheckVersion = skipBeforeSave;
    if (saveFails) {
        fs::remove(PrefsPath());
        fs::create_symlink("Dimensa Preferences", PrefsPath());   // a loop
    }
    app_->app().CommitData();
    if (saveFails) {
        QVERIFY(fs::is_symlink(fs::symlink_status(PrefsPath())));
        fs::remove(PrefsPath());
    } else {
        QCOMPARE(ReadBytes(PrefsPath()).substr(406, 4),
                 std::string("\x00\x00\x00", 3) + char(skipBeforeSave));
    }

    QVERIFY(WritePrefsFile(FolderItem(PrefsPath()), PrefsValues{true, 7}));   // the other copy's quit
    if (skipAfterSave)
        app_->app().lastUpdateCheckVersion = skipAfterSave;
    app_->app().RaiseClose();

    PrefsValues stored;
    ReadPrefsFile(FolderItem(PrefsPath()), stored);
    QCOMPARE(stored.noUpdateCheck, expectedCheckOff);
    QCOMPARE(stored.lastUpdateCheckVersion, Integer{expectedVersion});
    QVERIFY(app_->messages.empty());   // no box: no user quit here
}

QTEST_MAIN(PrefsStartupTest)
#include "prefs_startup_test.moc"
