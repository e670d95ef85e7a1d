// Quitting through the real event loop, in a process of its own (tests/app/quit_helper.cpp):
// a signal from the terminal or the session, or the display going away, quits through the one
// path that runs Close once and writes the preferences; the session manager's commit-data
// request writes them and leaves the program running; a quit that comes before the start has
// finished writes nothing; what the program opened in a viewer outlives it; a request or a
// lookup still running holds up no quit.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include "tests/support/step.h"
#include "tests/support/stub_opener.h"

namespace {

constexpr qint64 kPrefsSize = 40410;   // the preferences file as Close writes it
constexpr int kWaitMs = 30000;         // generous: the suite also runs under the sanitizers

// One run of the helper with its own home folder, in a process group of its own as a shell
// starts a job (so that the group can be signalled as a terminal does).
class Run {
public:
    // home: the home folder of another run, for two copies of the program sharing one
    // preferences folder; by default a fresh one of this run's own. extra: variables of the
    // test's own, set over the home folder's, such as those that give it a display of its own (by
    // default it has the offscreen one of the test runner). launcher: a program and its arguments
    // that start the helper, which follows them with its mode.
    explicit Run(const QString& mode, const QString& home = {}, const QProcessEnvironment& extra = {},
                 const QStringList& launcher = {})
        : home_(home.isEmpty() ? own_.path() : home) {
        QDir root(home_);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_);
        for (const char* sub : {"config", "data", "cache", "run"}) {
            root.mkpath(sub);
            const QString var = QString("XDG_%1_HOME").arg(QString(sub).toUpper());
            env.insert(QString(sub) == "run" ? QString("XDG_RUNTIME_DIR") : var, root.filePath(sub));
        }
        for (const QString& name : extra.keys())
            env.insert(name, extra.value(name));
        QFile::setPermissions(root.filePath("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        process_.setProcessEnvironment(env);
        process_.setChildProcessModifier([] { ::setpgid(0, 0); });
        if (launcher.isEmpty())
            process_.start(QStringLiteral(QUIT_HELPER), {mode});
        else
            process_.start(launcher.first(), launcher.mid(1) + QStringList{QStringLiteral(QUIT_HELPER), mode});
    }
    ~Run() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }

    // Waits until the helper has printed this line, or a line that starts with the prefix.
    bool WaitFor(const QString& line) {
        return WaitUntil([&] { return Lines().contains(line); });
    }
    bool WaitForPrefix(const QString& prefix) {
        return WaitUntil([&] {
            const QStringList lines = Lines();
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
        });
    }
    void Send(const QByteArray& command) { process_.write(command + "\n"); }
    // True when the helper's event loop still answers. A ping sent with a signal may be
    // answered in the same turn of the loop as the signal is handled, so two in a row.
    bool StillRunning() {
        for (int round = 0; round < 2; ++round) {
            const qsizetype pongs = Lines().count("pong");
            Send("ping");
            if (!WaitUntil([&] { return Lines().count("pong") > pongs; }))
                return false;
        }
        return process_.state() == QProcess::Running;
    }
    void Signal(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
    // As the terminal does: Ctrl+C, or the terminal closing, signals the whole foreground group.
    void SignalGroup(int signal) { ::kill(-static_cast<pid_t>(process_.processId()), signal); }
    bool Finish(int ms = kWaitMs) { return process_.waitForFinished(ms); }
    pid_t Pid() const { return static_cast<pid_t>(process_.processId()); }
    QProcess::ExitStatus ExitStatus() const { return process_.exitStatus(); }
    int ExitCode() const { return process_.exitCode(); }

    QStringList Lines() {
        output_ += process_.readAllStandardOutput();
        return QString::fromUtf8(output_).split('\n', Qt::SkipEmptyParts);
    }
    // What the program printed on its standard error.
    QString Errors() {
        errors_ += process_.readAllStandardError();
        return QString::fromUtf8(errors_);
    }
    // Waits until the program has said this on its standard error.
    bool WaitForError(const QString& text) {
        return WaitUntil([&] { return Errors().contains(text); });
    }
    QString Home() const { return home_; }
    QString PrefsPath() const { return home_ + "/config/Dimensa Preferences"; }
    qint64 PrefsSize() const {
        QFileInfo info(PrefsPath());
        return info.exists() ? info.size() : -1;
    }

private:
    // Reads the helper's output until the condition holds, it has ended, or time is up.
    bool WaitUntil(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > kWaitMs || process_.state() == QProcess::NotRunning) {
                process_.waitForReadyRead(0);
                return condition();
            }
            process_.waitForReadyRead(100);
        }
        return true;
    }

    QTemporaryDir own_;
    QString home_;
    QProcess process_;
    QByteArray output_;
    QByteArray errors_;
};

// Whether the process still runs: one that has ended but is not yet reaped (a zombie, state Z,
// or X on its way out) counts as ended, as does one that is gone.
bool Alive(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold spaces and brackets, so the state follows the
    // last ')'.
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0 || end + 2 >= line.size())
        return false;
    const char state = line[end + 2];
    return state != 'Z' && state != 'X';
}

// Sends the signal; the program ends normally, having run Close once, which wrote the file.
void EndsThroughClose(Run& run, int signal) {
    run.Signal(signal);
    QVERIFY(run.Finish());
    QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
    QCOMPARE(run.ExitCode(), 0);
    QCOMPARE(run.Lines().count("close"), 1);
    QCOMPARE(run.PrefsSize(), kPrefsSize);
}

// A SIGTERM ends the program through Close at once: nothing still running holds up the quit.
void EndsAtOnceThroughClose(Run& run) {
    QElapsedTimer quitting;
    quitting.start();
    STEP(EndsThroughClose(run, SIGTERM));
    QVERIFY2(quitting.elapsed() < 3000, qPrintable(QString::number(quitting.elapsed()) + " ms"));
}

// A display of the test's own that it can take away under the running program: an X server
// (Xvfb) or a Wayland compositor (a headless weston).
class DisplayServer {
public:
    explicit DisplayServer(const QString& platform) {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.setStandardErrorFile(QProcess::nullDevice());
        if (platform == "xcb") {
            program_ = QStandardPaths::findExecutable("Xvfb");
            if (program_.isEmpty()) {
                missing_ = "Xvfb is not installed (Debian package xvfb)";
                return;
            }
            // Xvfb takes a free display number and writes it once it accepts clients.
            server_.start(program_, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
            server_.waitForStarted(kWaitMs);
            QByteArray number;
            QElapsedTimer timer;
            timer.start();
            while (!number.endsWith('\n') && timer.elapsed() < kWaitMs && server_.state() != QProcess::NotRunning) {
                server_.waitForReadyRead(100);
                number += server_.readAllStandardOutput();
            }
            if (!number.endsWith('\n'))
                return;
            environment_.insert("QT_QPA_PLATFORM", "xcb");
            environment_.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        } else {
            program_ = QStandardPaths::findExecutable("weston");
            const QString plugin =
                QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
            if (program_.isEmpty() || !QFileInfo::exists(plugin)) {
                missing_ = "weston or Qt's Wayland plugin is not installed (Debian packages weston, qt6-wayland)";
                return;
            }
            // Its socket in a runtime folder of its own, which only its user may enter.
            QFile::setPermissions(runtime_.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_RUNTIME_DIR", runtime_.path());
            server_.setProcessEnvironment(env);
            server_.setStandardOutputFile(QProcess::nullDevice());
            server_.setWorkingDirectory(runtime_.path());
            server_.start(program_, {"--backend=headless-backend.so", "--shell=kiosk-shell.so", "--socket=display",
                                     "--idle-time=0", "--no-config"});
            server_.waitForStarted(kWaitMs);
            const QString socket = runtime_.path() + "/display";
            QElapsedTimer timer;
            timer.start();
            while (!QFileInfo::exists(socket) && timer.elapsed() < kWaitMs && server_.state() != QProcess::NotRunning)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!QFileInfo::exists(socket))
                return;
            environment_.insert("QT_QPA_PLATFORM", "wayland");
            environment_.insert("WAYLAND_DISPLAY", socket);
        }
    }
    ~DisplayServer() {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(kWaitMs);
        }
    }

    // Why the display cannot be made here, or empty.
    QString Missing() const { return missing_; }
    bool Ready() const { return !environment_.isEmpty() && server_.state() == QProcess::Running; }
    // The variables that put a program on this display.
    QProcessEnvironment Environment() const { return environment_; }
    // The compositor's runtime folder, which holds its socket "display" (Wayland only).
    QString RuntimeFolder() const { return runtime_.path(); }
    // The server ends, as when the session or the connection to it ends.
    void Stop() { server_.terminate(); }
    bool Stopped() { return server_.waitForFinished(kWaitMs); }

private:
    QString program_;
    QString missing_;
    QTemporaryDir runtime_;
    QProcess server_;
    QProcessEnvironment environment_;
};

// A name server that never answers, as on a laptop between networks or with its VPN down: a
// UDP socket on port 53 of a loopback address of its own, named by the /etc/resolv.conf of a
// private mount namespace that the helper starts in (the machine's own file is left alone).
// Needs root, for the port and the namespace.
class SilentNameServer {
public:
    SilentNameServer() {
        unshare_ = QStandardPaths::findExecutable("unshare");
        if (::geteuid() != 0 || unshare_.isEmpty()) {
            missing_ = "needs root and unshare (util-linux), for port 53 and a mount namespace";
            return;
        }
        // An address of its own in 127.0.0.0/8, so that runs side by side never share one.
        std::random_device device;
        for (int attempt = 0; attempt < 100 && socket_ < 0; ++attempt) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(53);
            address.sin_addr.s_addr = htonl(0x7f350000u | (device() & 0xfffeu) | 1u);
            if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                socket_ = fd;
                char text[INET_ADDRSTRLEN] = {};
                ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
                address_ = text;
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
        QFile conf(folder_.filePath("resolv.conf"));
        if (socket_ < 0 || !conf.open(QIODevice::WriteOnly) ||
            conf.write("nameserver " + address_.toLatin1() + "\n") < 0 || !conf.flush()) {
            missing_ = "no name server socket could be made";
            return;
        }
        // The namespace must be had here: a container may refuse it even to root.
        if (QProcess::execute(unshare_, {"-m", "--propagation", "private", "true"}) != 0)
            missing_ = "unshare -m is refused here";
    }
    ~SilentNameServer() {
        if (socket_ >= 0)
            ::close(socket_);
    }

    // Why the server cannot be had here, or empty.
    QString Missing() const { return missing_; }
    // What starts the helper in a namespace whose resolver asks this server only.
    QStringList Launcher() const {
        return {unshare_, "-m", "--propagation", "private", "sh", "-c",
                R"(mount --bind "$0" /etc/resolv.conf && exec "$@")", folder_.filePath("resolv.conf")};
    }
    // Waits until a question has come (and is left unanswered).
    bool Asked() const {
        pollfd p{socket_, POLLIN, 0};
        return ::poll(&p, 1, kWaitMs) > 0;
    }

private:
    QString unshare_;
    QString missing_;
    QTemporaryDir folder_;
    QString address_;
    int socket_ = -1;
};

// An HTTP server on 127.0.0.1 that never finishes its reply: it answers the first request with
// the start of a header and then, on its own thread (the test's own loop is blocked waiting for
// the program), says nothing more, sends a byte now and then, or floods.
class EndlessServer {
public:
    enum class Pace { Silent, Trickle, Flood };

    explicit EndlessServer(Pace pace) : pace_(pace) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndlessServer() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
    }

    QByteArray Url() const { return "http://127.0.0.1:" + QByteArray::number(port_) + "/version"; }
    bool Answering() const { return answering_; }

private:
    // Waits for the descriptor to be ready, a little at a time so that the end is seen.
    bool Ready(int fd, short events) const {
        pollfd p{fd, events, 0};
        while (!stop_) {
            if (::poll(&p, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void Serve() {
        if (!Ready(listener_, POLLIN))
            return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && Ready(client, POLLIN)) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string start = "HTTP/1.1 200 OK\r\nX-Endless: ";
        ::send(client, start.data(), start.size(), MSG_NOSIGNAL);
        answering_ = true;
        const std::string flood(16 * 1024, 'a');
        while (!stop_) {
            if (pace_ == Pace::Silent) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            const std::string& chunk = pace_ == Pace::Flood ? flood : start.substr(0, 1);
            if (!Ready(client, POLLOUT) || ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0)
                break;
            if (pace_ == Pace::Trickle)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(client);
    }

    Pace pace_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answering_{false};
};

// The two settings in the preferences file (a file this program wrote: both text fields empty):
// the update flag and the skipped version; -1 each when the file cannot be read.
struct StoredPrefs {
    qint32 flag = -1;
    qint32 version = -1;
};
StoredPrefs ReadStoredPrefs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != kPrefsSize)
        return {};
    auto int32At = [&](int at) {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<quint8>(bytes[at + i]);
        return static_cast<qint32>(value);
    };
    return {int32At(402), int32At(406)};
}

void WriteDefaultPrefs(const QString& home) {
    QDir(home).mkpath("config");
    QFile file(home + "/config/Dimensa Preferences");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(int(kPrefsSize), '\0')), kPrefsSize);
}

// Puts in the preferences file's place something no save can replace; gives the error a save
// meets there.
int MakeUnsavable(const QString& home, const QString& kind) {
    namespace fs = std::filesystem;
    const fs::path config = fs::path(home.toStdString()) / "config";
    fs::create_directories(config);
    if (kind == "link loop") {
        fs::create_symlink("Dimensa Preferences", config / "Dimensa Preferences");
        return ELOOP;
    }
    // A dotfiles link whose folder is gone.
    fs::create_symlink(fs::path(home.toStdString()) / "dotfiles" / "Dimensa Preferences",
                       config / "Dimensa Preferences");
    return ENOENT;
}

// The file a save through the link MakeUnsavable made tries to write ("" when it finds none).
QString WrittenByLink(const QString& home, const QString& kind) {
    return kind == "dangling" ? home + "/dotfiles/Dimensa Preferences" : QString();
}

// The lines of the program's standard error that name the preferences file.
QStringList LinesNaming(const QString& errors, const QString& path) {
    QStringList naming;
    for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
        if (line.contains(path))
            naming << line;
    return naming;
}

// Checks that the errors hold one line naming the file and the reason, and nothing else about it.
void SaidOnce(const QString& errors, const QString& path, int error) {
    const QStringList lines = LinesNaming(errors, path);
    QVERIFY2(lines.size() == 1, qPrintable(errors));
    QVERIFY2(lines[0].contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(lines[0]));
}

}  // namespace

Q_DECLARE_METATYPE(EndlessServer::Pace)

class QuitPathsTest : public QObject {
    Q_OBJECT

private slots:
    void signalQuitsThroughClose_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (the session ending)") << int(SIGTERM);
        QTest::newRow("SIGHUP (the terminal going away)") << int(SIGHUP);
        QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT);
    }
    void signalQuitsThroughClose() {
        QFETCH(int, signal);
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        QCOMPARE(run.PrefsSize(), qint64(-1));   // nothing is written before the quit
        EndsThroughClose(run, signal);
    }

    void hangupIgnoredByTheStarterStaysIgnored() {
        // Started through nohup: the terminal going away does not end the program.
        Run run("nohup");
        QVERIFY(run.WaitFor("opened"));
        run.Signal(SIGHUP);
        QVERIFY(run.StillRunning());
        EndsThroughClose(run, SIGTERM);
    }

    void terminateIsHandledEvenWhenIgnoredAtStart() {
        // Started with every termination signal ignored: the terminal's signals stay ignored,
        // but the session or service manager still ends the program, with its preferences saved.
        Run run("ignoring");
        QVERIFY(run.WaitFor("opened"));
        run.SignalGroup(SIGINT);
        run.SignalGroup(SIGHUP);
        QVERIFY(run.StillRunning());
        EndsThroughClose(run, SIGTERM);
    }

    void commitDataWritesAndKeepsRunning() {
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("commit");
        QVERIFY(run.WaitFor("committed"));
        QCOMPARE(run.PrefsSize(), kPrefsSize);   // a session that ends hard now loses nothing
        QVERIFY(run.StillRunning());
        QCOMPARE(run.Lines().count("close"), 0);

        // The session really ends: Close runs once and writes the file again.
        QVERIFY(QFile::remove(run.PrefsPath()));
        EndsThroughClose(run, SIGTERM);
    }

    // The display goes away under the running program (the X server or the Wayland compositor
    // ends: an ssh -X connection drops, a session ends without a session manager), alone or
    // with the signal a session's end sends at the same moment, and whatever the user's
    // logging rules silence: the program ends without a signal and within moments, through
    // Close once, which wrote the preferences, and prints nothing the user silenced. A few
    // rounds, since the order in which the program sees the two varies.
    void displayLostQuitsThroughClose_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("signal");   // 0: none
        QTest::addColumn<QString>("rules");   // QT_LOGGING_RULES
        QTest::addColumn<QString>("ini");     // the user's qtlogging.ini
        QTest::addColumn<bool>("silent");     // every message the toolkit could print is silenced
        for (const QString platform : {"xcb", "wayland"}) {
            const QString server = platform == "xcb" ? "the X server stops" : "the Wayland compositor stops";
            auto row = [&](const QString& what) -> QTestData& { return QTest::newRow(qPrintable(server + what)); };
            row("") << platform << 0 << QString() << QString() << false;
            row(", with SIGHUP") << platform << int(SIGHUP) << QString() << QString() << false;
            row(", with SIGTERM") << platform << int(SIGTERM) << QString() << QString() << false;
            row(", every message silenced") << platform << 0 << "*=false" << QString() << true;
            row(", warnings silenced") << platform << 0 << "*.warning=false" << QString() << false;
            row(", plain warnings silenced") << platform << 0 << "default.warning=false" << QString() << false;
            row(", every message silenced in qtlogging.ini") << platform << 0 << QString() << "*=false" << true;
            row(", silenced, with SIGHUP") << platform << int(SIGHUP) << "*=false" << QString() << true;
        }
    }
    void displayLostQuitsThroughClose() {
        QFETCH(QString, platform);
        QFETCH(int, signal);
        QFETCH(QString, rules);
        QFETCH(QString, ini);
        QFETCH(bool, silent);
        // With a signal, more rounds: the order that once held the end up came 1 run in 5.
        for (int round = 0; round < (signal ? 4 : 3); ++round) {
            DisplayServer display(platform);
            if (!display.Missing().isEmpty())
                QSKIP(qPrintable(display.Missing()));
            QVERIFY(display.Ready());
            QProcessEnvironment environment = display.Environment();
            environment.insert("QT_LOGGING_RULES", rules);
            QTemporaryDir home;
            if (!ini.isEmpty()) {
                QVERIFY(QDir(home.path()).mkpath("config/QtProject"));
                QFile file(home.path() + "/config/QtProject/qtlogging.ini");
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("[Rules]\n" + ini.toUtf8() + "\n");
            }
            Run run("start", home.path(), environment);
            QVERIFY(run.WaitFor("opened"));
            QElapsedTimer ending;
            ending.start();
            display.Stop();
            if (signal)
                run.Signal(signal);
            QVERIFY(display.Stopped());
            QVERIFY(run.Finish());
            QVERIFY2(ending.elapsed() < 3000, qPrintable(QString::number(ending.elapsed()) + " ms"));
            QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                     qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
            // The toolkit's status for a lost display, or 0 when the signal's quit came first.
            QVERIFY2(run.ExitCode() == 1 || (signal && run.ExitCode() == 0), qPrintable(run.Errors()));
            QCOMPARE(run.Lines().count("close"), 1);
            QCOMPARE(run.PrefsSize(), kPrefsSize);
            if (silent)
                QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors()));
        }
    }

    // However the program's variables spell the way to the compositor's socket (the runtime
    // folder reached through a link, as some systems set it up, or written with a trailing
    // slash or a "./", or the socket named by a path of its own through a link), the program
    // knows its connection: when the compositor stops, it quits through Close once, which saved
    // the run's change, and ends with the toolkit's status for a lost display.
    void compositorLostHoweverItsSocketIsSpelled_data() {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("runtime folder reached through a link") << "link";
        QTest::newRow("runtime folder with a trailing slash") << "slash";
        QTest::newRow("runtime folder with ./ in it") << "dot";
        QTest::newRow("socket named by its path through a link") << "path through a link";
    }
    void compositorLostHoweverItsSocketIsSpelled() {
        QFETCH(QString, spelling);
        DisplayServer display("wayland");
        if (!display.Missing().isEmpty())
            QSKIP(qPrintable(display.Missing()));
        QVERIFY(display.Ready());
        const QFileInfo folder(display.RuntimeFolder());
        QTemporaryDir links;
        const QString link = links.filePath("runtime");
        QVERIFY(QFile::link(folder.filePath(), link));
        QProcessEnvironment environment = display.Environment();
        if (spelling == "path through a link") {
            environment.insert("WAYLAND_DISPLAY", link + "/display");
        } else {
            environment.insert("WAYLAND_DISPLAY", "display");
            environment.insert("XDG_RUNTIME_DIR", spelling == "link"    ? link
                                                  : spelling == "slash" ? folder.filePath() + "/"
                                                                        : folder.path() + "/./" + folder.fileName());
        }
        Run run("start", {}, environment);
        QVERIFY(run.WaitFor("opened"));
        run.Send("check-off");
        QVERIFY(run.WaitFor("set"));
        QElapsedTimer ending;
        ending.start();
        display.Stop();
        QVERIFY(display.Stopped());
        QVERIFY(run.Finish());
        QVERIFY2(ending.elapsed() < 3000, qPrintable(QString::number(ending.elapsed()) + " ms"));
        QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                 qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
        QCOMPARE(run.ExitCode(), 1);
        QCOMPARE(run.Lines().count("close"), 1);
        QCOMPARE(ReadStoredPrefs(run.PrefsPath()).flag, 4592);
    }

    // The toolkit ends the process itself through exit() from the event loop, with windows
    // open and the focus in one of them (the X11 plugin does so when it gives up): its
    // teardown reaches nothing of the program's that is already gone, and the process ends
    // with the toolkit's status, not by a crash.
    void toolkitExitReachesNothingGone_data() {
        QTest::addColumn<QString>("platform");   // empty: the test runner's offscreen one
        QTest::newRow("offscreen") << QString();
        QTest::newRow("an X server") << "xcb";
    }
    void toolkitExitReachesNothingGone() {
        QFETCH(QString, platform);
        std::unique_ptr<DisplayServer> display;
        if (!platform.isEmpty()) {
            display = std::make_unique<DisplayServer>(platform);
            if (!display->Missing().isEmpty())
                QSKIP(qPrintable(display->Missing()));
            QVERIFY(display->Ready());
        }
        Run run("start", {}, display ? display->Environment() : QProcessEnvironment());
        QVERIFY(run.WaitFor("opened"));
        run.Send("toolkit-exit");
        QVERIFY(run.Finish());
        QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                 qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
        QCOMPARE(run.ExitCode(), 1);
        QVERIFY2(!run.Errors().contains("AddressSanitizer"), qPrintable(run.Errors()));
    }

    // No display when the program starts (the variable names none that answers, or the server
    // has just ended): the program says so and ends with status 1, as every failed start does,
    // not through abort() with a core; it writes nothing.
    void noDisplayAtStartEndsWithStatusOne_data() {
        QTest::addColumn<QString>("platform");
        // "none": the variable names nothing; "gone": a server that ended (the X server's number
        // is not used, as a server started beside the test may take it at once)
        QTest::addColumn<QString>("server");
        QTest::newRow("DISPLAY names no X server") << "xcb" << "none";
        QTest::newRow("WAYLAND_DISPLAY names no compositor") << "wayland" << "none";
        QTest::newRow("the Wayland compositor ended before the start") << "wayland" << "gone";
    }
    void noDisplayAtStartEndsWithStatusOne() {
        QFETCH(QString, platform);
        QFETCH(QString, server);
        DisplayServer display(platform);
        if (!display.Missing().isEmpty())
            QSKIP(qPrintable(display.Missing()));
        QVERIFY(display.Ready());
        QProcessEnvironment environment = display.Environment();
        if (server == "none") {
            QTemporaryDir nowhere;
            if (platform == "xcb")
                environment.insert("DISPLAY", ":" + QString::number(60000 + QCoreApplication::applicationPid() % 5000));
            else
                environment.insert("WAYLAND_DISPLAY", nowhere.path() + "/no-compositor");
        } else {
            display.Stop();
            QVERIFY(display.Stopped());
        }
        Run run("start", {}, environment);
        QVERIFY(run.Finish());
        QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                 qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
        QCOMPARE(run.ExitCode(), 1);
        QVERIFY(!run.Errors().trimmed().isEmpty());   // the toolkit's own word on it
        QVERIFY(!run.Lines().contains("opened"));
        QCOMPARE(run.PrefsSize(), qint64(-1));
    }

    // The display goes away while a failed start's error box is up: the program ends with
    // status 1 and writes nothing, as every quit before the start has finished.
    void displayLostDuringAFailedStartWritesNothing_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("the X server stops") << "xcb";
        QTest::newRow("the Wayland compositor stops") << "wayland";
    }
    void displayLostDuringAFailedStartWritesNothing() {
        QFETCH(QString, platform);
        DisplayServer display(platform);
        if (!display.Missing().isEmpty())
            QSKIP(qPrintable(display.Missing()));
        QVERIFY(display.Ready());
        Run run("failing-start", {}, display.Environment());
        QVERIFY(run.WaitForPrefix("dialog: An unexpected error occurred:"));
        display.Stop();
        QVERIFY(display.Stopped());
        QVERIFY(run.Finish());
        QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                 qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
        QCOMPARE(run.ExitCode(), 1);
        QVERIFY(!run.Lines().contains("opened"));
        QCOMPARE(run.Lines().count("close"), 0);
        QCOMPARE(run.PrefsSize(), qint64(-1));
    }

    // The viewer the user opened (here the desktop's opener, still at work: it waits for its
    // viewer, or is the viewer) belongs to the user: however the program ends, it stays
    // running, and the program says nothing about it on the way out.
    void quitLeavesTheViewerRunning_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("group");   // sent to the program's process group, as a terminal does
        QTest::newRow("the session ends (SIGTERM)") << int(SIGTERM) << false;
        QTest::newRow("Ctrl+C in the terminal") << int(SIGINT) << true;
        QTest::newRow("the terminal closes") << int(SIGHUP) << true;
    }
    void quitLeavesTheViewerRunning() {
        QFETCH(int, signal);
        QFETCH(bool, group);
        StubOpener opener("exec /bin/sleep 60");
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("help");
        QVERIFY(run.WaitFor("help"));
        QTRY_VERIFY_WITH_TIMEOUT(opener.Given().endsWith("/dimensadocs.pdf\n"), kWaitMs);
        const pid_t viewer = opener.Pids().front();
        if (group) {
            run.SignalGroup(signal);
            QVERIFY(run.Finish());
            QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
            QCOMPARE(run.ExitCode(), 0);
            QCOMPARE(run.Lines().count("close"), 1);
            QCOMPARE(run.PrefsSize(), kPrefsSize);
        } else {
            STEP(EndsThroughClose(run, signal));
        }
        QVERIFY(!run.WaitForPrefix("dialog:"));
        QVERIFY2(!run.Errors().contains("QProcess"), qPrintable(run.Errors()));
        QVERIFY(Alive(viewer));
    }

    // A request still running when the session ends holds nothing up: the program quits at once,
    // through Close, whatever the server does.
    void quitDuringARequestEndsAtOnce_data() {
        QTest::addColumn<EndlessServer::Pace>("pace");
        QTest::newRow("server silent after the first bytes") << EndlessServer::Pace::Silent;
        QTest::newRow("a header byte now and then") << EndlessServer::Pace::Trickle;
        QTest::newRow("an endless header at full speed") << EndlessServer::Pace::Flood;
    }
    void quitDuringARequestEndsAtOnce() {
        QFETCH(EndlessServer::Pace, pace);
        EndlessServer server(pace);
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("get " + server.Url());
        QVERIFY(run.WaitFor("requested"));
        QTRY_VERIFY_WITH_TIMEOUT(server.Answering(), kWaitMs);
        if (pace != EndlessServer::Pace::Flood)
            QVERIFY(!run.Lines().contains("request ended"));   // still running at the quit
        STEP(EndsAtOnceThroughClose(run));
    }

    // A proxy lookup that hangs (a PAC script or WPAD that never answers) holds up no quit: the
    // program ends at once, through Close, and the request never ends in an event.
    void quitDuringAHangingProxyLookupEndsAtOnce() {
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("hang-proxy");
        QVERIFY(run.WaitFor("proxy hangs"));
        run.Send("get http://127.0.0.1:9/version/versionb.html");
        QVERIFY(run.WaitFor("requested"));
        QVERIFY(run.StillRunning());   // the lookup holds up nothing while the program runs
        STEP(EndsAtOnceThroughClose(run));
        QVERIFY(!run.Lines().contains("request ended"));
    }

    // A name server that never answers holds up no quit, whether the user quits or the session
    // ends: the program ends through Close, and is gone within a second of it. The name looked
    // up is the server's, or the proxy's, which the socket then looks up itself.
    void quitDuringAHangingNameLookupEndsAtOnce_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("proxy");   // https_proxy, or none
        QTest::addColumn<QByteArray>("quit");  // the helper's command, or none for a SIGTERM
        QTest::newRow("the session ends (SIGTERM)") << QByteArray("http://update.dimensa-lookup.example/version")
                                                    << QString() << QByteArray();
        QTest::newRow("File > Quit") << QByteArray("http://update.dimensa-lookup.example/version") << QString()
                                     << QByteArray("quit");
        QTest::newRow("a tunnel through a proxy named by host")
            << QByteArray("https://update.dimensa-lookup.example/version")
            << QString("http://proxy.dimensa-lookup.example:3128") << QByteArray();
    }
    void quitDuringAHangingNameLookupEndsAtOnce() {
        QFETCH(QByteArray, address);
        QFETCH(QString, proxy);
        QFETCH(QByteArray, quit);
        SilentNameServer server;
        if (!server.Missing().isEmpty())
            QSKIP(qPrintable(server.Missing()));
        QProcessEnvironment extra;
        if (!proxy.isEmpty())
            extra.insert("https_proxy", proxy);
        Run run("start", {}, extra, server.Launcher());
        QVERIFY(run.WaitFor("opened"));
        run.Send("get " + address);
        QVERIFY(run.WaitFor("requested"));
        if (!server.Asked())
            QSKIP("the resolver here does not ask the name server of /etc/resolv.conf");
        QVERIFY(run.StillRunning());   // the lookup holds up nothing while the program runs

        if (quit.isEmpty())
            run.Signal(SIGTERM);
        else
            run.Send(quit);
        QVERIFY(run.WaitFor("close"));
        QElapsedTimer sinceClose;
        sinceClose.start();
        QVERIFY(run.Finish());
        QVERIFY2(sinceClose.elapsed() < 1000, qPrintable(QString::number(sinceClose.elapsed()) + " ms"));
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 0);
        QCOMPARE(run.Lines().count("close"), 1);
        QCOMPARE(run.PrefsSize(), kPrefsSize);
        QVERIFY(!run.Lines().contains("request ended"));
    }

    // A name looked up in the hosts file, whose answer has come (the server refused), leaves the
    // program its usual end, exit handlers and all.
    void quitAfterANameLookupAnsweredEndsAsUsual() {
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("get http://localhost:9/version");
        QVERIFY(run.WaitFor("request ended"));
        STEP(EndsAtOnceThroughClose(run));
        QVERIFY(run.Lines().contains("exit handlers"));
    }

    // A start that failed ends with status 1, whether the user dismisses its error box or the
    // session ends while the box is up, and writes nothing.
    void quitDuringAFailedStartWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK pressed") << "ok";
        QTest::newRow("the session ends (SIGTERM)") << "SIGTERM";
        QTest::newRow("Ctrl+C in the terminal") << "SIGINT";
        QTest::newRow("the terminal closes") << "SIGHUP";
    }
    void quitDuringAFailedStartWritesNothing() {
        QFETCH(QString, how);
        // The failed start's error box is up when the user or the session ends it.
        Run run("failing-start");
        QVERIFY(run.WaitForPrefix("dialog: An unexpected error occurred:"));
        if (how == "ok")
            run.Send("ok");
        else
            run.Signal(how == "SIGTERM" ? SIGTERM : how == "SIGINT" ? SIGINT : SIGHUP);
        QVERIFY(run.Finish());
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 1);
        QVERIFY(!run.Lines().contains("opened"));
        QCOMPARE(run.Lines().count("close"), 0);
        QCOMPARE(run.PrefsSize(), qint64(-1));
    }

    // A start whose application object cannot be built (its constructor throws, before the event
    // loop) shows the error, runs neither Open nor Close, writes nothing, and ends with status 1,
    // as every failed start does.
    void startWithoutItsApplicationObjectEndsWithStatusOne() {
        Run run("unbuildable");
        QVERIFY(run.Finish());
        QVERIFY2(run.ExitStatus() == QProcess::NormalExit,
                 qPrintable(QString("signal %1\n").arg(run.ExitCode()) + run.Errors()));
        QCOMPARE(run.ExitCode(), 1);
        const QStringList boxes = run.Lines().filter(QRegularExpression("^dialog:"));
        QCOMPARE(boxes, QStringList{"dialog: An unexpected error occurred: the application object cannot be built"});
        QVERIFY(!run.Lines().contains("opened"));
        QCOMPARE(run.Lines().count("close"), 0);
        QCOMPARE(run.PrefsSize(), qint64(-1));
    }

    // Two copies of the program on one preferences folder: copy A changes the update check and
    // quits through File > Quit; copy B, started before A quit, quits later. B stores only what
    // it changed itself, so A's change survives, with B's own change beside it; also when B
    // saved for the session manager before A's change reached the file.
    void twoCopiesKeepEachOthersChanges_data() {
        QTest::addColumn<bool>("fileAtStart");
        QTest::addColumn<int>("skippedByB");     // 0: B changes nothing
        QTest::addColumn<bool>("bCommitsFirst");
        QTest::newRow("B changes nothing") << true << 0 << false;
        QTest::newRow("B skips a version") << true << 33 << false;
        QTest::newRow("B changes nothing, no file at start") << false << 0 << false;
        QTest::newRow("B skips a version, no file at start") << false << 33 << false;
        QTest::newRow("B saves for the session before A quits") << true << 0 << true;
        QTest::newRow("B skips and saves for the session before A quits") << false << 33 << true;
    }
    void twoCopiesKeepEachOthersChanges() {
        QFETCH(bool, fileAtStart);
        QFETCH(int, skippedByB);
        QFETCH(bool, bCommitsFirst);
        QTemporaryDir home;
        if (fileAtStart)
            STEP(WriteDefaultPrefs(home.path()));
        Run a("start", home.path());
        Run b("start", home.path());
        QVERIFY(a.WaitFor("opened"));
        QVERIFY(b.WaitFor("opened"));

        if (skippedByB) {
            b.Send("skip " + QByteArray::number(skippedByB));
            QVERIFY(b.WaitFor("set"));
        }
        if (bCommitsFirst) {
            b.Send("commit");
            QVERIFY(b.WaitFor("committed"));
        }
        a.Send("check-off");
        QVERIFY(a.WaitFor("set"));
        a.Send("quit");
        QVERIFY(a.Finish());
        QCOMPARE(a.ExitCode(), 0);
        QCOMPARE(ReadStoredPrefs(a.PrefsPath()).flag, 4592);

        QVERIFY(b.StillRunning());
        b.Signal(SIGTERM);
        QVERIFY(b.Finish());
        QCOMPARE(b.ExitCode(), 0);
        const StoredPrefs stored = ReadStoredPrefs(b.PrefsPath());
        QCOMPARE(stored.flag, 4592);             // A's change
        QCOMPARE(stored.version, skippedByB);    // B's own
        QVERIFY(!a.WaitForPrefix("dialog:") && !b.WaitForPrefix("dialog:"));
    }

    // A save that cannot be done is said on standard error, in one line with the file's full
    // path and the reason; when the user quit, an error box tells it too before the program ends.
    // The quit ends with status 1 all the same: the change is lost.
    void failedSaveAtTheUsersQuitIsSaidAndShown_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("how");
        QTest::newRow("link loop, File > Quit") << "link loop" << QByteArray("quit");
        QTest::newRow("link loop, last window closed") << "link loop" << QByteArray("close-window");
        QTest::newRow("link into a missing folder, File > Quit") << "dangling" << QByteArray("quit");
        QTest::newRow("link into a missing folder, last window closed") << "dangling" << QByteArray("close-window");
    }
    void failedSaveAtTheUsersQuitIsSaidAndShown() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, how);
        QTemporaryDir home;
        const int error = MakeUnsavable(home.path(), kind);
        Run run("start", home.path());
        QVERIFY(run.WaitFor("opened"));
        run.Send("check-off");
        QVERIFY(run.WaitFor("set"));
        run.Send(how);

        // The box is up, and the program has not ended yet.
        QVERIFY(run.WaitForPrefix("dialog:"));
        const QStringList boxes = run.Lines().filter(QRegularExpression("^dialog:"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(run.PrefsPath()), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(boxes[0]));
        // Through a link, the file the save tried to write is named too.
        const QString written = WrittenByLink(home.path(), kind);
        QVERIFY2(written.isEmpty() || boxes[0].contains(written), qPrintable(boxes[0]));
        QVERIFY(run.WaitForError(run.PrefsPath()));
        QVERIFY(run.StillRunning());

        run.Send("ok");
        QVERIFY(run.Finish());
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 1);
        QCOMPARE(run.Lines().count("close"), 1);
        STEP(SaidOnce(run.Errors(), run.PrefsPath(), error));
        QVERIFY2(written.isEmpty() || run.Errors().contains(written), qPrintable(run.Errors()));
        QVERIFY(QFileInfo(run.PrefsPath()).isSymLink());   // left as it was
    }

    // The same when a signal or the session ends the program: the line on standard error, and
    // no box, which no one may be there to answer.
    void failedSaveAtASignalIsSaid_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("signal");
        QTest::newRow("link loop, SIGTERM") << "link loop" << int(SIGTERM);
        QTest::newRow("link loop, SIGHUP") << "link loop" << int(SIGHUP);
        QTest::newRow("link loop, SIGINT") << "link loop" << int(SIGINT);
        QTest::newRow("link into a missing folder, SIGTERM") << "dangling" << int(SIGTERM);
        QTest::newRow("link into a missing folder, SIGHUP") << "dangling" << int(SIGHUP);
    }
    void failedSaveAtASignalIsSaid() {
        QFETCH(QString, kind);
        QFETCH(int, signal);
        QTemporaryDir home;
        const int error = MakeUnsavable(home.path(), kind);
        Run run("start", home.path());
        QVERIFY(run.WaitFor("opened"));
        run.Send("skip 33");
        QVERIFY(run.WaitFor("set"));
        run.Signal(signal);
        QVERIFY(run.Finish());
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 1);
        QCOMPARE(run.Lines().count("close"), 1);
        QVERIFY(!run.WaitForPrefix("dialog:"));
        STEP(SaidOnce(run.Errors(), run.PrefsPath(), error));
    }

    // The session manager's save request, failing, says so too (the session may end hard right
    // after it), shows no box, and the program goes on. The quit that follows ends with status 1
    // when its own save fails as well, and with 0 when that save stores what the first could not.
    void failedSaveForTheSessionIsSaid_data() {
        QTest::addColumn<bool>("mendedBeforeTheQuit");
        QTest::newRow("still failing at the quit") << false;
        QTest::newRow("mended before the quit") << true;
    }
    void failedSaveForTheSessionIsSaid() {
        QFETCH(bool, mendedBeforeTheQuit);
        QTemporaryDir home;
        const int error = MakeUnsavable(home.path(), "link loop");
        Run run("start", home.path());
        QVERIFY(run.WaitFor("opened"));
        run.Send("commit");
        QVERIFY(run.WaitFor("committed"));
        QVERIFY(run.WaitForError(run.PrefsPath()));
        QVERIFY(run.StillRunning());
        QVERIFY(!run.Lines().filter(QRegularExpression("^dialog:")).size());
        STEP(SaidOnce(run.Errors(), run.PrefsPath(), error));

        if (mendedBeforeTheQuit)
            QVERIFY(QFile::remove(run.PrefsPath()));
        run.Signal(SIGTERM);
        QVERIFY(run.Finish());
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), mendedBeforeTheQuit ? 0 : 1);
        QCOMPARE(LinesNaming(run.Errors(), run.PrefsPath()).size(), mendedBeforeTheQuit ? 1 : 2);
        QCOMPARE(run.PrefsSize(), mendedBeforeTheQuit ? kPrefsSize : qint64(-1));
    }

    // A preferences folder that cannot be made (the configuration variable names a folder under
    // a regular file, or one the user may not create, or the home folder is missing) loses the
    // change as surely as a file that cannot be written: it is said the same way, and the quit
    // ends with status 1.
    void folderThatCannotBeMadeIsSaid_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("how");   // "quit", "close-window", or the signal's name
        QTest::newRow("under a regular file, File > Quit") << "file" << QByteArray("quit");
        QTest::newRow("under a regular file, SIGTERM") << "file" << QByteArray("SIGTERM");
        QTest::newRow("under a link that loops, last window closed") << "loop" << QByteArray("close-window");
        QTest::newRow("in a folder the user may not write, SIGINT") << "read-only" << QByteArray("SIGINT");
        QTest::newRow("home folder missing, SIGHUP") << "no home" << QByteArray("SIGHUP");
    }
    void folderThatCannotBeMadeIsSaid() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, how);
        if ((kind == "read-only" || kind == "no home") && ::geteuid() == 0)
            QSKIP("the superuser makes a folder anywhere");
        QTemporaryDir home;
        QProcessEnvironment env;
        QString config;
        int error = ENOTDIR;
        if (kind == "file") {
            QFile plain(home.filePath("plain"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            config = home.filePath("plain/config");
            env.insert("XDG_CONFIG_HOME", config);
        } else if (kind == "loop") {
            QVERIFY(QFile::link("loop", home.filePath("loop")));
            config = home.filePath("loop/config");
            env.insert("XDG_CONFIG_HOME", config);
            error = ELOOP;
        } else if (kind == "read-only") {
            QVERIFY(QDir(home.path()).mkpath("locked"));
            QVERIFY(QFile::setPermissions(home.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            config = home.filePath("locked/config");
            env.insert("XDG_CONFIG_HOME", config);
            error = EACCES;
        } else {
            // No usable configuration variable: the folder goes under the home folder.
            config = "/nonexistent/.config";
            env.insert("HOME", "/nonexistent");
            env.insert("XDG_CONFIG_HOME", "");
            error = EACCES;
        }
        const QString path = config + "/Dimensa Preferences";
        Run run("start", home.path(), env);
        QVERIFY(run.WaitFor("opened"));
        run.Send("check-off");
        QVERIFY(run.WaitFor("set"));
        if (how == "quit" || how == "close-window") {
            run.Send(how);
            QVERIFY(run.WaitForPrefix("dialog:"));
            const QStringList boxes = run.Lines().filter(QRegularExpression("^dialog:"));
            QVERIFY2(boxes.size() == 1 && boxes[0].contains(path), qPrintable(boxes.join('\n')));
            run.Send("ok");
        } else {
            run.Signal(how == "SIGTERM" ? SIGTERM : how == "SIGINT" ? SIGINT : SIGHUP);
        }
        QVERIFY(run.Finish());
        QFile::setPermissions(home.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner);
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 1);
        QCOMPARE(run.Lines().count("close"), 1);
        STEP(SaidOnce(run.Errors(), path, error));
        if (how != "quit" && how != "close-window")
            QVERIFY(!run.WaitForPrefix("dialog:"));
    }

    // Copies of the program on one preferences folder that the session ends at the same moment
    // (a logout sends every one SIGTERM at once): one turned the update check off, one skipped a
    // version, one changed nothing. Each save waits for the one under way, so no change is lost,
    // in any round.
    void copiesQuittingAtOnceKeepEveryChange_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("two copies") << 2;
        QTest::newRow("three copies, one changed nothing") << 3;
    }
    void copiesQuittingAtOnceKeepEveryChange() {
        QFETCH(int, copies);
        constexpr int kRounds = 10;
        QStringList lost;
        for (int round = 0; round < kRounds; ++round) {
            QTemporaryDir home;
            STEP(WriteDefaultPrefs(home.path()));
            std::vector<std::unique_ptr<Run>> runs;
            for (int copy = 0; copy < copies; ++copy)
                runs.push_back(std::make_unique<Run>("start", home.path()));
            for (auto& run : runs)
                QVERIFY(run->WaitFor("opened"));
            const int skipped = 40 + round;
            runs[0]->Send("check-off");
            runs[1]->Send("skip " + QByteArray::number(skipped));
            QVERIFY(runs[0]->WaitFor("set"));
            QVERIFY(runs[1]->WaitFor("set"));
            for (auto& run : runs)
                run->Signal(SIGTERM);
            for (auto& run : runs) {
                QVERIFY(run->Finish());
                QCOMPARE(run->ExitStatus(), QProcess::NormalExit);
                QCOMPARE(run->ExitCode(), 0);
                QVERIFY2(LinesNaming(run->Errors(), run->PrefsPath()).isEmpty(), qPrintable(run->Errors()));
            }
            const StoredPrefs stored = ReadStoredPrefs(runs[0]->PrefsPath());
            if (stored.flag != 4592 || stored.version != skipped)
                lost << QString("round %1: flag %2, version %3").arg(round).arg(stored.flag).arg(stored.version);
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }

    // Another program holds the lock on the preferences (a save that hangs, on a network file
    // system say): the quit waits a few seconds for it and no longer, then saves anyway and
    // says so in one line; a holder that lets go within the wait is waited for, with nothing said.
    void lockHeldByAnotherHoldsUpTheQuitOnlySoLong_data() {
        QTest::addColumn<QByteArray>("how");
        QTest::addColumn<int>("letGoMs");   // -1: held until the program has ended
        QTest::newRow("held past the wait, SIGTERM") << QByteArray("SIGTERM") << -1;
        QTest::newRow("held past the wait, File > Quit") << QByteArray("quit") << -1;
        QTest::newRow("let go within the wait, SIGTERM") << QByteArray("SIGTERM") << 1000;
    }
    void lockHeldByAnotherHoldsUpTheQuitOnlySoLong() {
        QFETCH(QByteArray, how);
        QFETCH(int, letGoMs);
        Run run("start");
        QVERIFY(run.WaitFor("opened"));
        run.Send("check-off");
        QVERIFY(run.WaitFor("set"));
        // The kernel's lock, as another copy's save holds it: on the folder the file is in.
        const QByteArray folderPath = QFile::encodeName(QFileInfo(run.PrefsPath()).path());
        const int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QCOMPARE(::flock(folder, LOCK_EX), 0);
        QElapsedTimer quitting;
        quitting.start();
        if (how == "quit")
            run.Send("quit");
        else
            run.Signal(SIGTERM);
        bool endedWhileHeld = false;
        if (letGoMs >= 0) {
            endedWhileHeld = run.Finish(letGoMs);
            ::close(folder);
        }
        const bool ended = endedWhileHeld || run.Finish();
        if (letGoMs < 0)
            ::close(folder);
        QVERIFY(ended);
        QVERIFY2(!endedWhileHeld, "the save did not wait for the lock");
        QVERIFY2(quitting.elapsed() < 10000, qPrintable(QString::number(quitting.elapsed()) + " ms"));
        QCOMPARE(run.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(run.ExitCode(), 0);
        QCOMPARE(ReadStoredPrefs(run.PrefsPath()).flag, 4592);
        QCOMPARE(LinesNaming(run.Errors(), run.PrefsPath()).size(), letGoMs < 0 ? 1 : 0);
        QVERIFY(!run.WaitForPrefix("dialog:"));
    }
};

QTEST_GUILESS_MAIN(QuitPathsTest)
#include "quit_paths_test.moc"
