/*
 * Draws a set of campaigns as one PNG of stacked panels that share a horizontal axis of levels.
 * DrawCampaignPlot first finds how many levels the axis must hold; then, panel by panel, it
 * settles the value axis, paints the empty frame with DrawFrame and lays the bars or lines over
 * it. Later drawing covers earlier, so the order of calls decides what stays visible. Canvas owns
 * the pixels and fonts, Panel turns levels and values into pixel positions, and the file is
 * written only in the last step.
 */
#include "tools/campaign/CampaignPlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace qv {

namespace {

struct Rgb {
    Uint8 r, g, b;
};

// The game's palette: dark violet ink on a pale ground.
constexpr Rgb kInk{0x24, 0x14, 0x46};
constexpr Rgb kGround{0xf6, 0xf4, 0xff};
constexpr Rgb kPanel{0xff, 0xff, 0xff};
constexpr Rgb kGrid{0xe2, 0xdc, 0xf2};
constexpr Rgb kMuted{0x6a, 0x5c, 0x8e};

// Bars, lines and legend all take their colour from here, so a bot looks the same throughout. A
// name other than the first two, the idle bot's among them, gets orange.
Rgb BotColour(const std::string& skill) {
    if (skill == "skilled") return {0x2f, 0xa8, 0x55};
    if (skill == "casual") return {0x2f, 0x7f, 0xe0};
    return {0xf0, 0x84, 0x1c};
}

Rgb TypeColour(const std::string& type) {
    if (type == "Boss") return {0xe0, 0x44, 0x5a};
    if (type == "Bonus") return {0xf5, 0xb8, 0x2e};
    if (type == "Gym") return {0x7b, 0x4f, 0xd6};
    if (type == "Creative") return {0x3c, 0xc8, 0xc0};
    return {0xa8, 0xb6, 0xd4};
}

// Each channel is cut to 60 percent and truncated: 0x2f is 47, gives 28.2 and becomes 28. Applied
// twice, as for the crosses, it leaves about 36 percent.
Rgb Darker(Rgb c) { return {static_cast<Uint8>(c.r * 0.6), static_cast<Uint8>(c.g * 0.6), static_cast<Uint8>(c.b * 0.6)}; }

class Canvas {
public:
    Canvas(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface) {
        if (!_surface) throw std::runtime_error(fmt::format("campaign plot: {}", SDL_GetError()));
        if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(fmt::format("campaign plot: {}", TTF_GetError()));
        // The order matters: Text uses its size argument as an index into these, so 0 is 15
        // points, 1 is 19 and 2 is 26.
        for (int size : {15, 19, 26}) {
            TTF_Font* font = TTF_OpenFont("/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", size);
            if (!font) throw std::runtime_error(fmt::format("campaign plot: {}", TTF_GetError()));
            _fonts.emplace_back(font, TTF_CloseFont);
        }
    }

    void Fill(int x, int y, int w, int h, Rgb c) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(_surface.get(), &rect, SDL_MapRGBA(_surface->format, c.r, c.g, c.b, 255));
    }

    /// A line `thickness` pixels wide.
    void Line(double x0, double y0, double x1, double y1, Rgb c, int thickness = 2) {
        // Squares are stamped at most one pixel apart along the longer axis, so the line has no
        // gaps: from (0,0) to (10,4) the length is 10 and 11 squares are laid. At least one step
        // is taken, which keeps a line of no length from dividing by zero.
        const double length = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
        const int steps = std::max(1, static_cast<int>(std::ceil(length)));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t)), y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            Fill(x - thickness / 2, y - thickness / 2, thickness, thickness, c);
        }
    }

    enum class Align { Left, Centre, Right };
    /// Size 0, 1 or 2: small, body, title. `y` is the text's top.
    int Text(const std::string& text, int x, int y, Rgb c, int size = 0, Align align = Align::Left) {
        if (text.empty()) return 0;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(_fonts[static_cast<size_t>(size)].get(), text.c_str(), {c.r, c.g, c.b, 255});
        if (!rendered) return 0;
        SDL_Rect at{x, y, rendered->w, rendered->h};
        if (align == Align::Centre) at.x -= rendered->w / 2;
        if (align == Align::Right) at.x -= rendered->w;
        // The glyphs' soft edges blend with what is already there, so the background has to be
        // painted first.
        SDL_BlitSurface(rendered, nullptr, _surface.get(), &at);
        // Read from the rendered surface, because the blit may overwrite the rectangle with its
        // clipped size.
        const int width = rendered->w;
        SDL_FreeSurface(rendered);
        return width;
    }

    int TextWidth(const std::string& text, int size = 0) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(_fonts[static_cast<size_t>(size)].get(), text.c_str(), &w, &h) == 0 ? w : 0;
    }

    void Save(const std::string& path) {
        if (IMG_SavePNG(_surface.get(), path.c_str()) != 0)
            throw std::runtime_error(fmt::format("campaign plot: {}: {}", path, IMG_GetError()));
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _surface;
    std::vector<std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> _fonts;
};

/// A panel with a value axis on the left, levels along it.
struct Panel {
    int x, y, w, h;
    int levels;
    double top;         // the axis's largest value
    double bottom = 0;  // and its smallest
    // The middle of a level's slot, counting from 0: with x 96, w 1464 and 100 levels, a slot is
    // 14.64 wide and level 0 lies at 103.32.
    double LevelX(double level) const { return x + (level + 0.5) * w / std::max(1, levels); }
    // Pixels count downwards, so the largest value lies at y and the smallest at y + h; values
    // outside the axis stick to its edge. In the attempts panel (y 126, h 220, top 10) 3 gives 280
    // and 15 gives 126. top must be above bottom, or this divides by zero.
    double ValueY(double value) const { return y + h - std::clamp((value - bottom) / (top - bottom), 0.0, 1.0) * h; }
};

// Paints the panel's background too, so it has to run before the data is drawn. step must be above
// 0 or the value loop wouldn't end; NiceStep gives at least 1.
void DrawFrame(Canvas& canvas, const Panel& panel, const std::string& label, double step, const std::function<std::string(double)>& format) {
    canvas.Fill(panel.x, panel.y, panel.w, panel.h, kPanel);
    for (double value = panel.bottom; value <= panel.top + 1e-9; value += step) {
        const int y = static_cast<int>(std::lround(panel.ValueY(value)));
        canvas.Fill(panel.x, y, panel.w, 1, kGrid);
        canvas.Text(format(value), panel.x - 8, y - 9, kMuted, 0, Canvas::Align::Right);
    }
    for (int level = 0; level < panel.levels; level += 10) {
        const int x = static_cast<int>(std::lround(panel.x + static_cast<double>(level) * panel.w / panel.levels));
        canvas.Fill(x, panel.y, 1, panel.h, kGrid);
    }
    // Above the panel, where no line or bar can run under it.
    canvas.Text(label, panel.x, panel.y - 26, kInk, 1);
    canvas.Fill(panel.x, panel.y + panel.h, panel.w, 2, kInk);
    canvas.Fill(panel.x - 2, panel.y, 2, panel.h + 2, kInk);
}

std::string Whole(double value) {
    if (value >= 10000) return fmt::format("{:.0f}K", value / 1000);
    return fmt::format("{:.0f}", value);
}

/// A line over the levels a campaign won, for the values `value` picks.
void DrawSeries(Canvas& canvas, const Panel& panel, const Campaign& campaign, const std::function<double(const CampaignLevel&)>& value,
                int thickness = 3) {
    const Rgb colour = BotColour(campaign.skill);
    // Joins each level to the one before it in the list; starting at 1 also means an empty
    // campaign draws nothing.
    for (size_t i = 1; i < campaign.levels.size(); ++i) {
        const CampaignLevel& a = campaign.levels[i - 1];
        const CampaignLevel& b = campaign.levels[i];
        canvas.Line(panel.LevelX(a.level), panel.ValueY(value(a)), panel.LevelX(b.level), panel.ValueY(value(b)), colour, thickness);
    }
    if (campaign.levels.size() == 1) {
        const CampaignLevel& only = campaign.levels.front();
        canvas.Fill(static_cast<int>(panel.LevelX(only.level)) - 3, static_cast<int>(panel.ValueY(value(only))) - 3, 6, 6, colour);
    }
}

}  // namespace

// The index is the level number. The first campaign that names a level's type settles it; later
// ones only fill entries still empty.
std::vector<std::string> CampaignLevelTypes(const std::vector<Campaign>& campaigns) {
    std::vector<std::string> types;
    for (const Campaign& campaign : campaigns)
        for (const CampaignLevel& level : campaign.levels) {
            // ParseCampaignLevel gives -1 where the level isn't a number, and that would become a
            // huge index.
            if (level.level < 0) continue;
            if (types.size() <= static_cast<size_t>(level.level)) types.resize(static_cast<size_t>(level.level) + 1);
            if (types[static_cast<size_t>(level.level)].empty()) types[static_cast<size_t>(level.level)] = level.type;
        }
    return types;
}

// For top 2300 and count 4 the raw step is 575 and the power 100; 100, 200 and 500 fall short, so
// 1000 is returned. Steps below 1 are raised to 1: top 1 with count 4 finds 0.5 and returns 1.
double NiceStep(double top, int count) {
    if (!(top > 0) || count < 1) return 1;
    const double raw = top / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw) return std::max(1.0, factor * power);
    return std::max(1.0, 10 * power);
}

void DrawCampaignPlot(const std::vector<Campaign>& campaigns, const CampaignPlotOptions& options, const std::string& path) {
    Canvas canvas(options.width, options.height);
    canvas.Fill(0, 0, options.width, options.height, kGround);

    // Starting at 1 keeps the slot width finite when no campaign has a level. Levels count from 0,
    // hence the + 1; the level a bot gave up at isn't among its won ones and is taken in
    // separately.
    int levels = 1;
    for (const Campaign& campaign : campaigns) {
        for (const CampaignLevel& level : campaign.levels) levels = std::max(levels, level.level + 1);
        if (campaign.gaveUp) levels = std::max(levels, campaign.gaveUp->level + 1);
    }
    // The left margin holds the axis figures, and at the default size 1464 pixels remain for the
    // panels. Only the width follows the options; the panels' rows below are fixed numbers that
    // fit the default height.
    const int left = 96, right = 40, width = options.width - left - right;
    // One bar a bot at each level: the idle bot's levels, each played from a save of its own, share one.
    std::vector<std::string> skills;
    for (const Campaign& campaign : campaigns)
        if (std::find(skills.begin(), skills.end(), campaign.skill) == skills.end()) skills.push_back(campaign.skill);
    auto slotOf = [&](const Campaign& campaign) {
        return static_cast<size_t>(std::find(skills.begin(), skills.end(), campaign.skill) - skills.begin());
    };

    canvas.Text(options.title, left, 14, kInk, 2);
    // The legend: each bot, with what it did.
    int legendX = left;
    for (const std::string& skill : skills) {
        int won = 0, firstTry = 0, setDown = 0, skipped = 0;
        std::optional<int> gaveUpAt;
        for (const Campaign& campaign : campaigns) {
            if (campaign.skill != skill) continue;
            if (campaign.fromLevel >= 0) ++setDown;
            for (const CampaignLevel& level : campaign.levels) {
                if (level.skipped) {
                    ++skipped;
                    continue;
                }
                ++won;
                if (level.attempts == 1) ++firstTry;
            }
            // Only for games from the start; a bot that failed where it was set down shows as the
            // gap between set down and won.
            if (campaign.gaveUp && campaign.fromLevel < 0) gaveUpAt = campaign.gaveUp->level;
        }
        std::string text = setDown > 0 ? fmt::format("{}: set down on {} levels, won {}", skill, setDown, won)
                                       : fmt::format("{}: {} won, {} at once", skill, won, firstTry);
        if (skipped > 0) text += fmt::format(", {} skipped", skipped);
        if (gaveUpAt) text += fmt::format(", gave up at {}", *gaveUpAt);
        canvas.Fill(legendX, 60, 18, 18, BotColour(skill));
        legendX += 26 + canvas.Text(text, legendX + 26, 57, kInk, 1) + 34;
    }

    // Attempts: one slim bar a bot at every level; the part lost in an arena darker; a cross where it gave up.
    Panel attempts{left, 126, width, 220, levels, 10};
    // The axis is fixed at 10, so a bar of more attempts stops at the panel's top.
    DrawFrame(canvas, attempts, "attempts per level", 2, Whole);
    const double slot = static_cast<double>(width) / levels;
    // Half a bar is left free in each slot, a quarter bar on either side. With 100 levels and
    // three bots a slot is 14.64 and a bar 4.18 wide, drawn as 3 pixels and a gap of 1.
    const double bar = std::max(1.0, slot / (static_cast<double>(skills.size()) + 0.5));
    for (const Campaign& campaign : campaigns) {
        const size_t b = slotOf(campaign);
        const Rgb colour = BotColour(campaign.skill);
        auto barAt = [&](int level, int tries, int inArena) {
            const int x = static_cast<int>(attempts.x + level * slot + slot * 0.25 / (skills.size() + 0.5) + b * bar);
            const int w = std::max(1, static_cast<int>(bar) - (bar > 3 ? 1 : 0));
            const int top = static_cast<int>(attempts.ValueY(tries)), bottom = attempts.y + attempts.h;
            canvas.Fill(x, top, w, bottom - top, colour);
            // The arena's part is painted over the foot of the full bar: 5 attempts with 2 lost
            // there run from 236 down to 346, the darker part from 302.
            const int arenaTop = static_cast<int>(attempts.ValueY(inArena));
            if (inArena > 0) canvas.Fill(x, arenaTop, w, bottom - arenaTop, Darker(colour));
            return x + w / 2;
        };
        for (const CampaignLevel& level : campaign.levels) {
            if (!level.skipped) {
                barAt(level.level, level.attempts, level.lostInBattle);
                continue;
            }
            // A skipped level: a grey stub at the foot of its bar.
            const int x = static_cast<int>(attempts.x + level.level * slot + slot * 0.25 / (skills.size() + 0.5) + b * bar);
            // Same place and width as barAt would give, so both have to change together.
            canvas.Fill(x, attempts.y + attempts.h - 6, std::max(1, static_cast<int>(bar) - (bar > 3 ? 1 : 0)), 6, kMuted);
        }
        if (campaign.gaveUp) {
            // A stop read from a no-progress message has no count of attempts, so at least 1 is
            // drawn.
            const int x = barAt(campaign.gaveUp->level, std::max(1, campaign.gaveUp->attempts), campaign.gaveUp->lostInBattle);
            // On the bar's top, inside the panel: a white cross reads on any bar.
            const int y = attempts.y + 18;
            // Wide white strokes first, then narrow dark ones inside them, so the cross shows on a
            // coloured bar and on the white panel.
            canvas.Line(x - 6, y - 12, x + 6, y, {0xff, 0xff, 0xff}, 4);
            canvas.Line(x - 6, y, x + 6, y - 12, {0xff, 0xff, 0xff}, 4);
            canvas.Line(x - 5, y - 11, x + 5, y - 1, Darker(Darker(colour)), 2);
            canvas.Line(x - 5, y - 1, x + 5, y - 11, Darker(Darker(colour)), 2);
        }
    }
    canvas.Text("darker: lost in an arena;  cross: gave up after ten lost attempts;  grey stub: a bonus level skipped", attempts.x + attempts.w,
                attempts.y - 24, kMuted, 0, Canvas::Align::Right);

    // The economy and memory of the games played from the start; a level played from a save of its own says
    // nothing of them.
    std::vector<Campaign> fromStart;
    for (const Campaign& campaign : campaigns)
        if (campaign.fromLevel < 0) fromStart.push_back(campaign);

    // The gems balance as each level was left.
    double richest = 1;
    for (const Campaign& campaign : fromStart)
        for (const CampaignLevel& level : campaign.levels) richest = std::max(richest, static_cast<double>(level.balance));
    // The top is rounded up to a whole step so that the highest grid line lies on it: 2300 with
    // step 1000 gives 3000. Starting richest at 1 keeps the top above 0 when no gems are held.
    const double gemsStep = NiceStep(richest, 4);
    Panel gems{left, 382, width, 190, levels, std::ceil(richest / gemsStep) * gemsStep};
    DrawFrame(canvas, gems, "gems balance", gemsStep, Whole);
    for (const Campaign& campaign : fromStart)
        DrawSeries(canvas, gems, campaign, [](const CampaignLevel& level) { return static_cast<double>(level.balance); });

    // The power level: the squad's upgrades bought.
    double strongest = 1;
    for (const Campaign& campaign : fromStart)
        for (const CampaignLevel& level : campaign.levels) strongest = std::max(strongest, static_cast<double>(level.powerLevel));
    const double powerStep = NiceStep(strongest, 4);
    Panel power{left, 608, width, 150, levels, std::ceil(strongest / powerStep) * powerStep};
    DrawFrame(canvas, power, "power level", powerStep, Whole);
    for (const Campaign& campaign : fromStart)
        DrawSeries(canvas, power, campaign, [](const CampaignLevel& level) { return static_cast<double>(level.powerLevel); });

    // The hats owned, bought or given.
    double hats = 1;
    for (const Campaign& campaign : fromStart)
        for (const CampaignLevel& level : campaign.levels) hats = std::max(hats, static_cast<double>(level.hatsOwned));
    // Three steps suit the lower panel: 7 hats give step 5 and top 10.
    const double hatsStep = NiceStep(hats, 3);
    Panel hatsPanel{left, 794, width, 110, levels, std::ceil(hats / hatsStep) * hatsStep};
    DrawFrame(canvas, hatsPanel, "hats owned", hatsStep, Whole);
    for (const Campaign& campaign : fromStart)
        DrawSeries(canvas, hatsPanel, campaign, [](const CampaignLevel& level) { return static_cast<double>(level.hatsOwned); });

    // Resident memory of each bot's process, as each level was left: in 10 MiB steps over the range seen, so that a
    // rise shows.
    double largest = 1, smallest = 1e9;
    for (const Campaign& campaign : fromStart)
        for (const CampaignLevel& level : campaign.levels) {
            largest = std::max(largest, level.rssMiB);
            smallest = std::min(smallest, level.rssMiB);
        }
    if (smallest > largest) smallest = 0;
    // The 0.01 leaves room above a value that is itself a multiple of ten: 120 gives 130, not 120.
    Panel memory{left, 940, width, 110, levels, std::ceil(largest / 10 + 0.01) * 10};
    // A smallest value of 87 gives 70, so the lowest point stays at least 10 MiB clear of the axis
    // unless 0 cuts it off. With a top of 130 the step is 20 and the lines fall at 70, 90, 110 and
    // 130.
    memory.bottom = std::max(0.0, std::floor(smallest / 10) * 10 - 10);
    const double memoryStep = NiceStep(memory.top - memory.bottom, 3);
    DrawFrame(canvas, memory, "resident memory, MiB", memoryStep, Whole);
    for (const Campaign& campaign : fromStart)
        DrawSeries(canvas, memory, campaign, [](const CampaignLevel& level) { return level.rssMiB; }, 2);

    // The level types along the bottom, with the level numbers.
    const std::vector<std::string> types = CampaignLevelTypes(campaigns);
    const int stripY = 1068, stripH = 24;
    for (size_t level = 0; level < types.size(); ++level) {
        if (types[level].empty()) continue;
        // Both edges come from the same formula, so neighbours meet exactly after truncation; the
        // 1 pixel gap is dropped once slots are 4 pixels or narrower.
        const int x0 = static_cast<int>(left + level * slot), x1 = static_cast<int>(left + (level + 1) * slot);
        canvas.Fill(x0, stripY, std::max(1, x1 - x0 - (slot > 4 ? 1 : 0)), stripH, TypeColour(types[level]));
    }
    canvas.Text("level", left - 8, stripY + 3, kMuted, 0, Canvas::Align::Right);
    for (int level = 0; level < levels; level += 10)
        canvas.Text(std::to_string(level), static_cast<int>(left + (level + 0.5) * slot), stripY + stripH + 2, kMuted, 0,
                    Canvas::Align::Centre);
    // The key to the types on a line of its own, clear of the level numbers.
    int keyX = left;
    for (const char* type : {"Regular", "Boss", "Bonus", "Gym"}) {
        const std::string name = type;
        canvas.Fill(keyX, stripY + stripH + 30, 16, 16, TypeColour(name));
        keyX += 22 + canvas.Text(name, keyX + 22, stripY + stripH + 28, kInk, 0) + 22;
    }
    canvas.Save(path);
}

}  // namespace qv
