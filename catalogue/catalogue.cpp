// Placeholder until the catalogue lands.
#include "catalogue/catalogue.h"

void Catalogue::InitConstants() {}
void Catalogue::SetConstantType(Integer, const std::string&) {}
void Catalogue::AddConstant(Integer, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, double) {}
void Catalogue::InitConversionTypes() {}
void Catalogue::SetConversionType(Integer, const std::string&) {}
void Catalogue::InitConversions() {}
void Catalogue::AddConversion(Integer, const std::string&, const std::string&, double, double) {}
void Catalogue::InitConversionStuff() {}
