// The preferences record: its bytes as written, and what any bytes read as.
#include <QtTest>

#include <cstdint>
#include <random>
#include <string>

#include "prefs/prefs_record.h"

namespace {

std::string Int32Bytes(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

QString Hex(const std::string& bytes) {
    return QString::fromLatin1(QByteArray::fromStdString(bytes).toHex(' ')).toUpper();
}

// A stored record with texts of the given lengths in the two reserved fields.
std::string Record(const std::string& text1, const std::string& text2, std::uint32_t flag,
                   std::uint32_t version, bool trailer = true) {
    std::string r(400, '\x5A');   // reserved integers are ignored whatever they hold
    r += static_cast<char>(text1.size());
    r += text1;
    r += static_cast<char>(text2.size());
    r += text2;
    r += Int32Bytes(flag) + Int32Bytes(version);
    if (trailer)
        r.append(40000, '\x7F');
    return r;
}

}  // namespace

class PrefsRecordTest : public QObject {
    Q_OBJECT
private slots:
    void written_data();
    void written();
    void writtenWholeRecordIsZeroElsewhere();
    void read_data();
    void read();
    void shortFilesKeepWhatTheyCannotHold_data();
    void shortFilesKeepWhatTheyCannotHold();
    void lengthByteBeyondTheEnd();
    void randomBytes();
};

void PrefsRecordTest::written_data() {
    QTest::addColumn<bool>("noUpdateCheck");
    QTest::addColumn<qint64>("skipped");
    QTest::addColumn<QString>("flagBytes");      // offsets 402 to 405
    QTest::addColumn<QString>("versionBytes");   // offsets 406 to 409
    QTest::newRow("check off, 3.3 skipped") << true << qint64(33) << "00 00 11 F0" << "00 00 00 21";
    QTest::newRow("defaults") << false << qint64(0) << "00 00 00 00" << "00 00 00 00";
    QTest::newRow("4.0.0 skipped") << false << qint64(400) << "00 00 00 00" << "00 00 01 90";
    QTest::newRow("negative version") << false << qint64(-2) << "00 00 00 00" << "FF FF FF FE";
    QTest::newRow("beyond 32 bits: low bits") << true << qint64(0x123456789LL) << "00 00 11 F0"
                                             << "23 45 67 89";
    QTest::newRow("int64 max") << false << qint64(INT64_MAX) << "00 00 00 00" << "FF FF FF FF";
    QTest::newRow("int64 min") << false << qint64(INT64_MIN) << "00 00 00 00" << "00 00 00 00";
}

void PrefsRecordTest::written() {
    QFETCH(bool, noUpdateCheck);
    QFETCH(qint64, skipped);
    QFETCH(QString, flagBytes);
    QFETCH(QString, versionBytes);
    const std::string bytes = EncodePrefs(PrefsValues{noUpdateCheck, skipped});
    QCOMPARE(static_cast<Integer>(bytes.size()), Integer{40410});
    QCOMPARE(Hex(bytes.substr(402, 4)), flagBytes);
    QCOMPARE(Hex(bytes.substr(406, 4)), versionBytes);
}

void PrefsRecordTest::writtenWholeRecordIsZeroElsewhere() {
    const std::string bytes = EncodePrefs(PrefsValues{true, -1});
    std::string expected(40410, '\0');
    expected.replace(402, 8, Int32Bytes(4592) + Int32Bytes(0xFFFFFFFFu));
    QVERIFY(bytes == expected);
}

void PrefsRecordTest::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("noUpdateCheck");
    QTest::addColumn<qint64>("skipped");
    auto row = [](const char* name, const std::string& bytes, bool flag, qint64 version) {
        QTest::newRow(name) << QByteArray::fromStdString(bytes) << flag << version;
    };
    row("as written: check off, 33", EncodePrefs(PrefsValues{true, 33}), true, 33);
    row("as written: defaults", EncodePrefs(PrefsValues{}), false, 0);
    row("flag 1 is not 4592", Record("", "", 1, 0), false, 0);
    row("flag 4592 byte-swapped", Record("", "", 0xF0110000u, 0), false, 0);
    row("texts of 5 and 12 bytes: flag at 419", Record("abcde", "twelve bytes", 4592, 33), true, 33);
    row("texts of 255 bytes each", Record(std::string(255, 'x'), std::string(255, '\xFF'), 4592, 7),
        true, 7);
    row("sign-extended version", Record("", "", 0, 0xFFFFFFFFu), false, -1);
    row("lowest 32-bit version", Record("", "", 0, 0x80000000u), false, -2147483648LL);
    row("ends right after the version", Record("", "", 4592, 400, false), true, 400);
}

void PrefsRecordTest::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, noUpdateCheck);
    QFETCH(qint64, skipped);
    PrefsValues values{!noUpdateCheck, 12345};   // every field must be overwritten
    DecodePrefs(bytes.toStdString(), values);
    QCOMPARE(values.noUpdateCheck, noUpdateCheck);
    QCOMPARE(values.lastUpdateCheckVersion, skipped);
}

void PrefsRecordTest::shortFilesKeepWhatTheyCannotHold_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("flagRead");
    QTest::addColumn<bool>("versionRead");
    QTest::newRow("empty") << 0 << false << false;
    QTest::newRow("inside the reserved integers") << 399 << false << false;
    QTest::newRow("before the second text") << 401 << false << false;
    QTest::newRow("flag cut") << 405 << false << false;
    QTest::newRow("flag whole, version cut") << 409 << true << false;
    QTest::newRow("both whole") << 410 << true << true;
}

void PrefsRecordTest::shortFilesKeepWhatTheyCannotHold() {
    QFETCH(int, length);
    QFETCH(bool, flagRead);
    QFETCH(bool, versionRead);
    const std::string whole = EncodePrefs(PrefsValues{true, 33});
    PrefsValues values;   // the start-up defaults
    DecodePrefs(std::string_view(whole).substr(0, static_cast<std::size_t>(length)), values);
    QCOMPARE(values.noUpdateCheck, flagRead);
    QCOMPARE(values.lastUpdateCheckVersion, versionRead ? Integer{33} : Integer{0});

}

void PrefsRecordTest::lengthByteBeyondTheEnd() {
    std::string bytes(401, '\0');
    bytes += '\xFF';                    // the second text claims 255 bytes
    bytes += std::string(100, 'x');     // and the file ends first
    PrefsValues values;
    DecodePrefs(bytes, values);
    QCOMPARE(values.noUpdateCheck, false);
    QCOMPARE(values.lastUpdateCheckVersion, Integer{0});
}

// Seeded random files of every size around the record's: each either reads the fields the
// layout puts where its length bytes say, or keeps the defaults, and nothing else happens.
void PrefsRecordTest::randomBytes() {
    std::mt19937 random(20261214);
    for (int round = 0; round < 4000; ++round) {
        const std::size_t length = random() % 1000;
        std::string bytes(length, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        // Now and then the flag where a reader looks for it.
        if (length > 401 && round % 4 == 0) {
            const std::size_t at = 401 + static_cast<unsigned char>(bytes[400]);
            if (at < length) {
                const std::size_t flagAt = at + 1 + static_cast<unsigned char>(bytes[at]);
                if (flagAt + 4 <= length)
                    bytes.replace(flagAt, 4, Int32Bytes(4592));
            }
        }
        PrefsValues values;
        DecodePrefs(bytes, values);

        std::size_t at = 400;
        bool flag = false;
        Integer version = 0;
        if (at < length) {
            at += 1 + static_cast<unsigned char>(bytes[at]);
            if (at < length) {
                at += 1 + static_cast<unsigned char>(bytes[at]);
                if (at + 4 <= length) {
                    flag = bytes.substr(at, 4) == Int32Bytes(4592);
                    if (at + 8 <= length) {
                        std::uint32_t v = 0;
                        for (std::size_t i = at + 4; i < at + 8; ++i)
                            v = (v << 8) | static_cast<unsigned char>(bytes[i]);
                        version = v >= 0x80000000u ? Integer(v) - 0x100000000LL : Integer(v);
                    }
                }
            }
        }
        if (values.noUpdateCheck != flag || values.lastUpdateCheckVersion != version)
            QFAIL(qPrintable(QString("seed round %1, length %2").arg(round).arg(length)));
    }
}

QTEST_APPLESS_MAIN(PrefsRecordTest)
#include "prefs_record_test.moc"
