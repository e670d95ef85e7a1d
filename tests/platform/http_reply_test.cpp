// The HTTP reply reader on its own: each reply gives one outcome, whatever pieces it arrives in.
#include <QtTest>

#include <string>

#include "platform/http_reply.h"

// Registers the reader's Failure enum with Qt's meta-type system, which QTest::addColumn<Failure>
// and QFETCH need before they can carry it in a data column.
Q_DECLARE_METATYPE(HttpReplyReader::Failure)

namespace {

using Failure = HttpReplyReader::Failure;
// The head and body limits given to every reader; the "Limits" rows sit exactly on them or one
// byte past.
constexpr std::int64_t kHead = 16 * 1024;
constexpr std::int64_t kBody = 64 * 1024;

// What a reader made of a whole stream (the server closes after it).
struct Outcome {
    // The defaults are what Read leaves for a reader that never reached Done, and the rows built
    // by the fails lambda expect exactly these: status 0 and an empty body.
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
};

// Feeds the reply in pieces of the given size (0: all at once), then the close.
Outcome Read(const QByteArray& reply, qsizetype piece) {
    HttpReplyReader reader(kHead, kBody);
    const std::string bytes = reply.toStdString();
    // A piece size of 0 becomes one step longer than the reply, so the loop feeds it whole in one
    // call; with piece 7 a 10-byte reply is fed as 7 bytes, then 3, since substr clips at the end.
    const std::size_t step = piece > 0 ? static_cast<std::size_t>(piece) : bytes.size() + 1;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        reader.Feed(std::string_view(bytes).substr(at, step));
    // Always sent, even for an empty reply: a body that runs to the close, and every CutShort
    // case, can only be settled here.
    reader.Closed();
    Outcome outcome;
    outcome.failure = reader.failure();
    // The status and body are read only from a finished reader, so a failed one reports 0 and an
    // empty body.
    if (reader.state() == HttpReplyReader::State::Done) {
        outcome.status = reader.status();
        outcome.body = QByteArray::fromStdString(reader.body());
    }
    return outcome;
}

// A header text ending in ": " gets the body's size appended, so Page("LATEST") declares
// "Content-Length: 6"; any other header text, like "Content-Length: 6, 7" or "Content-Length:",
// goes in unchanged.
QByteArray Page(const QByteArray& body, const QByteArray& headers = "Content-Length: ") {
    return "HTTP/1.1 200 OK\r\n" + headers + (headers.endsWith(": ") ? QByteArray::number(body.size()) : "") +
           "\r\n\r\n" + body;
}

QByteArray Chunked(const QByteArray& chunks) {
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks;
}

}  // namespace

class HttpReplyTest : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
};

void HttpReplyTest::replies_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const auto page = [](const char* name, const QByteArray& reply, int status, const QByteArray& body) {
        QTest::newRow(name) << reply << Failure::None << status << body;
    };
    // Every failure row expects status 0 and an empty body, matching what Read reports when the
    // reader is not Done.
    const auto fails = [](const char* name, const QByteArray& reply, Failure failure) {
        QTest::newRow(name) << reply << failure << 0 << QByteArray();
    };

    // Pages and their framing.
    page("declared length", Page("LATEST"), 200, "LATEST");
    page("404 page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found", 404, "Not Found");
    page("empty body", Page(""), 200, "");
    page("204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", 204, "");
    page("binary body", Page(QByteArray("a\0b\xFF", 4)), 200, QByteArray("a\0b\xFF", 4));
    page("body to the close", "HTTP/1.0 200 OK\r\n\r\n3.3 is out", 200, "3.3 is out");
    page("bytes after the declared length", Page("LATEST") + "garbage", 200, "LATEST");
    page("repeated equal length", Page("LATEST", "Content-Length: 6\r\ncontent-length: 6, 6"), 200, "LATEST");
    page("length with blanks", Page("LATEST", "Content-Length:  6 "), 200, "LATEST");
    page("length with leading zeros", Page("LATEST", "Content-Length: 006"), 200, "LATEST");
    page("chunked", Chunked("3\r\n3.3\r\n5;x=y\r\n is o\r\n2\r\nut\r\n0\r\nX-Trailer: t\r\n\r\n"), 200,
         "3.3 is out");
    page("chunk sizes in either case", Chunked("a\r\n0123456789\r\n0\r\n\r\n"), 200, "0123456789");
    page("12 KiB trailer", Chunked("3\r\n3.3\r\n0\r\nX-T: " + QByteArray(12 * 1024, 't') + "\r\n\r\n"), 200,
         "3.3");
    page("interim reply first", "HTTP/1.1 100 Continue\r\n\r\n" + Page("LATEST"), 200, "LATEST");

    // Line ends: CRLF, a bare LF, or both mixed, end the head alike.
    page("bare LF line ends", "HTTP/1.1 200 OK\nContent-Length: 6\n\nLATEST", 200, "LATEST");
    page("CRLF lines, bare LF end", "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\nLATEST", 200, "LATEST");
    page("bare LF lines, CRLF end", "HTTP/1.1 200 OK\nContent-Length: 6\n\r\nLATEST", 200, "LATEST");

    // Limits: 16 KiB for the head (the empty line included), 64 KiB for the body.
    const auto withHead = [](int bytes) {
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nX-Pad: ";
        // The pad is sized so that the head, up to and including its closing "\r\n\r\n", is
        // exactly the given size. For 16 KiB the fixed text is 43 bytes, so the pad is 16384 − 43
        // − 4 = 16337 bytes.
        return head + QByteArray(bytes - head.size() - 4, 'p') + "\r\n\r\nLATEST";
    };
    page("head of 16 KiB", withHead(16 * 1024), 200, "LATEST");
    fails("head one byte more", withHead(16 * 1024 + 1), Failure::TooLarge);
    QByteArray many = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < 2000; ++i)
        many += "X-" + QByteArray::number(i) + ": v\r\n";
    // The 2000 headers take about 19.9 KB. No single header is long, but together they pass the 16
    // KiB head limit.
    fails("many short headers", many + "\r\nLATEST", Failure::TooLarge);
    // The 4000 trailer lines take 32000 bytes and have no ending empty line. The "12 KiB trailer"
    // row stays under the same 16 KiB limit.
    fails("endless trailers", Chunked("0\r\n" + QByteArray("X-T: t\r\n").repeated(4000)), Failure::TooLarge);
    const QByteArray limit(64 * 1024, 'x');
    page("body of 64 KiB", Page(limit), 200, limit);
    fails("one byte over, declared", Page(limit + "y"), Failure::TooLarge);
    fails("one byte over, to the close", "HTTP/1.1 200 OK\r\n\r\n" + limit + "y", Failure::TooLarge);
    // Hex 10000 is 65536, so the first chunk fills the 64 KiB body limit exactly and the following
    // 1-byte chunk goes over it.
    fails("chunks one byte over", Chunked("10000\r\n" + limit + "\r\n1\r\ny\r\n0\r\n\r\n"), Failure::TooLarge);
    // A chunk-size line of 2000 zeros with no line end must be refused for its length, not read
    // without end.
    fails("endless chunk-size line", Chunked(QByteArray(2000, '0')), Failure::TooLarge);

    // Status codes, lengths and chunk sizes are plain digits.
    fails("not HTTP", "LATEST\r\n\r\n", Failure::Malformed);
    fails("protocol switch", "HTTP/1.1 101 Switching\r\n\r\n", Failure::Malformed);
    fails("status below 100", "HTTP/1.1 099 Low\r\n\r\n", Failure::Malformed);
    fails("status with a sign", "HTTP/1.1 +20 OK\r\n\r\n", Failure::Malformed);
    fails("status of four digits", "HTTP/1.1 2000 OK\r\n\r\n", Failure::Malformed);
    fails("length with a sign", Page("LATEST", "Content-Length: +6"), Failure::Malformed);
    fails("negative length", Page("LATEST", "Content-Length: -6"), Failure::Malformed);
    fails("hexadecimal length", Page("LATEST", "Content-Length: 0x6"), Failure::Malformed);
    fails("length with a NUL", Page("LATEST", "Content-Length: 6" + QByteArray(1, '\0')), Failure::Malformed);
    fails("empty length", Page("LATEST", "Content-Length:"), Failure::Malformed);
    fails("two different lengths", Page("LATEST", "Content-Length: 6\r\ncontent-length: 7"), Failure::Malformed);
    fails("two lengths in one header", Page("LATEST", "Content-Length: 6, 7"), Failure::Malformed);
    fails("chunk size with a sign", Chunked("+3\r\n3.3\r\n0\r\n\r\n"), Failure::Malformed);
    fails("chunk size with 0x", Chunked("0x3\r\n3.3\r\n0\r\n\r\n"), Failure::Malformed);
    fails("chunk size with a NUL", Chunked("3" + QByteArray(1, '\0') + "\r\n3.3\r\n0\r\n\r\n"), Failure::Malformed);
    fails("empty chunk size", Chunked("\r\n3.3\r\n0\r\n\r\n"), Failure::Malformed);
    fails("chunk without its line end", Chunked("3\r\n3.3x\r\n0\r\n\r\n"), Failure::Malformed);
    fails("other transfer coding", Page("LATEST", "Transfer-Encoding: gzip"), Failure::Malformed);

    // Cut short.
    fails("closed in the head", "HTTP/1.1 200 OK\r\nContent-Le", Failure::CutShort);
    // The header text carries its own 1000, so Page appends nothing; only 6 body bytes arrive
    // before the close.
    fails("closed in the body", Page("LATEST", "Content-Length: 1000"), Failure::CutShort);
    fails("closed in the chunks", Chunked("3\r\n3.3\r\n"), Failure::CutShort);
    // With an empty reply no Feed call is made at all; only Closed reaches the reader.
    fails("nothing at all", "", Failure::CutShort);
}

void HttpReplyTest::replies() {
    QFETCH(QByteArray, reply);
    QFETCH(Failure, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // Each row must give the same outcome however the reply is split. For the empty reply, size/2
    // is 0, which again means all at once.
    for (const qsizetype piece : {qsizetype{0}, qsizetype{1}, qsizetype{2}, qsizetype{7}, reply.size() / 2}) {
        const Outcome outcome = Read(reply, piece);
        // Names the split in each failure message, so a failing row shows which piece size broke
        // it.
        const QByteArray fed = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(outcome.failure == failure, fed.constData());
        QVERIFY2(outcome.status == status, fed.constData());
        QVERIFY2(outcome.body == body, fed.constData());
    }
}

// No QApplication object is made, since the reader needs no event loop or widgets.
QTEST_APPLESS_MAIN(HttpReplyTest)
#include "http_reply_test.moc"
