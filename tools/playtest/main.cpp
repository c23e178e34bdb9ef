/*
 * Program entry point; the result of RunPlaytest becomes the exit code.
 */
#include "tools/playtest/PlaytestMain.h"

int main(int argc, char** argv) { return qv::RunPlaytest(argc, argv); }
