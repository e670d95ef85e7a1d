// When a finished currency transfer may replace the currency file, and how it does.
#include <QtTest>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

#include "browsers/currency_download.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

class CurrencyDownloadTest : public QObject {
    Q_OBJECT
private slots:
    void successIsTwoHundreds_data();
    void successIsTwoHundreds();
    void errorMessage();
    void addressIsTheMakersServer();
    void installReplacesTheFile();
    void installWithoutADownloadKeepsTheFile();
};

void CurrencyDownloadTest::successIsTwoHundreds_data() {
    QTest::addColumn<qint64>("status");
    QTest::addColumn<bool>("success");
    QTest::newRow("200") << qint64(200) << true;
    QTest::newRow("204") << qint64(204) << true;
    QTest::newRow("299") << qint64(299) << true;
    QTest::newRow("199") << qint64(199) << false;
    QTest::newRow("300") << qint64(300) << false;
    QTest::newRow("404") << qint64(404) << false;
    QTest::newRow("500") << qint64(500) << false;
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("-1") << qint64(-1) << false;
}

void CurrencyDownloadTest::successIsTwoHundreds() {
    QFETCH(qint64, status);
    QTEST(IsSuccessStatus(status), "success");
}

void CurrencyDownloadTest::errorMessage() {
    QCOMPARE(QString::fromStdString(CurrencyErrorMessage(102)),
             QString("Error 102 downloading new currency file"));
    QCOMPARE(QString::fromStdString(CurrencyErrorMessage(-1)),
             QString("Error -1 downloading new currency file"));
}

void CurrencyDownloadTest::addressIsTheMakersServer() {
    const QString url = QString::fromStdString(CurrencyFileURL());
    QVERIFY(url.startsWith("https://"));
    QVERIFY(url.endsWith("/software/currencies.txt"));
}

void CurrencyDownloadTest::installReplacesTheFile() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    WriteFile(folder / "currencies.txt", "old");
    WriteFile(folder / "currencies.txt.download", "new");
    QVERIFY(InstallDownloadedFile(FolderItem(folder / "currencies.txt.download"),
                                  FolderItem(folder / "currencies.txt")));
    QCOMPARE(ReadFile(folder / "currencies.txt"), std::string("new"));
    QVERIFY(!std::filesystem::exists(folder / "currencies.txt.download"));

    // A first download, with no file before it.
    std::filesystem::remove(folder / "currencies.txt");
    WriteFile(folder / "currencies.txt.download", "first");
    QVERIFY(InstallDownloadedFile(FolderItem(folder / "currencies.txt.download"),
                                  FolderItem(folder / "currencies.txt")));
    QCOMPARE(ReadFile(folder / "currencies.txt"), std::string("first"));
}

void CurrencyDownloadTest::installWithoutADownloadKeepsTheFile() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    WriteFile(folder / "currencies.txt", "old");
    QVERIFY(!InstallDownloadedFile(FolderItem(folder / "currencies.txt.download"),
                                   FolderItem(folder / "currencies.txt")));
    // A folder where the download should be is not a download either.
    std::filesystem::create_directory(folder / "currencies.txt.download");
    QVERIFY(!InstallDownloadedFile(FolderItem(folder / "currencies.txt.download"),
                                   FolderItem(folder / "currencies.txt")));
    QCOMPARE(ReadFile(folder / "currencies.txt"), std::string("old"));
}

QTEST_MAIN(CurrencyDownloadTest)
#include "currency_download_test.moc"
