// The monkey test: thousands of random texts typed, pasted and composed into every text field of
// every window, every button pressed, every pop-up row picked. Whatever comes in, no window may
// fail or hang, and every result field must show a number in the form Str or Format writes it,
// "Undefined", "inf", "-inf" or "nan".
//
// The texts come from a seeded generator. The seed is printed when the run starts, and
// DIMENSA_MONKEY_SEED=<number> replays (or varies) a run; each test function draws from a
// stream of its own, so it can be replayed alone. A failure names the seed and the last
// steps that led to it; a watchdog thread aborts the run with the same account when one step
// does not end. Message boxes are answered by TestApp's responder, web pages and launches are
// recorded, and the network counts as offline, so nothing blocks and nothing leaves the machine.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "calculators/basis_weight_window.h"
#include "calculators/fractions_window.h"
#include "calculators/thermal_noise_window.h"
#include "gauges/sheet_window.h"
#include "gauges/wire_window.h"
#include "prefs/prefs_window.h"
#include "solids/volume_calculator.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

// The sanitizer build runs many times slower: it gets fewer rounds of the same kinds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// DIMENSA_MONKEY_SCALE=<n> runs n times the rounds, for a longer search by hand.
int Rounds(int plain) {
    static const int scale = [] {
        const char* text = std::getenv("DIMENSA_MONKEY_SCALE");
        const double value = text ? Val(text) : 1;
        return value >= 1 && value <= 1000 ? static_cast<int>(value) : 1;
    }();
    return scale * (kSanitized ? std::max(1, plain / 5) : plain);
}

constexpr std::uint64_t kDefaultSeed = 20261214;
// No single step (one key, one click, one pasted text) may take longer than this.
constexpr std::chrono::seconds kStepLimit{kSanitized ? 120 : 30};

constexpr const char* kNoBlank =
    "You must leave at least one entry, the one you wish to be calculated, blank.";
constexpr const char* kTwoBlanks =
    "You may only leave one entry blank, the one you wish to be calculated.";
const char* const kBasisFields[] = {"EditWeight", "EditThickness", "EditDensity"};
const char* const kThermalInputs[] = {"EditTemperature", "EditBandwidth", "EditResistance"};
const char* const kThermalResults[] = {"EditNoise", "EditdBu", "EditdBV"};

// What a solver may say before the fields are written back.
const std::vector<std::string> kSolverMessages = {
    "Improper input values",
    "Unable to calculate the value.",
    "The inner radius cannot be greater than the outer radius.",
    "Unable to calculate the inner radius, the input data is not valid.",
};

// A text as a failure report shows it: control characters escaped, long texts cut.
std::string Shown(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 120; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (text.size() > 120)
        out += "... (" + Str(Len(text)) + " characters)";
    return out;
}

// A number exactly as Str or Format writes one: optional "-", digits, optional point with
// digits, optional "e", sign and digits; or a non-finite value. Neither writes "-0".
bool IsNumberText(std::string_view s) {
    if (s == "inf" || s == "-inf" || s == "nan")
        return true;
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool nonZero = false;
    auto digits = [&](bool significant) {
        std::size_t count = 0;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i, ++count)
            if (significant && s[i] != '0')
                nonZero = true;
        return count;
    };
    const bool negative = i < n && s[i] == '-';
    if (negative)
        ++i;
    if (digits(true) == 0)
        return false;
    if (i < n && s[i] == '.') {
        ++i;
        if (digits(true) == 0)
            return false;
    }
    if (i < n && s[i] == 'e') {
        ++i;
        if (i >= n || (s[i] != '+' && s[i] != '-'))
            return false;
        ++i;
        if (digits(false) == 0)
            return false;
    }
    return i == n && !(negative && !nonZero);
}

bool IsIntegerText(std::string_view s) {
    std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return s != "-0";
}

// ---------------------------------------------------------------------------------------------
// The record of the last steps, and the watchdog that reads it.

class Journal {
public:
    void Note(std::string step) {
        std::lock_guard<std::mutex> lock(mutex_);
        steps_.push_back(std::move(step));
        if (steps_.size() > 10)
            steps_.pop_front();
        last_ = Clock::now();
    }
    void Beat() {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = Clock::now();
    }
    std::string Tail() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        for (const std::string& step : steps_)
            out += "  " + step + "\n";
        return out;
    }
    std::chrono::steady_clock::duration Quiet() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return Clock::now() - last_;
    }

private:
    using Clock = std::chrono::steady_clock;
    mutable std::mutex mutex_;
    std::deque<std::string> steps_;
    Clock::time_point last_ = Clock::now();
};

// Aborts the process when the journal stays quiet longer than the step limit: a hang fails
// at once, with the steps that led to it, instead of at the test runner's time-out.
class Watchdog {
public:
    Watchdog(const Journal& journal, std::uint64_t seed)
        : journal_(journal), seed_(seed), thread_([this] { Run(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
            if (journal_.Quiet() > kStepLimit) {
                const std::string account = "robustness_test: a step did not end within " +
                                            Str(static_cast<Integer>(kStepLimit.count())) +
                                            " s (seed " + Str(static_cast<Integer>(seed_)) +
                                            "). Last steps:\n" + journal_.Tail();
                std::fputs(account.c_str(), stderr);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const Journal& journal_;
    std::uint64_t seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// ---------------------------------------------------------------------------------------------
// The texts.

// Inputs that have broken number readers and calculators before: overflow and underflow,
// words for special values, lone signs and points, fractions by zero, the edges of 64-bit
// integers, locale forms and digits of other scripts.
const std::vector<std::string> kTricky = {
    "1e400", "-1e400", "1e-400", "-1e-400", "nan", "NaN", "-nan", "inf", "-inf", "Infinity",
    "-", "+", ".", "-.", "+.e5", "e5", "1e", "1e+", "1e-", "1.2.3", "--1", "+-1", "0x1p3",
    "1/0", "0/0", "-1/0", "1/-0", "0/-0", "1/0/0", "3//4", "/", "//", "/2", "1/", "1e400/1e400",
    "1e-400/1e-400", "1e400/-1e400", "-0", "-0.0", "0", "00000", "0.0000001", "0.0000005",
    "-0.0000005", "0.00000049999", "-0.0000015", "9223372036854775807", "9223372036854775808",
    "-9223372036854775808", "-9223372036854775809", "9223372036854.775807",
    "-9223372036854.775808", "9223372036854.7758", "-9223372036854.7759", "9.3e12", "1e19",
    "-1e19", "1e308", "1.7976931348623157e308", "1.7976931348623159e308",
    "-1.7976931348623157e308", "1e26", "3e26", "1e30", "-1e30", "1e150", "1e300", "-1e300",
    "1e-150", "1e-300", "4.9e-324", "2.4e-324", "2.2250738585072014e-308",
    "1e99999999999999999999", "1e-99999999999999999999", "1 / 2", " 12", "\t3", "12 ", "1,5",
    "1_000", "1e5e5", "1.e5", ".5", "5.", "-.5e-5", "0e0", "-0e-0", "1E+308", "1e+0308",
    "\xd9\xa3", "\xef\xbc\x91", "\xe2\x88\x92" "1", "\xc2\xbd", "\xc2\xb2", "\xcf\x80",
    "1\xc2\xa0" "000", "\xef\xbb\xbf" "1", "\xe2\x80\x8b", "3\xe2\x81\x84" "4",
};

// Characters beyond ASCII: accents, a no-break space, superscripts and fractions, Greek, the
// minus sign, full-width and Arabic-Indic digits, right-to-left text and its override,
// invisible joiners, a byte order mark, a combining mark, CJK, an emoji, a mathematical digit,
// the replacement character, private use and the line separator.
const std::vector<char32_t> kWide = {
    0xE9, 0xDF, 0xA0, 0xB2, 0xBD, 0x3C0, 0x2212, 0xFF11, 0x661, 0x5D0, 0x200B, 0x200D,
    0x202E, 0xFEFF, 0x301, 0x4E2D, 0x1F600, 0x1D7D9, 0xFFFD, 0xE000, 0x2028, 0x2044,
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {}

    // mt19937_64 is the same everywhere, so a seed replays the same run on any machine.
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : rng_() % n; }
    bool Chance(std::uint64_t percent) { return Below(100) < percent; }

    // Any kind of text, most of them number-like, since numbers reach furthest into the
    // calculations.
    std::string Text() {
        const std::uint64_t kind = Below(100);
        if (kind < 12)
            return Printable(Below(40));
        if (kind < 22)
            return WithControls(Below(40));
        if (kind < 32)
            return WithWide(Below(30));
        if (kind < 62)
            return Number();
        if (kind < 70)
            return Fraction();
        if (kind < 92)
            return kTricky[Below(kTricky.size())];
        if (kind < 95)
            return "";
        return Long();
    }

    std::string Number() {
        std::string s;
        if (Chance(10))
            s += Chance(50) ? " " : "\t";
        if (Chance(40))
            s += '-';
        else if (Chance(10))
            s += '+';
        const std::uint64_t count = Chance(8) ? Below(400) : Below(10);
        const bool zeros = Chance(15);
        for (std::uint64_t i = 0; i < count; ++i)
            s += zeros && i < count / 2 ? '0' : Digit();
        if (Chance(50)) {
            s += '.';
            for (std::uint64_t i = Below(12); i > 0; --i)
                s += Digit();
        }
        if (Chance(35)) {
            s += Chance(80) ? 'e' : 'E';
            if (Chance(60))
                s += Chance(50) ? '-' : '+';
            for (std::uint64_t i = Below(5); i > 0; --i)
                s += Digit();
        }
        if (Chance(10))
            s += Printable(Below(5));
        return s;
    }

    std::string Fraction() {
        std::string s = Chance(80) ? Number() : Text();
        s += '/';
        s += Chance(80) ? Number() : kTricky[Below(kTricky.size())];
        if (Chance(15))
            s += "/" + Number();
        return s;
    }

    // Ten thousand characters.
    std::string Long() {
        constexpr std::size_t kLength = 10000;
        std::string s;
        switch (Below(8)) {
        case 0:
            for (std::size_t i = 0; i < kLength; ++i)
                s += Digit();
            break;
        case 1:
            s = "1" + std::string(kLength - 1, '0');
            break;
        case 2:
            s = "0." + std::string(kLength - 3, '0') + "1";
            break;
        case 3:
            s = "-" + std::string(kLength / 2, '9') + "." + std::string(kLength / 2 - 2, '9');
            break;
        case 4:
            s = Printable(kLength);
            break;
        case 5:
            for (std::size_t i = 0; i < kLength; ++i)
                s += Chr(static_cast<Integer>(kWide[Below(kWide.size())]));
            break;
        case 6:
            for (std::size_t i = 0; i < kLength / 2; ++i)
                s += "1/";
            break;
        default:
            s = std::string(kLength - 7, '9') + "e-99999";
            break;
        }
        return s;
    }

private:
    char Digit() { return static_cast<char>('0' + Below(10)); }

    std::string Printable(std::uint64_t length) {
        std::string s;
        for (std::uint64_t i = 0; i < length; ++i)
            s += static_cast<char>(0x20 + Below(0x5f));
        return s;
    }

    std::string WithControls(std::uint64_t length) {
        std::string s;
        for (std::uint64_t i = 0; i < length; ++i) {
            if (Chance(35))
                s += static_cast<char>(Chance(90) ? 1 + Below(31) : 0x7f);
            else
                s += Chance(50) ? Digit() : static_cast<char>(0x20 + Below(0x5f));
        }
        return s;
    }

    std::string WithWide(std::uint64_t length) {
        std::string s;
        for (std::uint64_t i = 0; i < length; ++i) {
            if (Chance(50))
                s += Chr(static_cast<Integer>(kWide[Below(kWide.size())]));
            else
                s += Digit();
        }
        return s;
    }

    std::mt19937_64 rng_;
};

// The key that types an ASCII character. Control characters arrive as the keys they stand for
// (Backspace, Tab, Return, Escape, Delete), the others as keys that type nothing.
Qt::Key KeyOf(char32_t c) {
    switch (c) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 10:
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 127: return Qt::Key_Delete;
    default: break;
    }
    if (c < 0x20)
        return Qt::Key_unknown;
    // Qt's codes for printable ASCII are the characters themselves, letters in upper case.
    if (c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    return static_cast<Qt::Key>(c);
}

std::string KeyName(Qt::Key key) {
    switch (key) {
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Home: return "Home";
    case Qt::Key_End: return "End";
    case Qt::Key_PageUp: return "PageUp";
    case Qt::Key_PageDown: return "PageDown";
    case Qt::Key_Return: return "Return";
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Space: return "Space";
    default: return Str(static_cast<Integer>(key));
    }
}

using gui_test::Combo;
using gui_test::Edit;

}  // namespace

// ---------------------------------------------------------------------------------------------

class RobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void conversions();
    void constants();
    void gauges();
    void basisWeight();
    void fractions();
    void solids();
    void thermalNoise();
    void preferences();
    void longTexts();
    void everyWindowAtOnce();

private:
    enum class Entry { Keys, Paste, Compose };

    std::string Failure(const std::string& what) const {
        return what + "\n(seed " + Str(static_cast<Integer>(seed_)) + "; last steps:\n" +
               journal_.Tail() + ")";
    }
    void Note(const std::string& step) { journal_.Note(step); }

    // Brings the window of class W to the front through the Windows menu, as the user does;
    // null when it did not open or could not be made active.
    template <class W>
    W* Bring(const char* menuItem);

    // Replaces the text of a field with text: selected with End and Shift+Home and deleted,
    // then typed key by key, pasted, or committed by an input method.
    void Enter(const std::string& where, TextField& field, const std::string& text, Entry how);
    void EnterAny(const std::string& where, TextField& field, const std::string& text);
    // Selects a little of the field's text and chooses Undo, Cut, Copy, Paste or Clear from
    // the Edit menu.
    void EditCommand(const std::string& where, TextField& field);
    void Key(const std::string& where, QWidget* widget, Qt::Key key,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(const std::string& where, PushButton& button);
    // Steps a pop-up one row down with the keyboard, back to the first row after the last.
    void StepDown(const std::string& where, PopupMenu& popup);
    // Picks a random row: with the arrow, page and end keys, or by clicking it in the open list.
    void PickAny(const std::string& where, PopupMenu& popup);
    void PickWithMouse(const std::string& where, PopupMenu& popup, int row);
    // Paints the list scrolled to a random place, so the cell drawing sees the values.
    void PaintList(Listbox& list);

    // Whether a result field's text is a number (or "Undefined", where allowed), counting the
    // kinds seen: a run that never reaches an infinity or a message tests less than it seems.
    bool Result(const std::string& text, bool undefinedAllowed = false) {
        const bool number = IsNumberText(text);
        if (number && text.back() == 'f')
            ++tally_["inf"];
        else if (number && text == "nan")
            ++tally_["nan"];
        else if (number)
            ++tally_["number"];
        else if (undefinedAllowed && text == "Undefined")
            ++tally_["Undefined"];
        else
            return false;
        return true;
    }

    // The messages shown since the last call.
    std::vector<std::string> NewMessages();

    // One round of a window: new texts, a pick, a press, and the check of what it shows.
    void ConversionsCheck(UnitWindow& w, const std::string& step);
    void ConversionsRound();
    void ConstantsRound();
    template <class W>
    void GaugeRound(const char* menuItem, const char* name);
    void GaugeCheck(Window& w, const std::string& step);
    void BasisWeightRound();
    void BasisWeightPress(BasisWeightWindow& w);
    void FractionsRound();
    void FractionsPress(FractionsWindow& w, int row);
    void SolidsRound();
    void SolidsPress(VolumeCalculator& w);
    void ThermalNoiseRound();
    void ThermalNoisePress(ThermalNoiseWindow& w);
    // A field filled with ten thousand characters at once, edited key by key at both ends, and
    // then a thousand characters typed one key at a time; check calculates and checks.
    void LongTexts(const std::string& where, TextField& field, const std::function<void()>& check);
    void PreferencesRound();

    std::uint64_t seed_ = kDefaultSeed;
    std::unique_ptr<Monkey> monkey_;
    Journal journal_;
    std::unique_ptr<Watchdog> watchdog_;
    std::unique_ptr<TestApp> app_;
    std::size_t messagesSeen_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::map<std::string, int> tally_;
};

// The description is built only when the check fails: some checks run a hundred thousand times.
#define MONKEY_VERIFY(cond, what)                 \
    do {                                          \
        if (!(cond))                              \
            QFAIL(Failure(what).c_str());         \
    } while (0)

// The offscreen platform warns at every raise, keyboard grab and size hint: thousands of lines
// that would bury the report and exhaust Qt Test's warning limit.
namespace {
QtMessageHandler qtHandler = nullptr;
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}
}  // namespace

void RobustnessTest::initTestCase() {
    qtHandler = qInstallMessageHandler(QuietOffscreen);
    if (const char* seed = std::getenv("DIMENSA_MONKEY_SEED"); seed && *seed)
        seed_ = static_cast<std::uint64_t>(Val(seed));
    qInfo("monkey seed %llu%s (DIMENSA_MONKEY_SEED replays a run)",
          static_cast<unsigned long long>(seed_), kSanitized ? ", sanitizer rounds" : "");
    watchdog_ = std::make_unique<Watchdog>(journal_, seed_);
}

void RobustnessTest::cleanupTestCase() {
    watchdog_.reset();
    qInstallMessageHandler(qtHandler);
}

// Each function starts from the application as start-up leaves it: the catalogue built and the
// Conversions window open.
void RobustnessTest::init() {
    started_ = std::chrono::steady_clock::now();
    Note(std::string("start ") + QTest::currentTestFunction());
    app_ = std::make_unique<TestApp>();
    app_->Open();
    messagesSeen_ = 0;
    QVERIFY(!IsOnline());
    // Each function draws from its own stream, so one can be replayed alone.
    std::uint64_t stream = seed_;
    for (const char* c = QTest::currentTestFunction(); *c; ++c)
        stream = (stream ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    monkey_ = std::make_unique<Monkey>(stream);
}

void RobustnessTest::cleanup() {
    Note(std::string("end ") + QTest::currentTestFunction());
    if (app_) {
        // A report of an unhandled error from the last steps (a paint, a deferred event).
        for (const std::string& message : NewMessages())
            MONKEY_VERIFY(message.find("unexpected error") == std::string::npos,
                          "the last steps ended in " + Shown(message));
        QVERIFY2(app_->urls.empty(), "no web page is opened by typing and pressing");
        QVERIFY2(app_->launches.empty(), "no file is launched by typing and pressing");
    }
    app_.reset();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started_)
                        .count();
    std::string kinds;
    for (const auto& [kind, count] : tally_)
        kinds += " " + kind + " " + Str(count);
    tally_.clear();
    qInfo("%s: %lld ms;%s", QTest::currentTestFunction(), static_cast<long long>(ms),
          kinds.c_str());
}

// ---------------------------------------------------------------------------------------------
// Driving the controls.

template <class W>
W* RobustnessTest::Bring(const char* menuItem) {
    Note(std::string("menu ") + menuItem);
    if (!TestApp::Choose(menuItem) || !Window::IsOpen<W>())
        return nullptr;
    W& w = W::instance();
    QApplication::setActiveWindow(w.Widget());
    if (!QTest::qWaitForWindowActive(w.Widget()))
        return nullptr;
    return &w;
}

void RobustnessTest::Enter(const std::string& where, TextField& field, const std::string& text,
                           Entry how) {
    static const char* const kHow[] = {"keys", "paste", "compose"};
    Note(where + " <- " + kHow[static_cast<int>(how)] + " " + Shown(text));
    ++tally_["texts"];
    QLineEdit* edit = Edit(field);
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    const QString wide = QString::fromStdString(text);
    switch (how) {
    case Entry::Keys:
        for (const char32_t c : wide.toUcs4()) {
            journal_.Beat();
            if (c == 0)
                continue;   // no key types it
            if (c < 0x80) {
                QTest::sendKeyEvent(QTest::Click, edit, KeyOf(c),
                                    QString(QChar(static_cast<char16_t>(c))), Qt::NoModifier);
            } else {
                QInputMethodEvent compose;
                compose.setCommitString(QString::fromUcs4(&c, 1));
                QApplication::sendEvent(edit, &compose);
            }
        }
        break;
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(wide);
        if (edit->hasFocus())
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        else
            edit->paste();
        break;
    case Entry::Compose: {
        QInputMethodEvent compose;
        compose.setCommitString(wide);
        QApplication::sendEvent(edit, &compose);
        break;
    }
    }
    journal_.Beat();
}

void RobustnessTest::EnterAny(const std::string& where, TextField& field, const std::string& text) {
    // Long texts arrive whole; longTexts types into long ones.
    if (text.size() > 300)
        STEP(Enter(where, field, text, monkey_->Chance(50) ? Entry::Paste : Entry::Compose));
    else
        STEP(Enter(where, field, text,
                   monkey_->Chance(70) ? Entry::Keys
                                       : (monkey_->Chance(50) ? Entry::Paste : Entry::Compose)));
    if (monkey_->Chance(10))
        STEP(EditCommand(where, field));
}

void RobustnessTest::EditCommand(const std::string& where, TextField& field) {
    static const char* const kCommands[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste",
                                            "EditClear"};
    QLineEdit* edit = Edit(field);
    edit->setFocus();
    for (std::uint64_t k = monkey_->Below(4); k > 0; --k)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    const char* command = kCommands[monkey_->Below(std::size(kCommands))];
    Note(where + " menu " + command);
    TestApp::Choose(command);   // a disabled command does nothing, as in the menu
}

void RobustnessTest::Key(const std::string& where, QWidget* widget, Qt::Key key,
                         Qt::KeyboardModifiers modifiers) {
    Note(where + " key " + KeyName(key));
    QTest::keyClick(widget, key, modifiers);
}

void RobustnessTest::Click(const std::string& where, PushButton& button) {
    Note(where + " click \"" + button.Caption() + "\"");
    QTest::mouseClick(button.Widget(), Qt::LeftButton);
}

void RobustnessTest::StepDown(const std::string& where, PopupMenu& popup) {
    QComboBox* box = Combo(popup);
    QVERIFY(box);
    const Integer next = popup.ListIndex() + 1 < popup.ListCount() ? popup.ListIndex() + 1 : 0;
    Key(where, box, next == 0 ? Qt::Key_Home : Qt::Key_Down);
    MONKEY_VERIFY(popup.ListIndex() == next && box->currentIndex() == next,
                  where + ": the pop-up did not step to row " + Str(next));
}

void RobustnessTest::PickAny(const std::string& where, PopupMenu& popup) {
    QComboBox* box = Combo(popup);
    QVERIFY(box);
    if (popup.ListCount() == 0)
        return;
    if (monkey_->Chance(10)) {
        STEP(PickWithMouse(where, popup, static_cast<int>(monkey_->Below(popup.ListCount()))));
        return;
    }
    static const Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_Down, Qt::Key_Home,
                                    Qt::Key_End,      Qt::Key_PageUp, Qt::Key_PageDown};
    Key(where, box, kKeys[monkey_->Below(std::size(kKeys))]);
    MONKEY_VERIFY(popup.ListIndex() == box->currentIndex(),
                  where + ": the pop-up's row is not the one shown");
}

void RobustnessTest::PickWithMouse(const std::string& where, PopupMenu& popup, int row) {
    Note(where + " click row " + Str(row) + " \"" + popup.List(row) + "\"");
    MONKEY_VERIFY(gui_test::PickByMouse(popup, row), where + ": the clicked row was not picked");
}

void RobustnessTest::PaintList(Listbox& list) {
    auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
    QVERIFY(view);
    if (list.ListCount() > 0)
        view->scrollTo(view->model()->index(static_cast<int>(monkey_->Below(list.ListCount())), 0));
    journal_.Beat();
    list.Widget()->grab();
}

std::vector<std::string> RobustnessTest::NewMessages() {
    std::vector<std::string> fresh(app_->messages.begin() +
                                       static_cast<std::ptrdiff_t>(messagesSeen_),
                                   app_->messages.end());
    messagesSeen_ = app_->messages.size();
    return fresh;
}

// ---------------------------------------------------------------------------------------------
// Conversions: every value cell of the list is a number.

void RobustnessTest::ConversionsCheck(UnitWindow& w, const std::string& step) {
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), step + ": the window showed " + Shown(shown.front()));
    Listbox& list = w.ListBox1();
    MONKEY_VERIFY(list.ListCount() == w.UnitPopup().ListCount() && list.ListCount() > 0,
                  step + ": the list and the unit pop-up disagree");
    for (Integer row = 0; row < list.ListCount(); ++row) {
        const std::string value = list.Cell(row, 0);
        MONKEY_VERIFY(Result(value), step + ": entry " + Shown(w.EntryEdit().Text()) +
                                               " in \"" + w.UnitPopup().Text() +
                                               "\" shows " + Shown(value) + " for \"" +
                                               list.Cell(row, 1) + "\"");
    }
}

void RobustnessTest::ConversionsRound() {
    UnitWindow* w = Bring<UnitWindow>("WindowsConversions");
    QVERIFY(w);
    const std::string where = "Conversions";
    switch (monkey_->Below(6)) {
    case 0:
        STEP(PickAny(where + ".TypePopup", w->TypePopup()));
        break;
    case 1:
        STEP(PickAny(where + ".UnitPopup", w->UnitPopup()));
        break;
    case 2: {
        // A click on a cell copies it; Edit > Copy copies the selected row's value.
        Listbox& list = w->ListBox1();
        auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
        const QModelIndex index = view->model()->index(
            static_cast<int>(monkey_->Below(list.ListCount())),
            static_cast<int>(monkey_->Below(2)));
        Note(where + " click cell " + Str(index.row()) + "," + Str(index.column()));
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        Note(where + " menu EditCopy");
        TestApp::Choose("EditCopy");
        break;
    }
    default:
        STEP(EnterAny(where + ".EntryEdit", w->EntryEdit(), monkey_->Text()));
        break;
    }
    STEP(ConversionsCheck(*w, where));
    if (monkey_->Chance(10))
        STEP(PaintList(w->ListBox1()));
}

// Every category and, in each, every unit, with new texts typed in between.
void RobustnessTest::conversions() {
    UnitWindow* w = Bring<UnitWindow>("WindowsConversions");
    QVERIFY(w);
    const std::string where = "Conversions";
    PopupMenu& types = w->TypePopup();
    QCOMPARE(types.ListIndex(), 0);
    const int texts = Rounds(30);   // percent of the unit picks followed by a new text
    for (Integer category = 0; category < types.ListCount(); ++category) {
        if (category > 0)
            STEP(StepDown(where + ".TypePopup", types));
        STEP(ConversionsCheck(*w, where + " \"" + types.Text() + "\""));
        STEP(PaintList(w->ListBox1()));
        PopupMenu& units = w->UnitPopup();
        for (Integer unit = 1; unit < units.ListCount(); ++unit) {
            STEP(StepDown(where + ".UnitPopup", units));
            if (monkey_->Chance(static_cast<std::uint64_t>(texts))) {
                STEP(EnterAny(where + ".EntryEdit", w->EntryEdit(), monkey_->Text()));
                if (monkey_->Chance(10))
                    STEP(PaintList(w->ListBox1()));
            }
            STEP(ConversionsCheck(*w, where + " \"" + types.Text() + "\""));
        }
    }
    for (int round = Rounds(300); round > 0; --round)
        STEP(ConversionsRound());
}

// ---------------------------------------------------------------------------------------------
// Constants: no text fields and no buttons; every category, every row painted.

void RobustnessTest::ConstantsRound() {
    ConstantsWindow* w = Bring<ConstantsWindow>("WindowsConstants");
    QVERIFY(w);
    auto& popup = w->ControlAs<PopupMenu>("TypePopup");
    auto& list = w->ControlAs<Listbox>("ListBox1");
    STEP(PickAny("Constants.TypePopup", popup));
    STEP(PaintList(list));
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), "Constants showed " + Shown(shown.front()));
    MONKEY_VERIFY(list.ListCount() > 0, "Constants: category \"" + popup.Text() + "\" is empty");
}

void RobustnessTest::constants() {
    ConstantsWindow* w = Bring<ConstantsWindow>("WindowsConstants");
    QVERIFY(w);
    auto& popup = w->ControlAs<PopupMenu>("TypePopup");
    auto& list = w->ControlAs<Listbox>("ListBox1");
    for (Integer row = 0; row < popup.ListCount(); ++row) {
        if (row > 0)
            STEP(StepDown("Constants.TypePopup", popup));
        // Every row painted: the drawing of each stored value and its units.
        auto* view = qobject_cast<QAbstractItemView*>(list.Widget());
        for (Integer r = 0; r < list.ListCount(); r += 5) {
            view->scrollTo(view->model()->index(static_cast<int>(r), 0));
            list.Widget()->grab();
        }
        MONKEY_VERIFY(NewMessages().empty() && list.ListCount() > 0,
                      "Constants: category \"" + popup.Text() + "\"");
    }
    for (int round = Rounds(40); round > 0; --round)
        STEP(ConstantsRound());
}

// ---------------------------------------------------------------------------------------------
// Wire and sheet gauges: every value label reads a number and its unit, or the dashes.

void RobustnessTest::GaugeCheck(Window& w, const std::string& step) {
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), step + " showed " + Shown(shown.front()));
    int values = 0;
    for (const auto& control : w.Controls()) {
        const std::string& name = control->Name();
        const bool inch = name.size() > 4 && name.compare(name.size() - 4, 4, "Inch") == 0;
        const bool mm = name.size() > 2 && name.compare(name.size() - 2, 2, "MM") == 0;
        if (!inch && !mm)
            continue;
        ++values;
        const std::string text = dynamic_cast<Label&>(*control).Text();
        const std::string unit = inch ? " inch" : " mm";
        const bool dashes = text == "----" + unit;
        const bool number = text.size() > unit.size() &&
                            text.compare(text.size() - unit.size(), unit.size(), unit) == 0 &&
                            IsNumberText(text.substr(0, text.size() - unit.size()));
        MONKEY_VERIFY(dashes || number, step + ": " + name + " shows " + Shown(text));
    }
    MONKEY_VERIFY(values >= 6, step + ": the value labels are missing");
}

template <class W>
void RobustnessTest::GaugeRound(const char* menuItem, const char* name) {
    W* w = Bring<W>(menuItem);
    QVERIFY(w);
    auto& popup = w->template ControlAs<PopupMenu>("GaugePopup");
    STEP(PickAny(std::string(name) + ".GaugePopup", popup));
    STEP(GaugeCheck(*w, std::string(name) + " gauge \"" + popup.Text() + "\""));
}

void RobustnessTest::gauges() {
    for (int kind = 0; kind < 2; ++kind) {
        Window* w = kind == 0 ? static_cast<Window*>(Bring<WireWindow>("WindowsWireGauge"))
                              : static_cast<Window*>(Bring<SheetWindow>("WindowsSheetGauge"));
        QVERIFY(w);
        const std::string name = kind == 0 ? "WireGauge" : "SheetGauge";
        STEP(GaugeCheck(*w, name + " on opening"));
        auto& popup = w->ControlAs<PopupMenu>("GaugePopup");
        STEP(Key(name, Combo(popup), Qt::Key_Home));
        for (Integer row = 0; row < popup.ListCount(); ++row) {
            if (row > 0)
                STEP(StepDown(name + ".GaugePopup", popup));
            STEP(GaugeCheck(*w, name + " gauge \"" + popup.Text() + "\""));
        }
    }
    for (int round = Rounds(60); round > 0; --round) {
        if (monkey_->Chance(50))
            STEP(GaugeRound<WireWindow>("WindowsWireGauge", "WireGauge"));
        else
            STEP(GaugeRound<SheetWindow>("WindowsSheetGauge", "SheetGauge"));
    }
}

// ---------------------------------------------------------------------------------------------
// Basis Weight: Calculate writes its target field, a number or "Undefined", and nothing else.

void RobustnessTest::BasisWeightRound() {
    BasisWeightWindow* w = Bring<BasisWeightWindow>("WindowsBasisWeight");
    QVERIFY(w);
    const std::string where = "BasisWeight";
    // Both unit pop-ups walk through their rows one round at a time; now and then a jump.
    auto& thickness = w->ControlAs<PopupMenu>("ThicknessPopup");
    STEP(StepDown(where + ".BasisPopup", w->ControlAs<PopupMenu>("BasisPopup")));
    STEP(StepDown(where + ".ThicknessPopup", thickness));
    if (monkey_->Chance(5))
        STEP(PickAny(where + ".ThicknessPopup", thickness));
    for (const char* name : kBasisFields)
        if (monkey_->Chance(60))
            STEP(EnterAny(where + "." + name, w->ControlAs<TextField>(name),
                          monkey_->Chance(20) ? std::string() : monkey_->Text()));
    STEP(BasisWeightPress(*w));
}

// Calculate writes its target field, a number or "Undefined", and no other.
void RobustnessTest::BasisWeightPress(BasisWeightWindow& w) {
    const std::string where = "BasisWeight";
    std::string before[3];
    for (int f = 0; f < 3; ++f)
        before[f] = w.ControlAs<TextField>(kBasisFields[f]).Text();
    // The thickness, unless the weight is empty; the density whenever it is empty.
    int target = 1;
    if (Len(before[0]) == 0)
        target = 0;
    if (Len(before[2]) == 0)
        target = 2;
    NewMessages();
    // Calculate is the default button: Return in a field presses it too.
    auto& calculate = w.ControlAs<PushButton>("PushButton1");
    if (monkey_->Chance(70) || !calculate.Default()) {
        STEP(Click(where, calculate));
    } else {
        const char* name = kBasisFields[monkey_->Below(3)];
        STEP(Key(where + "." + name, Edit(w.ControlAs<TextField>(name)), Qt::Key_Return));
    }

    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), where + " showed " + Shown(shown.front()));
    const std::string inputs =
        " (weight " + Shown(before[0]) + " in \"" + w.ControlAs<PopupMenu>("BasisPopup").Text() +
        "\", thickness " + Shown(before[1]) + " in \"" +
        w.ControlAs<PopupMenu>("ThicknessPopup").Text() + "\", density " + Shown(before[2]) + ")";
    for (int f = 0; f < 3; ++f) {
        const std::string now = w.ControlAs<TextField>(kBasisFields[f]).Text();
        if (f == target)
            MONKEY_VERIFY(Result(now, true),
                          where + ": " + kBasisFields[f] + " shows " + Shown(now) + inputs);
        else
            MONKEY_VERIFY(now == before[f], where + ": " + kBasisFields[f] + " changed to " +
                                                Shown(now) + " though not the target" + inputs);
    }
}

void RobustnessTest::basisWeight() {
    BasisWeightWindow* w = Bring<BasisWeightWindow>("WindowsBasisWeight");
    QVERIFY(w);
    // Enough rounds for every row of both pop-ups (297 thickness units).
    const Integer units = w->ControlAs<PopupMenu>("ThicknessPopup").ListCount();
    const int rounds = std::max(static_cast<int>(units) + 1, Rounds(400));
    for (int round = 0; round < rounds; ++round)
        STEP(BasisWeightRound());
}

// ---------------------------------------------------------------------------------------------
// Fractions: each row's result reads "Result: " and a number, a fraction of two integers, or
// "Undefined"; calculating one row leaves the other alone.

void RobustnessTest::FractionsRound() {
    FractionsWindow* w = Bring<FractionsWindow>("WindowsFractions");
    QVERIFY(w);
    const std::string where = "Fractions";
    if (monkey_->Chance(80))
        STEP(EnterAny(where + ".EditFraction", w->ControlAs<TextField>("EditFraction"),
                      monkey_->Chance(60) ? monkey_->Fraction() : monkey_->Text()));
    if (monkey_->Chance(80))
        STEP(EnterAny(where + ".EditDecimal", w->ControlAs<TextField>("EditDecimal"),
                      monkey_->Text()));

    for (int row = 0; row < 2; ++row)
        if (monkey_->Chance(80))
            STEP(FractionsPress(*w, row));
}

// Row 0 calculates the fraction, row 1 the decimal; by the button, Return or keypad Enter.
void RobustnessTest::FractionsPress(FractionsWindow& w, int row) {
    const std::string where = "Fractions";
    auto& field = w.ControlAs<TextField>(row == 0 ? "EditFraction" : "EditDecimal");
    auto& button = w.ControlAs<PushButton>(row == 0 ? "ButtonFraction" : "ButtonDecimal");
    auto& result = w.ControlAs<Label>(row == 0 ? "StaticResultFraction" : "StaticResultDecimal");
    auto& other = w.ControlAs<Label>(row == 0 ? "StaticResultDecimal" : "StaticResultFraction");
    const std::string input = field.Text();
    const std::string otherBefore = other.Text();
    const std::string name = where + (row == 0 ? ".EditFraction" : ".EditDecimal");
    NewMessages();
    switch (monkey_->Below(3)) {
    case 0:
        STEP(Click(where, button));
        break;
    case 1:
        STEP(Key(name, Edit(field), Qt::Key_Return));
        break;
    default:
        STEP(Key(name, Edit(field), Qt::Key_Enter, Qt::KeypadModifier));
        break;
    }
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), where + " showed " + Shown(shown.front()));
    const std::string text = result.Text();
    const std::string prefix = "Result: ";
    bool fine = text.compare(0, prefix.size(), prefix) == 0;
    const std::string body = fine ? text.substr(prefix.size()) : text;
    if (fine && row == 0) {
        fine = Result(body, true);
    } else if (fine && body == "Undefined") {
        Result(body, true);
    } else if (fine) {
        // Whole millionths in lowest terms: an integer over a positive one.
        const std::size_t slash = body.find(" / ");
        fine = slash != std::string::npos && IsIntegerText(body.substr(0, slash)) &&
               IsIntegerText(body.substr(slash + 3)) && body[slash + 3] != '-' &&
               body.substr(slash + 3) != "0";
        if (fine)
            ++tally_["fraction"];
    }
    MONKEY_VERIFY(fine, name + " " + Shown(input) + " gives " + Shown(text));
    MONKEY_VERIFY(other.Text() == otherBefore,
                  name + " " + Shown(input) + " changed the other row's result");
}

void RobustnessTest::fractions() {
    for (int round = Rounds(600); round > 0; --round)
        STEP(FractionsRound());
}

// ---------------------------------------------------------------------------------------------
// Solids: Calculate either refuses with one of its two messages and changes nothing, or writes
// every field back as a number, after at most one message of a solver.

void RobustnessTest::SolidsRound() {
    VolumeCalculator* w = Bring<VolumeCalculator>("WindowsSolids");
    QVERIFY(w);
    const std::string where = "Solids";
    STEP(StepDown(where + ".PopupSolid", w->PopupSolid()));
    if (monkey_->Chance(10))
        STEP(PickAny(where + ".PopupSolid", w->PopupSolid()));

    std::vector<Integer> shownFields;
    for (Integer i = 0; i < solids::kFieldCount; ++i)
        if (w->EditEntry(i).Visible())
            shownFields.push_back(i);
    MONKEY_VERIFY(!shownFields.empty(),
                  where + ": \"" + w->PopupSolid().Text() + "\" shows no field");
    for (const Integer i : shownFields)
        if (monkey_->Chance(80))
            STEP(EnterAny(where + ".EditEntry(" + Str(i) + ")", w->EditEntry(i),
                          monkey_->Chance(75) ? monkey_->Number() : monkey_->Text()));
    // Mostly one blank field, the one to be solved; sometimes none or two.
    const std::uint64_t blanks = monkey_->Chance(80) ? 1 : (monkey_->Chance(50) ? 0 : 2);
    for (std::uint64_t b = 0; b < blanks; ++b) {
        const Integer i = shownFields[monkey_->Below(shownFields.size())];
        STEP(Enter(where + ".EditEntry(" + Str(i) + ")", w->EditEntry(i), "", Entry::Keys));
    }

    STEP(SolidsPress(*w));
}

// Calculate either refuses with one of its two messages and changes nothing, or writes every
// field back as a number, after at most one message of a solver; after a solver's message the
// blank field stays blank.
void RobustnessTest::SolidsPress(VolumeCalculator& window) {
    VolumeCalculator* w = &window;
    const std::string where = "Solids";
    std::vector<std::string> before;
    int blank = 0;
    std::string inputs = " (\"" + w->PopupSolid().Text() + "\":";
    for (Integer i = 0; i < solids::kFieldCount; ++i) {
        before.push_back(w->EditEntry(i).Text());
        if (w->EditEntry(i).Visible()) {
            inputs += " " + Shown(before.back());
            if (before.back().empty())
                ++blank;
        }
    }
    inputs += ")";
    NewMessages();
    STEP(Click(where, w->ControlAs<PushButton>("PushButton1")));
    const std::vector<std::string> shown = NewMessages();

    for (const std::string& message : shown)
        ++tally_["message \"" + message + "\""];
    if (blank != 1) {
        MONKEY_VERIFY(shown.size() == 1 && shown[0] == (blank == 0 ? kNoBlank : kTwoBlanks),
                      where + ": " + Str(blank) + " blank fields and not the message" + inputs);
        for (Integer i = 0; i < solids::kFieldCount; ++i)
            MONKEY_VERIFY(w->EditEntry(i).Text() == before[static_cast<std::size_t>(i)],
                          where + ": refused, yet field " + Str(i) + " changed" + inputs);
        return;
    }
    MONKEY_VERIFY(shown.size() <= 1 &&
                      (shown.empty() || std::find(kSolverMessages.begin(), kSolverMessages.end(),
                                                  shown[0]) != kSolverMessages.end()),
                  where + " showed " + (shown.empty() ? std::string() : Shown(shown[0])) +
                      (shown.size() > 1 ? " and more" : "") + inputs);
    for (Integer i = 0; i < solids::kFieldCount; ++i) {
        const std::string now = w->EditEntry(i).Text();
        const bool wasBlank =
            w->EditEntry(i).Visible() && before[static_cast<std::size_t>(i)].empty();
        if (wasBlank && !shown.empty())
            MONKEY_VERIFY(now.empty(), where + ": no solution, yet the blank field " + Str(i) +
                                           " shows " + Shown(now) + inputs);
        else
            MONKEY_VERIFY(Result(now),
                          where + ": field " + Str(i) + " shows " + Shown(now) + inputs);
    }
}

void RobustnessTest::solids() {
    for (int round = Rounds(900); round > 0; --round)
        STEP(SolidsRound());
}

// ---------------------------------------------------------------------------------------------
// Thermal Noise: the three result fields hold Format's numbers after every Calculate, whatever
// was typed, into the inputs or into the results themselves.

void RobustnessTest::ThermalNoiseRound() {
    ThermalNoiseWindow* w = Bring<ThermalNoiseWindow>("WindowsThermalNoise");
    QVERIFY(w);
    const std::string where = "ThermalNoise";
    STEP(StepDown(where + ".PopupTemp", w->ControlAs<PopupMenu>("PopupTemp")));
    for (const char* name : kThermalInputs)
        if (monkey_->Chance(70))
            STEP(EnterAny(where + "." + name, w->ControlAs<TextField>(name),
                          monkey_->Chance(70) ? monkey_->Number() : monkey_->Text()));
    for (const char* name : kThermalResults)
        if (monkey_->Chance(10))
            STEP(EnterAny(where + "." + name, w->ControlAs<TextField>(name), monkey_->Text()));

    STEP(ThermalNoisePress(*w));
}

// The three result fields hold Format's numbers after Calculate; the inputs stay as typed.
void RobustnessTest::ThermalNoisePress(ThermalNoiseWindow& window) {
    ThermalNoiseWindow* w = &window;
    const std::string where = "ThermalNoise";
    std::string typed = " (\"" + w->ControlAs<PopupMenu>("PopupTemp").Text() + "\"";
    std::vector<std::string> before;
    for (const char* name : kThermalInputs) {
        before.push_back(w->ControlAs<TextField>(name).Text());
        typed += " " + Shown(before.back());
    }
    typed += ")";
    NewMessages();
    STEP(Click(where, w->ControlAs<PushButton>("PushButton1")));
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), where + " showed " + Shown(shown.front()) + typed);
    for (const char* name : kThermalResults) {
        const std::string now = w->ControlAs<TextField>(name).Text();
        MONKEY_VERIFY(Result(now), where + ": " + name + " shows " + Shown(now) + typed);
    }
    for (std::size_t i = 0; i < std::size(kThermalInputs); ++i)
        MONKEY_VERIFY(w->ControlAs<TextField>(kThermalInputs[i]).Text() == before[i],
                      where + ": Calculate changed " + kThermalInputs[i] + typed);
}

void RobustnessTest::thermalNoise() {
    for (int round = Rounds(500); round > 0; --round)
        STEP(ThermalNoiseRound());
}

// ---------------------------------------------------------------------------------------------
// Preferences: OK and Cancel close the window, so every round opens it again.

void RobustnessTest::PreferencesRound() {
    const std::string where = "Preferences";
    PrefsWindow* w = Bring<PrefsWindow>("EditPreferences");
    QVERIFY(w);
    const bool stored = app_->app().noUpdateCheck;
    CheckBox& box = w->CheckBoxUpdateCheck();
    MONKEY_VERIFY(box.Value() == !stored, where + ": the check box does not show the setting");
    auto* check = qobject_cast<QCheckBox*>(box.Widget());
    QVERIFY(check);
    for (std::uint64_t toggles = monkey_->Below(4); toggles > 0; --toggles) {
        if (monkey_->Chance(50)) {
            Note(where + " click the check box");
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        } else {
            STEP(Key(where + ".CheckBoxUpdateCheck", check, Qt::Key_Space));
        }
    }
    const bool checked = box.Value();
    MONKEY_VERIFY(check->isChecked() == checked, where + ": the check box shows another value");
    bool stores = false;
    switch (monkey_->Below(5)) {
    case 0:
        STEP(Click(where, w->ControlAs<PushButton>("PushButton1")));
        stores = true;
        break;
    case 1:
        STEP(Key(where + ".CheckBoxUpdateCheck", check, Qt::Key_Return));
        stores = w->ControlAs<PushButton>("PushButton1").Default();
        break;
    case 2:
        STEP(Click(where, w->PushButton2()));
        break;
    case 3:
        STEP(Key(where + ".CheckBoxUpdateCheck", check, Qt::Key_Escape));
        break;
    default:
        Note(where + " title-bar close");
        w->Widget()->close();
        break;
    }
    TestApp::SettleDeletes();
    MONKEY_VERIFY(!Window::IsOpen<PrefsWindow>(), where + ": the window stayed open");
    MONKEY_VERIFY(app_->app().noUpdateCheck == (stores ? !checked : stored),
                  where + ": the update setting is not what was confirmed");
    const std::vector<std::string> shown = NewMessages();
    MONKEY_VERIFY(shown.empty(), where + " showed " + Shown(shown.front()));
}

void RobustnessTest::preferences() {
    for (int round = Rounds(60); round > 0; --round)
        STEP(PreferencesRound());
}

// ---------------------------------------------------------------------------------------------
// Long texts in one field of every window with fields, each followed by the window's own
// calculation. Ten thousand keys are not typed one at a time: Qt lays out the whole line at
// every key, and that alone would take minutes; a thousand keys, and keys at both ends of ten
// thousand characters, go the same way through the program.

void RobustnessTest::LongTexts(const std::string& where, TextField& field,
                               const std::function<void()>& check) {
    const std::string whole = monkey_->Long();
    STEP(Enter(where, field, whole, monkey_->Chance(50) ? Entry::Paste : Entry::Compose));
    STEP(check());
    QLineEdit* edit = Edit(field);
    const Qt::Key keys[] = {Qt::Key_End, Qt::Key_5, Qt::Key_E, Qt::Key_Backspace, Qt::Key_Minus,
                            Qt::Key_Home, Qt::Key_Delete, Qt::Key_Period, Qt::Key_Slash,
                            Qt::Key_Left, Qt::Key_9};
    for (const Qt::Key key : keys)
        STEP(Key(where, edit, key));
    STEP(check());
    STEP(Enter(where, field, Left(monkey_->Long(), kSanitized ? 300 : 1000), Entry::Keys));
    STEP(check());
}

void RobustnessTest::longTexts() {
    {
        UnitWindow* w = Bring<UnitWindow>("WindowsConversions");
        QVERIFY(w);
        STEP(LongTexts("Conversions.EntryEdit", w->EntryEdit(),
                       [&] { ConversionsCheck(*w, "Conversions"); }));
    }
    for (const char* name : kBasisFields) {
        BasisWeightWindow* w = Bring<BasisWeightWindow>("WindowsBasisWeight");
        QVERIFY(w);
        STEP(LongTexts(std::string("BasisWeight.") + name, w->ControlAs<TextField>(name),
                       [&] { BasisWeightPress(*w); }));
    }
    for (int row = 0; row < 2; ++row) {
        FractionsWindow* w = Bring<FractionsWindow>("WindowsFractions");
        QVERIFY(w);
        const char* name = row == 0 ? "EditFraction" : "EditDecimal";
        STEP(LongTexts(std::string("Fractions.") + name, w->ControlAs<TextField>(name),
                       [&] { FractionsPress(*w, row); }));
    }
    {
        // Radius 1 long, the other sizes given, the volume to be solved.
        VolumeCalculator* w = Bring<VolumeCalculator>("WindowsSolids");
        QVERIFY(w);
        QCOMPARE(w->PopupSolid().Text(), std::string("Barrel"));
        STEP(Enter("Solids.EditEntry(1)", w->EditEntry(1), "2", Entry::Keys));
        STEP(Enter("Solids.EditEntry(2)", w->EditEntry(2), "3", Entry::Keys));
        STEP(Enter("Solids.EditEntry(3)", w->EditEntry(3), "", Entry::Keys));
        STEP(LongTexts("Solids.EditEntry(0)", w->EditEntry(0), [&] {
            SolidsPress(*w);
            Enter("Solids.EditEntry(3)", w->EditEntry(3), "", Entry::Keys);
        }));
    }
    for (const char* name : kThermalInputs) {
        ThermalNoiseWindow* w = Bring<ThermalNoiseWindow>("WindowsThermalNoise");
        QVERIFY(w);
        STEP(LongTexts(std::string("ThermalNoise.") + name, w->ControlAs<TextField>(name),
                       [&] { ThermalNoisePress(*w); }));
    }
}

// ---------------------------------------------------------------------------------------------
// All windows at once, in random order, with windows closed from the menu or their title bar
// and opened again on the way.

void RobustnessTest::everyWindowAtOnce() {
    for (int round = Rounds(400); round > 0; --round) {
        switch (monkey_->Below(10)) {
        case 0: STEP(ConversionsRound()); break;
        case 1: STEP(ConstantsRound()); break;
        case 2: STEP(GaugeRound<WireWindow>("WindowsWireGauge", "WireGauge")); break;
        case 3: STEP(GaugeRound<SheetWindow>("WindowsSheetGauge", "SheetGauge")); break;
        case 4: STEP(BasisWeightRound()); break;
        case 5: STEP(FractionsRound()); break;
        case 6: STEP(SolidsRound()); break;
        case 7: STEP(ThermalNoiseRound()); break;
        case 8: STEP(PreferencesRound()); break;
        default: {
            Window* front = Window::Front();
            if (!front)
                break;
            if (monkey_->Chance(50)) {
                Note("menu FileClose on \"" + front->Title() + "\"");
                TestApp::Choose("FileClose");
            } else {
                Note("title-bar close on \"" + front->Title() + "\"");
                front->Widget()->close();
            }
            TestApp::SettleDeletes();
            break;
        }
        }
    }
}

QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
