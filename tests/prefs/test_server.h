// A small HTTP server on 127.0.0.1 for tests: it records each request and answers every
// connection with one canned response (or not at all).
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class TestServer : public QObject {
public:
    TestServer() {
        server_.listen(QHostAddress::LocalHost);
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

    quint16 Port() const { return server_.serverPort(); }
    QString Authority() const { return "127.0.0.1:" + QString::number(Port()); }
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

private:
    void Read(QTcpSocket* socket) {
        QByteArray& head = heads_[socket];
        head += socket->readAll();
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0 || answered_.contains(socket))
            return;
        answered_.append(socket);
        requests.append(head.left(head.indexOf("\r\n")));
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
