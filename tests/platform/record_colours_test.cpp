// The colours a record gives its labels and fields, on light and dark desktops. Black text and a
// white background are what every record of the program gives: they stand for the desktop's own
// colours and follow its palette, also when the desktop changes scheme while a window is open.
// Any other colour is the record's own choice and is painted exactly as given. Everything is
// read back from what the widgets paint.
#include <QApplication>
#include <QTest>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "tests/support/contrast.h"

namespace {

constexpr Integer kBlack = 0x000000;
constexpr Integer kWhite = 0xffffff;
constexpr Integer kRed = 0xc00000;
constexpr Integer kMaroon = 0x800000;
constexpr Integer kCream = 0xffffc0;

// Large text, so that the strokes cover whole pixels of the text's own colour.
constexpr float kLarge = 28.0f;

class Swatch final : public Window {
public:
    static Swatch& instance() { return Window::Instance<Swatch>(); }
    Label* plainLabel = nullptr;
    Label* redLabel = nullptr;
    TextField* plainField = nullptr;
    TextField* creamField = nullptr;

private:
    friend class Window;
    Swatch() {
        Layout(WindowRecord(420, 200, "Swatch", false));
        plainLabel = &AddControl<Label>(ControlRecord(
            "PlainLabel", 10, 10, 190, 40, 0, {{"TextSize", kLarge}, {"TextColor", kBlack}, {"Text", "Hill"}}));
        redLabel = &AddControl<Label>(ControlRecord(
            "RedLabel", 210, 10, 190, 40, 1, {{"TextSize", kLarge}, {"TextColor", kRed}, {"Text", "Hill"}}));
        plainField = &AddControl<TextField>(
            ControlRecord("PlainField", 10, 80, 190, 50, 2,
                          {{"TextSize", kLarge}, {"BackColor", kWhite}, {"TextColor", kBlack}, {"Text", "Hill"}}));
        creamField = &AddControl<TextField>(
            ControlRecord("CreamField", 210, 80, 190, 50, 3,
                          {{"TextSize", kLarge}, {"BackColor", kCream}, {"TextColor", kMaroon}, {"Text", "Hill"}}));
    }
};

}  // namespace

class RecordColoursTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app_;
    QPalette light_;

private slots:
    void initTestCase() {
        static int argc = 1;
        static char name[] = "record_colours_test";
        static char* argv[] = {name, nullptr};
        PlatformInit(argc, argv);
        light_ = QApplication::palette();
    }
    void init() { app_ = std::make_unique<Application>(); }
    void cleanup() {
        app_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setPalette(light_);
    }

    // Each control's text and what is behind it, as painted; -1 stands for the desktop's colour
    // of that role.
    void paintedColours_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("switchedWhileOpen");   // the desktop turns dark after the window opened
        for (const bool dark : {false, true})
            for (const bool switched : {false, true}) {
                if (switched && !dark)
                    continue;
                const char* name = !dark ? "light desktop" : switched ? "turned dark while open" : "dark desktop";
                QTest::newRow(name) << dark << switched;
            }
    }

    void paintedColours() {
        QFETCH(bool, dark);
        QFETCH(bool, switchedWhileOpen);
        const QPalette desktop = dark ? desktop_colours::Darker() : light_;
        if (!switchedWhileOpen)
            QApplication::setPalette(desktop);
        Swatch& swatch = Swatch::instance();
        swatch.Show();
        if (switchedWhileOpen)
            QApplication::setPalette(desktop);
        QCoreApplication::processEvents();
        const QImage shot = swatch.plainLabel->Widget()->parentWidget()->grab().toImage();

        const QRgb windowText = desktop.color(QPalette::Active, QPalette::WindowText).rgb();
        const QRgb window = desktop.color(QPalette::Active, QPalette::Window).rgb();
        const QRgb text = desktop.color(QPalette::Active, QPalette::Text).rgb();
        const QRgb base = desktop.color(QPalette::Active, QPalette::Base).rgb();
        struct Expected {
            const char* what;
            QRect area;
            QRgb text;
            QRgb background;
        };
        const Expected expected[] = {
            {"black label", swatch.plainLabel->Widget()->geometry(), windowText, window},
            {"red label", swatch.redLabel->Widget()->geometry(), 0xffc00000, window},
            {"white field", desktop_colours::TextArea(swatch.plainField->Widget()), text, base},
            {"cream field", desktop_colours::TextArea(swatch.creamField->Widget()), 0xff800000, 0xffffffc0},
        };
        for (const Expected& e : expected) {
            const desktop_colours::Seen seen = desktop_colours::TextOn(shot, e.area);
            const QString got = QStringLiteral("%1: %2").arg(e.what, desktop_colours::Describe(seen));
            QVERIFY2(seen.found, qPrintable(got));
            QVERIFY2(seen.text == e.text && seen.background == e.background,
                     qPrintable(got + QStringLiteral(", expected text %1 on %2")
                                          .arg(QColor(e.text).name(), QColor(e.background).name())));
        }
    }
};

QTEST_MAIN(RecordColoursTest)
#include "record_colours_test.moc"
