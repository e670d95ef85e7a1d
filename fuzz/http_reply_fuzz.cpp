// The HTTP reply reader on any bytes a server may send: the same outcome whether the bytes
// arrive whole, one at a time or in pieces of any size, and the limits always held.
#include "fuzz/fuzz_input.h"
#include "platform/http_reply.h"

namespace {

// Small limits, so that inputs of a few KiB reach them.
constexpr std::int64_t kHeadLimit = 512;
constexpr std::int64_t kBodyLimit = 1024;

struct Outcome {
    HttpReplyReader::State state;
    HttpReplyReader::Failure failure;
    int status;
    HttpReplyReader::Headers headers;
    std::string body;
    bool operator==(const Outcome&) const = default;
};

// Feeds the bytes in pieces whose sizes follow from seed (0: whole; 1: one byte at a time),
// then the close.
Outcome Read(std::string_view bytes, unsigned seed) {
    HttpReplyReader reader(kHeadLimit, kBodyLimit);
    unsigned state = seed;
    while (!bytes.empty()) {
        std::size_t piece = bytes.size();
        if (seed == 1) {
            piece = 1;
        } else if (seed > 1) {
            state = state * 1103515245u + 12345u;
            piece = 1 + (state >> 16) % 97;
        }
        piece = std::min(piece, bytes.size());
        reader.Feed(bytes.substr(0, piece));
        bytes.remove_prefix(piece);
    }
    reader.Closed();
    return {reader.state(), reader.failure(), reader.status(), reader.headers(), reader.body()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const unsigned seed = 2 + data[0];
    const std::string_view bytes = InputText(data + 1, size - 1);

    const Outcome whole = Read(bytes, 0);
    FUZZ_CHECK(whole.state == HttpReplyReader::State::Done || whole.state == HttpReplyReader::State::Failed);
    FUZZ_CHECK((whole.state == HttpReplyReader::State::Failed) == (whole.failure != HttpReplyReader::Failure::None));
    FUZZ_CHECK(static_cast<std::int64_t>(whole.body.size()) <= kBodyLimit);
    if (whole.state == HttpReplyReader::State::Done)
        FUZZ_CHECK(whole.status >= 200 && whole.status <= 999);
    else
        FUZZ_CHECK(whole.body.empty());
    FUZZ_CHECK(Read(bytes, 1) == whole);
    FUZZ_CHECK(Read(bytes, seed) == whole);
    return 0;
}
