// The application object's life without an event loop of its own: Open once, Close once at the
// quit and only after a finished start, the session's commit-data request in between.
// (tests/app/quit_paths_test.cpp drives the same rules through the real event loop.)
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <stdexcept>

#include "platform/application.h"
#include "platform/dialogs.h"

namespace {

class ProbeApp final : public Application {
public:
    int opens = 0;
    int closes = 0;
    int commits = 0;
    bool failOpen = false;
    bool quitInOpen = false;   // a quit arrives while Open runs (during a box it shows)
    std::function<void()> onOpen;

protected:
    void Event_Open() override {
        ++opens;
        if (onOpen)
            onOpen();
        if (quitInOpen)
            Quit();
        if (failOpen)
            throw std::runtime_error("cannot start");
    }
    void Event_Close() override { ++closes; }
    void Event_CommitData() override { ++commits; }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetDialogResponder([](const DialogRequest&) { return MessageDialog::Button::Action; });
    }
    void cleanupTestCase() { SetDialogResponder(nullptr); }

    void lifecycle_data() {
        QTest::addColumn<QString>("start");   // how Open goes: "ok", "fails", "quit in Open"
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("commits");
        QTest::addColumn<bool>("quitting");
        QTest::newRow("quit") << "ok" << QStringList{"quit"} << 1 << 1 << 0 << true;
        QTest::newRow("second quit closes nothing more") << "ok" << QStringList{"quit", "quit"} << 1 << 1 << 0 << true;
        QTest::newRow("commit goes on running")
            << "ok" << QStringList{"commit", "commit"} << 1 << 0 << 2 << false;
        QTest::newRow("commit, then quit") << "ok" << QStringList{"commit", "quit"} << 1 << 1 << 1 << true;
        QTest::newRow("commit after quit stores nothing") << "ok" << QStringList{"quit", "commit"} << 1 << 1 << 0 << true;
        QTest::newRow("quit while Open runs") << "quit in Open" << QStringList{"quit"} << 1 << 0 << 0 << true;
        QTest::newRow("commit while Open was cut short")
            << "quit in Open" << QStringList{"commit"} << 1 << 0 << 0 << true;
        QTest::newRow("failed Open") << "fails" << QStringList{"commit", "quit"} << 1 << 0 << 0 << true;
        QTest::newRow("quit in a failing Open") << "fails and quit in Open" << QStringList{"quit"} << 1 << 0 << 0 << true;
        QTest::newRow("quit before Open: Open never runs") << "" << QStringList{"quit", "open", "commit"} << 0 << 0 << 0 << true;
        QTest::newRow("commit before Open") << "" << QStringList{"commit", "open", "quit"} << 1 << 1 << 0 << true;
    }
    void lifecycle() {
        QFETCH(QString, start);
        QFETCH(QStringList, then);
        ProbeApp app;
        app.failOpen = start.contains("fails");
        app.quitInOpen = start.contains("quit in Open");
        if (!start.isEmpty())
            app.RaiseOpen();
        for (const QString& step : then) {
            if (step == "quit")
                app.Quit();
            else if (step == "commit")
                app.CommitData();
            else if (step == "open")
                app.RaiseOpen();
        }
        QTEST(app.opens, "opens");
        QTEST(app.closes, "closes");
        QTEST(app.commits, "commits");
        QTEST(app.Quitting(), "quitting");
    }

    // A termination signal leaves errno as the interrupted code had it, also when so many come
    // before the event loop reads them that the handler's own write fails.
    void signalKeepsTheInterruptedErrno() {
        ProbeApp app;
        int changed = 0;
        int delivered = 0;
        app.onOpen = [&] {
            for (int i = 0; i < 20000 && changed == 0; ++i) {
                errno = EDOM;
                if (::raise(SIGTERM) == 0)
                    ++delivered;
                if (errno != EDOM)
                    changed = errno;
            }
            app.Quit();
        };
        QCOMPARE(app.Run(), 0);
        QCOMPARE(changed, 0);
        QCOMPARE(delivered, 20000);
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
