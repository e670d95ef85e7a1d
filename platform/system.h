// The operating system's services: clipboard, browser, launching a file, online state, version.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

void SetClipboardText(const std::string& text);
std::string ClipboardText();

// Opens an address in the default browser, through the desktop's opener (xdg-open). Only an
// absolute address (one with a scheme) is handed over. Whether the browser manages is its
// business: nothing is reported. The opener runs in a session of its own and outlives the
// program: signals meant for the program's terminal never reach it, and the program's end
// leaves it running, silently.
void ShowURL(const std::string& url);

// How long the desktop's opener may run before a launch counts as done: some desktops' opener
// only returns when the viewer it started closes.
constexpr int kLaunchGraceMs = 3000;

// Opens a file in its default application through the desktop's opener (xdg-open), without
// blocking and without waiting for the application to close. done, when given, is told once
// whether that worked: false when the opener cannot be started or ends with a failure (it exits
// 3 when no application can open the file), true when it ends well or is still running after
// kLaunchGraceMs. It is told from the event loop, or at once when the failure is known at once.
// The opener runs in a session of its own and outlives the program, as for ShowURL.
void LaunchFile(const std::string& path, std::function<void(bool opened)> done = {});

// Whether the computer is online: any network interface that is up, not loopback, with an
// address (Qt's reachability information where its backend loads).
bool IsOnline();

// The kernel release as numbers ("6.1.0-18-amd64" gives 6, 1, 0); nullopt when unknown.
struct OSVersion { int major = 0, minor = 0, bug = 0; };
std::optional<OSVersion> SystemVersion();
// The numbers at the start of a kernel release text; nullopt when it starts with none.
std::optional<OSVersion> ParseOSVersion(std::string_view release);

// Test seams: record instead of acting (a launch's done is told the recorder's answer at once).
void SetURLRecorder(std::function<void(const std::string&)> recorder);
void SetLaunchRecorder(std::function<bool(const std::string& path)> recorder);
void SetOnlineOverride(std::optional<bool> online);
