// The application object's currency reader and catalogue export: thin calls into the pure
// functions of catalogue_files, with the files found by their bare names.
#include "app/app.h"
#include "catalogue/catalogue_files.h"

void App::InitCurrencies() { ReadCurrencies(*this, GetFolderItem("currencies.txt")); }

void App::WritePlist() { WritePlistFile(*this, GetFolderItem("Data.plist")); }
