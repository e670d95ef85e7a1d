// `make bench`: start-up and memory of the real program against a bare Qt program showing a like
// window (each in its own process, several runs, medians; instructions counted by callgrind when
// valgrind is there), then the Conversions window's
// keystroke, UpdateList and the catalogue build measured in this process. Prints one table.
//
// Everything runs with HOME and the XDG folders in a fresh temporary folder holding a
// preferences file that turns the update check off, so nothing leaves the machine and the
// user's settings are never touched.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "bench/probe_support.h"
#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "platform/system.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

double Least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The bench's private home: the XDG folders and a preferences file with the update check off.
fs::path MakeHome() {
    char pattern[] = "/tmp/dimensa-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const fs::path home(made);
    for (const char* sub : {"config", "data", "cache", "run"})
        fs::create_directories(home / sub);
    fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    PrefsValues off;
    off.noUpdateCheck = true;
    std::ofstream prefs(home / "config" / kPrefsFileName, std::ios::binary);
    const std::string bytes = EncodePrefs(off);
    prefs.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return home;
}

struct ProbeRun {
    double startupMs = 0;
    double peakMiB = 0;
    double cpuMs = 0;
    bool ok = false;
};

// The toolkit's own diagnostics of the probes (the offscreen platform's "does not support")
// go to this file; it is shown when a probe fails.
fs::path probeLog;

void ShowProbeLog() {
    std::ifstream log(probeLog);
    std::string line;
    while (std::getline(log, line))
        std::fprintf(stderr, "  %s\n", line.c_str());
}

// Runs argv (searched on PATH) with its standard output returned and its standard error
// appended to the probe log; start is the monotonic clock just before the process began.
std::string Spawn(std::vector<std::string> args, long long& start) {
    std::string text;
    int out[2];
    if (pipe(out) != 0)
        return text;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, probeLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    start = bench::MonotonicNanoseconds();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[256];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(pid, &status, 0);
    return text;
}

// Starts the probe and reads the moment of its first paint; the clock is the same monotonic
// one in both processes, so the difference is process start to first paint.
ProbeRun RunProbe(const std::string& program) {
    ProbeRun run;
    long long start = 0;
    const std::string text = Spawn({program}, start);
    long long at = 0, kib = 0, cpu = 0;
    if (std::sscanf(text.c_str(), "%lld %lld %lld", &at, &kib, &cpu) == 3) {
        run.cpuMs = static_cast<double>(cpu) / 1e6;
        run.startupMs = static_cast<double>(at - start) / 1e6;
        run.peakMiB = static_cast<double>(kib) / 1024.0;
        run.ok = true;
    }
    return run;
}

// Instructions the probe runs to its first paint, counted by callgrind: a figure that other
// work on the machine does not move. 0 when valgrind is not there.
double InstructionsToFirstPaint(const std::string& program) {
    const fs::path out = probeLog.parent_path() / "callgrind.txt";
    long long start = 0;
    Spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
           "--log-file=" + out.string(), program},
          start);
    std::ifstream log(out);
    std::string line;
    double refs = 0;
    while (std::getline(log, line)) {
        const auto at = line.find("refs:");
        if (at == std::string::npos)
            continue;
        std::string digits;
        for (char c : line.substr(at))
            if (c >= '0' && c <= '9')
                digits += c;
        refs = digits.empty() ? 0 : std::stod(digits);
    }
    return refs;
}

double PairRatio(const std::vector<double>& real, const std::vector<double>& bare) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < real.size() && i < bare.size(); ++i)
        if (bare[i] > 0)
            ratios.push_back(real[i] / bare[i]);
    return Median(ratios);
}

template <typename F>
double TimeMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Row {
    std::string what;
    double value;
    std::string unit;
    double floor;        // the floor measured in the same run, or 0
    double target;       // the highest value (or ratio, with a floor) that passes
};

void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n| Measure | Dimensa | Floor | Ratio | Target | |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    for (const Row& r : rows) {
        char floor[32] = "", ratio[32] = "", target[32];
        bool pass = false;
        if (r.floor > 0) {
            std::snprintf(floor, sizeof floor, "%.2f %s", r.floor, r.unit.c_str());
            const double x = r.value / r.floor;
            std::snprintf(ratio, sizeof ratio, "%.2fx", x);
            std::snprintf(target, sizeof target, "<= %.2fx", r.target);
            pass = x <= r.target;
        } else {
            std::snprintf(target, sizeof target, "< %g %s", r.target, r.unit.c_str());
            pass = r.value < r.target;
        }
        std::printf("| %s | %.3f %s | %s | %s | %s | %s |\n", r.what.c_str(), r.value, r.unit.c_str(),
                    floor, ratio, target, pass ? "ok" : "MISSED");
    }
}

}  // namespace

// The offscreen platform says what it cannot do each time a window is raised; that is not news.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "Qt: " : "", qPrintable(message));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreen);
    int runs = 21;
    if (argc > 1)
        runs = std::max(1, std::atoi(argv[1]));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path home = MakeHome();
    probeLog = home / "probes.log";
    std::error_code error;
    const fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
    const std::string real = (dir / "dimensa_startup_probe").string();
    const std::string bare = (dir / "bare_qt_probe").string();

    std::string loadAverage;
    {
        std::ifstream load("/proc/loadavg");
        std::getline(load, loadAverage);
        loadAverage = loadAverage.substr(0, loadAverage.find(' '));
    }

    // Start-up and memory: one warm-up run each (font caches), then the two alternately.
    RunProbe(real);
    RunProbe(bare);
    std::vector<double> realMs, bareMs, realMiB, bareMiB, realCpu, bareCpu;
    for (int i = 0; i < runs; ++i) {
        for (const bool isReal : {true, false}) {
            const ProbeRun r = RunProbe(isReal ? real : bare);
            if (!r.ok) {
                std::fprintf(stderr, "%s reported no first paint; its messages:\n", (isReal ? real : bare).c_str());
                ShowProbeLog();
                return 1;
            }
            (isReal ? realMs : bareMs).push_back(r.startupMs);
            (isReal ? realMiB : bareMiB).push_back(r.peakMiB);
            (isReal ? realCpu : bareCpu).push_back(r.cpuMs);
        }
    }

    const double realIr = InstructionsToFirstPaint(real);
    const double bareIr = InstructionsToFirstPaint(bare);

    // The rest in this process, on the application as start-up makes it.
    static int qtArgc = 1;
    static char name[] = "dimensa-bench";
    static char* qtArgv[] = {name, nullptr};
    PlatformInit(qtArgc, qtArgv);
    SetOnlineOverride(false);
    InitFileTypes();
    std::unique_ptr<App> application = NewAppInstance();
    ApplicationAddMenuHandlers();
    const double openMs = TimeMs([&] { application->RaiseOpen(); });
    App& a = *application;

    std::vector<double> catalogueMs;
    for (int i = 0; i < 300; ++i) {
        catalogueMs.push_back(TimeMs([&] {
            a.numConstants = 0;
            a.InitConstants();
            a.InitConversionStuff();
        }));
    }

    UnitWindow& w = UnitWindow::instance();
    w.Show();
    QWidget* top = w.Widget();
    QApplication::setActiveWindow(top);
    if (!QTest::qWaitForWindowExposed(top))
        std::fprintf(stderr, "the Conversions window was never exposed\n");
    auto* combo = qobject_cast<QComboBox*>(w.TypePopup().Widget());
    const int distance = combo ? combo->findText(QStringLiteral("Distance")) : -1;
    w.TypePopup().SetListIndex(distance);
    w.UnitPopup().SetListIndex(0);
    Listbox& list = w.ListBox1();
    auto* view = qobject_cast<QTreeView*>(list.Widget());
    auto* edit = qobject_cast<QLineEdit*>(w.EntryEdit().Widget());
    if (distance < 0 || !view || !edit) {
        std::fprintf(stderr, "the Conversions window is not as expected\n");
        return 1;
    }
    edit->setFocus();
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    const Integer units = list.ListCount();

    std::vector<double> updateMs;
    for (int i = 0; i < 300; ++i) {
        updateMs.push_back(TimeMs([&] { w.UpdateList(); }));
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }

    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    std::vector<double> keyMs;
    const std::string before = list.Cell(0, 0);
    std::string typed;
    for (int i = 0; i < 150; ++i) {
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace}) {
            keyMs.push_back(TimeMs([&] {
                QTest::keyClick(edit, key);
                view->viewport()->repaint();
            }));
            if (i == 0 && key == Qt::Key_5)
                typed = list.Cell(0, 0);
        }
    }
    view->viewport()->removeEventFilter(&counter);
    const int paints = counter.paints;
    const int keys = static_cast<int>(keyMs.size());

    // The window's own share of start-up: built, its records applied and its first category
    // listed, again and again (another window stays open so that closing it does not quit).
    ConstantsWindow::instance().Show();
    std::vector<double> windowMs;
    for (int i = 0; i < 30; ++i) {
        UnitWindow::instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windowMs.push_back(TimeMs([] { UnitWindow::instance().Show(); }));
    }

    application.reset();
    PlatformShutdown();
    fs::remove_all(home, error);

    std::printf("Dimensa bench: %d runs of each start-up (medians unless marked), QT_QPA_PLATFORM=%s, "
                "load average %s\n", runs, std::getenv("QT_QPA_PLATFORM"), loadAverage.c_str());
    std::printf("Keystrokes on Distance (%lld units): %d keys, %d list paints; first row %s -> %s\n",
                static_cast<long long>(units), keys, paints, before.c_str(), typed.c_str());
    std::printf("App Open, once (preferences, catalogue, window; also the toolkit's first load of its font "
                "database, which any program pays): %.3f ms\n", openMs);
    std::vector<Row> table{
        {"Start-up to first paint", Median(realMs), "ms", Median(bareMs), 1.25},
        {"Start-up CPU time (user + system) to first paint", Median(realCpu), "ms", Median(bareCpu), 1.25},
        // Other work on the machine only ever adds time: the best run is the least disturbed one,
        // and a real run against the bare run next to it sees about the same disturbance.
        {"Start-up to first paint, best run", Least(realMs), "ms", Least(bareMs), 1.25},
        {"Start-up CPU time to first paint, best run", Least(realCpu), "ms", Least(bareCpu), 1.25},
        {"Start-up to first paint, median of side-by-side ratios", PairRatio(realMs, bareMs), "x", 1, 1.25},
        {"Peak resident memory after start-up", Median(realMiB), "MiB", Median(bareMiB), 1.25},
        {"Keystroke to list repainted (Distance)", Median(keyMs), "ms", 0, 4},
        {"UpdateList (Distance)", Median(updateMs), "ms", 0, 1},
        {"Catalogue build (InitConstants + InitConversionStuff)", Median(catalogueMs), "ms", 0, 0.5},
        {"Catalogue build + Conversions window built and filled", Median(catalogueMs) + Median(windowMs), "ms", 0, 5},
    };
    if (realIr > 0 && bareIr > 0)
        table.insert(table.begin() + 2, {"Start-up instructions to first paint (callgrind)", realIr / 1e6, "M", bareIr / 1e6, 1.25});
    else
        std::printf("(valgrind not found: no instruction counts)\n");
    PrintTable(table);
    return 0;
}
