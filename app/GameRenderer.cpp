#include "app/GameRenderer.h"

#include "app/GameSession.h"
#include "engine/render/Camera.h"
#include "game/foundation/components/UiKit.h"

namespace qv {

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
    if (sprites.LoadedCount() != _preparedSprites) {
        _renderer.Prepare(sprites.Loaded());
        ui.PrepareText();
        _preparedSprites = sprites.LoadedCount();
    }
    _renderer.Draw(session.GetWorld(), &_ui);
}

}  // namespace qv
