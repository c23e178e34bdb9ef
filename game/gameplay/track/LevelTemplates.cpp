/*
 * Hands the catalog each builder by address under its string key; the type argument has to fit the
 * view that the builder returns.
 */
#include "game/gameplay/track/LevelTemplates.h"

#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/track/FinishTrackViews.h"

namespace Game {

void AddLevelTemplates(TemplateCatalog& catalog) {
    catalog.Add<FinishTrackSegmentView>("FinishTrackSegment", &BuildFinishTrackSegment);
    catalog.Add<FinishTrackEndSegmentView>("FinishTrackEndSegment", &BuildFinishTrackEndSegment);
    catalog.Add<MiddleArenaView>("ArenaView", &BuildMiddleArenaView);
}

}  // namespace Game
