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

QTEST_MAIN(PrefsStartupTest)
#include "prefs_startup_test.moc"
