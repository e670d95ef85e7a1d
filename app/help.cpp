#include "app/help.h"

#include "app/app.h"
#include "platform/dialogs.h"

namespace {

const char* const kCouldNotDisplay = "Could not display help";

std::optional<std::string> ReadWhole(const FolderItem& file) {
    if (!file.Exists() || file.Directory())
        return std::nullopt;
    auto stream = file.OpenAsBinaryFile();
    if (!stream)
        return std::nullopt;
    std::string bytes = stream->Read(stream->Length());
    stream->Close();
    return bytes;
}

}  // namespace

HelpDocument::HelpDocument(std::optional<FolderItem> document) : document_(std::move(document)) {}

const std::optional<std::string>& HelpDocument::Bytes() {
    if (loaded_)
        return bytes_;
    loaded_ = true;
    if (document_) {
        ++reads_;
        bytes_ = ReadWhole(*document_);
        if (bytes_ && bytes_->empty())
            bytes_.reset();
    }
    return bytes_;
}

HelpDocument& DimensaDocs() {
    static HelpDocument document = [] {
        std::optional<FolderItem> resources = SpecialFolder::Resources();
        return HelpDocument(resources ? std::optional<FolderItem>(resources->Child("Dimensa Docs.pdf"))
                                      : std::nullopt);
    }();
    return document;
}

void OpenHelpDocument(HelpDocument& document, const std::optional<FolderItem>& temporaryFolder) {
    if (!temporaryFolder) {
        MsgBox(kCouldNotDisplay);
        return;
    }
    FolderItem copy = temporaryFolder->Child("dimensadocs.pdf");
    const std::optional<std::string>& bytes = document.Bytes();
    if (!bytes) {
        MsgBox(kCouldNotDisplay);
        return;
    }
    bool current = false;
    if (copy.Exists() && copy.Length() == static_cast<Integer>(bytes->size())) {
        const std::optional<std::string> existing = ReadWhole(copy);
        current = existing && *existing == *bytes;
    }
    if (!current) {
        auto stream = copy.CreateBinaryFile("");
        if (!stream) {
            MsgBox(kCouldNotDisplay);
            return;
        }
        stream->Write(*bytes);
        if (!stream->Close()) {
            MsgBox(kCouldNotDisplay);
            return;
        }
    }
    // The viewer's launch is answered later, when the opener has ended or has run a while.
    copy.Launch(true, [](Integer error) {
        if (error != 0)
            MsgBox(kCouldNotDisplay);
    });
}

void App::OpenHelp() { OpenHelpDocument(DimensaDocs(), SpecialFolder::Temporary()); }
