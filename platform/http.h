// An HTTP client whose requests run asynchronously on the event loop. Replies come back as
// events. The object must stay alive until its reply or failure has been delivered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

class HTTPSocket {
public:
    HTTPSocket();
    virtual ~HTTPSocket();
    HTTPSocket(const HTTPSocket&) = delete;
    HTTPSocket& operator=(const HTTPSocket&) = delete;

    // Limits for untrusted replies: the content is cut at MaxBytes, redirects are not followed,
    // the whole transfer times out after TimeoutMs.
    Integer MaxBytes = 64 * 1024;
    Integer TimeoutMs = 30000;

    // Starts a GET; the reply arrives through PageReceived, a failure through Error.
    void Get(const std::string& url);
    // Starts a GET whose content is saved into file (replaced only on success).
    void Get(const std::string& url, const FolderItem& file);
    void Cancel();
    bool Busy() const;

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
