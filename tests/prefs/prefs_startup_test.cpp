// The preferences file across a run: read by App's Open event, written by its Close event,
// silently, whatever is on disk.
#include <QtTest>

#include <QFile>

#include <filesystem>
#include <memory>

#include "prefs/prefs_file.h"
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

QTEST_MAIN(PrefsStartupTest)
#include "prefs_startup_test.moc"
