// The operating system's services: clipboard, browser, launching a file, online state, version.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

void SetClipboardText(const std::string& text);
std::string ClipboardText();

// Opens an address in the default browser.
void ShowURL(const std::string& url);

// Opens a file in its default application; false when that failed.
bool LaunchFile(const std::string& path);

// Whether the computer is online: any network interface that is up, not loopback, with an
// address (Qt's reachability information where its backend loads).
bool IsOnline();

// The kernel release as numbers ("6.1.0-18-amd64" gives 6, 1, 0); nullopt when unknown.
struct OSVersion { int major = 0, minor = 0, bug = 0; };
std::optional<OSVersion> SystemVersion();
// The numbers at the start of a kernel release text; nullopt when it starts with none.
std::optional<OSVersion> ParseOSVersion(std::string_view release);

// Test seams: record instead of acting.
void SetURLRecorder(std::function<void(const std::string&)> recorder);
void SetLaunchRecorder(std::function<bool(const std::string& path)> recorder);
void SetOnlineOverride(std::optional<bool> online);
