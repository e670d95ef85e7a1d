// The HTTP client: a plain HTTP/1.1 GET over one QTcpSocket (QSslSocket for https:), read by
// our own bounded reader (platform/http_reply.h), so that every byte a server sends is counted.
//
// The way to the server is the one the desktop gives for the address: its proxy settings are
// looked up on a worker thread (a PAC script or WPAD may block), and the request goes on from
// the event loop. Without a proxy, or through an HTTP proxy for http:, we connect ourselves:
// the name is resolved once and its addresses are tried in the resolver's order, the next one
// started when the one before has not connected within a moment, and the first that connects
// is kept. Through an HTTP proxy, http: is asked for in the absolute form and https: tunnels
// with CONNECT; a SOCKS proxy is left to the socket.
//
// Lifetime is the delicate part: a socket's signals, the timers, the lookups and the event
// handlers may each outlive or destroy the HTTPSocket. So every Qt object of a request is a
// child of one scope object under the application object (a quit ends a running request at
// once), our connections are cut before anything is let go, Qt objects are only ever released
// with deleteLater() (never inside their own signal), callbacks that arrive later first check
// that their request is still the running one, and after an event handler returns we look at
// the HTTPSocket again only when a token says it still exists.
#include "platform/http.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/http_reply.h"

namespace {

// How long an address has to connect before the next one is tried alongside it.
constexpr int kNextAddressMs = 250;

// Sockets handed over by KeepUntilDone(), held here until their request has been handled. Never
// destroyed: a socket whose request is still running when the program ends stays reachable, and
// a socket destroyed during static destruction still finds the set.
std::set<HTTPSocket*>& Kept() {
    static auto* kept = new std::set<HTTPSocket*>;
    return *kept;
}

// Test seams.
std::map<std::string, std::vector<std::string>>& AddressOverrides() {
    static std::map<std::string, std::vector<std::string>> overrides;
    return overrides;
}
std::atomic<int>& LookupDelayMs() {
    static std::atomic<int> delay{0};
    return delay;
}

// Lookups the toolkit waits for as the application object goes, that have not returned yet:
// proxy lookups (on threads of their own), and name lookups handed to the toolkit's pool. A name
// lookup counts until its answer arrives; a tunnel through a proxy named by host name counts
// until it has reached the proxy or failed, or for good when it is let go before (its lookup
// then runs on unseen).
std::atomic<int>& LookupsRunning() {
    static std::atomic<int> running{0};
    return running;
}

// The program's status once it has decided to end (see EndAtOnceIfLookupHangs).
std::optional<int>& EndStatus() {
    static std::optional<int> status;
    return status;
}

void EndNowIfLookupRuns(int status) {
    if (LookupsRunning() > 0) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
}

// Watches the application object going, with a connection made before our first name lookup:
// the toolkit's own, made with that lookup, waits for its pool, and ours comes first. By then
// the windows, the clipboard and the display have been let go; a program that has decided to
// end does so there when a lookup still runs.
void WatchTheApplicationGoing() {
    static QPointer<QObject> watched;
    QObject* app = QCoreApplication::instance();
    if (!app || watched == app)
        return;
    watched = app;
    QObject::connect(app, &QObject::destroyed, [] {
        if (const std::optional<int> status = EndStatus())
            EndNowIfLookupRuns(*status);
    });
}

// Receives the answers of our name lookups. It outlives every request, so that an answer that
// arrives after its request has ended is still counted; never destroyed.
QObject* LookupAnswers() {
    static auto* answers = new QObject;
    return answers;
}

bool& TlsOff() {
    static bool off = false;
    return off;
}

bool TlsAvailable() {
#if QT_CONFIG(ssl)
    return !TlsOff() && QSslSocket::supportsSsl();
#else
    return false;
#endif
}

Integer CodeFor(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
        return HTTPSocket::ErrorConnectionLost;
    case QAbstractSocket::HostNotFoundError:
        return HTTPSocket::ErrorHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
        return HTTPSocket::ErrorTimedOut;
    default:
        return HTTPSocket::ErrorNetwork;
    }
}

Integer CodeFor(HttpReplyReader::Failure failure) {
    switch (failure) {
    case HttpReplyReader::Failure::CutShort:
        return HTTPSocket::ErrorConnectionLost;
    case HttpReplyReader::Failure::TooLarge:
        return HTTPSocket::ErrorTooLarge;
    default:
        return HTTPSocket::ErrorNetwork;
    }
}

// Saves a downloaded body through the replacing write of the file layer, creating the folder
// when missing: the old file is replaced only by a complete, synced new one.
bool SaveReplacing(const FolderItem& file, const std::string& content) {
    FolderItem folder = file.Parent();
    if (!folder.Directory() && !folder.CreateAsFolder())
        return false;
    FolderItem target = file;
    auto out = target.CreateBinaryFile("");
    if (!out)
        return false;
    out->Write(content);
    return out->Close();
}

// Hands the proxy lookup's answer from the worker back to the event loop. The receiver is
// cleared (under the lock) before it goes, so a worker that finishes late posts nowhere.
struct ProxyRelay {
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::function<void(QList<QNetworkProxy>)> deliver;   // runs on the receiver's thread
};

// Looks up the proxies for the address on a thread of its own. The thread is never waited for:
// a lookup that hangs must not hold up a quit.
void LookUpProxies(const QUrl& url, const std::shared_ptr<ProxyRelay>& relay) {
    ++LookupsRunning();
    try {
        std::thread([url, relay] {
            if (const int delay = LookupDelayMs())
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
            --LookupsRunning();
            const std::lock_guard lock(relay->mutex);
            if (relay->receiver)
                QMetaObject::invokeMethod(
                    relay->receiver, [deliver = relay->deliver, proxies = std::move(proxies)] { deliver(proxies); },
                    Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the request goes on without a proxy.
        --LookupsRunning();
        QMetaObject::invokeMethod(
            relay->receiver, [deliver = relay->deliver] { deliver({}); }, Qt::QueuedConnection);
    }
}

// Whether the reply is still being read: neither whole nor wrong yet.
bool Reading(const HttpReplyReader& reader) {
    return reader.state() == HttpReplyReader::State::Head || reader.state() == HttpReplyReader::State::Body;
}

}  // namespace

struct HTTPSocket::Impl {
    explicit Impl(HTTPSocket& socket) : owner(socket) {}
    ~Impl() { Stop(); }

    // What a finished request hands to the event handlers.
    struct Outcome {
        Integer error = 0;   // 0: a page arrived
        Integer status = 0;
        Headers headers;
        std::string content;
    };

    HTTPSocket& owner;
    QPointer<QObject> scope;              // parent of the request's Qt objects
    QPointer<QTimer> timer;               // the whole request's time limit; early failures
    QPointer<QTimer> nextAddress;         // starts the next address
    QPointer<QAbstractSocket> connection; // the connection that carries the request
    std::vector<QPointer<QAbstractSocket>> attempts;   // connecting to an address each
    QMetaObject::Connection quitHook;
    std::shared_ptr<ProxyRelay> relay;
    std::optional<HttpReplyReader> reader;
    quint64 generation = 0;               // which request a late callback belongs to

    QUrl target;
    bool secure = false;
    quint16 port = 0;
    QByteArray hostHeader;
    QByteArray resource;
    QByteArray request;
    bool viaHttpProxy = false;
    QList<QHostAddress> addresses;
    qsizetype tried = 0;
    Integer lastError = ErrorNetwork;

    std::string url;
    std::optional<FolderItem> file;
    bool busy = false;
    bool kept = false;
    // Destroyed with the socket: handlers that may have destroyed it are followed by a look
    // at this token, never at the socket.
    std::shared_ptr<int> token = std::make_shared<int>(0);

    void Start(const std::string& address, std::optional<FolderItem> target);
    void Stop();
    // Which request a callback that may arrive late belongs to: it acts only while the socket
    // still exists and that request is still the running one.
    struct Ticket {
        std::weak_ptr<int> alive;
        quint64 request;
        bool Holds(const Impl* impl) const { return !alive.expired() && impl->generation == request && impl->busy; }
    };
    Ticket Current() const { return Ticket{token, generation}; }
    void ReportSoon(Integer code);
    void Route(const QList<QNetworkProxy>& proxies);
    void Resolve(const QString& host, quint16 toPort);
    void TryNextAddress();
    void AttemptFailed(QAbstractSocket* attempt, QAbstractSocket::SocketError error);
    void Connected(QAbstractSocket* socket);
    void Carry(QAbstractSocket* socket, bool alreadyConnected);
    QAbstractSocket* NewSocket();
    void FeedAvailable();
    void ReadSome();
    void Closed();
    void Finish();
    void Fail(Integer code);
    void Deliver(Outcome outcome);
};

void HTTPSocket::Impl::Stop() {
    ++generation;
    QObject::disconnect(quitHook);
    if (relay) {
        const std::lock_guard lock(relay->mutex);
        relay->receiver = nullptr;
    }
    relay.reset();
    if (scope) {
        for (QTimer* t : scope->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            t->disconnect(t);
            t->stop();
        }
        for (QAbstractSocket* s : scope->findChildren<QAbstractSocket*>(Qt::FindDirectChildrenOnly)) {
            s->disconnect(s);
            s->abort();
        }
        scope->deleteLater();
    }
    scope = nullptr;
    timer = nullptr;
    nextAddress = nullptr;
    connection = nullptr;
    attempts.clear();
    addresses.clear();
    reader.reset();
    busy = false;
}

// Reports a failure from the event loop, as every other outcome is, and only once.
void HTTPSocket::Impl::ReportSoon(Integer code) {
    timer->disconnect(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, ticket = Current(), code] {
        if (ticket.Holds(this))
            Fail(code);
    });
    timer->start(0);
}

void HTTPSocket::Impl::Start(const std::string& address, std::optional<FolderItem> fileTarget) {
    Stop();
    url = address;
    file = std::move(fileTarget);
    // Held below 1 GiB, so the arithmetic on it cannot overflow.
    const auto maxBytes = static_cast<std::int64_t>(std::clamp<Integer>(owner.MaxBytes, 0, Integer{1} << 30));
    reader.emplace(MaxHeaderBytes, maxBytes);
    busy = true;
    viaHttpProxy = false;
    lastError = ErrorNetwork;
    tried = 0;

    QObject* app = QCoreApplication::instance();
    scope = new QObject(app);
    timer = new QTimer(scope);
    timer->setSingleShot(true);
    nextAddress = new QTimer(scope);
    nextAddress->setSingleShot(true);
    // The application object going (at quit) ends the request at once: its children, our
    // sockets and timers, are deleted next, and none of our handlers may run on a socket that
    // is being destroyed (its destructor still says it disconnected).
    quitHook = QObject::connect(app, &QObject::destroyed, scope, [this] { Stop(); });
    WatchTheApplicationGoing();

    target = QUrl(QString::fromStdString(address));
    const QString scheme = target.scheme().toLower();
    secure = scheme == "https";
    if (!target.isValid() || target.host().isEmpty() || (scheme != "http" && !secure)) {
        ReportSoon(ErrorBadAddress);
        return;
    }
    if (secure && !TlsAvailable()) {
        ReportSoon(ErrorNetwork);
        return;
    }

    // The path and query as given, the host as the server knows itself.
    resource = target.path(QUrl::FullyEncoded).toUtf8();
    if (resource.isEmpty())
        resource = "/";
    if (target.hasQuery())
        resource += "?" + target.query(QUrl::FullyEncoded).toUtf8();
    hostHeader = target.host(QUrl::FullyEncoded).toUtf8();
    if (hostHeader.contains(':'))
        hostHeader = "[" + hostHeader + "]";
    if (target.port() != -1)
        hostHeader += ":" + QByteArray::number(target.port());
    port = static_cast<quint16>(target.port(secure ? 443 : 80));

    if (owner.TimeoutMs > 0) {
        QObject::connect(timer, &QTimer::timeout, timer, [this, ticket = Current()] {
            if (ticket.Holds(this))
                Fail(ErrorTimedOut);
        });
        timer->start(static_cast<int>(std::min<Integer>(owner.TimeoutMs, INT_MAX)));
    }

    relay = std::make_shared<ProxyRelay>();
    relay->receiver = scope;
    relay->deliver = [this, ticket = Current()](const QList<QNetworkProxy>& proxies) {
        if (ticket.Holds(this))
            Route(proxies);
    };
    LookUpProxies(target, relay);
}

// Takes the first proxy of the desktop's answer that a plain socket can use.
void HTTPSocket::Impl::Route(const QList<QNetworkProxy>& proxies) {
    relay.reset();
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    for (const QNetworkProxy& p : proxies) {
        const auto type = p.type();
        if (type == QNetworkProxy::NoProxy || type == QNetworkProxy::HttpProxy ||
            type == QNetworkProxy::HttpCachingProxy || type == QNetworkProxy::Socks5Proxy) {
            proxy = p;
            break;
        }
    }
    const QString host = target.host();
    QByteArray authorization;
    QAbstractSocket* tunnel = nullptr;   // a socket that reaches the server through the proxy
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        if (!secure) {
            // To the proxy ourselves: it is asked for the whole address.
            viaHttpProxy = true;
            resource = (target.scheme().toLower() + "://").toUtf8() + hostHeader + resource;
            if (!proxy.user().isEmpty() || !proxy.password().isEmpty())
                authorization = "Proxy-Authorization: Basic " +
                                (proxy.user() + ":" + proxy.password()).toUtf8().toBase64() + "\r\n";
            break;
        }
        // https: a tunnel through the proxy, which the socket opens with CONNECT.
        proxy.setType(QNetworkProxy::HttpProxy);
        [[fallthrough]];
    case QNetworkProxy::Socks5Proxy:
        tunnel = NewSocket();
        tunnel->setProxy(proxy);
        if (QHostAddress(proxy.hostName()).isNull()) {
            // The socket looks the proxy's name up in the toolkit's pool.
            ++LookupsRunning();
            auto counted = std::make_shared<bool>(true);
            const auto answered = [counted] {
                if (std::exchange(*counted, false))
                    --LookupsRunning();
            };
            QObject::connect(tunnel, &QAbstractSocket::connected, tunnel, answered);
            QObject::connect(tunnel, &QAbstractSocket::errorOccurred, tunnel, answered);
        }
        break;
    default:
        break;
    }
    // Every request asks past any cache: a caching proxy must not answer with an old page.
    request = "GET " + resource + " HTTP/1.1\r\nHost: " + hostHeader + "\r\n" + authorization +
              "Accept: */*\r\nAccept-Encoding: identity\r\nCache-Control: no-cache\r\nPragma: no-cache\r\n"
              "Connection: close\r\n\r\n";
    if (tunnel) {
        Carry(tunnel, false);
#if QT_CONFIG(ssl)
        if (secure) {
            static_cast<QSslSocket*>(tunnel)->connectToHostEncrypted(host, port);
            return;
        }
#endif
        tunnel->connectToHost(host, port);
        return;
    }
    if (viaHttpProxy)
        Resolve(proxy.hostName(), static_cast<quint16>(proxy.port()));
    else
        Resolve(host, port);
}

QAbstractSocket* HTTPSocket::Impl::NewSocket() {
    QAbstractSocket* socket = nullptr;
#if QT_CONFIG(ssl)
    if (secure)
        socket = new QSslSocket(scope);
#endif
    if (!socket)
        socket = new QTcpSocket(scope);
    socket->setProxy(QNetworkProxy::NoProxy);
    // Qt reads no further ahead than this; we empty it on every readyRead.
    socket->setReadBufferSize(64 * 1024);
    return socket;
}

// Resolves the name once; its addresses are then tried in the resolver's order.
void HTTPSocket::Impl::Resolve(const QString& host, quint16 toPort) {
    port = toPort;
    const auto next = [this, ticket = Current()] {
        if (ticket.Holds(this))
            TryNextAddress();
    };
    QObject::connect(nextAddress, &QTimer::timeout, nextAddress, next);
    const auto found = AddressOverrides().find(host.toStdString());
    if (found != AddressOverrides().end()) {
        for (const std::string& a : found->second)
            addresses.append(QHostAddress(QString::fromStdString(a)));
        QTimer::singleShot(0, scope, next);
        return;
    }
    ++LookupsRunning();
    QHostInfo::lookupHost(host, LookupAnswers(), [this, ticket = Current()](const QHostInfo& info) {
        --LookupsRunning();
        if (!ticket.Holds(this))
            return;
        addresses = info.addresses();
        if (addresses.isEmpty()) {
            Fail(ErrorHostNotFound);
            return;
        }
        TryNextAddress();
    });
}

void HTTPSocket::Impl::TryNextAddress() {
    if (tried >= addresses.size()) {
        if (attempts.empty())
            Fail(addresses.isEmpty() ? ErrorHostNotFound : lastError);
        return;
    }
    const QHostAddress address = addresses[tried++];
    QAbstractSocket* socket = NewSocket();
    attempts.push_back(socket);
    QObject::connect(socket, &QAbstractSocket::connected, socket, [this, socket] { Connected(socket); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket,
                     [this, socket](QAbstractSocket::SocketError error) { AttemptFailed(socket, error); });
    if (tried < addresses.size())
        nextAddress->start(kNextAddressMs);
#if QT_CONFIG(ssl)
    if (secure) {
        // Connected by address, verified by name.
        static_cast<QSslSocket*>(socket)->connectToHostEncrypted(address.toString(), port, target.host());
        return;
    }
#endif
    socket->connectToHost(address, port);
}

// An address that failed: the next one starts at once; the last failure ends the request.
void HTTPSocket::Impl::AttemptFailed(QAbstractSocket* attempt, QAbstractSocket::SocketError error) {
    lastError = CodeFor(error);
    attempt->disconnect(attempt);
    attempt->abort();
    attempt->deleteLater();
    std::erase(attempts, attempt);
    nextAddress->stop();
    TryNextAddress();   // last statement: it may end the request
}

// The first address to connect carries the request; the others are dropped.
void HTTPSocket::Impl::Connected(QAbstractSocket* socket) {
    nextAddress->stop();
    nextAddress->disconnect(nextAddress);
    for (const auto& other : attempts) {
        if (other && other != socket) {
            other->disconnect(other);
            other->abort();
            other->deleteLater();
        }
    }
    socket->disconnect(socket);
    Carry(socket, true);
}

// Wires the socket that carries the request: the request goes out once it is connected (and
// encrypted), the reply is read as it comes.
void HTTPSocket::Impl::Carry(QAbstractSocket* socket, bool alreadyConnected) {
    attempts.clear();
    connection = socket;
#if QT_CONFIG(ssl)
    if (secure)
        QObject::connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, socket,
                         [this] { connection->write(request); });
#endif
    if (!secure) {
        if (alreadyConnected)
            socket->write(request);
        else
            QObject::connect(socket, &QAbstractSocket::connected, socket, [this] { connection->write(request); });
    }
    QObject::connect(socket, &QIODevice::readyRead, socket, [this] { ReadSome(); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            Closed();
        else
            Fail(CodeFor(error));
    });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] { Closed(); });
}

// Feeds the reader what the connection holds, for as long as the reply is still being read.
void HTTPSocket::Impl::FeedAvailable() {
    while (Reading(*reader) && connection->bytesAvailable() > 0) {
        const QByteArray bytes = connection->read(64 * 1024);
        reader->Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

// Ends the request once the reply is whole or wrong.
void HTTPSocket::Impl::ReadSome() {
    if (!connection || !reader)
        return;
    FeedAvailable();
    if (!Reading(*reader))
        Finish();   // last statement: the socket may be gone now
}

// The server closed the connection: what is left in the socket is read, and the reply ends
// here, whole or cut short.
void HTTPSocket::Impl::Closed() {
    if (!connection || !reader)
        return;
    FeedAvailable();
    if (Reading(*reader))
        reader->Closed();
    Finish();   // last statement: the socket may be gone now
}

void HTTPSocket::Impl::Finish() {
    Outcome outcome;
    if (reader->state() == HttpReplyReader::State::Done) {
        outcome.status = reader->status();
        outcome.headers = reader->headers();
        outcome.content = reader->body();
        // A proxy that wants a sign-in we cannot give ends the request like any failure.
        if (viaHttpProxy && outcome.status == 407)
            outcome = Outcome{ErrorNetwork, 0, {}, {}};
    } else {
        outcome.error = CodeFor(reader->failure());
    }
    Deliver(std::move(outcome));
}

void HTTPSocket::Impl::Fail(Integer code) {
    Outcome outcome;
    outcome.error = code;
    Deliver(std::move(outcome));
}

void HTTPSocket::Impl::Deliver(Outcome outcome) {
    Stop();
    HTTPSocket* self = &owner;
    const std::weak_ptr<int> alive = token;
    const std::string address = url;
    std::optional<FolderItem> saved = file;
    file.reset();

    if (outcome.error == 0 && saved) {
        if (outcome.status < 200 || outcome.status > 299)
            outcome.error = outcome.status;
        else if (!SaveReplacing(*saved, outcome.content))
            outcome.error = ErrorFileWrite;
    }

    // The handlers are copied: one of them may destroy the socket that holds them.
    Guarded([&] {
        if (outcome.error != 0) {
            if (auto handler = self->Error)
                handler(*self, outcome.error);
        } else if (saved) {
            if (auto handler = self->DownloadComplete)
                handler(*self, address, outcome.status, outcome.headers, *saved);
        } else if (auto handler = self->PageReceived) {
            handler(*self, address, outcome.status, outcome.headers, outcome.content);
        }
    });

    if (alive.expired())
        return;
    if (self->impl_->kept && !self->impl_->busy) {
        Kept().erase(self);
        delete self;
    }
}

HTTPSocket::HTTPSocket() : impl_(std::make_unique<Impl>(*this)) {}

HTTPSocket::~HTTPSocket() { Kept().erase(this); }

void HTTPSocket::Get(const std::string& url) { impl_->Start(url, std::nullopt); }

void HTTPSocket::Get(const std::string& url, const FolderItem& file) { impl_->Start(url, file); }

void HTTPSocket::Cancel() { impl_->Stop(); }

bool HTTPSocket::Busy() const { return impl_->busy; }

void HTTPSocket::KeepUntilDone(std::unique_ptr<HTTPSocket> socket) {
    if (!socket || !socket->Busy())
        return;
    socket->impl_->kept = true;
    Kept().insert(socket.release());
}

void SetHostAddressesOverride(const std::string& host, const std::vector<std::string>& addresses) {
    if (addresses.empty())
        AddressOverrides().erase(host);
    else
        AddressOverrides()[host] = addresses;
}

void SetTlsUnavailableOverride(bool unavailable) { TlsOff() = unavailable; }

void SetProxyLookupDelayOverride(int milliseconds) { LookupDelayMs() = milliseconds; }

void EndAtOnceIfLookupHangs(int status) {
    EndStatus() = status;
    if (QCoreApplication::instance())
        WatchTheApplicationGoing();
    else
        EndNowIfLookupRuns(status);
}

SocketControl::SocketControl(Window& owner) : Control(owner, nullptr) {}

void SocketControl::Apply(const LayoutEntry& entry) {
    if (entry.name == "Port")
        return;
    Control::Apply(entry);
}
