// An HTTP client whose requests run asynchronously on the event loop. Replies come back as
// events, each run through Guarded(), on the user-interface thread.
//
// Replies are untrusted: redirects are not followed (a 3xx arrives as the page it is), a reply
// whose status line and headers together pass MaxHeaderBytes, or whose body passes MaxBytes,
// is aborted at once and reported as an error, and the whole transfer (connecting included) is
// cut off after TimeoutMs. Only http: and https: addresses are fetched. A request running when
// the application object is destroyed (a quit) ends at once.
//
// A request goes the way the desktop's proxy settings give for its address (looked up off the
// user-interface thread); without a proxy, every address of the host is tried in turn, the next
// when one has not connected within a moment. Every request asks past any cache on the way.
//
// The object must stay alive until its reply or failure has been delivered; destroying it
// earlier cancels the request and no event follows. A socket that nothing holds is handed to
// KeepUntilDone(), which keeps it alive until its event has been handled and then deletes it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"

class HTTPSocket {
public:
    HTTPSocket();
    virtual ~HTTPSocket();
    HTTPSocket(const HTTPSocket&) = delete;
    HTTPSocket& operator=(const HTTPSocket&) = delete;

    // Limits for untrusted replies, read when a request starts. TimeoutMs 0 or less: no limit.
    Integer MaxBytes = 64 * 1024;
    Integer TimeoutMs = 30000;
    // The status line and the headers together (and a chunked body's trailers).
    static constexpr Integer MaxHeaderBytes = 16 * 1024;

    // Error codes. A download into a file whose reply is not 2xx fails with the HTTP status
    // itself (300 to 599) as its code.
    static constexpr Integer ErrorNetwork = 100;          // any other network failure
    static constexpr Integer ErrorConnectionLost = 102;   // refused, closed or reset
    static constexpr Integer ErrorHostNotFound = 103;
    static constexpr Integer ErrorTimedOut = 104;
    static constexpr Integer ErrorBadAddress = 107;       // not an http: or https: address
    static constexpr Integer ErrorTooLarge = 108;         // more than MaxBytes or MaxHeaderBytes
    static constexpr Integer ErrorFileWrite = 109;        // the target file could not be written

    // Starts a GET; the reply, whatever its status, arrives through PageReceived, a failure
    // through Error. A request still running is cancelled first.
    void Get(const std::string& url);
    // Starts a GET whose content is saved into file. Only a complete 2xx reply replaces the
    // file, through the replacing write of FolderItem::CreateBinaryFile (the folder is created
    // when missing); then DownloadComplete. Anything else keeps the old file and raises Error.
    void Get(const std::string& url, const FolderItem& file);
    // Stops the running request; no event follows.
    void Cancel();
    bool Busy() const;

    // Takes a socket that nothing else holds and keeps it alive until its request has ended
    // and its event handler has returned, then deletes it. A socket with no request running
    // is deleted at once.
    static void KeepUntilDone(std::unique_ptr<HTTPSocket> socket);

    using Headers = std::map<std::string, std::string>;
    std::function<void(HTTPSocket&, const std::string& url, Integer status, const Headers&,
                       const std::string& content)> PageReceived;
    std::function<void(HTTPSocket&, const std::string& url, Integer status, const Headers&,
                       const FolderItem& file)> DownloadComplete;
    std::function<void(HTTPSocket&, Integer code)> Error;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The program's end while a lookup still runs. The toolkit waits for a name lookup (a name
// server that never answers) as the application object goes, and for a proxy lookup (a PAC
// script or WPAD that hangs) on the way out; either may take long. Called before the shutdown
// with the program's status: when a lookup is still running as the application object goes
// (its windows, the clipboard and the display already let go), the process ends there at once
// with that status. Without an application object it ends here at once when one is running.
void EndAtOnceIfLookupHangs(int status);

// Test seams, used by tests only. The addresses a host name resolves to, in the order given (an
// empty list hands the name back to the resolver); and TLS support taken away, as on a machine
// without it.
void SetHostAddressesOverride(const std::string& host, const std::vector<std::string>& addresses);
void SetTlsUnavailableOverride(bool unavailable);
// Every proxy lookup from now on takes this long, as one that hangs (0: as it comes).
void SetProxyLookupDelayOverride(int milliseconds);

// An HTTP client as a non-visual control of a window (a window that downloads). It has no
// widget; its record may carry a Port, which the addresses given to Get() make unneeded.
class SocketControl : public Control, public HTTPSocket {
public:
    explicit SocketControl(Window& owner);
    void Apply(const LayoutEntry& entry) override;
};
