#include "app/startup.h"

int main(int argc, char** argv) { return RunDimensa(argc, argv); }
