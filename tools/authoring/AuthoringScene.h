#pragma once
// The authoring scene: a camera, a sun and one of the authoring tools, over the baked assets. The program
// `authoring` opens it in a window and reads the keyboard (D next, A previous, Space save); given keys, it
// plays them with no window and quits, which is how the tools run in a build.
//
//     authoring --tool monsters --out content --keys D,D,Space          # bird_preview.png
//     authoring --tool hats --out content                                 # a window; Space saves each hat
//     authoring --tool scene --name city --out pictures --keys Space      # 540x960_city.png
#include "tools/authoring/AuthoringStage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game::Authoring {

struct AuthoringOptions {
    /// "monsters", "monsters-small", "hats" or "scene".
    std::string Tool = "monsters";
    std::filesystem::path DataFolder = "content";
    /// The monster type the monster tools start at.
    std::string Type = "Snake";
    /// The screenshot's name, of the scene tool.
    std::string Name = "screenshot";
    bool ResolutionPrefix = true;
    qv::IVec2 Size{540, 960};
    /// Pressed one after another, each held for a tick; empty opens a window until it is closed.
    std::vector<std::string> Keys;
};

/// Parses the command line; throws std::invalid_argument with a one-line message.
AuthoringOptions ParseAuthoringOptions(int argc, char** argv);

/// Places the chosen tool in the stage's world. Throws std::invalid_argument for an unknown tool or type.
void BuildAuthoringScene(AuthoringStage& stage, const AuthoringOptions& options);

/// Plays the keys: each goes down, holds a tick, and goes up.
void PlayKeys(AuthoringStage& stage, const std::vector<std::string>& keys);

/// One tick of the authoring scene: the keys, then the world.
void Step(AuthoringStage& stage);

/// The whole program; returns the exit code.
int RunAuthoring(int argc, char** argv);

}  // namespace Game::Authoring
