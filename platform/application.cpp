#include "platform/application.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/qt_internal.h"
#include "platform/window.h"

namespace {

Application* current = nullptr;
// Deleted by PlatformShutdown only, never by the static destructors: when the toolkit ends the
// process through exit() in the middle of the run (the X11 plugin does when it gives up), its
// object stays as it is, as one on main's stack would, and its teardown never runs against
// the toolkit's own globals and the program's lists, which exit() has already taken down.
QApplication* ownedApp = nullptr;
QCoreApplication* configuredFor = nullptr;

// Used when the toolkit is needed before (or without) PlatformInit, as in library tests.
int fallbackArgc = 1;
char fallbackName[] = "dimensa";
char* fallbackArgv[] = {fallbackName, nullptr};

// The session ending or the user's terminal going away arrives as a signal; it is turned into
// an event so that the program quits through its one path (Close once, preferences written).
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    // The interrupted code may be between a failing call and its look at errno; a write that
    // fails here (the pipe full of signals not yet read) must not change what it finds.
    const int savedErrno = errno;
    const char byte = 1;
    if (signalPipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    }
    errno = savedErrno;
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
// itself, the X11 plugin through exit(1), which runs the static destructors (not the toolkit
// object's: see ownedApp), and the Wayland plugin through _exit(1), which runs nothing.
// Neither leaves a hook that runs while everything is still in place; what both do just
// before they end it is say something. So every message of the toolkit is a
// moment to look at the connection itself: when it has failed, the program quits as on every
// other path (Close once, when Open has finished; not again when a quit already ran it) and
// then ends with the toolkit's status, running nothing more against the display's windows.
// What the message says plays no part, and what the user's logging rules silence is still not
// printed: the toolkit's plain warnings are kept flowing to the handler for this alone.

// The handler that was in place before ours; set before ours is installed, so that no message
// reaches ours without somewhere to go.
std::atomic<QtMessageHandler> toolkitMessages{nullptr};
std::thread::id guiThread;

// The user's logging rules, as the toolkit's own filter reads them, for the toolkit's plain
// warnings (the category every plugin's unnamed warnings go to).
std::atomic<QLoggingCategory::CategoryFilter> userLoggingRules{nullptr};
std::atomic<bool> userShowsPlainWarnings{true};
constexpr char kPlainCategory[] = "default";

void KeepPlainWarningsFlowing(QLoggingCategory* category) {
    if (QLoggingCategory::CategoryFilter rules = userLoggingRules.load())
        rules(category);
    if (std::strcmp(category->categoryName(), kPlainCategory) != 0)
        return;
    userShowsPlainWarnings = category->isWarningEnabled();
    category->setEnabled(QtWarningMsg, true);
}

bool SilencedByTheUser(QtMsgType type, const QMessageLogContext& context) {
    return type == QtWarningMsg && !userShowsPlainWarnings && context.category &&
           std::strcmp(context.category, kPlainCategory) == 0;
}

// The connection to the display, as far as it can be looked at from here without the
// toolkit's private parts: the X11 connection's own error state, or the Wayland socket.
using XcbHasError = int (*)(void*);
std::atomic<void*> xcbConnection{nullptr};
std::atomic<XcbHasError> xcbHasError{nullptr};
std::atomic<int> waylandSocket{-1};

// The path of the socket the Wayland client library connects to, spelled as the library
// spells it from the variables.
std::string WaylandSocketPath() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string display = name && *name ? name : "wayland-0";
    if (display.front() == '/')
        return display;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime ? std::string(runtime) + "/" + display : std::string();
}

// Whether the path leads to a socket file (through any links on the way), and which one.
bool SocketFileAt(const char* path, struct stat& file) {
    return ::stat(path, &file) == 0 && S_ISSOCK(file.st_mode);
}

// The descriptor whose other end is the socket file the path leads to, or -1. The file is known
// by its device and inode, not by the text of its path: the peer's address is the path as the
// compositor spelled it when it made the socket (its runtime folder without the link ours goes
// through, say, or without a "./" or a trailing slash ours has), and the spellings of one file
// are many. A peer with no path (a socket pair, an abstract name), or whose path no longer leads
// to a socket, is not the compositor's.
int FindWaylandSocket(const std::string& path) {
    struct stat compositor {};
    if (path.empty() || !SocketFileAt(path.c_str(), compositor))
        return -1;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0')
            continue;
        sockaddr_un peer {};
        socklen_t length = sizeof peer;
        if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path) || peer.sun_path[0] == '\0')
            continue;
        // A path that fills the field has no NUL in it (the length given back then counts the
        // one the system keeps beyond it); no path is longer than the field.
        const std::size_t room = std::min<std::size_t>(length - offsetof(sockaddr_un, sun_path), sizeof peer.sun_path);
        const std::string peerPath(peer.sun_path, strnlen(peer.sun_path, room));
        struct stat bound {};
        if (SocketFileAt(peerPath.c_str(), bound) && bound.st_dev == compositor.st_dev &&
            bound.st_ino == compositor.st_ino)
            return static_cast<int>(fd);
    }
    return -1;
}

// Called once the toolkit has connected to its display.
void LookAtTheDisplayConnection() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The plugin has loaded the X client library; nothing else is loaded for this.
        void* library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!x11 || !x11->connection() || !library)
            return;
        xcbHasError = reinterpret_cast<XcbHasError>(::dlsym(library, "xcb_connection_has_error"));
        xcbConnection = x11->connection();
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        waylandSocket = FindWaylandSocket(WaylandSocketPath());
    }
}

void ForgetTheDisplayConnection() {
    xcbConnection = nullptr;
    waylandSocket = -1;
}

bool TheDisplayIsGone() {
    void* connection = xcbConnection.load();
    XcbHasError hasError = xcbHasError.load();
    if (connection && hasError)
        return hasError(connection) != 0;
    const int fd = waylandSocket.load();
    if (fd < 0)
        return false;
    pollfd connectionState {fd, POLLRDHUP, 0};
    return ::poll(&connectionState, 1, 0) == 1 && (connectionState.revents & (POLLHUP | POLLRDHUP | POLLERR));
}

// Whether the program's user data is settled for the end: Close has run, or will not run.
std::mutex settlingMutex;
std::condition_variable settledForTheEnd;
bool settled = false;

void Settle() {
    {
        std::lock_guard<std::mutex> lock(settlingMutex);
        settled = true;
    }
    settledForTheEnd.notify_all();
}

std::atomic<bool> endingWithTheDisplay{false};

// On the GUI thread.
void EndWithTheDisplay() {
    // A message the quit itself gives rise to comes back here: the quit under way goes on.
    if (endingWithTheDisplay.exchange(true))
        return;
    if (current)
        current->Quit();
    Settle();
    std::fflush(nullptr);
    std::_Exit(1);
}

// The toolkit object is being made: a fatal error now is a start that failed.
std::atomic<bool> startingToolkit{false};

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!SilencedByTheUser(type, context)) {
        if (QtMessageHandler previous = toolkitMessages.load())
            previous(type, context, message);
    }
    if (type == QtFatalMsg && startingToolkit) {
        // The toolkit could not start (no display to connect to): end as every failed start
        // does, with status 1, rather than through abort() and a core.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    if (type == QtDebugMsg || type == QtInfoMsg || !TheDisplayIsGone())
        return;
    if (std::this_thread::get_id() == guiThread) {
        EndWithTheDisplay();
        return;
    }
    // One of the toolkit's own threads saw it first (Wayland's event thread does) and ends the
    // process once this returns, perhaps in the middle of Close: the GUI thread quits instead,
    // and this thread waits until Close has run or will not run. The GUI thread, once there,
    // waits for nothing of this thread's, whatever order the two come in: when a signal's quit
    // came first, it is settled already, and the toolkit's end of this thread returns at once.
    // Only a GUI thread that cannot get there in that time leaves the end to the toolkit.
    // The lock is not held while posting: a message the post gives rise to comes back here.
    std::unique_lock<std::mutex> lock(settlingMutex);
    if (settled)
        return;
    lock.unlock();
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { EndWithTheDisplay(); }, Qt::QueuedConnection);
    lock.lock();
    settledForTheEnd.wait_for(lock, std::chrono::seconds(10), [] { return settled; });
    lock.unlock();
    // The toolkit may end the process before the GUI thread gets to its own flush.
    std::fflush(nullptr);
}

// Installs the message handler and the logging filter; before the toolkit object exists, so
// that its failing start is seen too.
void ListenToTheToolkit() {
    if (toolkitMessages.load())
        return;
    guiThread = std::this_thread::get_id();
    // The default handler takes what comes between the two calls, so that no message is lost;
    // ours finds the previous handler in place from its first message on.
    toolkitMessages = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(OnToolkitMessage);
    userLoggingRules = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter(KeepPlainWarningsFlowing);
}

void IgnoreBrokenPipe(int) {}

void WatchForTheDisplayGoing() {
    LookAtTheDisplayConnection();
    // A write to a connection the display has closed fails instead of ending the program
    // through SIGPIPE, so that the toolkit sees the loss and says so. A handler, not SIG_IGN,
    // so that the programs the user opens start with the usual SIGPIPE; one ignored by whoever
    // started the program stays ignored.
    struct sigaction previous {};
    if (::sigaction(SIGPIPE, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN &&
        previous.sa_handler != IgnoreBrokenPipe) {
        struct sigaction action {};
        action.sa_handler = IgnoreBrokenPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGPIPE, &action, nullptr);
    }
}

// The receiver of the toolkit's notices that update the menus (see EnsureReady).
QPointer<QObject> menuHooks;

// Before the toolkit object goes.
void UnhookMenuUpdates() { delete menuHooks.data(); }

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
        ownedApp = new QApplication(fallbackArgc, fallbackArgv);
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
        // The toolkit's own notices that bring the menus up to date, through a receiver that
        // goes before the toolkit object's teardown sends its last focus changes.
        auto* menuUpdates = new QObject(gui);
        menuHooks = menuUpdates;
        QObject::connect(gui, &QApplication::focusChanged, menuUpdates, [] { UpdateMenuItems(false); });
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, menuUpdates,
                         [] { UpdateMenuItems(false); });
    }
}

}  // namespace platform

void PlatformInit(int& argc, char** argv) {
    ListenToTheToolkit();
    if (!QCoreApplication::instance()) {
        startingToolkit = true;
        ownedApp = new QApplication(argc, argv);
        startingToolkit = false;
    }
    platform::EnsureReady();
    WatchForTheDisplayGoing();
}

void PlatformShutdown() {
    Settle();
    ForgetTheDisplayConnection();
    UnhookMenuUpdates();
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    configuredFor = nullptr;
    delete std::exchange(ownedApp, nullptr);
}

Application::Application() { current = this; }

Application::~Application() {
    // The derived object is already gone: nothing may reach it while the windows go.
    if (current == this)
        current = nullptr;
    Settle();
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
    Settle();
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
