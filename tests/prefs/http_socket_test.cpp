// The framework's HTTP client against a local server: what arrives, what is refused, and that
// nothing outlives or outruns the socket.
#include <QtTest>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/http.h"
#include "test_server.h"
#include "tests/support/dead_process.h"

namespace {

// What a socket's events delivered.
struct Seen {
    int pages = 0;
    int downloads = 0;
    int errors = 0;
    Integer status = 0;
    Integer code = 0;
    std::string url;
    std::string content;
    HTTPSocket::Headers headers;
    int Events() const { return pages + downloads + errors; }
};

void Watch(HTTPSocket& socket, Seen& seen) {
    socket.PageReceived = [&seen](HTTPSocket&, const std::string& url, Integer status,
                                  const HTTPSocket::Headers& headers, const std::string& content) {
        ++seen.pages;
        seen.url = url;
        seen.status = status;
        seen.headers = headers;
        seen.content = content;
    };
    socket.DownloadComplete = [&seen](HTTPSocket&, const std::string& url, Integer status,
                                      const HTTPSocket::Headers&, const FolderItem&) {
        ++seen.downloads;
        seen.url = url;
        seen.status = status;
    };
    socket.Error = [&seen](HTTPSocket&, Integer code) {
        ++seen.errors;
        seen.code = code;
    };
}

std::string FileText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// A port where nothing listens.
quint16 RefusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class CountedSocket : public HTTPSocket {
public:
    explicit CountedSocket(bool& destroyed) : destroyed_(destroyed) {}
    ~CountedSocket() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

}  // namespace

class HttpSocketTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void redirectIsNotFollowed();
    void sizeLimit_data();
    void sizeLimit();
    void timeout();
    void refused();
    void onlyWebAddresses_data();
    void onlyWebAddresses();
    void destroyedSocketHearsNothing();
    void keptSocketIsReleasedAfterItsEvent();
    void keptSocketWithoutRequestIsReleasedAtOnce();
    void download_data();
    void download();
    void downloadCreatesTheFolder();
    void downloadIsAReplacingWrite();
    void headerLimit_data();
    void headerLimit();
    void endlessHeaderFailsAtOnce_data();
    void endlessHeaderFailsAtOnce();
    void throughTheDesktopProxy_data();
    void throughTheDesktopProxy();
    void ipv6LiteralHost_data();
    void ipv6LiteralHost();
    void httpsTunnelsThroughTheProxy();
    void everyAddressOfTheHost_data();
    void everyAddressOfTheHost();
    void httpsWithoutTlsFailsAtOnce();
    void cleanup();
};

void HttpSocketTest::initTestCase() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "no_proxy", "NO_PROXY"})
        qunsetenv(name);
}

void HttpSocketTest::cleanup() {
    SetHostAddressesOverride("update.dimensa.test", {});
    SetTlsUnavailableOverride(false);
}

void HttpSocketTest::pages_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200") << 200 << QByteArray("LATEST");
    QTest::newRow("404 page arrives as it is") << 404 << QByteArray("<h1>Not Found</h1>");
    QTest::newRow("500 page") << 500 << QByteArray("oops");
    QTest::newRow("empty body") << 200 << QByteArray();
    QTest::newRow("binary body") << 200 << QByteArray("a\0b\xFF", 4);
}

void HttpSocketTest::pages() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    TestServer server;
    server.response = TestServer::Response(status, body);
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    const std::string url = server.Url("/version/versionb.html?p=1020321M0610");
    socket.Get(url);
    QVERIFY(socket.Busy());
    QCOMPARE(seen.Events(), 0);   // nothing arrives before the event loop runs
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.pages, 1);
    QCOMPARE(seen.status, Integer(status));
    QCOMPARE(QByteArray::fromStdString(seen.content), body);
    QCOMPARE(seen.url, url);
    QCOMPARE(seen.headers["Content-Type"], std::string("text/html"));
    QVERIFY(!socket.Busy());
    QCOMPARE(server.requests.value(0), QByteArray("GET /version/versionb.html?p=1020321M0610 HTTP/1.1"));
    // Past any cache on the way.
    QVERIFY(server.heads.value(0).contains("\r\nCache-Control: no-cache\r\n"));
    QVERIFY(server.heads.value(0).contains("\r\nPragma: no-cache\r\n"));
}

void HttpSocketTest::redirectIsNotFollowed() {
    TestServer server;
    server.response = TestServer::Response(302, "moved",
                                           "Location: " + QByteArray::fromStdString(server.Url("/elsewhere")) + "\r\n");
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/version/versionb.html"));
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.pages, 1);
    QCOMPARE(seen.status, Integer(302));
    QCOMPARE(seen.content, std::string("moved"));
    QTest::qWait(100);
    QCOMPARE(server.requests.size(), 1);
}

void HttpSocketTest::sizeLimit_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("error");   // 0: the page arrives
    const QByteArray limit(64 * 1024, 'x');
    const QByteArray mega(1024 * 1024, 'x');
    QTest::newRow("exactly the limit") << TestServer::Response(200, limit) << 0;
    QTest::newRow("1 MB declared") << TestServer::Response(200, mega) << int(HTTPSocket::ErrorTooLarge);
    QTest::newRow("one byte over, declared") << TestServer::Response(200, limit + "y")
                                             << int(HTTPSocket::ErrorTooLarge);
    QTest::newRow("1 MB undeclared") << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + mega)
                                     << int(HTTPSocket::ErrorTooLarge);
    QTest::newRow("one byte over, undeclared")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + limit + "y")
        << int(HTTPSocket::ErrorTooLarge);
}

void HttpSocketTest::sizeLimit() {
    QFETCH(QByteArray, response);
    QFETCH(int, error);
    TestServer server;
    server.response = response;
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/big"));
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.code, Integer(error));
    if (error == 0)
        QCOMPARE(static_cast<Integer>(seen.content.size()), socket.MaxBytes);
    QTest::qWait(50);
    QCOMPARE(seen.Events(), 1);
}

void HttpSocketTest::timeout() {
    TestServer server;
    server.answer = false;
    HTTPSocket socket;
    socket.TimeoutMs = 300;
    Seen seen;
    Watch(socket, seen);
    QElapsedTimer clock;
    clock.start();
    socket.Get(server.Url("/silent"));
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 5000);
    QCOMPARE(seen.errors, 1);
    QCOMPARE(seen.code, HTTPSocket::ErrorTimedOut);
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(!socket.Busy());
}

void HttpSocketTest::refused() {
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get("http://127.0.0.1:" + std::to_string(RefusedPort()) + "/");
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.code, HTTPSocket::ErrorConnectionLost);
}

void HttpSocketTest::onlyWebAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("no scheme") << "/etc/passwd";
    QTest::newRow("empty") << "";
    QTest::newRow("data") << "data:text/plain,3.3";
    QTest::newRow("ftp") << "ftp://127.0.0.1/x";
}

void HttpSocketTest::onlyWebAddresses() {
    QFETCH(QString, url);
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(url.toStdString());
    QCOMPARE(seen.Events(), 0);   // reported from the event loop, like every outcome
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.code, HTTPSocket::ErrorBadAddress);
}

void HttpSocketTest::destroyedSocketHearsNothing() {
    TestServer server;
    server.response = TestServer::Response(200, "3.3");
    Seen seen;
    {
        HTTPSocket socket;
        socket.TimeoutMs = 100;
        Watch(socket, seen);
        socket.Get(server.Url("/"));
    }
    QTest::qWait(300);
    QCOMPARE(seen.Events(), 0);

    // Cancel: the same, and the socket can be used again.
    HTTPSocket socket;
    Watch(socket, seen);
    socket.Get(server.Url("/"));
    socket.Cancel();
    QVERIFY(!socket.Busy());
    QTest::qWait(200);
    QCOMPARE(seen.Events(), 0);
    socket.Get(server.Url("/again"));
    QTRY_COMPARE(seen.pages, 1);
}

void HttpSocketTest::keptSocketIsReleasedAfterItsEvent() {
    TestServer server;
    server.response = TestServer::Response(200, "LATEST");
    bool destroyed = false;
    bool destroyedDuringHandler = true;
    auto socket = std::make_unique<CountedSocket>(destroyed);
    socket->PageReceived = [&](HTTPSocket&, const std::string&, Integer, const HTTPSocket::Headers&,
                               const std::string&) { destroyedDuringHandler = destroyed; };
    socket->Get(server.Url("/"));
    HTTPSocket::KeepUntilDone(std::move(socket));
    QVERIFY(!destroyed);
    QTRY_VERIFY(destroyed);
    QVERIFY(!destroyedDuringHandler);

    // A failure releases it too.
    destroyed = false;
    auto failing = std::make_unique<CountedSocket>(destroyed);
    failing->Get("http://127.0.0.1:" + std::to_string(RefusedPort()) + "/");
    HTTPSocket::KeepUntilDone(std::move(failing));
    QTRY_VERIFY(destroyed);
}

void HttpSocketTest::keptSocketWithoutRequestIsReleasedAtOnce() {
    bool destroyed = false;
    HTTPSocket::KeepUntilDone(std::make_unique<CountedSocket>(destroyed));
    QVERIFY(destroyed);
}

void HttpSocketTest::download_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("200 replaces") << TestServer::Response(200, "new rates") << 0 << QByteArray("new rates");
    QTest::newRow("404 keeps the old file") << TestServer::Response(404, "Not Found") << 404
                                            << QByteArray("old rates");
    QTest::newRow("redirect keeps it") << TestServer::Response(301, "Moved") << 301 << QByteArray("old rates");
    QTest::newRow("too large keeps it")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(200 * 1024, 'x'))
        << int(HTTPSocket::ErrorTooLarge) << QByteArray("old rates");
    QTest::newRow("cut short keeps it")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nhalf")
        << int(HTTPSocket::ErrorConnectionLost) << QByteArray("old rates");
}

void HttpSocketTest::download() {
    QFETCH(QByteArray, response);
    QFETCH(int, error);
    QFETCH(QByteArray, fileAfter);
    QTemporaryDir dir;
    const QString path = dir.filePath("currencies.txt");
    WriteFile(path, "old rates");
    TestServer server;
    server.response = response;
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/software/currencies.txt"), FolderItem(path.toStdString()));
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.code, Integer(error));
    QCOMPARE(seen.downloads, error == 0 ? 1 : 0);
    QCOMPARE(QByteArray::fromStdString(FileText(path)), fileAfter);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"currencies.txt"});
}

void HttpSocketTest::downloadCreatesTheFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath("data/dimensa/currencies.txt");
    TestServer server;
    server.response = TestServer::Response(200, "rates");
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/software/currencies.txt"), FolderItem(path.toStdString()));
    QTRY_COMPARE(seen.downloads, 1);
    QCOMPARE(FileText(path), std::string("rates"));
}

// A download replaces the file as every write of the program does: the owner can read the new
// file whatever the old one's mode, the other bits are kept, and an old leftover of a download
// killed midway is cleared.
void HttpSocketTest::downloadIsAReplacingWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath("currencies.txt");
    WriteFile(path, "old rates");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadGroup));   // mode 040
    const pid_t dead = DeadProcess();
    const QString leftover = dir.filePath(".currencies.txt.new-" + QString::number(dead) + "-0-99");
    WriteFile(leftover, "half a download");
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-2 * 60 * 60);
    QFile aged(leftover);
    QVERIFY(aged.open(QIODevice::ReadWrite));
    QVERIFY(aged.setFileTime(twoHoursAgo, QFileDevice::FileModificationTime));
    aged.close();
    TestServer server;
    server.response = TestServer::Response(200, "new rates");
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/software/currencies.txt"), FolderItem(path.toStdString()));
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.downloads, 1);
    struct stat st {};
    QCOMPARE(stat(path.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0440));
    QCOMPARE(FileText(path), std::string("new rates"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"currencies.txt"});
}

void HttpSocketTest::headerLimit_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("error");   // 0: the page arrives
    const auto withHeaders = [](int bytes) {
        // Status line and headers of exactly this many bytes, the blank line included.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nX-Pad: ";
        return head + QByteArray(bytes - head.size() - 4, 'p') + "\r\n\r\nLATEST";
    };
    QTest::newRow("headers of 16 KiB") << withHeaders(16 * 1024) << 0;
    QTest::newRow("one byte more") << withHeaders(16 * 1024 + 1) << int(HTTPSocket::ErrorTooLarge);
    QByteArray many = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < 2000; ++i)
        many += "X-" + QByteArray::number(i) + ": v\r\n";
    QTest::newRow("many short headers") << QByteArray(many + "\r\nLATEST") << int(HTTPSocket::ErrorTooLarge);
    QTest::newRow("chunked body arrives whole")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n3.3\r\n5;x=y\r\n is o\r\n"
                      "2\r\nut\r\n0\r\nX-Trailer: t\r\n\r\n")
        << 0;
    QTest::newRow("endless chunk trailers")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" +
                      QByteArray("X-T: t\r\n").repeated(4000))
        << int(HTTPSocket::ErrorTooLarge);
    QTest::newRow("bare LF line ends") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 6\n\nLATEST") << 0;
    QTest::newRow("interim reply first")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n" + TestServer::Response(200, "LATEST")) << 0;
    QTest::newRow("not HTTP") << QByteArray("LATEST\r\n\r\n") << int(HTTPSocket::ErrorNetwork);
}

void HttpSocketTest::headerLimit() {
    QFETCH(QByteArray, response);
    QFETCH(int, error);
    TestServer server;
    server.response = response;
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get(server.Url("/version/versionb.html"));
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.code, Integer(error));
    if (error == 0) {
        QCOMPARE(seen.status, Integer{200});
        QVERIFY(seen.content == "LATEST" || seen.content == "3.3 is out");
    }
}

namespace {
// The resident memory of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
}  // namespace

// A server that never ends its headers: the request fails as soon as the cap is passed, not at
// the time-out, and nothing of the stream is kept.
void HttpSocketTest::endlessHeaderFailsAtOnce_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("endless");
    QTest::newRow("endless header line") << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") << QByteArray(8192, 'a');
    QTest::newRow("endless header lines") << QByteArray("HTTP/1.1 200 OK\r\n")
                                          << QByteArray("X-A: b\r\n").repeated(1024);
    QTest::newRow("endless status line") << QByteArray("HTTP/1.1 200 ") << QByteArray(8192, 'O');
}

void HttpSocketTest::endlessHeaderFailsAtOnce() {
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, endless);
    TestServer server;
    server.response = response;
    server.endless = endless;
    HTTPSocket socket;   // the default time-out of 30 s
    Seen seen;
    Watch(socket, seen);
    const long before = ResidentKiB();
    QElapsedTimer clock;
    clock.start();
    socket.Get(server.Url("/version/versionb.html"));
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 10000);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QCOMPARE(seen.errors, 1);
    QCOMPARE(seen.code, HTTPSocket::ErrorTooLarge);
    QVERIFY(!socket.Busy());
    QVERIFY2(ResidentKiB() - before < 8 * 1024,
             qPrintable(QString("grew by %1 KiB").arg(ResidentKiB() - before)));
    // The connection is dropped: the server stops sending.
    const qint64 sent = server.endlessBytes;
    QTest::qWait(200);
    QVERIFY2(server.endlessBytes - sent < 4 * 1024 * 1024, "the client still reads");
}

// The proxy the desktop names for the address (here through http_proxy and no_proxy): an HTTP
// proxy is asked for the whole address, with no tunnel; one that refuses, wants a sign-in or is
// down ends the request at once.
void HttpSocketTest::throughTheDesktopProxy_data() {
    QTest::addColumn<QString>("proxySetting");   // http_proxy; %1 is the test's proxy
    QTest::addColumn<bool>("bypassed");          // no_proxy names the server
    QTest::addColumn<QByteArray>("proxyAnswer");
    QTest::addColumn<int>("status");             // of the page that arrives
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");              // 0: a page arrives
    QTest::addColumn<QByteArray>("authorization");
    const QByteArray fromProxy = TestServer::Response(200, "3.3 from the proxy");
    QTest::newRow("http_proxy") << "http://%1" << false << fromProxy << 200 << QByteArray("3.3 from the proxy")
                                << 0 << QByteArray();
    QTest::newRow("proxy with a user and password")
        << "http://dimensa:s3cret@%1" << false << fromProxy << 200 << QByteArray("3.3 from the proxy") << 0
        << QByteArray("Proxy-Authorization: Basic ZGltZW5zYTpzM2NyZXQ=");
    QTest::newRow("proxy with a user and no password")
        << "http://dimensa@%1" << false << fromProxy << 200 << QByteArray("3.3 from the proxy") << 0
        << QByteArray("Proxy-Authorization: Basic ZGltZW5zYTo=");   // "dimensa:"
    QTest::newRow("no_proxy names the server")
        << "http://%1" << true << fromProxy << 200 << QByteArray("from the server") << 0 << QByteArray();
    QTest::newRow("proxy refuses") << "http://%1" << false << TestServer::Response(403, "Forbidden") << 403
                                   << QByteArray("Forbidden") << 0 << QByteArray();
    QTest::newRow("proxy wants another sign-in")
        << "http://%1" << false
        << TestServer::Response(407, "Sign in", "Proxy-Authenticate: Negotiate\r\n") << 0 << QByteArray()
        << int(HTTPSocket::ErrorNetwork) << QByteArray();
    QTest::newRow("proxy is down") << "http://127.0.0.1:" + QString::number(RefusedPort()) << false << QByteArray()
                                   << 0 << QByteArray() << int(HTTPSocket::ErrorConnectionLost) << QByteArray();
}

void HttpSocketTest::throughTheDesktopProxy() {
    QFETCH(QString, proxySetting);
    QFETCH(bool, bypassed);
    QFETCH(QByteArray, proxyAnswer);
    QFETCH(int, status);
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(QByteArray, authorization);
    TestServer server;
    server.response = TestServer::Response(200, "from the server");
    TestServer proxy;
    proxy.response = proxyAnswer;
    const EnvironmentVariable httpProxy("http_proxy", QString(proxySetting).replace("%1", proxy.Authority()).toUtf8());
    const EnvironmentVariable noProxy("no_proxy", bypassed ? "localhost,127.0.0.1" : "");
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    const std::string url = server.Url("/version/versionb.html?p=1020321M0610");
    QElapsedTimer clock;
    clock.start();
    socket.Get(url);
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 10000);
    QVERIFY2(clock.elapsed() < 5000, "a failing proxy holds nothing up");
    QCOMPARE(seen.code, Integer(error));
    QCOMPARE(seen.status, Integer(status));
    QCOMPARE(QByteArray::fromStdString(seen.content), content);
    if (bypassed) {
        QCOMPARE(proxy.connections, 0);
        QCOMPARE(server.requests, QList<QByteArray>{"GET /version/versionb.html?p=1020321M0610 HTTP/1.1"});
        return;
    }
    QCOMPARE(server.connections, 0);
    if (proxySetting.contains("%1")) {
        QCOMPARE(proxy.requests, QList<QByteArray>{"GET " + QByteArray::fromStdString(url) + " HTTP/1.1"});
        const QByteArray& head = proxy.heads[0];
        QVERIFY(head.contains("\r\nHost: " + server.Authority().toUtf8() + "\r\n"));
        QVERIFY(head.contains("\r\nCache-Control: no-cache\r\n"));
        if (authorization.isEmpty())
            QVERIFY(!head.contains("Proxy-Authorization"));
        else
            QVERIFY(head.contains("\r\n" + authorization + "\r\n"));
    }
}

// An address whose host is an IPv6 literal: the server is told the host in brackets, as the
// address writes it, and a proxy is asked for the whole address in the same form.
void HttpSocketTest::ipv6LiteralHost_data() {
    QTest::addColumn<bool>("viaProxy");
    QTest::newRow("to the server") << false;
    QTest::newRow("through http_proxy") << true;
}

void HttpSocketTest::ipv6LiteralHost() {
    QFETCH(bool, viaProxy);
    TestServer server(QHostAddress(QHostAddress::LocalHostIPv6));
    server.response = TestServer::Response(200, "from the server");
    if (!viaProxy && !server.Listening())
        QSKIP("no IPv6 loopback address on this machine");
    // Through the proxy the server is never reached, so any port will do.
    const quint16 port = server.Listening() ? server.Port() : quint16(8080);
    const QByteArray authority = "[::1]:" + QByteArray::number(port);
    TestServer proxy;
    proxy.response = TestServer::Response(200, "from the proxy");
    std::optional<EnvironmentVariable> httpProxy;
    if (viaProxy)
        httpProxy.emplace("http_proxy", "http://" + proxy.Authority().toUtf8());
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    const QByteArray url = "http://" + authority + "/version/versionb.html?p=1";
    socket.Get(url.toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 10000);
    QCOMPARE(seen.code, Integer{0});
    QCOMPARE(seen.status, Integer{200});
    const TestServer& asked = viaProxy ? proxy : server;
    QCOMPARE(QByteArray::fromStdString(seen.content), viaProxy ? QByteArray("from the proxy") : QByteArray("from the server"));
    QCOMPARE(asked.requests, QList<QByteArray>{"GET " + (viaProxy ? url : QByteArray("/version/versionb.html?p=1")) +
                                               " HTTP/1.1"});
    QVERIFY2(asked.heads[0].contains("\r\nHost: " + authority + "\r\n"), asked.heads[0].constData());
    QCOMPARE((viaProxy ? server : proxy).connections, 0);
}

// https: through an HTTP proxy is a tunnel: the proxy is asked to CONNECT to the server. (This
// proxy cannot open one, so the request fails.)
void HttpSocketTest::httpsTunnelsThroughTheProxy() {
    TestServer proxy;
    proxy.response = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
    const EnvironmentVariable httpsProxy("https_proxy", "http://" + proxy.Authority().toUtf8());
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get("https://127.0.0.1:" + std::to_string(RefusedPort()) + "/version/versionb.html");
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 10000);
    QCOMPARE(seen.errors, 1);
    QVERIFY(!proxy.requests.isEmpty());
    for (const QByteArray& line : proxy.requests)   // the toolkit may ask again; never for a page
        QVERIFY2(line.startsWith("CONNECT 127.0.0.1:"), line.constData());
}

// A host whose first address is dead: the next is tried after a quarter of a second and the
// reply arrives at once then, long before the first would have timed out.
void HttpSocketTest::everyAddressOfTheHost_data() {
    QTest::addColumn<QString>("first");   // "dead": never answers; "refusing"
    QTest::addColumn<bool>("secondServes");
    QTest::addColumn<int>("error");
    QTest::newRow("first never answers") << "dead" << true << 0;
    QTest::newRow("first refuses") << "refusing" << true << 0;
    QTest::newRow("every address refuses") << "refusing" << false << int(HTTPSocket::ErrorConnectionLost);
}

void HttpSocketTest::everyAddressOfTheHost() {
    QFETCH(QString, first);
    QFETCH(bool, secondServes);
    QFETCH(int, error);
    TestServer server;
    server.response = TestServer::Response(200, "LATEST");
    std::optional<DeadListener> dead;
    if (first == "dead") {
        dead.emplace("127.0.0.2", server.Port());
        QVERIFY(dead->Full());
    }
    SetHostAddressesOverride("update.dimensa.test", {"127.0.0.2", secondServes ? "127.0.0.1" : "127.0.0.3"});
    HTTPSocket socket;   // the default time-out of 30 s
    Seen seen;
    Watch(socket, seen);
    QElapsedTimer clock;
    clock.start();
    socket.Get("http://update.dimensa.test:" + std::to_string(server.Port()) + "/version/versionb.html");
    QTRY_COMPARE_WITH_TIMEOUT(seen.Events(), 1, 40000);
    // The next address goes a quarter of a second after the first; the rest is the time it takes
    // to look and to answer, a few tens of milliseconds (more under the sanitizers).
    QVERIFY2(clock.elapsed() < 750, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QCOMPARE(seen.code, Integer(error));
    if (error == 0) {
        QCOMPARE(seen.content, std::string("LATEST"));
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.heads[0].contains("\r\nHost: update.dimensa.test:" + QByteArray::number(server.Port()) + "\r\n"));
    }
    QVERIFY(!socket.Busy());
}

// Without TLS support an https: request fails from the event loop, once, and connects nowhere.
void HttpSocketTest::httpsWithoutTlsFailsAtOnce() {
    SetTlsUnavailableOverride(true);
    TestServer server;
    server.response = TestServer::Response(200, "LATEST");
    HTTPSocket socket;
    Seen seen;
    Watch(socket, seen);
    socket.Get("https://" + server.Authority().toStdString() + "/version/versionb.html");
    QCOMPARE(seen.Events(), 0);
    QTRY_COMPARE(seen.Events(), 1);
    QCOMPARE(seen.errors, 1);
    QCOMPARE(seen.code, HTTPSocket::ErrorNetwork);
    QTest::qWait(200);
    QCOMPARE(seen.Events(), 1);
    QCOMPARE(server.connections, 0);
    QVERIFY(!socket.Busy());
}

QTEST_MAIN(HttpSocketTest)
#include "http_socket_test.moc"
