// The currency download of the Conversions window against a local web server: the file in the
// data folder is replaced only by a whole 2xx reply, failures keep it and say so, and closing
// the window ends the transfer without a word.
#include <QtTest>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include "browsers/constants_window.h"
#include "browsers/currency_download.h"
#include "browsers/unit_window.h"
#include "tests/browsers/gui_support.h"
#include "tests/support/test_app.h"

using namespace browsers_test;

namespace {

// Answers every request with one fixed reply; a held server keeps its answers back until
// Release(), and an empty reply is never sent.
class OneReplyServer {
public:
    // Listens on a localhost port chosen by the system; URL() reads it back with serverPort(), so
    // tests never need a fixed port.
    explicit OneReplyServer(QByteArray reply, bool held = false)
        : reply_(std::move(reply)), held_(held) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Bytes from every connection go into the one request_ buffer, so Request() holds
                // whatever each client has sent so far.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    // A GET has no body, so the blank line that ends the headers marks a whole
                    // request; until then the socket is not answered.
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    waiting_.push_back(socket);
                    if (!held_)
                        Release();
                });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }
    std::string URL() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) +
               "/software/currencies.txt";
    }
    const QByteArray& Request() const { return request_; }
    // Writes the reply to each socket waiting so far and forgets them. A socket whose headers
    // arrive later is answered at once only when the server is not held.
    void Release() {
        // An empty reply leaves the sockets waiting and unanswered.
        if (reply_.isEmpty())
            return;
        for (QTcpSocket* socket : waiting_) {
            socket->write(reply_);
            // disconnectFromHost lets the written reply go out before closing, which matches the
            // "Connection: close" header of Reply().
            socket->disconnectFromHost();
        }
        waiting_.clear();
    }

private:
    QTcpServer server_;
    QByteArray reply_;
    bool held_;
    QByteArray request_;
    std::vector<QTcpSocket*> waiting_;
};

// Content-Length is the body's size in bytes: "Euro\nEUR\n0.92\n\n" gives 5+4+5+1 = 15.
QByteArray Reply(const QByteArray& status, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

class CurrencyDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void neverOffered();
    void wholeReplyReplacesTheFile();
    void missingPageKeepsTheFile();
    void refusedConnectionKeepsTheFile();
    void closingTheWindowEndsTheTransfer();
    void messagesAndAddress();

private:
    // Every path is under the per-test home that TestApp provides, so tests never touch one
    // another's file.
    QString CurrencyFile() const { return app_->Home() + "/data/dimensa/currencies.txt"; }
    // Checks that it could write: call it through STEP.
    void WriteCurrencyFile(const QByteArray& content) {
        // mkpath also succeeds when the folder already exists.
        QVERIFY(QDir().mkpath(app_->Home() + "/data/dimensa"));
        QFile file(CurrencyFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadCurrencyFile() const {
        QFile file(CurrencyFile());
        // A missing file reads as "(missing)", so a failed comparison shows that plainly instead
        // of an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    std::unique_ptr<TestApp> app_;
};

void CurrencyDownloadTest::init() {
    // A fresh application for each test keeps the messages and the data folder from carrying over.
    app_ = std::make_unique<TestApp>();
    app_->Open();
    QVERIFY(Window::IsOpen<UnitWindow>());
}

void CurrencyDownloadTest::cleanup() { app_.reset(); }

void CurrencyDownloadTest::neverOffered() {
    QCOMPARE(TestApp::MenuAction("FileDownloadCurrencies0"), nullptr);
}

void CurrencyDownloadTest::wholeReplyReplacesTheFile() {
    STEP(WriteCurrencyFile("old rates\n"));
    OneReplyServer server(Reply("200 OK", "Euro\nEUR\n0.92\n\n"));
    UnitWindow& w = UnitWindow::instance();
    // The value typed here is checked after the download to show the reload kept the entry.
    STEP(Type(w.EntryEdit(), "2"));
    w.DownloadCurrencies(server.URL());
    // The download runs through the event loop; QTRY_COMPARE keeps spinning it until the one
    // message appears or the wait times out.
    QTRY_COMPARE(app_->messages.size(), std::size_t(1));
    QCOMPARE(app_->messages[0], std::string("New currency file downloaded"));
    // The trailing space ends the path at the request line's version field, so a longer path would
    // not match.
    QVERIFY(server.Request().startsWith("GET /software/currencies.txt "));
    QCOMPARE(ReadCurrencyFile(), QByteArray("Euro\nEUR\n0.92\n\n"));
    // The catalogue is rebuilt from the same table: the rows stand as they were.
    QCOMPARE(app_->app().numConversions, Integer(1650));
    QCOMPARE(w.ListBox1().Cell(RowOf(w.ListBox1(), "celo"), 0), std::string("6.56168"));
    QCOMPARE(w.EntryEdit().Text(), std::string("2"));
}

void CurrencyDownloadTest::missingPageKeepsTheFile() {
    STEP(WriteCurrencyFile("old rates\n"));
    OneReplyServer server(Reply("404 Not Found", "<html>no such page</html>"));
    UnitWindow::instance().DownloadCurrencies(server.URL());
    QTRY_COMPARE(app_->messages.size(), std::size_t(1));
    QCOMPARE(app_->messages[0], std::string("Error 404 downloading new currency file"));
    QCOMPARE(ReadCurrencyFile(), QByteArray("old rates\n"));
}

void CurrencyDownloadTest::refusedConnectionKeepsTheFile() {
    STEP(WriteCurrencyFile("old rates\n"));
    std::string url;
    {
        // The server is destroyed at the end of this block, so nothing listens on the remembered
        // port and the connection is refused.
        OneReplyServer gone("");
        url = gone.URL();
    }
    UnitWindow::instance().DownloadCurrencies(url);
    QTRY_COMPARE(app_->messages.size(), std::size_t(1));
    QCOMPARE(app_->messages[0], std::string("Error 102 downloading new currency file"));
    QCOMPARE(ReadCurrencyFile(), QByteArray("old rates\n"));
}

void CurrencyDownloadTest::closingTheWindowEndsTheTransfer() {
    STEP(WriteCurrencyFile("old rates\n"));
    OneReplyServer held(Reply("200 OK", "new rates\n"), true);
    // With another window open, closing the Conversions window leaves the application running.
    ConstantsWindow::instance().Show();   // the application goes on without the window
    UnitWindow::instance().DownloadCurrencies(held.URL());
    // Waiting for the request proves the transfer is in flight before the window closes.
    QTRY_VERIFY(!held.Request().isEmpty());
    QVERIFY(UnitWindow::instance().TCPSocket1().Busy());
    STEP(TestApp::ShowAndActivate(UnitWindow::instance()));
    QVERIFY(TestApp::Choose("FileClose"));
    QVERIFY(!Window::IsOpen<UnitWindow>());
    // The closed window is deleted before the reply is released, so the reply finds no window to
    // act on.
    TestApp::SettleDeletes();
    held.Release();   // the reply arrives after the window has gone
    // Gives the event loop time to deliver anything late; no message and an untouched file prove
    // the transfer was ended.
    QTest::qWait(300);
    QVERIFY(app_->messages.empty());
    QCOMPARE(ReadCurrencyFile(), QByteArray("old rates\n"));
}

void CurrencyDownloadTest::messagesAndAddress() {
    QCOMPARE(CurrencyErrorMessage(102), std::string("Error 102 downloading new currency file"));
    const QString url = QString::fromStdString(CurrencyFileURL());
    // The host macro joins the two literals at compile time, so the expected address comes from
    // the same macro.
    QCOMPARE(url, QStringLiteral("http://" DIMENSA_MAKER_HOST "/software/currencies.txt"));
}

QTEST_MAIN(CurrencyDownloadTest)
#include "currency_download_test.moc"
