// The update check's request, reply reading and offer, as pure functions.
#include <QtTest>

#include <optional>

#include "prefs/update_check.h"

Q_DECLARE_METATYPE(std::optional<OSVersion>)

namespace {
std::optional<OSVersion> Os(int major, int minor, int bug) { return OSVersion{major, minor, bug}; }
}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    void requestAddresses();
    void reply_data();
    void reply();
    void offerText();
    void skippedNumber_data();
    void skippedNumber();
};

void UpdateCheckTest::request_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("bug");
    QTest::addColumn<std::optional<OSVersion>>("os");
    QTest::addColumn<qint64>("skipped");
    QTest::addColumn<QString>("query");
    QTest::newRow("3.2.1 on 10.9.5") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(0) << "1020321M1095";
    QTest::newRow("version query fails") << 3 << 2 << 1 << std::optional<OSVersion>() << qint64(0)
                                         << "1020321M0000";
    QTest::newRow("major below 10 gets its zero") << 3 << 2 << 1 << Os(9, 0, 4) << qint64(0)
                                                  << "1020321M0904";
    QTest::newRow("kernel 6.1.0") << 3 << 2 << 1 << Os(6, 1, 0) << qint64(0) << "1020321M0610";
    QTest::newRow("kernel 5.15.167: one digit a place") << 3 << 2 << 1 << Os(5, 15, 167)
                                                        << qint64(0) << "1020321M0599";
    QTest::newRow("3.10.2 cut to three digits") << 3 << 10 << 2 << Os(10, 9, 5) << qint64(0)
                                                << "1020310M1095";
    QTest::newRow("skipped 400 is sent") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(400)
                                         << "1020400M1095";
    QTest::newRow("skipped 33 is not") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(33)
                                       << "1020321M1095";
    QTest::newRow("skipped equal is not") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(321)
                                          << "1020321M1095";
    QTest::newRow("skipped 1234 cut to three") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(1234)
                                               << "1020123M1095";
    QTest::newRow("negative skipped from a damaged file") << 3 << 2 << 1 << Os(10, 9, 5)
                                                          << qint64(-5) << "1020321M1095";
    QTest::newRow("largest skipped") << 3 << 2 << 1 << Os(10, 9, 5) << qint64(INT64_MAX)
                                     << "1020922M1095";
}

void UpdateCheckTest::request() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, bug);
    QFETCH(std::optional<OSVersion>, os);
    QFETCH(qint64, skipped);
    QFETCH(QString, query);
    const UpdateFields fields = BuildUpdateFields(kProgramNumber, major, minor, bug, os, skipped);
    QCOMPARE(QString::fromStdString(UpdateQuery(fields)), query);
    QCOMPARE(QString::fromStdString(fields.OS), QString("M"));
}

void UpdateCheckTest::requestAddresses() {
    QCOMPARE(UpdateRequestAddress("www.dimensa.example", "1020321M1095"),
             std::string("http://www.dimensa.example/version/versionb.html?p=1020321M1095"));
    QCOMPARE(DownloadPageAddress("127.0.0.1:8080"),
             std::string("http://127.0.0.1:8080/download/dimensa.html"));
}

void UpdateCheckTest::reply_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("offered");   // empty: nothing offered
    QTest::newRow("LATEST") << 200 << QByteArray("LATEST") << QByteArray("");
    QTest::newRow("LATEST and more") << 200 << QByteArray("LATEST and more") << QByteArray("");
    QTest::newRow("LATEST and a line end") << 200 << QByteArray("LATEST\n") << QByteArray("");
    QTest::newRow("LATEST and CRLF") << 200 << QByteArray("LATEST\r\n") << QByteArray("");
    QTest::newRow("3.3 is out") << 200 << QByteArray("3.3 is out") << QByteArray("3.3");
    QTest::newRow("3.3 and a line end") << 200 << QByteArray("3.3\nmore") << QByteArray("3.3");
    QTest::newRow("3.3 alone") << 200 << QByteArray("3.3") << QByteArray("3.3");
    QTest::newRow("blank then LATEST: empty word") << 200 << QByteArray(" LATEST") << QByteArray("");
    QTest::newRow("empty reply") << 200 << QByteArray() << QByteArray("");
    QTest::newRow("markup") << 200 << QByteArray("<html><body>3.3</body></html>") << QByteArray("");
    QTest::newRow("lower-case latest") << 200 << QByteArray("latest") << QByteArray("");
    QTest::newRow("404 page beginning with digits") << 404 << QByteArray("404 Not Found") << QByteArray("");
    QTest::newRow("500 page") << 500 << QByteArray("3.3 oops") << QByteArray("");
    QTest::newRow("redirect page") << 302 << QByteArray("3.3 moved") << QByteArray("");
    QTest::newRow("204 no content") << 204 << QByteArray() << QByteArray("");
    QTest::newRow("other 2xx counts") << 203 << QByteArray("4.0.1") << QByteArray("4.0.1");
    // Only a version is offered: up to 32 digits, dots and ASCII letters, a digit first.
    QTest::newRow("bytes that are not UTF-8") << 200 << QByteArray("3.\xFF\xFE x") << QByteArray("");
    QTest::newRow("letters and dots") << 200 << QByteArray("3.3b2 beta") << QByteArray("3.3b2");
    QTest::newRow("32 characters") << 200 << QByteArray(32, '7') << QByteArray(32, '7');
    QTest::newRow("33 characters") << 200 << QByteArray(33, '7') << QByteArray("");
    QTest::newRow("60,000 digits") << 200 << QByteArray(60000, '9') << QByteArray("");
    QTest::newRow("right-to-left override") << 200 << QByteArray("3.3\xE2\x80\xAE" "evil") << QByteArray("");
    QTest::newRow("control character") << 200 << QByteArray("3.3\x01") << QByteArray("");
    QTest::newRow("NUL inside") << 200 << QByteArray("3.3\0 x", 5) << QByteArray("");
    QTest::newRow("hyphen") << 200 << QByteArray("3.3-beta") << QByteArray("");
    QTest::newRow("markup after the digits") << 200 << QByteArray("3.3<b>") << QByteArray("");
    QTest::newRow("tab ends the word") << 200 << QByteArray("4.1\tnew") << QByteArray("4.1");
}

void UpdateCheckTest::reply() {
    QFETCH(int, status);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, offered);
    const auto word = OfferedVersion(status, content.toStdString());
    if (offered.isEmpty()) {
        QVERIFY2(!word, word ? word->c_str() : "");
    } else {
        QVERIFY(word);
        QCOMPARE(QByteArray::fromStdString(*word), offered);
    }
}

void UpdateCheckTest::offerText() {
    QCOMPARE(UpdateOfferText("3.3"),
             std::string("A new version of this program, 3.3, is now available. Would you like "
                         "your web browser to open the download page so you can get a copy?"));
}

void UpdateCheckTest::skippedNumber_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<qint64>("number");
    QTest::newRow("3.3") << "3.3" << qint64(33);
    QTest::newRow("4.0.0") << "4.0.0" << qint64(400);
    QTest::newRow("3.3b2: the leading number") << "3.3b2" << qint64(33);
    QTest::newRow("exactly the largest") << "9223372036854775807" << qint64(INT64_MAX);
    QTest::newRow("huge: held at the largest") << "99999999999999999999999.9" << qint64(INT64_MAX);
    QTest::newRow("exponent beyond double") << "1e999" << qint64(INT64_MAX);
    QTest::newRow("a fraction cut toward zero") << "7e-1" << qint64(0);
}

void UpdateCheckTest::skippedNumber() {
    QFETCH(QString, word);
    QFETCH(qint64, number);
    QCOMPARE(SkippedVersionNumber(word.toStdString()), number);
}

QTEST_APPLESS_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
