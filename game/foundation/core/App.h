#pragma once
// How this build behaves: development, pre-production or production, whether advertisements and the
// developer console exist, whether saved progress is used, and the platform.
//
//     Game::App::ValidateFlags();                 // production unless a mode was chosen
//     if (Game::App::IsProgressAvailable()) model.LoadPlayerState();
//
// Lifetime: the mode is chosen once a process, before any scene loads, and never changes. Tests and the
// playtest driver start the game many times in one process and call ResetForNewProcess() between runs.
#include <cstdint>

namespace Game {

class App {
public:
    /// Stored by number. The app chooses it from `--mode`, whose texts the option parsing owns.
    enum class Mode : int32_t { Development = 0, DevelopmentNoAds = 1, PreProduction = 2, Production = 3 };

    /// Chooses the mode; throws std::logic_error "App flags is already initialized!" on a second call.
    static void SetMode(Mode mode);
    /// Chooses Production when no mode was chosen yet; never throws.
    static void ValidateFlags();

    static bool IsDevVersion() { return _isDevVersion; }
    static bool IsReleaseVersion() { return _isReleaseVersion; }
    static bool IsPreProductionVersion() { return _isPreProductionVersion; }
    static bool IsAdsAvailable() { return _isAdsAvailable; }
    static bool IsConsoleAvailable() { return _isConsoleAvailable; }
    static bool IsInitialized() { return _initialized; }

    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsChineseVersion = false;
    static constexpr bool IsGlobalVersion = true;

    /// True in a release build or outside the editor: only a development run in the editor goes without
    /// saved progress.
    static bool IsProgressAvailable() { return _isReleaseVersion || !_isEditor; }
    /// The editor flag comes from `--editor`; set it before the mode is chosen.
    static void SetEditor(bool editor) { _isEditor = editor; }
    static bool IsEditor() { return _isEditor; }

    /// Back to the unset state and no editor, as a fresh process starts.
    static void ResetForNewProcess();

private:
    static inline bool _initialized = false;
    static inline bool _isDevVersion = false;
    static inline bool _isReleaseVersion = false;
    static inline bool _isPreProductionVersion = false;
    static inline bool _isAdsAvailable = false;
    static inline bool _isConsoleAvailable = false;
    static inline bool _isEditor = false;
};

}  // namespace Game
