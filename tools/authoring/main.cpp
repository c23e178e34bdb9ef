#include "tools/authoring/AuthoringScene.h"

int main(int argc, char** argv) { return Game::Authoring::RunAuthoring(argc, argv); }
