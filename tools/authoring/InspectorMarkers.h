#pragma once
// Markers of the authoring inspector: a field that carries one asks the editor to redraw its object when
// it changes. They hold nothing; the inspector looks them up by the field's name.
//
//     RedrawableAttribute        obstacle _isInverted, _isFlipped; chargeable gate _capacityInternal; chest gate _rewards
//     GateRedrawAttribute        monster gate _color, _monsterSize
//     EvoGateRedrawAttribute     evolution gate _type
//     ButtonTextAttribute        text button _text
//     ButtonLayoutAttribute      text button _marginLeft, _marginRight; rewarded-video button _iconSpacing
#include <array>
#include <string_view>

namespace Game::Authoring {

struct RedrawableAttribute {};
struct GateRedrawAttribute {};
struct EvoGateRedrawAttribute {};
struct ButtonTextAttribute {};
struct ButtonLayoutAttribute {};

enum class InspectorMarker { Redrawable, GateRedraw, EvoGateRedraw, ButtonText, ButtonLayout };

struct MarkedField {
    std::string_view Owner;
    std::string_view Field;
    InspectorMarker Marker;
};

/// Every marked field, by owner.
inline constexpr std::array<MarkedField, 11> kMarkedFields{{
    {"ObstacleView", "_isInverted", InspectorMarker::Redrawable},
    {"ObstacleView", "_isFlipped", InspectorMarker::Redrawable},
    {"ChargeableGate", "_capacityInternal", InspectorMarker::Redrawable},
    {"ChestGateView", "_rewards", InspectorMarker::Redrawable},
    {"MonsterGateView", "_color", InspectorMarker::GateRedraw},
    {"MonsterGateView", "_monsterSize", InspectorMarker::GateRedraw},
    {"EvoGateView", "_type", InspectorMarker::EvoGateRedraw},
    {"TextButton", "_text", InspectorMarker::ButtonText},
    {"TextButton", "_marginLeft", InspectorMarker::ButtonLayout},
    {"TextButton", "_marginRight", InspectorMarker::ButtonLayout},
    {"CtaButton", "_iconSpacing", InspectorMarker::ButtonLayout},
}};

}  // namespace Game::Authoring
