// The UI tests run on the offscreen platform with one fixed screen of 1280 x 1024 pixels.
#include "tests/ui/window_tests_main.h"

int main(int argc, char** argv) { return korvante::RunWindowTests(argc, argv); }
