// The application object's catalogue after start-up, and its currency reader and export, which
// find their files by bare name in the program's data folder.
#include <QFile>
#include <QtTest>

#include <string>

#include "app/app.h"
#include "tests/support/test_app.h"

class AppCatalogueTest : public QObject {
    Q_OBJECT

    static QString DataFile(const TestApp& t, const char* name) {
        return t.Home() + "/data/dimensa/" + name;
    }

private slots:
    void openFillsTheCatalogue() {
        TestApp t;
        t.Open();
        App& a = t.app();
        QCOMPARE(a.numConstants, Integer{91});
        QCOMPARE(a.numConstantTypes, Integer{5});
        QCOMPARE(a.numConversions, Integer{1650});
        QCOMPARE(a.numConversionTypes, Integer{51});
        QCOMPARE(a.conversions[392].name, std::string("meter"));
        QVERIFY(a.conversions[1650].name.empty());
    }

    void currenciesFromTheDataFolder() {
        TestApp t;
        App& a = t.app();
        a.InitConversionStuff();
        a.InitCurrencies();   // no file yet: the one dollar row
        QCOMPARE(a.numConversions, Integer{1651});
        QCOMPARE(a.conversions[1650].name, std::string("US Dollar"));
        QVERIFY(QDir().mkpath(t.Home() + "/data/dimensa"));
        QFile file(DataFile(t, "currencies.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Euro\nEUR\n0.5\n\nYen\nJPY\n0.01\n\n");
        file.close();
        a.InitCurrencies();
        QCOMPARE(a.numConversions, Integer{1653});
        QCOMPARE(a.conversions[1651].type, Integer{8});
        QCOMPARE(a.conversions[1651].multiplier, 2.0);
        QCOMPARE(a.conversions[1652].name, std::string("Yen"));
        QCOMPARE(a.conversions[1652].multiplier, 100.0);
    }

    void exportIntoTheDataFolder() {
        TestApp t;
        App& a = t.app();
        a.InitConversionStuff();
        a.WritePlist();
        a.WritePlist();   // replaced, not appended
        QFile file(DataFile(t, "Data.plist"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 5155 + 1);   // the last line ends too
        QCOMPARE(lines.first(), QByteArray("<plist>"));
        QCOMPARE(lines[5154], QByteArray("</plist>"));
    }
};

QTEST_MAIN(AppCatalogueTest)
#include "app_catalogue_test.moc"
