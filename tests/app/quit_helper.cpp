// A small program for the quit-path tests: the program's own start (RunDimensa) with the real
// App and the real event loop, in a process of its own so that a signal sent to it cannot end
// the test runner.
//
//   quit_helper start           the normal start
//   quit_helper failing-start   a start that fails half-way (its menu bar has no File menu)
//   quit_helper unbuildable     a start whose App cannot be built (its constructor throws); with
//                               no App, no commands are read, so its error box is answered at once
//   quit_helper nohup           the normal start, SIGHUP ignored by whoever started it
//   quit_helper ignoring        the normal start, SIGHUP, SIGINT and SIGTERM ignored by whoever
//                               started it
//
// It prints one line per event on stdout: "opened" when App's Open has finished, "close" each
// time App's Close runs, "dialog: <text>" when a box comes up (the box then stays up until the
// program quits, as a user who has not answered it). Its exit status is the program's. It
// reads commands on stdin, one a line: "commit" raises the session manager's commit-data
// request (then prints "committed"), "help" chooses Help > Open Help (then prints "help"),
// "get <address>" starts an HTTP request that stays running (then prints "requested"; its end
// prints "request ended"), "hang-proxy" makes every later proxy lookup hang as a PAC script or
// WPAD that never answers (then prints "proxy hangs"), "ok" answers the box that is up, "ping"
// prints "pong" (the event loop is still running). The process's usual end, through its exit
// handlers, prints "exit handlers".
// "check-off" turns the start-up update check off as the Preferences window's OK does, "skip
// <version>" skips a version as the update offer's Skip This Version does (both then print
// "set"); "quit" chooses File > Quit and "close-window" closes the last open window with its
// close button, as the user does (both after the command's own turn of the loop);
// "toolkit-exit" ends the process through exit(1) from the event loop, as the toolkit does
// when it gives up.
// HOME and the XDG folders come from the test, which points them at a temporary folder.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <unistd.h>

#include "app/app.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/system.h"

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

QEventLoop* boxUp = nullptr;   // the box waiting for an answer, if any

void Command(const std::string& command) {
    if (command == "commit") {
        auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        QSessionManager* manager = gui ? gui->findChild<QSessionManager*>() : nullptr;
        if (!manager) {
            Say("no session manager");
            return;
        }
        emit gui->commitDataRequest(*manager);
        Say("committed");
    } else if (command == "help") {
        app().HelpOpenHelp_Action();
        Say("help");
    } else if (command.rfind("get ", 0) == 0) {
        auto socket = std::make_unique<HTTPSocket>();
        socket->PageReceived = [](HTTPSocket&, const std::string&, Integer, const HTTPSocket::Headers&,
                                  const std::string&) { Say("request ended"); };
        socket->Error = [](HTTPSocket&, Integer) { Say("request ended"); };
        socket->Get(command.substr(4));
        HTTPSocket::KeepUntilDone(std::move(socket));
        Say("requested");
    } else if (command == "hang-proxy") {
        SetProxyLookupDelayOverride(120000);
        Say("proxy hangs");
    } else if (command == "ok") {
        if (boxUp)
            boxUp->quit();
    } else if (command == "ping") {
        Say("pong");
    } else if (command == "check-off") {
        app().noUpdateCheck = true;
        Say("set");
    } else if (command.rfind("skip ", 0) == 0) {
        app().lastUpdateCheckVersion = std::stoll(command.substr(5));
        Say("set");
    } else if (command == "quit") {
        QTimer::singleShot(0, [] {
            if (MenuItem* quit = MenuBar1::instance().Lookup("FileQuit"))
                quit->Action()->trigger();
        });
    } else if (command == "toolkit-exit") {
        // As the toolkit ends the process when it gives up (the X11 plugin on a broken
        // connection): exit() from the GUI thread, in the middle of the event loop.
        QTimer::singleShot(0, [] { std::exit(1); });
    } else if (command == "close-window") {
        QTimer::singleShot(0, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    window->close();
        });
    }
}

// Reads the commands on stdin while the event loop runs.
class CommandReader {
public:
    CommandReader() : input_(STDIN_FILENO, QSocketNotifier::Read) {
        QObject::connect(&input_, &QSocketNotifier::activated, &input_, [this] { Read(); });
    }

private:
    void Read() {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            Command(line);
        }
    }
    QSocketNotifier input_;
    std::string pending_;
};

// The real App, reporting its Open and Close, with the commands read while it runs.
class ProbedApp final : public App {
public:
    explicit ProbedApp(bool buildable) {
        if (!buildable)
            throw std::runtime_error("the application object cannot be built");
    }

protected:
    void Event_Open() override {
        App::Event_Open();
        Say("opened");
    }
    void Event_Close() override {
        Say("close");
        App::Event_Close();
    }

private:
    CommandReader commands_;
};

}  // namespace

int main(int argc, char** argv) {
    // As the program's own main: a run as the superuser for a user is that user's from here on.
    if (!BecomeTheRunsUser())
        return 1;
    const std::string mode = argc > 1 ? argv[1] : "start";
    // As started from a terminal in the foreground, whatever the test runner inherited.
    for (int signal : {SIGINT, SIGHUP, SIGTERM})
        std::signal(signal, SIG_DFL);
    if (mode == "nohup" || mode == "ignoring")
        std::signal(SIGHUP, SIG_IGN);
    if (mode == "ignoring") {
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGTERM, SIG_IGN);
    }

    SetOnlineOverride(false);   // no update request leaves the machine
    // The usual end of a process, which an end at once skips.
    std::atexit([] { Say("exit handlers"); });
    SetDialogResponder([&mode](const DialogRequest& request) {
        std::string text = request.message;
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        Say("dialog: " + text);
        if (mode == "unbuildable")
            return MessageDialog::Button::Cancel;
        QEventLoop box;   // the box stays up until it is answered or the program quits
        QEventLoop* outer = std::exchange(boxUp, &box);
        box.exec();
        boxUp = outer;
        return MessageDialog::Button::Cancel;
    });

    // The program's own start, with the probed App in place of the plain one.
    return RunDimensa(argc, argv, [&mode] {
        auto application = std::make_unique<ProbedApp>(mode != "unbuildable");
        static MenuBar bare;   // no File menu: App's Open fails at its second step
        application->SetMenuBar(mode == "failing-start" ? bare : MenuBar1::instance());
        return std::unique_ptr<App>(std::move(application));
    });
}
