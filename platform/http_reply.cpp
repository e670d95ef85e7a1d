#include "platform/http_reply.h"

#include <algorithm>

namespace {

// A chunk-size line (with its extensions) longer than this is not a size.
constexpr std::size_t kLongestFramingLine = 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// Plain decimal digits and nothing else; beyond 18 significant digits the value is more than
// any limit, so it reads as the largest one.
bool ReadDecimal(std::string_view text, std::int64_t& value) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 18) {
        value = INT64_MAX;
        return true;
    }
    value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return true;
}

}  // namespace

HttpReplyReader::HttpReplyReader(std::int64_t headLimit, std::int64_t bodyLimit)
    : headLimit_(headLimit), bodyLimit_(bodyLimit) {}

void HttpReplyReader::Feed(std::string_view bytes) {
    while (!bytes.empty() && (state_ == State::Head || state_ == State::Body)) {
        if (state_ == State::Head) {
            bytes = FeedHead(bytes);
            continue;
        }
        switch (mode_) {
        case Mode::UntilClose:
            AddToBody(bytes);
            break;
        case Mode::Length: {
            // Anything after the declared length is not part of this reply.
            const auto part = bytes.substr(0, static_cast<std::size_t>(
                                                  std::min<std::int64_t>(remaining_, static_cast<std::int64_t>(bytes.size()))));
            remaining_ -= static_cast<std::int64_t>(part.size());
            AddToBody(part);
            if (state_ == State::Body && remaining_ == 0)
                state_ = State::Done;
            break;
        }
        case Mode::Chunked:
            FeedChunked(bytes);
            break;
        }
        bytes = {};
    }
}

void HttpReplyReader::Closed() {
    if (state_ == State::Body && mode_ == Mode::UntilClose)
        state_ = State::Done;
    else if (state_ == State::Head || state_ == State::Body)
        Fail(Failure::CutShort);
}

void HttpReplyReader::Fail(Failure failure) {
    state_ = State::Failed;
    failure_ = failure;
    body_.clear();
    line_.clear();
    lines_.clear();
}

void HttpReplyReader::AddToBody(std::string_view bytes) {
    if (static_cast<std::int64_t>(body_.size() + bytes.size()) > bodyLimit_) {
        Fail(Failure::TooLarge);
        return;
    }
    body_.append(bytes);
}

// Takes bytes up to the end of the line being read. True when the line is whole: it is then in
// line, without its LF or CRLF. A line of the head (or a trailer) counts against the head limit
// byte by byte, whatever pieces it arrives in; a framing line is held to a length of its own.
bool HttpReplyReader::TakeLine(std::string_view& bytes, bool countAsHead, std::string& line) {
    const std::size_t end = bytes.find('\n');
    const std::size_t take = end == std::string_view::npos ? bytes.size() : end + 1;
    if (countAsHead) {
        if (static_cast<std::int64_t>(take) > headLimit_ - headBytes_) {
            Fail(Failure::TooLarge);
            return false;
        }
        headBytes_ += static_cast<std::int64_t>(take);
    } else if (line_.size() + (end == std::string_view::npos ? take : end) > kLongestFramingLine) {
        Fail(Failure::TooLarge);
        return false;
    }
    line_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (end == std::string_view::npos)
        return false;
    line_.pop_back();
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    line = std::move(line_);
    line_.clear();
    return true;
}

// Reads the head line by line up to the empty line that ends it (CRLF or a bare LF, mixed as
// they come); returns the bytes after it.
std::string_view HttpReplyReader::FeedHead(std::string_view bytes) {
    std::string line;
    while (state_ == State::Head && TakeLine(bytes, true, line)) {
        if (line.empty())
            EndHead();   // an interim reply leaves the reader in the head of the next one
        else
            lines_.push_back(std::move(line));
    }
    return state_ == State::Failed ? std::string_view() : bytes;
}

void HttpReplyReader::EndHead() {
    const std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    // "HTTP/1.x 200 Reason": three digits, then a blank or the end of the line.
    const std::string_view statusLine = Trim(lines.empty() ? std::string_view() : lines[0]);
    if (statusLine.size() < 12 || statusLine.substr(0, 7) != "HTTP/1." || statusLine[8] != ' ' ||
        !IsDigit(statusLine[9]) || !IsDigit(statusLine[10]) || !IsDigit(statusLine[11]) ||
        (statusLine.size() > 12 && statusLine[12] != ' ')) {
        Fail(Failure::Malformed);
        return;
    }
    const int status = (statusLine[9] - '0') * 100 + (statusLine[10] - '0') * 10 + (statusLine[11] - '0');
    if (status < 100) {
        Fail(Failure::Malformed);
        return;
    }
    if (status < 200) {
        if (status == 101)
            Fail(Failure::Malformed);   // no protocol switch was asked for
        return;                         // an interim reply: the real one follows
    }
    status_ = status;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        const std::string name(Trim(line.substr(0, colon)));
        const std::string value(Trim(line.substr(colon + 1)));
        auto [it, inserted] = headers_.emplace(name, value);
        if (!inserted)
            it->second += ", " + value;
    }
    StartBody();
}

void HttpReplyReader::StartBody() {
    state_ = State::Body;
    if (status_ == 204 || status_ == 304) {
        state_ = State::Done;
        return;
    }
    // Every value of a header whatever the case of its name, as one list.
    const auto values = [this](std::string_view name) {
        std::string all;
        for (const auto& [key, value] : headers_)
            if (SameName(key, name))
                all += (all.empty() ? "" : ", ") + value;
        return all;
    };
    bool sent = false;
    for (const auto& [key, value] : headers_)
        sent = sent || SameName(key, "Transfer-Encoding");
    if (sent) {
        std::string coding(Trim(values("Transfer-Encoding")));
        std::transform(coding.begin(), coding.end(), coding.begin(), Lower);
        if (!coding.ends_with("chunked")) {
            Fail(Failure::Malformed);
            return;
        }
        mode_ = Mode::Chunked;
        return;
    }
    sent = false;
    for (const auto& [key, value] : headers_)
        sent = sent || SameName(key, "Content-Length");
    if (!sent) {
        mode_ = Mode::UntilClose;
        return;
    }
    // One length, however often it is repeated; two different ones frame nothing.
    const std::string lengths = values("Content-Length");
    std::int64_t declared = -1;
    std::size_t from = 0;
    while (from <= lengths.size()) {
        const std::size_t comma = std::min(lengths.find(',', from), lengths.size());
        std::int64_t value = 0;
        if (!ReadDecimal(Trim(std::string_view(lengths).substr(from, comma - from)), value) ||
            (declared >= 0 && value != declared)) {
            Fail(Failure::Malformed);
            return;
        }
        declared = value;
        from = comma + 1;
    }
    // A declared length beyond the limit ends the transfer before any of it is read.
    if (declared > bodyLimit_) {
        Fail(Failure::TooLarge);
        return;
    }
    mode_ = Mode::Length;
    remaining_ = declared;
    if (remaining_ == 0)
        state_ = State::Done;
}

void HttpReplyReader::FeedChunked(std::string_view bytes) {
    std::string line;
    while (!bytes.empty() && state_ == State::Body) {
        switch (chunk_) {
        case Chunk::Size: {
            if (!TakeLine(bytes, false, line))
                break;
            // Hex digits, then perhaps extensions after a ";".
            const std::string_view digits = Trim(std::string_view(line).substr(0, line.find(';')));
            if (digits.empty() || digits.size() > 15 ||
                !std::all_of(digits.begin(), digits.end(), [](char c) { return HexValue(c) >= 0; })) {
                Fail(Failure::Malformed);
                break;
            }
            std::int64_t size = 0;
            for (const char c : digits)
                size = size * 16 + HexValue(c);
            if (size > bodyLimit_ - static_cast<std::int64_t>(body_.size())) {
                Fail(Failure::TooLarge);
                break;
            }
            remaining_ = size;
            chunk_ = size == 0 ? Chunk::Trailer : Chunk::Data;
            break;
        }
        case Chunk::Data: {
            const auto part = bytes.substr(0, static_cast<std::size_t>(
                                                  std::min<std::int64_t>(remaining_, static_cast<std::int64_t>(bytes.size()))));
            bytes.remove_prefix(part.size());
            remaining_ -= static_cast<std::int64_t>(part.size());
            AddToBody(part);
            if (remaining_ == 0)
                chunk_ = Chunk::DataEnd;
            break;
        }
        case Chunk::DataEnd:
            if (!TakeLine(bytes, false, line))
                break;
            if (!line.empty())
                Fail(Failure::Malformed);
            chunk_ = Chunk::Size;
            break;
        case Chunk::Trailer:
            // Trailers are read and counted with the head, not kept.
            if (TakeLine(bytes, true, line) && line.empty())
                state_ = State::Done;
            break;
        }
    }
}
