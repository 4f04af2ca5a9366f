// The program's entry point, which the platform owns. SDL renames it to SDL_main where SDL must start
// first and call the program itself (phones); on the desktop and in a browser it is main.
#include "platform/app/App.h"

#include <SDL_main.h>

int main(int argc, char** argv) { return RunApp(StartApp(std::vector<std::string>(argv, argv + argc))); }
