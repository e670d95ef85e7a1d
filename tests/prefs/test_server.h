// A small HTTP server on 127.0.0.1 (or another local address, such as ::1) for tests: it records
// each request and answers every connection with one canned response (or not at all). It serves
// as a proxy as well: a proxy is asked in the same way, with the whole address in the request
// line.
//
// With it: EnvironmentVariable (a proxy setting for one test) and DeadListener (an address
// that never answers).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class TestServer : public QObject {
public:
    explicit TestServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost)) {
        server_.listen(address);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            }
        });
    }

    static QByteArray Response(int status, const QByteArray& body,
                               const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status) + " Reason\r\nContent-Type: text/html\r\n"
               "Content-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

    bool Listening() const { return server_.isListening(); }
    quint16 Port() const { return server_.serverPort(); }
    // The host and port as an address names them ("127.0.0.1:8080", "[::1]:8080").
    QString Authority() const {
        const QHostAddress address = server_.serverAddress();
        const QString host = address.protocol() == QAbstractSocket::IPv6Protocol ? "[" + address.toString() + "]"
                                                                                 : address.toString();
        return host + ":" + QString::number(Port());
    }
    std::string Url(const char* path) const {
        return ("http://" + Authority()).toStdString() + path;
    }

    QByteArray response;      // what every request gets
    QByteArray endless;       // when set: sent again and again after the response, until the
                              // client goes away (an endless header line, an endless body)
    qint64 endlessBytes = 0;  // how much of it was sent
    bool answer = true;       // false: read the request, then say nothing
    int connections = 0;
    QList<QByteArray> requests;   // the request lines
    QList<QByteArray> heads;      // the requests' heads in full, the empty line included

private:
    void Read(QTcpSocket* socket) {
        QByteArray& head = heads_[socket];
        head += socket->readAll();
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0 || answered_.contains(socket))
            return;
        answered_.append(socket);
        requests.append(head.left(head.indexOf("\r\n")));
        heads.append(head.left(end + 4));
        if (!answer)
            return;
        socket->write(response);
        if (endless.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        // Kept topped up rather than queued whole: the server itself stays small.
        const auto more = [this, socket] {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024) {
                socket->write(endless);
                endlessBytes += endless.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> heads_;
    QList<QTcpSocket*> answered_;
};

// Sets an environment variable (a proxy setting) for one test; the old value comes back after.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A listener that never answers, like an address whose route is dead: it accepts nothing and
// its queue is full, so a connection to it is neither refused nor completed.
class DeadListener {
public:
    DeadListener(const char* address, quint16 port) {
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        inet_pton(AF_INET, address, &where.sin_addr);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || listen(listener_, 0) != 0)
            return;
        // Connects until one is left waiting: from then on the queue is full.
        for (int i = 0; i < 8 && !full_; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fillers_.push_back(filler);
            ::connect(filler, reinterpret_cast<sockaddr*>(&where), sizeof where);
            pollfd wait{filler, POLLOUT, 0};
            full_ = poll(&wait, 1, 200) == 0;
        }
    }
    ~DeadListener() {
        for (const int fd : fillers_)
            close(fd);
        close(listener_);
    }
    DeadListener(const DeadListener&) = delete;
    DeadListener& operator=(const DeadListener&) = delete;

    bool Full() const { return full_; }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    bool full_ = false;
};
