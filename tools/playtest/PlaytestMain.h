#pragma once
// The playtest program: `playtest [options] SCRIPT`, SCRIPT "-" reading standard input.
// Exit codes: 0 the script held; 1 a command failed, an error was logged or the game threw; 2 bad options
// or a script that does not parse; 128 + N ended by signal N (SIGTERM, SIGINT), having saved as the game
// does when the system closes it. Every failure is one line on standard error.
namespace qv {

int RunPlaytest(int argc, char** argv);

}  // namespace qv
