// The application object: one per run, created before any window. It holds the catalogue and
// the two update settings, and carries the application-level menu commands.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "prefs/prefs_record.h"

class App : public Application, public Catalogue {
public:
    App();
    static App& instance();   // the registered object; only after start-up created it

    Integer lastUpdateCheckVersion = 0;
    bool noUpdateCheck = false;

    // Menu commands (bound by item name at start-up).
    bool AppleAboutDimensa_Action();
    bool AppleCheckForLatestVersion_Action(Integer index);
    bool GoToWebsite_Action(Integer index);
    bool WindowsSheetGauge_Action();
    bool WindowsWireGauge_Action();
    bool WindowsConversions_Action();
    bool WindowsConstants_Action();
    bool WindowsBasisWeight_Action();
    bool EditPreferences_Action();
    bool WindowsFractions_Action();
    bool WindowsSolids_Action();
    bool WindowsThermalNoise_Action();
    bool HelpOpenHelp_Action();

    // Cell drawing of numbers and unit symbols (browsers/).
    Integer DrawFormattedString(Graphics& g, Integer x, Integer y, const std::string& s);
    void DrawUnitsFormattedString(Graphics& g, Integer x, Integer y, const std::string& s);

    // Preferences and update check (prefs/).
    void ReadPrefs();
    // Stores the settings this run changed over what the file holds now (another copy of the
    // program may have changed the others). When that fails, says so in one line on standard
    // error and returns that line; "" when stored.
    std::string WritePrefs();
    // The last save failed: what this run changed is not on disk (the quit then ends with
    // status 1).
    bool PrefsSaveFailed() const { return prefsSaveFailed_; }
    void CheckForTheLatestVersion();

    // Currency file and catalogue export (catalogue/); nothing in the running program calls them.
    void InitCurrencies();
    void WritePlist();

    void OpenHelp();
    void CheckMAS() {}

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_CommitData() override;

private:
    // The settings as the file held them when this run last read or wrote it: what differs
    // from them now, this run changed.
    PrefsValues knownPrefs_;
    bool prefsSaveFailed_ = false;
};

// Short accessor used throughout the system.
inline App& app() { return App::instance(); }
