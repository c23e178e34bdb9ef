#pragma once
// Turns real time into world ticks: 60 ticks a second of game time whatever the display does.
//
//     qv::TickPacer pacer;                       // at most kDefaultMaxTicks ticks for one picture
//     int ticks = pacer.Advance(realSecondsSinceLastCall);
//     for (int i = 0; i < ticks; ++i) session.Tick();
//     if (ticks > 0) draw();                    // a fast display never draws more than 60 pictures a second
//
// A slow display gets several ticks a picture, up to the bound; time owed beyond it is dropped, so the game
// slows down instead of spiralling. Forget() drops owed time: after focus returns nothing is caught up.
namespace qv {

class TickPacer {
public:
    /// 4 ticks a picture keeps play smooth down to 15 pictures a second. A larger bound lets a stall fast-forward
    /// the game in one jump; 1 slows the game down with the display.
    static constexpr int kDefaultMaxTicks = 4;

    explicit TickPacer(int maxTicksPerPicture = kDefaultMaxTicks)
        : _maxTicks(maxTicksPerPicture < 1 ? 1 : maxTicksPerPicture) {}

    /// Adds `realSeconds` (negative or non-finite counts as 0) and returns the ticks now due, at most the bound.
    int Advance(double realSeconds);
    /// Real seconds until the next tick is due.
    double SecondsUntilNextTick() const;
    void Forget() { _owed = 0; }
    int MaxTicks() const { return _maxTicks; }

private:
    int _maxTicks;
    double _owed = 0;
};

}  // namespace qv
