// The reader of an HTTP/1.x reply, fed the bytes as they arrive in pieces of any size. Every byte
// is counted once: the status line and the headers together (with a chunked body's trailers)
// against the head limit, the body against the body limit. Nothing is kept beyond those limits,
// so a hostile server costs at most their sum in memory. Plain C++: the fuzz targets drive it
// without the toolkit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class HttpReplyReader {
public:
    enum class State { Head, Body, Done, Failed };
    enum class Failure {
        None,
        Malformed,   // not an HTTP/1.x reply, or a framing it does not keep
        CutShort,    // the connection closed before the reply was whole
        TooLarge,    // the head or the body passed its limit
    };
    // Header names as the server wrote them; a repeated name has its values joined by ", ".
    using Headers = std::map<std::string, std::string>;

    HttpReplyReader(std::int64_t headLimit, std::int64_t bodyLimit);

    State state() const { return state_; }
    Failure failure() const { return failure_; }
    int status() const { return status_; }
    const Headers& headers() const { return headers_; }
    const std::string& body() const { return body_; }

    // Takes the next bytes of the stream. Bytes after a whole reply are not part of it.
    void Feed(std::string_view bytes);
    // The server closed the connection: a body that runs to the close ends here; anything else
    // was cut short.
    void Closed();

private:
    enum class Mode { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void Fail(Failure failure);
    void AddToBody(std::string_view bytes);
    bool TakeLine(std::string_view& bytes, bool countAsHead, std::string& line);
    std::string_view FeedHead(std::string_view bytes);
    void EndHead();
    void StartBody();
    void FeedChunked(std::string_view bytes);

    std::int64_t headLimit_;
    std::int64_t bodyLimit_;
    State state_ = State::Head;
    Failure failure_ = Failure::None;
    std::int64_t headBytes_ = 0;   // bytes of the heads and trailers so far
    std::string line_;             // the line being read
    std::vector<std::string> lines_;   // the lines of the head read so far
    int status_ = 0;
    Headers headers_;
    Mode mode_ = Mode::UntilClose;
    Chunk chunk_ = Chunk::Size;
    std::int64_t remaining_ = 0;
    std::string body_;
};
