// The update checker: one per check, asks the maker's web server whether a newer version exists
// and offers its download page. Nothing holds it; App hands it to HTTPSocket::KeepUntilDone(),
// which releases it once its reply or failure has been handled.
#pragma once

#include <string>

#include "platform/http.h"

class VersionCheck final : public HTTPSocket {
public:
    VersionCheck();

    // Builds the request and starts it; returns at once. Offline, nothing is sent.
    void CheckForLatestVersion(Integer programNumber, const std::string& downloadAddress);

    std::string OS;
    std::string version;
    std::string osVersion;
    std::string programNumber;
    std::string downloadUrl;

private:
    void Event_PageReceived(const std::string& url, Integer status, const Headers& headers,
                            const std::string& content);
};

// The maker's web server (host, optionally ":port") that the check asks and whose download page
// it offers.
std::string UpdateServer();
// Test seam: points the check at another server; an empty text restores the maker's.
void SetUpdateServer(const std::string& server);
