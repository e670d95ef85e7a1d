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

namespace {

// Sockets handed over by KeepUntilDone(), held here until their request has been handled. Never
// destroyed: a socket whose request is still running when the program ends stays reachable, and
// a socket destroyed during static destruction still finds the set.
std::set<HTTPSocket*>& Kept() {
    static auto* kept = new std::set<HTTPSocket*>;
    return *kept;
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
bool SaveReplacing(const FolderItem& file, const QByteArray& content) {
    FolderItem folder = file.Parent();
    if (!folder.Directory() && !folder.CreateAsFolder())
        return false;
    FolderItem target = file;
    auto out = target.CreateBinaryFile("");
    if (!out)
        return false;
    out->Write(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    return out->Close();
}

// An HTTP/1.x reply read from the bytes as they arrive. Every byte is counted: the status line
// and headers together against headLimit, the body against bodyLimit. Nothing is kept beyond
// those limits, so a hostile server costs at most their sum in memory.
class ReplyParser {
public:
    enum class State { Head, Body, Done, Failed };

    ReplyParser(qint64 headLimit, qint64 bodyLimit) : headLimit_(headLimit), bodyLimit_(bodyLimit) {}

    State state() const { return state_; }
    Integer error() const { return error_; }
    int status() const { return status_; }
    const HTTPSocket::Headers& headers() const { return headers_; }
    const QByteArray& body() const { return body_; }

    // Takes the next bytes of the stream.
    void Feed(QByteArray bytes) {
        while (!bytes.isEmpty() && (state_ == State::Head || state_ == State::Body)) {
            if (state_ == State::Head)
                bytes = FeedHead(bytes);
            else
                bytes = FeedBody(bytes);
        }
    }

    // The server closed the connection: a body that runs to the close ends here; anything else
    // was cut short.
    void Closed() {
        if (state_ == State::Body && mode_ == Mode::UntilClose)
            state_ = State::Done;
        else if (state_ == State::Head || state_ == State::Body)
            Fail(HTTPSocket::ErrorConnectionLost);
    }

private:
    enum class Mode { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void Fail(Integer code) {
        state_ = State::Failed;
        error_ = code;
        body_.clear();
    }

    void AddToBody(const QByteArray& bytes) {
        if (body_.size() + bytes.size() > bodyLimit_) {
            Fail(HTTPSocket::ErrorTooLarge);
            return;
        }
        body_ += bytes;
    }

    // Reads up to the blank line that ends the head; returns the bytes after it.
    QByteArray FeedHead(const QByteArray& bytes) {
        const qsizetype before = head_.size();
        // Nothing beyond the limit is kept (4 more, to see an end that straddles it).
        const qint64 room = headLimit_ - headBytes_ - before + 4;
        head_ += bytes.left(std::max<qint64>(room, 0));
        qsizetype end = head_.indexOf("\r\n\r\n");
        qsizetype length = 4;
        const qsizetype lf = head_.indexOf("\n\n");
        if (lf >= 0 && (end < 0 || lf < end)) {
            end = lf;
            length = 2;
        }
        if (end < 0) {
            if (headBytes_ + head_.size() > headLimit_)
                Fail(HTTPSocket::ErrorTooLarge);
            return {};
        }
        const qsizetype consumed = end + length;   // beyond what came before: it was searched
        headBytes_ += consumed;
        if (headBytes_ > headLimit_) {
            Fail(HTTPSocket::ErrorTooLarge);
            return {};
        }
        const QByteArray head = head_.left(end);
        head_.clear();
        ParseHead(head);
        return bytes.mid(consumed - before);
    }

    void ParseHead(const QByteArray& head) {
        QList<QByteArray> lines = head.split('\n');
        const QByteArray statusLine = lines.value(0).trimmed();
        // "HTTP/1.x 200 Reason"
        if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') {
            Fail(HTTPSocket::ErrorNetwork);
            return;
        }
        bool ok = false;
        const int status = statusLine.mid(9, 3).toInt(&ok);
        if (!ok || status < 100 || status > 999 || (statusLine.size() > 12 && statusLine[12] != ' ')) {
            Fail(HTTPSocket::ErrorNetwork);
            return;
        }
        if (status >= 100 && status < 200) {
            if (status == 101)
                Fail(HTTPSocket::ErrorNetwork);   // no protocol switch was asked for
            return;                               // an interim reply: the real one follows
        }
        status_ = status;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const std::string name = line.left(colon).trimmed().toStdString();
            const std::string value = line.mid(colon + 1).trimmed().toStdString();
            auto [it, inserted] = headers_.emplace(name, value);
            if (!inserted)
                it->second += ", " + value;
        }
        StartBody();
    }

    // The header's value whatever the case of its name, or nothing.
    std::optional<QByteArray> Header(const char* name) const {
        for (const auto& [key, value] : headers_)
            if (QByteArray::fromStdString(key).compare(name, Qt::CaseInsensitive) == 0)
                return QByteArray::fromStdString(value);
        return std::nullopt;
    }

    void StartBody() {
        state_ = State::Body;
        if (status_ == 204 || status_ == 304) {
            state_ = State::Done;
            return;
        }
        if (const auto coding = Header("Transfer-Encoding")) {
            if (!coding->toLower().trimmed().endsWith("chunked")) {
                Fail(HTTPSocket::ErrorNetwork);
                return;
            }
            mode_ = Mode::Chunked;
            return;
        }
        if (const auto length = Header("Content-Length")) {
            bool ok = false;
            const qlonglong declared = length->trimmed().toLongLong(&ok);
            if (!ok || declared < 0) {
                Fail(HTTPSocket::ErrorNetwork);
                return;
            }
            // A declared length beyond the limit ends the transfer before any of it is read.
            if (declared > bodyLimit_) {
                Fail(HTTPSocket::ErrorTooLarge);
                return;
            }
            mode_ = Mode::Length;
            remaining_ = declared;
            if (remaining_ == 0)
                state_ = State::Done;
            return;
        }
        mode_ = Mode::UntilClose;
    }

    QByteArray FeedBody(const QByteArray& bytes) {
        switch (mode_) {
        case Mode::UntilClose:
            AddToBody(bytes);
            return {};
        case Mode::Length: {
            const QByteArray part = bytes.left(remaining_);
            remaining_ -= part.size();
            AddToBody(part);
            if (state_ == State::Body && remaining_ == 0)
                state_ = State::Done;
            return {};   // anything after the declared length is not part of this reply
        }
        case Mode::Chunked:
            return FeedChunked(bytes);
        }
        return {};
    }

    // One line of a chunked body's framing: a size line (held to 1 KiB) or a trailer (counted
    // with the head against its limit). Nothing when the line is not complete yet.
    std::optional<QByteArray> TakeLine(QByteArray& bytes, bool trailer) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArray part = end < 0 ? bytes : bytes.left(end);
        bytes = end < 0 ? QByteArray() : bytes.mid(end + 1);
        if (trailer)
            headBytes_ += part.size() + 1;
        if ((trailer && headBytes_ > headLimit_) || (!trailer && line_.size() + part.size() > 1024)) {
            Fail(HTTPSocket::ErrorTooLarge);
            return std::nullopt;
        }
        line_ += part;
        if (end < 0)
            return std::nullopt;
        QByteArray line = line_.endsWith('\r') ? line_.chopped(1) : line_;
        line_.clear();
        return line;
    }

    QByteArray FeedChunked(QByteArray bytes) {
        while (!bytes.isEmpty() && state_ == State::Body) {
            switch (chunk_) {
            case Chunk::Size: {
                const auto line = TakeLine(bytes, false);
                if (!line)
                    break;
                const qsizetype extension = line->indexOf(';');
                const QByteArray digits = line->left(extension < 0 ? line->size() : extension).trimmed();
                bool ok = false;
                const qlonglong size = digits.size() <= 15 ? digits.toLongLong(&ok, 16) : -1;
                if (!ok || size < 0) {
                    Fail(HTTPSocket::ErrorNetwork);
                    break;
                }
                if (size > bodyLimit_ - body_.size()) {
                    Fail(HTTPSocket::ErrorTooLarge);
                    break;
                }
                remaining_ = size;
                chunk_ = size == 0 ? Chunk::Trailer : Chunk::Data;
                break;
            }
            case Chunk::Data: {
                const QByteArray part = bytes.left(remaining_);
                bytes = bytes.mid(part.size());
                remaining_ -= part.size();
                AddToBody(part);
                if (remaining_ == 0)
                    chunk_ = Chunk::DataEnd;
                break;
            }
            case Chunk::DataEnd: {
                const auto line = TakeLine(bytes, false);
                if (!line)
                    break;
                if (!line->isEmpty())
                    Fail(HTTPSocket::ErrorNetwork);
                chunk_ = Chunk::Size;
                break;
            }
            case Chunk::Trailer: {
                const auto line = TakeLine(bytes, true);
                if (line && line->isEmpty())
                    state_ = State::Done;
                break;
            }
            }
        }
        return {};
    }

    qint64 headLimit_;
    qint64 bodyLimit_;
    State state_ = State::Head;
    Integer error_ = 0;
    QByteArray head_;         // the head read so far
    qint64 headBytes_ = 0;    // bytes of the heads and trailers counted so far
    int status_ = 0;
    HTTPSocket::Headers headers_;
    Mode mode_ = Mode::UntilClose;
    Chunk chunk_ = Chunk::Size;
    qint64 remaining_ = 0;
    QByteArray line_;
    QByteArray body_;
};

}  // namespace

struct HTTPSocket::Impl {
    explicit Impl(HTTPSocket& socket) : owner(socket) {}
    ~Impl() { Stop(); }

    // What a finished request hands to the event handlers.
    struct Outcome {
        Integer error = 0;   // 0: a page arrived
        Integer status = 0;
        Headers headers;
        QByteArray content;
    };

    HTTPSocket& owner;
    QPointer<QTcpSocket> connection;
    QPointer<QTimer> timer;
    std::vector<QMetaObject::Connection> connections;
    std::optional<ReplyParser> parser;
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
        parser->Feed(connection->read(64 * 1024));
        if (parser->state() == ReplyParser::State::Done || parser->state() == ReplyParser::State::Failed) {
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
        return parser->state() == ReplyParser::State::Head || parser->state() == ReplyParser::State::Body;
    };
    while (running() && connection->bytesAvailable() > 0)
        parser->Feed(connection->read(64 * 1024));
    if (running())
        parser->Closed();
    Finish();   // last statement: the socket may be gone now
}

void HTTPSocket::Impl::Finish() {
    Outcome outcome;
    if (parser->state() == ReplyParser::State::Done) {
        outcome.status = parser->status();
        outcome.headers = parser->headers();
        outcome.content = parser->body();
    } else {
        outcome.error = parser->error();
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
            handler(*self, address, outcome.status, outcome.headers, outcome.content.toStdString());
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
