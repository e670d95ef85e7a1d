// The HTTP client: a plain HTTP/1.1 GET over one QTcpSocket (QSslSocket for https:), read by
// our own bounded parser, so that every byte a server sends is counted: the status line and the
// headers together against MaxHeaderBytes, the body against MaxBytes.
//
// Lifetime is the delicate part: a socket's signals, the transfer timer and the event handlers
// may each outlive or destroy the HTTPSocket. So every Qt object a request uses is a child of
// the application object (a quit ends a running request at once), our connections are cut
// before a socket or timer is let go, Qt objects are only ever released with deleteLater()
// (never inside their own signal), and after an event handler returns we look at the
// HTTPSocket again only when a token says it still exists.
#include "platform/http.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "platform/errors.h"
#include "platform/http_reply.h"

namespace {

// Sockets handed over by KeepUntilDone(), held here until their request has been handled. Never
// destroyed: a socket whose request is still running when the program ends stays reachable, and
// a socket destroyed during static destruction still finds the set.
std::set<HTTPSocket*>& Kept() {
    static auto* kept = new std::set<HTTPSocket*>;
    return *kept;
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
    QPointer<QTcpSocket> connection;
    QPointer<QTimer> timer;
    std::vector<QMetaObject::Connection> connections;
    std::optional<HttpReplyReader> parser;
    QByteArray request;
    std::string url;
    std::optional<FolderItem> file;
    bool busy = false;
    bool kept = false;
    // Destroyed with the socket: handlers that may have destroyed it are followed by a look
    // at this token, never at the socket.
    std::shared_ptr<int> token = std::make_shared<int>(0);

    void Start(const std::string& address, std::optional<FolderItem> target);
    void Stop();
    void Feed(const QByteArray& bytes) {
        parser->Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    void ReadSome();
    void Closed();
    void Finish();
    void Fail(Integer code);
    void Deliver(Outcome outcome);
};

void HTTPSocket::Impl::Stop() {
    for (auto& c : connections)
        QObject::disconnect(c);
    connections.clear();
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    timer = nullptr;
    if (connection) {
        connection->abort();
        connection->deleteLater();
    }
    connection = nullptr;
    parser.reset();
    busy = false;
}

void HTTPSocket::Impl::Start(const std::string& address, std::optional<FolderItem> target) {
    Stop();
    url = address;
    file = std::move(target);
    // Held below 1 GiB, so the arithmetic on it cannot overflow.
    const auto maxBytes = static_cast<qint64>(std::clamp<Integer>(owner.MaxBytes, 0, Integer{1} << 30));
    parser.emplace(MaxHeaderBytes, maxBytes);
    busy = true;

    QObject* parent = QCoreApplication::instance();
    timer = new QTimer(parent);
    timer->setSingleShot(true);
    // The application object going (at quit) ends the request at once: its children, our
    // socket and timer, are deleted next, and none of our handlers may run on a socket that
    // is being destroyed (its destructor still says it disconnected).
    connections.push_back(QObject::connect(parent, &QObject::destroyed, timer, [this] { Stop(); }));

    const QUrl qurl(QString::fromStdString(address));
    const QString scheme = qurl.scheme().toLower();
    const bool secure = scheme == "https";
    if (!qurl.isValid() || qurl.host().isEmpty() || (scheme != "http" && !secure)) {
        // Reported from the event loop, as every other outcome is.
        connections.push_back(
            QObject::connect(timer, &QTimer::timeout, timer, [this] { Fail(ErrorBadAddress); }));
        timer->start(0);
        return;
    }

    // The request: the path and query as given, the host, and a connection that the server
    // closes after its reply.
    QByteArray resource = qurl.path(QUrl::FullyEncoded).toUtf8();
    if (resource.isEmpty())
        resource = "/";
    if (qurl.hasQuery())
        resource += "?" + qurl.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = qurl.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = "[" + host + "]";
    if (qurl.port() != -1)
        host += ":" + QByteArray::number(qurl.port());
    request = "GET " + resource + " HTTP/1.1\r\nHost: " + host +
              "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
    const quint16 port = static_cast<quint16>(qurl.port(secure ? 443 : 80));

#if QT_CONFIG(ssl)
    if (secure) {
        auto* ssl = new QSslSocket(parent);
        connection = ssl;
        connections.push_back(QObject::connect(ssl, &QSslSocket::encrypted, ssl,
                                               [this] { connection->write(request); }));
    } else {
        connection = new QTcpSocket(parent);
    }
#else
    connection = new QTcpSocket(parent);
#endif
    // Qt reads no further ahead than this; we empty it on every readyRead.
    connection->setReadBufferSize(64 * 1024);
    if (!secure)
        connections.push_back(QObject::connect(connection, &QAbstractSocket::connected, connection,
                                               [this] { connection->write(request); }));
    connections.push_back(
        QObject::connect(connection, &QIODevice::readyRead, connection, [this] { ReadSome(); }));
    connections.push_back(QObject::connect(connection, &QAbstractSocket::errorOccurred, connection,
                                           [this](QAbstractSocket::SocketError error) {
                                               if (error == QAbstractSocket::RemoteHostClosedError)
                                                   Closed();
                                               else
                                                   Fail(CodeFor(error));
                                           }));
    connections.push_back(QObject::connect(connection, &QAbstractSocket::disconnected, connection,
                                           [this] { Closed(); }));

    if (owner.TimeoutMs > 0) {
        connections.push_back(
            QObject::connect(timer, &QTimer::timeout, timer, [this] { Fail(ErrorTimedOut); }));
        timer->start(static_cast<int>(std::min<Integer>(owner.TimeoutMs, INT_MAX)));
    }

#if QT_CONFIG(ssl)
    if (secure) {
        if (!QSslSocket::supportsSsl()) {
            timer->stop();
            connections.push_back(
                QObject::connect(timer, &QTimer::timeout, timer, [this] { Fail(ErrorNetwork); }));
            timer->start(0);
            return;
        }
        static_cast<QSslSocket*>(connection.data())->connectToHostEncrypted(qurl.host(), port);
        return;
    }
#endif
    connection->connectToHost(qurl.host(), port);
}

// Feeds what has arrived to the parser; ends the request once the reply is whole or wrong.
void HTTPSocket::Impl::ReadSome() {
    while (connection && parser && connection->bytesAvailable() > 0) {
        Feed(connection->read(64 * 1024));
        if (parser->state() == HttpReplyReader::State::Done || parser->state() == HttpReplyReader::State::Failed) {
            Finish();   // last statement: the socket may be gone now
            return;
        }
    }
}

// The server closed the connection: what is left in the socket is read, and the reply ends
// here, whole or cut short.
void HTTPSocket::Impl::Closed() {
    if (!connection || !parser)
        return;
    const auto running = [this] {
        return parser->state() == HttpReplyReader::State::Head || parser->state() == HttpReplyReader::State::Body;
    };
    while (running() && connection->bytesAvailable() > 0)
        Feed(connection->read(64 * 1024));
    if (running())
        parser->Closed();
    Finish();   // last statement: the socket may be gone now
}

void HTTPSocket::Impl::Finish() {
    Outcome outcome;
    if (parser->state() == HttpReplyReader::State::Done) {
        outcome.status = parser->status();
        outcome.headers = parser->headers();
        outcome.content = parser->body();
    } else {
        outcome.error = CodeFor(parser->failure());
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
    std::optional<FolderItem> target = file;
    file.reset();

    if (outcome.error == 0 && target) {
        if (outcome.status < 200 || outcome.status > 299)
            outcome.error = outcome.status;
        else if (!SaveReplacing(*target, outcome.content))
            outcome.error = ErrorFileWrite;
    }

    // The handlers are copied: one of them may destroy the socket that holds them.
    Guarded([&] {
        if (outcome.error != 0) {
            if (auto handler = self->Error)
                handler(*self, outcome.error);
        } else if (target) {
            if (auto handler = self->DownloadComplete)
                handler(*self, address, outcome.status, outcome.headers, *target);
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

SocketControl::SocketControl(Window& owner) : Control(owner, nullptr) {}

void SocketControl::Apply(const LayoutEntry& entry) {
    if (entry.name == "Port")
        return;
    Control::Apply(entry);
}
