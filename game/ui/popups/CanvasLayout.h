#pragma once
// The main interface canvas of the game scene.
//
//     CanvasView& canvas = BuildCanvasView(scene, nullptr);
//     hudWidget.SetParent(&canvas.Owner());                  // heads-up widgets go on the canvas itself
//     popupRoot.SetParent(canvas.PopupsRoot());              // see below
//
// Made: "Canvas" (heads-up layer, scales between width and height) holding "HealthBars" (a nested canvas on
// the health-bar layer that takes no hits), "StartTap" (a nested canvas on the start-tap layer with one
// full-screen, invisible button, active) and "Popups" (a plain full-screen element to parent the popups,
// whose own canvases set their layers).
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/popups/CanvasView.h"

namespace Game {

CanvasView& BuildCanvasView(qv::Scene& scene, qv::GameObject* parent);

/// The element under the canvas meant to hold the popups; null when the view was not made by BuildCanvasView.
qv::GameObject* PopupsRoot(CanvasView& canvas);

}  // namespace Game
