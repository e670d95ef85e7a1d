#include "platform/application.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QTimer>

#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/qt_internal.h"
#include "platform/window.h"

namespace {

Application* current = nullptr;
std::unique_ptr<QApplication> ownedApp;
QCoreApplication* configuredFor = nullptr;

// Used when the toolkit is needed before (or without) PlatformInit, as in library tests.
int fallbackArgc = 1;
char fallbackName[] = "dimensa";
char* fallbackArgv[] = {fallbackName, nullptr};

// The session ending or the user's terminal going away arrives as a signal; it is turned into
// an event so that the program quits through its one path (Close once, preferences written).
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    if (signalPipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    }
}

// The signals that end the program from outside: the session or a kill (SIGTERM), the terminal
// going away (SIGHUP), Ctrl+C in the terminal (SIGINT).
constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Watches the termination signals while the event loop runs; gives back the dispositions it
// found when it goes.
class TerminationWatch {
public:
    explicit TerminationWatch(Application& app) {
        if (signalPipe[0] < 0 &&
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
            return;
        notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [&app] {
            char buffer[16];
            while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
            }
            app.Quit();
        });
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i) {
            const int signal = kTerminationSignals[i];
            ::sigaction(signal, nullptr, &previous_[i]);
            // SIGHUP or SIGINT ignored when the program was started (nohup, a background job)
            // stays ignored: whoever started it asked for that. SIGTERM is handled whatever its
            // start: it is how a session or service manager ends the program, and the program
            // must then quit through Close, with its preferences saved.
            if (signal != SIGTERM && previous_[i].sa_handler == SIG_IGN)
                continue;
            ::sigaction(signal, &action, nullptr);
        }
        installed_ = true;
    }
    ~TerminationWatch() {
        if (installed_)
            for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i)
                ::sigaction(kTerminationSignals[i], &previous_[i], nullptr);
    }
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_[std::size(kTerminationSignals)] {};
    bool installed_ = false;
};

// The display going away (the X server or the Wayland compositor ends: a session ends without a
// session manager, an ssh -X connection drops) is not an event: the toolkit ends the process
// itself, the X11 plugin through exit(1), which runs the static destructors and the toolkit
// object's against windows and lists already gone, and the Wayland plugin through _exit(1),
// which runs nothing. Neither leaves a hook that runs while everything is still in place; what
// both do just before they end it is say so in a warning. That warning is where the program
// quits as on every other path (Close once, when Open has finished; not again when a quit
// already ran it) and then ends with the toolkit's status, running nothing more against the
// display's windows.
QtMessageHandler toolkitMessages = nullptr;
std::thread::id guiThread;

bool SaysTheDisplayIsGone(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && (message.startsWith(QLatin1String("The X11 connection broke")) ||
                                    message.startsWith(QLatin1String("The Wayland connection broke")) ||
                                    message.startsWith(QLatin1String("The Wayland connection experienced")));
}

// On the GUI thread.
[[noreturn]] void EndWithTheDisplay() {
    if (current)
        current->Quit();
    std::fflush(nullptr);
    std::_Exit(1);
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (toolkitMessages)
        toolkitMessages(type, context, message);
    if (!SaysTheDisplayIsGone(type, message))
        return;
    if (std::this_thread::get_id() == guiThread)
        EndWithTheDisplay();
    // One of the toolkit's own threads saw it first (Wayland's event threads do) and ends the
    // process once this returns, perhaps in the middle of Close: the GUI thread quits instead,
    // and this thread waits for it to end the process. Only a GUI thread that cannot get to
    // it in that time leaves the end to the toolkit.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, [] { EndWithTheDisplay(); }, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::seconds(10));
    }
}

void IgnoreBrokenPipe(int) {}

void WatchForTheDisplayGoing() {
    if (toolkitMessages)
        return;
    guiThread = std::this_thread::get_id();
    toolkitMessages = qInstallMessageHandler(OnToolkitMessage);
    // A write to a connection the display has closed fails instead of ending the program
    // through SIGPIPE, so that the toolkit sees the loss and says so. A handler, not SIG_IGN,
    // so that the programs the user opens start with the usual SIGPIPE; one ignored by whoever
    // started the program stays ignored.
    struct sigaction previous {};
    if (::sigaction(SIGPIPE, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
        struct sigaction action {};
        action.sa_handler = IgnoreBrokenPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGPIPE, &action, nullptr);
    }
}

}  // namespace

namespace platform {

QFont SystemFont() {
    // One fixed face and size, so that every record's 20-point controls hold their text
    // whatever the desktop's settings are.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void EnsureReady() {
    if (!QCoreApplication::instance())
        ownedApp = std::make_unique<QApplication>(fallbackArgc, fallbackArgv);
    QCoreApplication* app = QCoreApplication::instance();
    if (configuredFor == app)
        return;
    configuredFor = app;
    if (auto* gui = qobject_cast<QApplication*>(app)) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        QApplication::setFont(SystemFont());
        // Windows end through our own path (the last window closing quits once, with Close).
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(gui, &QApplication::focusChanged, gui, [] { UpdateMenuItems(false); });
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, gui,
                         [] { UpdateMenuItems(false); });
    }
}

}  // namespace platform

void PlatformInit(int& argc, char** argv) {
    if (!QCoreApplication::instance())
        ownedApp = std::make_unique<QApplication>(argc, argv);
    platform::EnsureReady();
    WatchForTheDisplayGoing();
}

void PlatformShutdown() {
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    configuredFor = nullptr;
    ownedApp.reset();
}

Application::Application() { current = this; }

Application::~Application() {
    // The derived object is already gone: nothing may reach it while the windows go.
    if (current == this)
        current = nullptr;
    Window::DestroyAll();
}

Application* Application::Current() { return current; }

void Application::SetMenuBar(MenuBar& bar) {
    menuBar_ = &bar;
    platform::EnsureReady();
    platform::RealizeMenus(bar);
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = [handler = std::move(handler)](Integer) { return handler ? handler() : false; };
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool(Integer)> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Application::HasMenuHandler(const std::string& itemName) const {
    auto it = menuHandlers_.find(itemName);
    return it != menuHandlers_.end() && it->second;
}

bool Application::HandleMenu(const std::string& itemName, Integer index) {
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end() || !it->second)
        return false;
    return it->second(index);
}

void Application::RaiseOpen() {
    // Once per run, and not at all when a quit came first.
    if (opened_ || quitting_)
        return;
    opened_ = true;
    const bool started = Guarded([this] { Event_Open(); });
    if (!started) {
        // A start that failed half-way must not write its defaults over the user's settings:
        // the program ends without its Close event, and with status 1 however its error box
        // went (answered, or the session ending while it was up).
        closed_ = true;
        quitting_ = true;
        if (running_)
            QCoreApplication::exit(1);
        return;
    }
    if (quitting_)
        return;   // a quit came while Open ran (during a box it showed): it decided already
    started_ = true;
}

void Application::RaiseClose() {
    if (closed_)
        return;
    closed_ = true;
    Guarded([this] { Event_Close(); });
}

void Application::CloseOnQuit() {
    // Close saves what a finished start set up; before that there is nothing of the user's to
    // save, only defaults that would overwrite the stored settings.
    if (!started_)
        closed_ = true;
    RaiseClose();
}

void Application::Quit() {
    quitting_ = true;
    CloseOnQuit();
    // Outside the loop (tests driving the application) there is no loop to end; asking Qt
    // anyway would make every later modal loop return at once.
    if (running_)
        QCoreApplication::quit();
}

void Application::UserQuit() {
    // A quit already under way (a signal's) stays what it was.
    if (!quitting_)
        quitByUser_ = true;
    Quit();
}

void Application::LastWindowClosed() {
    if (started_ && !closed_)
        UserQuit();
}

void Application::CommitData() {
    // The session is being saved, or is about to end (a logout another program may still
    // cancel): store what would be lost if it ended hard, and go on running. The quit, when it
    // comes, runs Close as usual.
    if (started_ && !closed_)
        Guarded([this] { Event_CommitData(); });
}

int Application::Run() {
    platform::EnsureReady();
    QCoreApplication* app = QCoreApplication::instance();
    // However the loop ends (Quit, the last window, the session ending), Close runs once.
    auto aboutToQuit = QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] {
        quitting_ = true;
        CloseOnQuit();
    });
    QMetaObject::Connection commit;
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        commit = QObject::connect(gui, &QGuiApplication::commitDataRequest, gui,
                                  [this](QSessionManager&) { CommitData(); });
    }
    int status = 0;
    {
        TerminationWatch terminationWatch(*this);
        QTimer::singleShot(0, app, [this] { RaiseOpen(); });
        running_ = true;
        status = QCoreApplication::exec();
        running_ = false;
    }
    QObject::disconnect(aboutToQuit);
    if (commit)
        QObject::disconnect(commit);
    quitting_ = true;
    CloseOnQuit();
    return status;
}

FolderItem Application::ExecutableFile() const {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && QCoreApplication::instance())
        exe = std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
    return FolderItem(exe);
}

void Application::SetVersion(Integer major, Integer minor, Integer bug) {
    major_ = major;
    minor_ = minor;
    bug_ = bug;
}

std::string Application::Version() const {
    return Str(major_) + "." + Str(minor_) + "." + Str(bug_);
}

Integer Application::MajorVersion() const { return major_; }
Integer Application::MinorVersion() const { return minor_; }
Integer Application::BugVersion() const { return bug_; }
