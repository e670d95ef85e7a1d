// The HTTP client on QNetworkAccessManager.
//
// Lifetime is the delicate part: a reply's signals, the transfer timer and the event handlers
// may each outlive or destroy the socket. So every Qt object a request uses is owned by the
// shared manager (and so by the application), our connections are cut before a reply or timer
// is let go, Qt objects are only ever released with deleteLater() (never inside their own
// signal), and after an event handler returns we look at the socket again only when a token
// says it still exists.
#include "platform/http.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <vector>

#include "platform/errors.h"

namespace {

// One manager for every socket, a child of the application object so that it, its replies and
// our timers are released with the application.
QNetworkAccessManager& Manager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager;
}

// Sockets handed over by KeepUntilDone(), held here until their request has been handled. Never
// destroyed: a socket whose request is still running when the program ends stays reachable, and
// a socket destroyed during static destruction still finds the set.
std::set<HTTPSocket*>& Kept() {
    static auto* kept = new std::set<HTTPSocket*>;
    return *kept;
}

Integer CodeFor(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
        return HTTPSocket::ErrorConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return HTTPSocket::ErrorHostNotFound;
    case QNetworkReply::TimeoutError:
        return HTTPSocket::ErrorTimedOut;
    default:
        return HTTPSocket::ErrorNetwork;
    }
}

// Errors that still leave a whole HTTP reply (an error page from the server) to deliver.
bool IsServerAnswer(QNetworkReply::NetworkError error) {
    const int e = static_cast<int>(error);
    return error == QNetworkReply::NoError || (e >= 201 && e <= 299) || (e >= 401 && e <= 499);
}

QString PathText(const FolderItem& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.Path().native()));
}

// Writes content to a temporary file beside the target and renames it over the target only
// when everything was written.
bool SaveReplacing(const FolderItem& file, const QByteArray& content) {
    const QString path = PathText(file);
    if (path.isEmpty())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    return out.commit();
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
        QByteArray content;
    };

    HTTPSocket& owner;
    QPointer<QNetworkReply> reply;
    QPointer<QTimer> timer;
    std::vector<QMetaObject::Connection> connections;
    QByteArray body;
    qint64 maxBytes = 0;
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
    void CheckLength();
    void ReplyFinished();
    void Fail(Integer code);
    void Deliver(Outcome outcome);
};

void HTTPSocket::Impl::Stop() {
    for (auto& connection : connections)
        QObject::disconnect(connection);
    connections.clear();
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
    timer = nullptr;
    if (reply) {
        reply->abort();
        reply->deleteLater();
    }
    reply = nullptr;
    busy = false;
}

void HTTPSocket::Impl::Start(const std::string& address, std::optional<FolderItem> target) {
    Stop();
    url = address;
    file = std::move(target);
    body.clear();
    // Held below 1 GiB, so the arithmetic on it cannot overflow.
    maxBytes = static_cast<qint64>(std::clamp<Integer>(owner.MaxBytes, 0, Integer{1} << 30));
    busy = true;

    QNetworkAccessManager& manager = Manager();
    timer = new QTimer(&manager);
    timer->setSingleShot(true);

    const QUrl qurl(QString::fromStdString(address));
    const QString scheme = qurl.scheme().toLower();
    if (!qurl.isValid() || qurl.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        // Reported from the event loop, as every other outcome is.
        connections.push_back(
            QObject::connect(timer, &QTimer::timeout, timer, [this] { Fail(ErrorBadAddress); }));
        timer->start(0);
        return;
    }

    QNetworkRequest request(qurl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply = manager.get(request);
    // Keep Qt's own buffer near the limit: we read it out as it fills.
    reply->setReadBufferSize(std::max<qint64>(maxBytes + 1, 16 * 1024));

    connections.push_back(QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                                           [this] { CheckLength(); }));
    connections.push_back(
        QObject::connect(reply, &QIODevice::readyRead, reply, [this] { ReadSome(); }));
    connections.push_back(
        QObject::connect(reply, &QNetworkReply::finished, reply, [this] { ReplyFinished(); }));

    if (owner.TimeoutMs > 0) {
        connections.push_back(
            QObject::connect(timer, &QTimer::timeout, timer, [this] { Fail(ErrorTimedOut); }));
        timer->start(static_cast<int>(std::min<Integer>(owner.TimeoutMs, INT_MAX)));
    }
}

// A declared length beyond the limit ends the transfer before any of it is read.
void HTTPSocket::Impl::CheckLength() {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qlonglong declared = length.toLongLong(&ok);
    if (length.isValid() && ok && declared > maxBytes)
        Fail(ErrorTooLarge);   // last statement: the socket may be gone now
}

void HTTPSocket::Impl::ReadSome() {
    body += reply->read(maxBytes + 1 - body.size());
    if (body.size() > maxBytes || reply->bytesAvailable() > 0)
        Fail(ErrorTooLarge);   // last statement: the socket may be gone now
}

void HTTPSocket::Impl::ReplyFinished() {
    QNetworkReply& r = *reply;
    body += r.read(maxBytes + 1 - body.size());
    if (body.size() > maxBytes || r.bytesAvailable() > 0) {
        Fail(ErrorTooLarge);
        return;
    }
    const QVariant status = r.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    Outcome outcome;
    if (!status.isValid() || !IsServerAnswer(r.error())) {
        outcome.error = CodeFor(r.error());
    } else {
        outcome.status = status.toInt();
        for (const auto& [name, value] : r.rawHeaderPairs())
            outcome.headers[name.toStdString()] = value.toStdString();
        outcome.content = body;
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
    body.clear();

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
