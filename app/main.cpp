/*
 * Passes the command line to the game and returns its exit code.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return qv::RunGame(argc, argv); }
