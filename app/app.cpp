#include "app/app.h"

#include <stdexcept>

#include "app/app_commands.h"
#include "app/menu_bar.h"
#include "browsers/constants_window.h"
#include "browsers/unit_window.h"
#include "calculators/basis_weight_window.h"
#include "calculators/fractions_window.h"
#include "calculators/thermal_noise_window.h"
#include "gauges/sheet_window.h"
#include "gauges/wire_window.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "prefs/prefs_window.h"
#include "solids/volume_calculator.h"

std::string AboutText(const std::string& version) {
    return "Dimensa " + version + EndOfLine + "\u00a9 2026 The Dimensa developers";
}

std::string VersionPageURL(const std::string& version) {
    return std::string("http://") + DIMENSA_MAKER_HOST + "/version.html?prog=dimensa&version=" + version;
}

std::string ProductPageURL() { return std::string("http://") + DIMENSA_MAKER_HOST + "/software/dimensa.html"; }

App::App() {
    SetVersion(DIMENSA_VERSION_MAJOR, DIMENSA_VERSION_MINOR, DIMENSA_VERSION_BUG);
}

App& App::instance() {
    auto* app = dynamic_cast<App*>(Application::Current());
    if (!app)
        throw std::logic_error("the application object does not exist yet");
    return *app;
}

void App::Event_Open() {
    ReadPrefs();
    // The currency download is never offered: its item goes from the one shared bar.
    if (MenuItem* download = FileMenu().Child("FileDownloadCurrencies0"))
        download->Remove();
    for (auto& record : constants)
        record = ConstantClass{};
    for (auto& record : conversions)
        record = ConversionClass{};
    numConstants = 0;
    InitConstants();
    InitConversionStuff();
    UnitWindow::instance().Show();
    if (!noUpdateCheck)
        CheckForTheLatestVersion();
}

void App::Event_Close() {
    const std::string failure = WritePrefs();
    // The user who quit is there to read it before the program ends; a signal or the session
    // ending gets the line on standard error only, with no box that no one may answer.
    if (!failure.empty() && QuitByUser())
        MsgBox(failure + ".");
}

// The session may end hard after this: the settings are on disk; Close writes them again at
// the quit (only what changed since, over what other copies stored meanwhile).
void App::Event_CommitData() { WritePrefs(); }

bool App::AppleAboutDimensa_Action() {
    MsgBox(AboutText(Version()));
    return true;
}

bool App::AppleCheckForLatestVersion_Action(Integer) {
    ShowURL(VersionPageURL(Version()));
    return true;
}

bool App::GoToWebsite_Action(Integer) {
    ShowURL(ProductPageURL());
    return true;
}

bool App::WindowsSheetGauge_Action() {
    SheetWindow::instance().Show();
    return false;
}

bool App::WindowsWireGauge_Action() {
    WireWindow::instance().Show();
    return false;
}

bool App::WindowsConversions_Action() {
    UnitWindow::instance().Show();
    return true;
}

bool App::WindowsConstants_Action() {
    ConstantsWindow::instance().Show();
    return true;
}

bool App::WindowsBasisWeight_Action() {
    BasisWeightWindow::instance().Show();
    return false;
}

bool App::EditPreferences_Action() {
    PrefsWindow::instance().Show();
    return false;
}

bool App::WindowsFractions_Action() {
    FractionsWindow::instance().Show();
    return false;
}

bool App::WindowsSolids_Action() {
    VolumeCalculator::instance().Show();
    return false;
}

bool App::WindowsThermalNoise_Action() {
    ThermalNoiseWindow::instance().Show();
    return true;
}

bool App::HelpOpenHelp_Action() {
    OpenHelp();
    return true;
}
