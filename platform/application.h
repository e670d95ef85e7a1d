// The application object and its event loop. One object per run, created before any window;
// its Open event is raised once when the loop starts (no window exists then) and its Close
// event once when the application quits, however it quits: Quit, closing the last window, a
// termination signal, the session ending, the display going away; but only when Open has
// finished: a start that failed, or a quit that came before Open finished, ends the program
// without Close.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/files.h"
#include "platform/menu.h"
#include "platform/text.h"

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();   // the registered object, or null

    void SetMenuBar(MenuBar& bar);
    MenuBar* GetMenuBar() const { return menuBar_; }

    // Application-level menu handlers by item name, offered a command after the front window.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    void AddMenuHandler(const std::string& itemName, std::function<bool(Integer)> handler);
    bool HasMenuHandler(const std::string& itemName) const;
    bool HandleMenu(const std::string& itemName, Integer index);

    // Runs the event loop: raises Open, then runs until Quit; raises Close once. Returns the
    // exit status. SIGTERM, SIGHUP and SIGINT quit through Quit (SIGHUP and SIGINT not when
    // the program was started with them ignored); the session manager's commit-data request
    // raises CommitData and the program goes on.
    // A failure in Open is reported and the program quits without Close, with status 1 however
    // the report is dismissed; a quit that comes before Open has finished (during a box that
    // Open shows) quits without Close too.
    int Run();
    void Quit();
    // The user's quit (File > Quit, or closing the last window): as Quit, and QuitByUser() is
    // true during the Close it runs, so that Close may still tell the user something.
    void UserQuit();
    bool Quitting() const { return quitting_; }
    bool QuitByUser() const { return quitByUser_; }

    // Raises Open once; for tests that drive the start-up without an event loop of their own.
    void RaiseOpen();
    // Raises Close unless it has run.
    void RaiseClose();
    // The session manager asks the program to store its data (a session save, or a logout that
    // may still be cancelled): raises CommitData once Open has finished; the program goes on.
    void CommitData();

    FolderItem ExecutableFile() const;
    // The version the program was built as; set once by the start-up code.
    void SetVersion(Integer major, Integer minor, Integer bug);
    std::string Version() const;
    Integer MajorVersion() const;
    Integer MinorVersion() const;
    Integer BugVersion() const;

protected:
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_CommitData() {}

private:
    friend class Window;
    // The last open window has closed: a program without a window has no menu left to quit
    // from, so it quits (once it has opened).
    void LastWindowClosed();
    // The quit's Close: runs it once when Open finished, else never.
    void CloseOnQuit();
    MenuBar* menuBar_ = nullptr;
    std::map<std::string, std::function<bool(Integer)>> menuHandlers_;
    bool opened_ = false;    // Open was raised
    bool started_ = false;   // Open finished without an error and no quit came during it
    bool closed_ = false;
    bool quitting_ = false;
    bool quitByUser_ = false;   // the quit came from the user, not a signal or the session
    bool running_ = false;   // inside Run's event loop
    Integer major_ = 0, minor_ = 0, bug_ = 0;
};

// Prepares the toolkit (the Qt application object) before anything else; call first in main.
// argc and argv must outlive the toolkit. Tests whose harness made the toolkit's object call it
// too: it then only gives the program its look. From then on the display going away (which
// the toolkit answers by ending the process) quits as a termination signal does, and the
// program then ends at once with status 1; a toolkit that cannot start (no display to connect
// to) ends the program with status 1 too, after its own message.
void PlatformInit(int& argc, char** argv);
// Ends the toolkit made by PlatformInit; call last, after the application object is gone.
void PlatformShutdown();
