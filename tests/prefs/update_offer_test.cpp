// The update check end to end against a server on 127.0.0.1: what is asked, which replies make
// an offer, what each of the offer's buttons does, and that failures stay silent.
#include <QtTest>

#include <memory>

#include "platform/http.h"
#include "prefs/prefs_window.h"
#include "prefs/update_check.h"
#include "prefs/version_check.h"
#include "test_server.h"
#include "tests/support/test_app.h"

namespace {

const std::string kOffer33 =
    "A new version of this program, 3.3, is now available. Would you like your web browser to "
    "open the download page so you can get a copy?";

QByteArray ExpectedRequestLine() {
    const std::string version = Left(Str(Integer{DIMENSA_VERSION_MAJOR}) + Str(Integer{DIMENSA_VERSION_MINOR}) +
                                         Str(Integer{DIMENSA_VERSION_BUG}),
                                     3);
    return QByteArray::fromStdString("GET /version/versionb.html?p=1020" + version + "M" +
                                     OSVersionField(SystemVersion()) + " HTTP/1.1");
}

quint16 RefusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace

Q_DECLARE_METATYPE(MessageDialog::Button)

class UpdateOfferTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUpAsksAndOffers();
    void startUpWithTheCheckOffAsksNothing();
    void offlineAsksNothing();
    void replies_data();
    void replies();
    void offerButtons_data();
    void offerButtons();
    void hugeVersionIsHeldInRange();
    void skippedVersionIsAskedAboutNextTime();
    void silentFailures_data();
    void silentFailures();
    void windowsStayUsableWhileTheServerIsSilent();
    void endlessHeaderIsDroppedSilently();
    void throughTheDesktopProxy_data();
    void throughTheDesktopProxy();
    void offerArrivesWhenTheFirstAddressIsDead();

private:
    // Runs one check held by the test, against the server, until its reply has been handled.
    void RunCheck(Integer timeoutMs = 5000);

    std::unique_ptr<TestApp> app_;
    std::unique_ptr<TestServer> server_;
};

void UpdateOfferTest::init() {
    app_ = std::make_unique<TestApp>();
    server_ = std::make_unique<TestServer>();
    SetOnlineOverride(true);
    SetUpdateServer(server_->Authority().toStdString());
}

void UpdateOfferTest::cleanup() {
    SetHostAddressesOverride("update.dimensa.test", {});
    SetUpdateServer("");
    SetOnlineOverride(false);
    server_.reset();
    app_.reset();
}

void UpdateOfferTest::RunCheck(Integer timeoutMs) {
    VersionCheck check;
    check.TimeoutMs = timeoutMs;
    check.CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    QTRY_VERIFY_WITH_TIMEOUT(!check.Busy(), 10000);
}

void UpdateOfferTest::startUpAsksAndOffers() {
    server_->response = TestServer::Response(200, "3.3 is out");
    app_->answer = MessageDialog::Button::Cancel;
    app_->Open();
    QTRY_COMPARE(app_->dialogs.size(), std::size_t{1});
    QCOMPARE(app_->dialogs[0].message, kOffer33);
    QCOMPARE(server_->requests, QList<QByteArray>{ExpectedRequestLine()});
    QTest::qWait(100);
    QCOMPARE(app_->dialogs.size(), std::size_t{1});   // one check per run
}

void UpdateOfferTest::startUpWithTheCheckOffAsksNothing() {
    // The stored setting, as the Preferences window and the quit leave it.
    app_->app().noUpdateCheck = true;
    app_->app().WritePrefs();
    app_->app().noUpdateCheck = false;
    server_->response = TestServer::Response(200, "3.3 is out");
    app_->Open();
    QVERIFY(app_->app().noUpdateCheck);
    QTest::qWait(300);
    QCOMPARE(server_->connections, 0);
    QVERIFY(app_->dialogs.empty());
}

void UpdateOfferTest::offlineAsksNothing() {
    SetOnlineOverride(false);
    server_->response = TestServer::Response(200, "3.3 is out");
    VersionCheck check;
    check.CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    QVERIFY(!check.Busy());
    app_->app().CheckForTheLatestVersion();
    QTest::qWait(300);
    QCOMPARE(server_->connections, 0);
    QVERIFY(app_->dialogs.empty());
}

void UpdateOfferTest::replies_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("offered");   // empty: no dialog
    QTest::newRow("LATEST") << TestServer::Response(200, "LATEST") << "";
    QTest::newRow("LATEST and more") << TestServer::Response(200, "LATEST and more") << "";
    QTest::newRow("LATEST and a line end") << TestServer::Response(200, "LATEST\n") << "";
    QTest::newRow("3.3 is out") << TestServer::Response(200, "3.3 is out") << "3.3";
    QTest::newRow("3.3 and a line end") << TestServer::Response(200, "3.3\r\n") << "3.3";
    QTest::newRow("404 page") << TestServer::Response(404, "404 Not Found") << "";
    QTest::newRow("500 page") << TestServer::Response(500, "3.3 broken") << "";
    QTest::newRow("redirect") << TestServer::Response(302, "3.3 moved", "Location: /elsewhere\r\n") << "";
    QTest::newRow("markup") << TestServer::Response(200, "<html>3.3</html>") << "";
    QTest::newRow("blank then LATEST") << TestServer::Response(200, " LATEST") << "";
    QTest::newRow("empty") << TestServer::Response(200, "") << "";
    QTest::newRow("1 MB reply") << TestServer::Response(200, QByteArray(1024 * 1024, '3')) << "";
    QTest::newRow("1 MB reply, undeclared")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(1024 * 1024, '3'))
        << "";
    QTest::newRow("not HTTP at all") << QByteArray("3.3 is out\r\n\r\n") << "";
    // Nothing but a version reaches the dialog.
    QTest::newRow("right-to-left override in the word")
        << TestServer::Response(200, "3.3\xE2\x80\xAE" "daolnwod ot deen on") << "";
    QTest::newRow("control character in the word") << TestServer::Response(200, "3.3\x07\x1B[2J") << "";
    QTest::newRow("33 digits") << TestServer::Response(200, QByteArray(33, '3')) << "";
    QTest::newRow("60,000 digits") << TestServer::Response(200, QByteArray(60000, '3')) << "";
}

void UpdateOfferTest::replies() {
    QFETCH(QByteArray, response);
    QFETCH(QString, offered);
    server_->response = response;
    app_->answer = MessageDialog::Button::Cancel;
    RunCheck();
    // A redirect is not followed. (Qt retries a reply that is not HTTP at all a few times.)
    if (QByteArray(QTest::currentDataTag()) != "not HTTP at all")
        QCOMPARE(server_->requests.size(), 1);
    if (offered.isEmpty()) {
        QVERIFY(app_->dialogs.empty());
    } else {
        QCOMPARE(app_->dialogs.size(), std::size_t{1});
        QCOMPARE(app_->dialogs[0].message, UpdateOfferText(offered.toStdString()));
    }
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{0});
    QVERIFY(app_->urls.empty());
}

void UpdateOfferTest::offerButtons_data() {
    QTest::addColumn<MessageDialog::Button>("pressed");
    QTest::addColumn<qint64>("skipped");
    QTest::addColumn<bool>("opensPage");
    QTest::newRow("Yes opens the download page") << MessageDialog::Button::Action << qint64(0) << true;
    QTest::newRow("Not Now changes nothing") << MessageDialog::Button::Cancel << qint64(0) << false;
    QTest::newRow("Skip This Version stores 33") << MessageDialog::Button::Alternate << qint64(33) << false;
}

void UpdateOfferTest::offerButtons() {
    QFETCH(MessageDialog::Button, pressed);
    QFETCH(qint64, skipped);
    QFETCH(bool, opensPage);
    server_->response = TestServer::Response(200, "3.3 is out");
    app_->answer = pressed;
    RunCheck();
    QCOMPARE(app_->dialogs.size(), std::size_t{1});
    const DialogRequest& offer = app_->dialogs[0];
    QCOMPARE(offer.message, kOffer33);
    QCOMPARE(offer.explanation, std::string());
    QCOMPARE(offer.action, std::string("Yes"));
    QCOMPARE(offer.cancel, std::string("Not Now"));
    QCOMPARE(offer.alternate, std::string("Skip This Version"));
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer(skipped));
    QCOMPARE(app_->app().noUpdateCheck, false);
    if (opensPage)
        QCOMPARE(app_->urls, std::vector<std::string>{"http://" + server_->Authority().toStdString() +
                                                      "/download/dimensa.html"});
    else
        QVERIFY(app_->urls.empty());
}

void UpdateOfferTest::hugeVersionIsHeldInRange() {
    server_->response = TestServer::Response(200, "99999999999999999999999.9 beta");
    app_->answer = MessageDialog::Button::Alternate;
    RunCheck();
    QCOMPARE(app_->dialogs.size(), std::size_t{1});
    QCOMPARE(app_->app().lastUpdateCheckVersion, std::numeric_limits<Integer>::max());
}

// Skipping 4.0.0 makes the next run ask about 4.0.0 rather than the installed version.
void UpdateOfferTest::skippedVersionIsAskedAboutNextTime() {
    server_->response = TestServer::Response(200, "4.0.0 is out");
    app_->answer = MessageDialog::Button::Alternate;
    RunCheck();
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{400});
    app_->app().RaiseClose();   // the quit stores it

    // The next run reads it back at start-up.
    app_->app().lastUpdateCheckVersion = 0;
    app_->app().ReadPrefs();
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{400});
    server_->response = TestServer::Response(200, "LATEST");
    RunCheck();
    QCOMPARE(server_->requests.size(), 2);
    QVERIFY2(server_->requests[1].startsWith("GET /version/versionb.html?p=1020400M"),
             server_->requests[1].constData());
}

void UpdateOfferTest::silentFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("server never answers") << "silent";
    QTest::newRow("refused port") << "refused";
    QTest::newRow("connection dropped") << "dropped";
}

void UpdateOfferTest::silentFailures() {
    QFETCH(QString, kind);
    if (kind == "silent") {
        server_->answer = false;
    } else if (kind == "refused") {
        SetUpdateServer("127.0.0.1:" + std::to_string(RefusedPort()));
    } else {
        server_->response = QByteArray();   // closes without a word
    }
    RunCheck(400);
    QVERIFY(app_->dialogs.empty());
    QVERIFY(app_->messages.empty());   // not even an error report
    QCOMPARE(app_->app().lastUpdateCheckVersion, Integer{0});

    // The same through App, whose checker nothing holds: released without a word.
    app_->app().CheckForTheLatestVersion();
    QTest::qWait(300);
    QVERIFY(app_->messages.empty());
}

void UpdateOfferTest::windowsStayUsableWhileTheServerIsSilent() {
    server_->answer = false;
    VersionCheck check;
    check.TimeoutMs = 3000;
    check.CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    QTRY_COMPARE(server_->requests.size(), 1);
    QVERIFY(check.Busy());

    QVERIFY(TestApp::Choose("EditPreferences"));
    PrefsWindow& prefs = PrefsWindow::instance();
    QVERIFY(prefs.Visible());
    QTest::mouseClick(prefs.CheckBoxUpdateCheck().Widget(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(prefs.PushButton1().Widget(), Qt::LeftButton);
    QVERIFY(app_->app().noUpdateCheck);
    QVERIFY(!Window::IsOpen<PrefsWindow>());
    QVERIFY(check.Busy());   // still waiting, and nothing was held up by it

    QTRY_VERIFY_WITH_TIMEOUT(!check.Busy(), 10000);
    QVERIFY(app_->dialogs.empty());
}

// A server that never ends its headers: the check ends at once, silently, long before its
// time-out.
void UpdateOfferTest::endlessHeaderIsDroppedSilently() {
    server_->response = "HTTP/1.1 200 OK\r\nX-Long: ";
    server_->endless = QByteArray(8192, '3');
    VersionCheck check;
    QElapsedTimer clock;
    clock.start();
    check.CheckForLatestVersion(kProgramNumber, DownloadPageAddress(UpdateServer()));
    QTRY_VERIFY_WITH_TIMEOUT(!check.Busy(), 10000);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QVERIFY(app_->dialogs.empty());
    QVERIFY(app_->messages.empty());
}

// With a proxy in the desktop's settings (here http_proxy) the check asks the proxy for the
// whole address and the offer appears; no_proxy naming the server goes past it; a proxy that
// refuses, wants a sign-in or is down shows nothing and holds nothing up.
void UpdateOfferTest::throughTheDesktopProxy_data() {
    QTest::addColumn<QString>("proxySetting");   // %1: the test's proxy
    QTest::addColumn<bool>("bypassed");
    QTest::addColumn<QByteArray>("proxyAnswer");
    QTest::addColumn<bool>("offered");
    QTest::newRow("through http_proxy") << "http://%1" << false << TestServer::Response(200, "3.3 is out") << true;
    QTest::newRow("no_proxy names the server") << "http://%1" << true << TestServer::Response(200, "LATEST") << true;
    QTest::newRow("proxy refuses") << "http://%1" << false << TestServer::Response(403, "3.3 forbidden") << false;
    QTest::newRow("proxy wants another sign-in")
        << "http://%1" << false << TestServer::Response(407, "3.3 sign in", "Proxy-Authenticate: Negotiate\r\n")
        << false;
    QTest::newRow("proxy is down") << "http://127.0.0.1:" + QString::number(RefusedPort()) << false << QByteArray()
                                   << false;
}

void UpdateOfferTest::throughTheDesktopProxy() {
    QFETCH(QString, proxySetting);
    QFETCH(bool, bypassed);
    QFETCH(QByteArray, proxyAnswer);
    QFETCH(bool, offered);
    server_->response = TestServer::Response(200, "3.3 is out");
    TestServer proxy;
    proxy.response = proxyAnswer;
    const EnvironmentVariable httpProxy("http_proxy", QString(proxySetting).replace("%1", proxy.Authority()).toUtf8());
    const EnvironmentVariable noProxy("no_proxy", bypassed ? "127.0.0.1" : "");
    app_->answer = MessageDialog::Button::Cancel;
    QElapsedTimer clock;
    clock.start();
    RunCheck(20000);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    if (offered) {
        QCOMPARE(app_->dialogs.size(), std::size_t{1});
        QCOMPARE(app_->dialogs[0].message, kOffer33);
    } else {
        QVERIFY(app_->dialogs.empty());
    }
    QVERIFY(app_->messages.size() == app_->dialogs.size());   // no error report
    const QByteArray request = ExpectedRequestLine();
    if (bypassed) {
        QCOMPARE(proxy.connections, 0);
        QCOMPARE(server_->requests, QList<QByteArray>{request});
    } else {
        QCOMPARE(server_->connections, 0);
        if (proxySetting.contains("%1"))   // the whole address, never a tunnel
            QCOMPARE(proxy.requests, QList<QByteArray>{request.left(4) + "http://" + server_->Authority().toUtf8() +
                                                       request.mid(4)});
    }
}

// A host whose first address never answers (an IPv6 route that is dead, say): the offer still
// appears, long before the first address would have timed out.
void UpdateOfferTest::offerArrivesWhenTheFirstAddressIsDead() {
    server_->response = TestServer::Response(200, "3.3 is out");
    DeadListener dead("127.0.0.2", server_->Port());
    QVERIFY(dead.Full());
    SetHostAddressesOverride("update.dimensa.test", {"127.0.0.2", "127.0.0.1"});
    SetUpdateServer("update.dimensa.test:" + std::to_string(server_->Port()));
    app_->answer = MessageDialog::Button::Cancel;
    QElapsedTimer clock;
    clock.start();
    RunCheck(30000);
    // The next address goes a quarter of a second after the first.
    QVERIFY2(clock.elapsed() < 750, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QCOMPARE(app_->dialogs.size(), std::size_t{1});
    QCOMPARE(app_->dialogs[0].message, kOffer33);
}

QTEST_MAIN(UpdateOfferTest)
#include "update_offer_test.moc"
