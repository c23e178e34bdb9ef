#pragma once
// Placement commands of the authoring scene.
//
// SphereMaker scatters its children: "Make On" puts each on a sphere of the radius about this object,
// "Make Inside" anywhere within it. CityComponent "Generate" fills its mesh holder with the city's boxes,
// as many a side as its grid and clip plane ask for.
//
//     sphere.MakeOn();                // or MakeInside()
//     city.Generate();                // the mesh of grid x grid boxes
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/datatypes/FloatRange.h"

#include <cstdint>
#include <vector>

namespace Game::Authoring {

class SphereMaker : public qv::Component {
public:
    void SetChildren(std::vector<qv::GameObject*> children);
    /// Metres (4 unless set).
    void SetRadius(float radius) { _radius = radius; }
    void MakeOn();
    void MakeInside();

private:
    std::vector<qv::Handle<qv::GameObject>> _children;
    float _radius = 4;
};

class CityComponent : public qv::Component {
public:
    /// The mesh holder; one is added to this object when none is set.
    qv::Handle<qv::MeshRenderer> MeshFilter;
    Zelmo::FloatRange HeightRange{10, 40};
    Zelmo::FloatRange SizeRange{4, 8};
    Zelmo::FloatRange OffsetRange{-1, 1};
    /// Boxes a side the clip plane is measured against; 1 or less places one box.
    int32_t GridSize = 8;
    /// Metres between boxes; 0 or less generates nothing.
    float Spacing = 10;
    float ClipPlane = 40;

    /// The pattern's size and the boxes a side it takes; both checked against a grid of 1 and no spacing.
    float PatternSize() const;
    int32_t PatternGrid() const;
    /// Fills the mesh holder; false (logged) when the spacing gives no city.
    bool Generate();
};

}  // namespace Game::Authoring
