// Placeholder until the currency reader and the export land.
#include "app/app.h"

void App::InitCurrencies() {}
void App::WritePlist() {}
