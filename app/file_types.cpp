#include "app/file_types.h"

namespace FileTypes {

const FileType* pText = nullptr;
const FileType* pMyprefs = nullptr;

void Initialize() {
    FileType text;
    text.Name = "text";
    text.Extensions = "";
    text.MacType = "TEXT";
    text.MacCreator = "R*ch";
    text.MimeType = "";
    text.Imported = true;
    text.ConformsTo = "";
    RegisterFileType(text);
    pText = FindFileType("text");

    FileType prefs;
    prefs.Name = "myprefs";
    prefs.Extensions = "";
    prefs.MacType = "pref";
    prefs.MacCreator = "Dmsa";
    prefs.MimeType = "";
    prefs.Imported = true;
    prefs.ConformsTo = "";
    RegisterFileType(prefs);
    pMyprefs = FindFileType("myprefs");
}

}  // namespace FileTypes
