#pragma once
// An image whose sprite is loaded when it is first shown, with a spinner meanwhile. The view itself loads
// nothing: it asks, through LoadableSpriteSet, and the loadable sprites controller answers.
//
//     if (portrait.IsLoaded()) view.SetSprite(portrait.GetInstance());
//     else { viewsList.AddItem(&view); view.SetLoadableSprite(portrait); }   // spinner, then the picture
//
// A view must be in the LoadableSpriteViewsList before its first SetLoadableSprite, or nobody hears it.
// Lifetime: the parts are followed by checked handles; the signal is the view's own.
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/datatypes/PayloadData.h"

#include <memory>

namespace Game {

class LoadableSpriteView : public qv::Component {
public:
    Zelmo::Signal<LoadableSpriteData> LoadableSpriteSet;

    void SetParts(qv::ui::Image* image, qv::GameObject* spinner);

    /// Asks for `reference` to be loaded into this view.
    void SetLoadableSprite(SpriteReference& reference) { LoadableSpriteSet.Invoke({&reference, this}); }
    /// Shows `sprite` on the image; with none (a load that failed) the image stays hidden rather than blank.
    void SetSprite(std::shared_ptr<const qv::Image> sprite);
    void SetSpinnerActive(bool isActive);

    qv::ui::Image* Image() const { return _image.Get(); }
    qv::GameObject* Spinner() const { return _spinner.Get(); }

private:
    qv::Handle<qv::ui::Image> _image;
    qv::Handle<qv::GameObject> _spinner;
};

}  // namespace Game
