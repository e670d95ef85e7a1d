// The currency rate file reader and the property-list export, over real files in a scratch
// folder.
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_files.h"

namespace {

std::string Record(const std::string& name, const std::string& units, const std::string& rate,
                   const std::string& eol = "\n") {
    return name + eol + units + eol + rate + eol + "unused" + eol;
}

std::string ValidRecords(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += Record("Currency " + std::to_string(i), "C" + std::to_string(i), "2");
    return s;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

class CatalogueFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

private slots:
    void currencies_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");       // the rows entered, in order
        QTest::addColumn<double>("firstMultiplier");
        QTest::newRow("missing file") << false << QByteArray() << QStringList{"US Dollar"} << 1.0;
        QTest::newRow("empty file") << true << QByteArray() << QStringList{} << 0.0;
        QTest::newRow("rate 2 gives 0.5") << true << QByteArray(Record("Euro", "EUR", "2").c_str())
                                          << QStringList{"Euro"} << 0.5;
        QStringList first22;
        for (int i = 1; i <= 22; ++i) first22 << QString("Currency %1").arg(i);
        QTest::newRow("30 valid, 22 taken") << true << QByteArray(ValidRecords(30).c_str()) << first22 << 0.5;
        {
            std::string s = Record("A", "a", "4") + Record("B", "b", "4") + Record("C", "c", "zero");
            QStringList names{"A", "B"};
            for (int i = 4; i <= 25; ++i) {
                s += Record("R" + std::to_string(i), "r", "4");
                if (i <= 23) names << QString("R%1").arg(i);
            }
            QTest::newRow("25 records, the third bad") << true << QByteArray(s.c_str()) << names << 0.25;
        }
        QTest::newRow("bad rates") << true
            << QByteArray((Record("Zero", "z", "0") + Record("Negative", "n", "-3") +
                           Record("Word", "w", "abc") + Record("Huge", "h", "1e999") +
                           Record("Tiny", "t", "1e-320") + Record("Good", "g", "8")).c_str())
            << QStringList{"Good"} << 0.125;
        QTest::newRow("empty name or units") << true
            << QByteArray((Record("", "x", "1") + Record("NoUnits", "", "1") + Record("Ok", "o", "1")).c_str())
            << QStringList{"Ok"} << 1.0;
        QTest::newRow("cut short after the name") << true
            << QByteArray((Record("Full", "f", "1") + "Cut\n").c_str()) << QStringList{"Full"} << 1.0;
        QTest::newRow("last record without its fourth line") << true
            << QByteArray((Record("Full", "f", "1") + "Last\nL\n4\n").c_str())
            << QStringList{"Full", "Last"} << 1.0;
        QTest::newRow("CRLF line ends") << true
            << QByteArray((Record("Yen", "JPY", "0.5", "\r\n") + Record("Pound", "GBP", "1", "\r\n")).c_str())
            << QStringList{"Yen", "Pound"} << 2.0;
        QTest::newRow("a byte-order mark is not part of the first name") << true
            << QByteArray(("\xEF\xBB\xBF" + Record("Euro", "EUR", "2") + Record("Yen", "JPY", "4")).c_str())
            << QStringList{"Euro", "Yen"} << 0.5;
        QTest::newRow("a blank line shifts later records") << true
            << QByteArray((Record("One", "o", "1") + "\n" + Record("Two", "t", "1")).c_str())
            << QStringList{"One"} << 1.0;
    }
    void currencies() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(double, firstMultiplier);
        const std::string path = Path("currencies.txt");
        std::remove(path.c_str());
        if (exists) WriteBytes(path, content.toStdString());
        auto c = std::make_unique<Catalogue>();
        c->AddConversion(1, "already there", "", 1, 0);
        ReadCurrencies(*c, FolderItem(path));
        QCOMPARE(c->numConversions, Integer{1} + names.size());
        for (int i = 0; i < names.size(); ++i) {
            const ConversionClass& u = c->conversions[1 + i];
            QCOMPARE(u.type, Integer{8});
            // Bytes, not QString: QString drops a leading byte-order mark of its own accord.
            QCOMPARE(QByteArray::fromStdString(u.name), names[i].toUtf8());
            QCOMPARE(u.offset, 0.0);
            QVERIFY(u.multiplier > 0);
        }
        if (!names.isEmpty()) QCOMPARE(c->conversions[1].multiplier, firstMultiplier);
        if (!exists) QCOMPARE(c->conversions[1].units, std::string("Dollar"));
    }

    void currenciesWithoutAFileItem() {
        Catalogue c;
        ReadCurrencies(c, std::nullopt);
        QCOMPARE(c.numConversions, Integer{1});
        QCOMPARE(c.conversions[0].name, std::string("US Dollar"));
        QCOMPARE(c.conversions[0].multiplier, 1.0);
    }

    void currenciesAppendOnEveryCall() {
        const std::string path = Path("twice.txt");
        WriteBytes(path, Record("Euro", "EUR", "2"));
        Catalogue c;
        ReadCurrencies(c, FolderItem(path));
        ReadCurrencies(c, FolderItem(path));
        QCOMPARE(c.numConversions, Integer{2});
        QCOMPARE(c.conversions[1].name, std::string("Euro"));
    }

    void exportOfTheBuiltCatalogue() {
        auto c = std::make_unique<Catalogue>();
        c->InitConversionStuff();
        const std::vector<std::string> lines = PlistLines(*c);
        QCOMPARE(lines.size(), std::size_t{5155});
        QCOMPARE(lines[0], std::string("<plist>"));
        QCOMPARE(lines[1], std::string("<dict>"));
        QCOMPARE(lines[2], std::string("<key>CTypes</key>"));
        QCOMPARE(lines[3], std::string("<array>"));
        QCOMPARE(lines[4], std::string("<string>Acceleration</string>"));
        QCOMPARE(lines[11], std::string("<string></string>"));   // category 8
        QCOMPARE(lines[12], std::string("<string></string>"));   // category 9
        QCOMPARE(lines[54], std::string("<string>Volume Flow Rate</string>"));
        QCOMPARE(lines[55], std::string("</array>"));
        QCOMPARE(lines[56], std::string("<key>CTypeName1</key>"));
        QCOMPARE(lines[57], std::string("<array>"));
        QCOMPARE(lines[58], std::string("<string>meters per square second</string>"));
        QCOMPARE(lines[5153], std::string("</dict>"));
        QCOMPARE(lines[5154], std::string("</plist>"));
        // Category 8 has no units: its three lists are empty.
        auto at = [&](const std::string& line) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i] == line) return i;
            return lines.size();
        };
        const std::size_t eight = at("<key>CTypeName8</key>");
        QCOMPARE(lines[eight + 1], std::string("<array>"));
        QCOMPARE(lines[eight + 2], std::string("</array>"));
        QCOMPARE(lines[eight + 3], std::string("<key>CTypeMult8</key>"));
        QCOMPARE(lines[eight + 6], std::string("<key>CTypeOffset8</key>"));
        // Temperature keeps the blank of "Rankine degree " and writes its two offsets.
        const std::size_t names40 = at("<key>CTypeName40</key>");
        QCOMPARE(lines[names40 + 2], std::string("<string>Celsius degree</string>"));
        QCOMPARE(lines[names40 + 5], std::string("<string>Rankine degree </string>"));
        const std::size_t mult40 = at("<key>CTypeMult40</key>");
        QCOMPARE(lines[mult40 + 3], std::string("<real>1.8</real>"));
        const std::size_t off40 = at("<key>CTypeOffset40</key>");
        QCOMPARE(lines[off40 + 2], std::string("<real>-273.15</real>"));
        QCOMPARE(lines[off40 + 3], std::string("<real>-459.67</real>"));
        QCOMPARE(lines[off40 + 4], std::string("<real>0</real>"));
        QCOMPARE(lines[off40 + 5], std::string("<real>0</real>"));
        QCOMPARE(lines[off40 + 6], std::string("</array>"));
        // Categories above the highest offered one are not written.
        QCOMPARE(at("<key>CTypeName52</key>"), lines.size());
    }

    void exportReplacesTheFileAndStaysWellFormed() {
        Catalogue c;
        c.SetConversionType(1, "Nuts & <Bolts>");
        c.numConversionTypes = 1;
        c.AddConversion(1, "inch & a half <approx>", "", 1, 0);
        const std::string path = Path("Data.plist");
        WriteBytes(path, "old content that is much longer than the new one\n" + std::string(10000, 'x'));
        QVERIFY(WritePlistFile(c, FolderItem(path)));
        QVERIFY(WritePlistFile(c, FolderItem(path)));
        const std::string text = ReadBytes(path);
        const std::vector<std::string> lines = Lines(text);
        QCOMPARE(lines.size(), std::size_t{4 + 1 + 1 + 9 + 3 + 2});
        QCOMPARE(lines[4], std::string("<string>Nuts &amp; &lt;Bolts&gt;</string>"));
        QCOMPARE(lines[8], std::string("<string>inch &amp; a half &lt;approx&gt;</string>"));
        QXmlStreamReader xml(QByteArray::fromStdString(text));
        QStringList strings;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
                strings << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(strings, (QStringList{"Nuts & <Bolts>", "inch & a half <approx>"}));
    }

    // Whatever bytes a name holds (a currency file is anyone's text), the export is XML that a
    // parser takes, and the name reads back as its well-formed part.
    void exportOfHostileNamesIsXml_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << QByteArray("Euro") << "Euro";
        QTest::newRow("markup") << QByteArray("</string><string>x&y;") << "</string><string>x&y;";
        QTest::newRow("control character") << QByteArray("A\x01" "B") << "AB";
        QTest::newRow("NUL") << QByteArray("A\0B", 3) << "AB";
        QTest::newRow("escape and bell") << QByteArray("\x1B[2J\x07!") << "[2J!";
        QTest::newRow("tab kept") << QByteArray("A\tB") << "A\tB";
        QTest::newRow("Latin-1 byte") << QByteArray("Caf\xE9 franc") << QString::fromUtf8("Caf\uFFFD franc");
        QTest::newRow("stray continuation bytes") << QByteArray("\x80\xBF") << QString::fromUtf8("\uFFFD\uFFFD");
        QTest::newRow("cut sequence at the end") << QByteArray("Euro\xE2\x82") << QString::fromUtf8("Euro\uFFFD");
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << QString::fromUtf8("a\uFFFD\uFFFDb");
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD");
        QTest::newRow("U+FFFE and U+FFFF dropped") << QByteArray("a\xEF\xBF\xBE\xEF\xBF\xBF" "b") << "ab";
        QTest::newRow("valid UTF-8 kept") << QByteArray("\xE2\x82\xAC \xF0\x9F\x92\xB1 \xC2\xA3")
                                          << QString::fromUtf8("\u20AC \U0001F4B1 \u00A3");
        QTest::newRow("U+FFFD itself kept") << QByteArray("\xEF\xBF\xBD") << QString::fromUtf8("\uFFFD");
    }
    void exportOfHostileNamesIsXml() {
        QFETCH(QByteArray, name);
        QFETCH(QString, readBack);
        Catalogue c;
        c.SetConversionType(1, name.toStdString());
        c.numConversionTypes = 1;
        c.AddConversion(1, name.toStdString(), "", 1, 0);
        const std::string path = Path("Data.plist");
        QVERIFY(WritePlistFile(c, FolderItem(path)));
        QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(path)));
        QStringList strings;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
                strings << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(strings, (QStringList{readBack, readBack}));
    }

    // A currency file read through the export: the byte-order mark and hostile bytes of the file
    // never break the XML.
    void exportOfReadCurrenciesIsXml() {
        const std::string path = Path("hostile-currencies.txt");
        WriteBytes(path, "\xEF\xBB\xBF" + Record("Euro", "EUR", "2") + Record("Peso\x01\xFF", "P", "4") +
                             Record(std::string("Null\0Coin", 9), "N", "8"));
        Catalogue c;
        c.SetConversionType(kCurrencyCategory, "Currency");
        c.numConversionTypes = kCurrencyCategory;
        ReadCurrencies(c, FolderItem(path));
        QCOMPARE(c.numConversions, Integer{3});
        QVERIFY(WritePlistFile(c, FolderItem(Path("Data.plist"))));
        QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(Path("Data.plist"))));
        QStringList names;
        bool inNames = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("key"))
                inNames = xml.readElementText() == "CTypeName8";
            else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string") && inNames)
                names << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(names, (QStringList{"Euro", QString::fromUtf8("Peso\uFFFD"), "NullCoin"}));
    }

    // Only a regular file up to 4 MiB is read; anything else is as no file: the one dollar row.
    void currencyFileSizeCap_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("exactly 4 MiB is read") << qint64(4 * 1024 * 1024) << QStringList{"Euro"};
        QTest::newRow("one byte over is no file") << qint64(4 * 1024 * 1024 + 1) << QStringList{"US Dollar"};
        QTest::newRow("1 GiB is no file") << qint64(1024) * 1024 * 1024 << QStringList{"US Dollar"};
    }
    void currencyFileSizeCap() {
        QFETCH(qint64, size);
        QFETCH(QStringList, names);
        const std::string path = Path("big-currencies.txt");
        const std::string record = Record("Euro", "EUR", "2");
        WriteBytes(path, record);
        // The rest is a hole of zero bytes: a big file that takes no room on disk.
        QVERIFY(QFile::resize(QString::fromStdString(path), size));
        Catalogue c;
        QElapsedTimer clock;
        clock.start();
        ReadCurrencies(c, FolderItem(path));
        QVERIFY2(clock.elapsed() < 5000, "a file over the cap is not read");
        QCOMPARE(c.numConversions, Integer(names.size()));
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QString::fromStdString(c.conversions[i].name), names[i]);
        std::remove(path.c_str());
    }

    void specialFileIsNoCurrencyFile() {
        const QString fifo = dir.filePath("fifo-currencies.txt");
        QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        Catalogue c;
        ReadCurrencies(c, FolderItem(fifo.toStdString()));   // must not block
        QCOMPARE(c.numConversions, Integer{1});
        QCOMPARE(c.conversions[0].name, std::string("US Dollar"));
    }

    void exportWithoutAFileItemKeepsNothingBroken() {
        Catalogue c;
        QVERIFY(!WritePlistFile(c, std::nullopt));
        // A folder in the way cannot be replaced: the write fails and the folder stays.
        const std::string path = Path("blocked");
        QVERIFY(QDir(dir.path()).mkdir("blocked"));
        QVERIFY(!WritePlistFile(c, FolderItem(path)));
        QVERIFY(QFileInfo(QString::fromStdString(path)).isDir());
    }
};

QTEST_GUILESS_MAIN(CatalogueFilesTest)
#include "catalogue_files_test.moc"
