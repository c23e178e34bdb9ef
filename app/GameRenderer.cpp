#include "app/GameRenderer.h"

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/components/UiKit.h"

namespace qv {

namespace {

/// Rasterises the glyphs of the texts that show now, in every activated scene.
void PrepareShownText(const World& world) {
    for (size_t i = 0; i < world.SceneCount(); ++i) {
        const Scene& scene = world.SceneAt(i);
        if (!scene.IsActivated()) continue;
        for (size_t r = 0; r < scene.RootCount(); ++r)
            for (ui::Text* text : scene.Root(r).GetComponentsInChildren<ui::Text>())
                if (const ui::Canvas* canvas = text->Owner().GetComponentInParent<ui::Canvas>())
                    text->Prepare(canvas->ScaleFactor());
    }
}

}  // namespace

void GameRenderer::Draw(GameSession& session) {
    IVec2 size = _display.Size();
    auto& ui = session.Ui();
    if (const Camera* camera = Camera::Main(session.GetWorld())) {
        float aspect = static_cast<float>(size.x) / static_cast<float>(size.y > 0 ? size.y : 1);
        ui.SetCamera({camera->ViewMatrix(), camera->ProjectionMatrix(aspect)});
        // Models in the interface stand before this camera, as it is now: the tick placed them before the
        // last picture's.
        ui.Layout();
    }
    _ui.Clear();
    ui.BuildDrawList(_ui, size);
    // New sprites in the interface kit mean interface was built (under the loading cover, at start): its
    // sprites go up and its texts' glyphs are rasterised now, rather than in the picture where a popup
    // first opens.
    auto& sprites = Game::UiKit::Sprites();
    // The first picture is the start-up screen, wanted as early as may be: it takes only the texts it shows.
    // Every other text is prepared in the next picture, still under the start-up screen. Sprites that come in
    // later (a level's load brings some) go up at once, as they may show now, and the hidden texts are
    // prepared again in the picture after: the load's own picture (its new meshes, a popup opening over it)
    // does not wait for them, and what it shows the draw list has laid out already.
    if ((_preparedSprites > 0 && !_allTextPrepared) || _hiddenTextPending) {
        ui.PrepareText();
        _allTextPrepared = true;
        _hiddenTextPending = false;
    }
    if (sprites.LoadedCount() != _preparedSprites) {
        _renderer.Prepare(sprites.Loaded());
        if (_preparedSprites == 0)
            PrepareShownText(session.GetWorld());
        else
            _hiddenTextPending = true;
        _preparedSprites = sprites.LoadedCount();
    }
    _renderer.Draw(session.GetWorld(), &_ui);
}

}  // namespace qv
