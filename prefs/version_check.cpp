#include "prefs/version_check.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "prefs/update_check.h"

namespace {
std::string& ServerOverride() {
    static std::string server;
    return server;
}
}  // namespace

std::string UpdateServer() {
    return ServerOverride().empty() ? std::string(DIMENSA_MAKER_HOST) : ServerOverride();
}

void SetUpdateServer(const std::string& server) { ServerOverride() = server; }

VersionCheck::VersionCheck() {
    PageReceived = [this](HTTPSocket&, const std::string& url, Integer status,
                          const Headers& headers, const std::string& content) {
        Event_PageReceived(url, status, headers, content);
    };
    // No reply, a refused connection or a time-out: nothing to show, so Error stays unbound.
}

void VersionCheck::CheckForLatestVersion(Integer number, const std::string& downloadAddress) {
    if (!IsOnline())
        return;
    const UpdateFields fields =
        BuildUpdateFields(number, DIMENSA_VERSION_MAJOR, DIMENSA_VERSION_MINOR,
                          DIMENSA_VERSION_BUG, SystemVersion(), app().lastUpdateCheckVersion);
    OS = fields.OS;
    version = fields.version;
    osVersion = fields.osVersion;
    programNumber = fields.programNumber;
    downloadUrl = downloadAddress;
    Get(UpdateRequestAddress(UpdateServer(), UpdateQuery(fields)));
}

void VersionCheck::Event_PageReceived(const std::string&, Integer status, const Headers&,
                                      const std::string& content) {
    const auto word = OfferedVersion(status, content);
    if (!word)
        return;
    MessageDialog dialog;
    dialog.Message = UpdateOfferText(*word);
    dialog.ActionCaption = "Yes";
    dialog.CancelCaption = "Not Now";
    dialog.CancelVisible = true;
    dialog.AlternateCaption = "Skip This Version";
    dialog.AlternateVisible = true;
    switch (dialog.ShowModal()) {
    case MessageDialog::Button::Action:
        ShowURL(downloadUrl);
        break;
    case MessageDialog::Button::Cancel:
        break;
    case MessageDialog::Button::Alternate:
        app().lastUpdateCheckVersion = SkippedVersionNumber(*word);
        break;
    }
}
