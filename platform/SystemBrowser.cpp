/*
 * OpenUrl asks HasBrowser first, so SDL_OpenURL runs only under a video driver that can show a
 * page, and the result is logged either way.
 */
#include "platform/SystemBrowser.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string_view>

namespace qv::platform {

bool SystemBrowser::HasBrowser() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

void SystemBrowser::OpenUrl(const std::string& url) {
    // SDL_OpenURL returns 0 on success; && skips it when HasBrowser is false.
    const bool opened = HasBrowser() && SDL_OpenURL(url.c_str()) == 0;
    _log.Write("browser", "OpenUrl", Json(Json::ObjectType{{"url", Json(url)}, {"opened", Json(opened)}}));
    if (!opened) Log::Info("[Browser] no system browser to show {}", url);
}

}  // namespace qv::platform
