#include "platform/system.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/qt_internal.h"

namespace {
std::function<void(const std::string&)>& UrlRecorder() {
    static std::function<void(const std::string&)> recorder;
    return recorder;
}
std::function<bool(const std::string&)>& LaunchRecorder() {
    static std::function<bool(const std::string&)> recorder;
    return recorder;
}
std::optional<bool>& OnlineOverride() {
    static std::optional<bool> online;
    return online;
}
}  // namespace

void SetURLRecorder(std::function<void(const std::string&)> recorder) {
    UrlRecorder() = std::move(recorder);
}
void SetLaunchRecorder(std::function<bool(const std::string& path)> recorder) {
    LaunchRecorder() = std::move(recorder);
}
void SetOnlineOverride(std::optional<bool> online) { OnlineOverride() = online; }

void SetClipboardText(const std::string& text) {
    platform::EnsureReady();
    QGuiApplication::clipboard()->setText(platform::ToQ(text));
}

std::string ClipboardText() {
    platform::EnsureReady();
    return platform::FromQ(QGuiApplication::clipboard()->text());
}

namespace {

// The desktop's opener. What it opens belongs to the user, not to the program: it runs in a
// session of its own, so that a signal meant for the program's terminal (Ctrl+C, the terminal
// closing) never reaches the viewer, and when the program ends first, it is let go rather than
// ended (QProcess would kill it and say so).
class Opener final : public QProcess {
public:
    explicit Opener(QObject* parent) : QProcess(parent) {
        setChildProcessModifier([] { ::setsid(); });
    }
    ~Opener() override {
        if (state() != QProcess::NotRunning) {
            // Nothing is told of it any more; QProcess then only closes its ends.
            blockSignals(true);
            setProcessState(QProcess::NotRunning);
        }
    }
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;
};

// Runs the desktop's opener on one argument (a file's path or an address) and tells done how
// it went (see LaunchFile). The opener's output goes where the program's goes, so that a
// viewer that stays under it never blocks on a full pipe.
void RunOpener(const QString& argument, std::function<void(bool)> done) {
    platform::EnsureReady();
    auto* opener = new Opener(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({argument});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());

    struct Outcome {
        std::function<void(bool)> done;
        bool told = false;
    };
    auto outcome = std::make_shared<Outcome>(Outcome{std::move(done)});
    auto tell = [outcome](bool opened) {
        // An opener still running when the program ends is no failure to report, and there is
        // nothing left to report it in.
        if (outcome->told || QCoreApplication::closingDown())
            return;
        outcome->told = true;
        if (outcome->done)
            Guarded([&] { outcome->done(opened); });
    };
    QObject::connect(opener, &QProcess::finished, opener, [opener, tell](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        tell(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, tell](QProcess::ProcessError error) {
        // A crash is followed by finished; a start that failed is not.
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        tell(false);
    });
    // Still running: it waits for the application it started, or is that application. It runs
    // on until it ends by itself, past the program's end if need be; nothing more is learnt
    // from it.
    QTimer::singleShot(kLaunchGraceMs, opener, [tell] { tell(true); });
    opener->start();
}

}  // namespace

void ShowURL(const std::string& url) {
    if (UrlRecorder()) {
        UrlRecorder()(url);
        return;
    }
    // The address is handed over as it stands (tolerant parsing keeps what the caller built),
    // and only a whole one: text without a scheme could read as one of the opener's options.
    const QUrl address(platform::ToQ(url), QUrl::TolerantMode);
    if (!address.isValid() || address.isRelative())
        return;
    RunOpener(address.toString(QUrl::FullyEncoded), {});
}

void LaunchFile(const std::string& path, std::function<void(bool opened)> done) {
    if (LaunchRecorder()) {
        const bool opened = LaunchRecorder()(path);
        if (done)
            done(opened);
        return;
    }
    // A relative path is made explicit so that it can never read as an option.
    const std::string argument = !path.empty() && path[0] == '-' ? "./" + path : path;
    RunOpener(platform::ToQ(argument), std::move(done));
}

namespace {

// Any interface that is up and running, not loopback, with an address.
bool AnyInterfaceUp() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

}  // namespace

bool IsOnline() {
    if (OnlineOverride())
        return *OnlineOverride();
    static bool tried = false;
    if (!tried) {
        tried = true;
        platform::EnsureReady();
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    {
        if (QNetworkInformation* info = QNetworkInformation::instance()) {
            const auto reach = info->reachability();
            if (reach != QNetworkInformation::Reachability::Unknown)
                return reach == QNetworkInformation::Reachability::Online ||
                       reach == QNetworkInformation::Reachability::Site;
        }
    }
    return AnyInterfaceUp();
}

std::optional<OSVersion> ParseOSVersion(std::string_view release) {
    // "6.1.0-18-amd64": up to three numbers separated by dots, each ending at the first
    // character that is not a digit.
    OSVersion version;
    int* parts[3] = {&version.major, &version.minor, &version.bug};
    std::size_t at = 0;
    int found = 0;
    auto digit = [&](std::size_t i) { return i < release.size() && release[i] >= '0' && release[i] <= '9'; };
    for (int i = 0; i < 3; ++i) {
        if (!digit(at))
            break;
        long value = 0;
        while (digit(at)) {
            if (value < 100000000)
                value = value * 10 + (release[at] - '0');
            ++at;
        }
        *parts[i] = static_cast<int>(value);
        ++found;
        if (at >= release.size() || release[at] != '.')
            break;
        ++at;
    }
    if (found == 0)
        return std::nullopt;
    return version;
}

std::optional<OSVersion> SystemVersion() {
    struct utsname names {};
    if (uname(&names) != 0)
        return std::nullopt;
    return ParseOSVersion(names.release);
}
