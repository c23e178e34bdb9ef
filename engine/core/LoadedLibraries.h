#pragma once
// Keeps every shared library loaded so far in memory until the process ends.
//
//     Display display;            // SDL has opened the GL driver
//     qv::KeepLoadedLibraries();  // the driver stays mapped even after SDL closes it
//
// Drivers that SDL opens and closes at run time (GL, audio) allocate memory they never free. Once unloaded,
// the leak checker can no longer name the module those allocations came from, so its suppressions for
// drivers stop matching and every sanitizer run of a program with a display fails. Kept loaded, they are
// named and suppressed. Harmless elsewhere: the libraries would have stayed loaded for most of the run anyway.
namespace qv {

void KeepLoadedLibraries();

}  // namespace qv
