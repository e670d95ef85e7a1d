#include "app/startup.h"

#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/file_types.h"
#include "app/menu_bar.h"
#include "platform/errors.h"
#include "platform/http.h"
#include "platform/run_as.h"

void InitFileTypes() { FileTypes::Initialize(); }

std::unique_ptr<App> NewAppInstance() {
    auto app = std::make_unique<App>();
    app->SetMenuBar(MenuBar1::instance());
    return app;
}

void ApplicationAddMenuHandlers() {
    App& a = app();
    a.AddMenuHandler("AppleAboutDimensa", std::function<bool()>([&a] { return a.AppleAboutDimensa_Action(); }));
    a.AddMenuHandler("AppleCheckForLatestVersion",
                     std::function<bool(Integer)>([&a](Integer i) { return a.AppleCheckForLatestVersion_Action(i); }));
    a.AddMenuHandler("GoToWebsite", std::function<bool(Integer)>([&a](Integer i) { return a.GoToWebsite_Action(i); }));
    a.AddMenuHandler("WindowsSheetGauge", std::function<bool()>([&a] { return a.WindowsSheetGauge_Action(); }));
    a.AddMenuHandler("WindowsWireGauge", std::function<bool()>([&a] { return a.WindowsWireGauge_Action(); }));
    a.AddMenuHandler("WindowsConversions", std::function<bool()>([&a] { return a.WindowsConversions_Action(); }));
    a.AddMenuHandler("WindowsConstants", std::function<bool()>([&a] { return a.WindowsConstants_Action(); }));
    a.AddMenuHandler("WindowsBasisWeight", std::function<bool()>([&a] { return a.WindowsBasisWeight_Action(); }));
    a.AddMenuHandler("EditPreferences", std::function<bool()>([&a] { return a.EditPreferences_Action(); }));
    a.AddMenuHandler("WindowsFractions", std::function<bool()>([&a] { return a.WindowsFractions_Action(); }));
    a.AddMenuHandler("WindowsSolids", std::function<bool()>([&a] { return a.WindowsSolids_Action(); }));
    a.AddMenuHandler("WindowsThermalNoise", std::function<bool()>([&a] { return a.WindowsThermalNoise_Action(); }));
    a.AddMenuHandler("HelpOpenHelp", std::function<bool()>([&a] { return a.HelpOpenHelp_Action(); }));
}

bool BecomeTheRunsUser() {
    const std::string failure = BecomeWhomTheRunIsFor();
    if (failure.empty())
        return true;
    std::fprintf(stderr, "dimensa: %s\n", failure.c_str());
    std::fflush(stderr);
    return false;
}

int RunDimensa(int argc, char** argv, const std::function<std::unique_ptr<App>()>& makeApp) {
    PlatformInit(argc, argv);
    int status = 1;
    Guarded([&] {
        InitFileTypes();
        std::unique_ptr<App> application = makeApp();
        ApplicationAddMenuHandlers();
        status = application->Run();
        // Whoever ended the run, a setting that could not be saved is lost: not a clean end.
        if (application->PrefsSaveFailed())
            status = 1;
    });
    EndAtOnceIfLookupHangs(status);
    PlatformShutdown();
    return status;
}

int RunDimensa(int argc, char** argv) { return RunDimensa(argc, argv, NewAppInstance); }
