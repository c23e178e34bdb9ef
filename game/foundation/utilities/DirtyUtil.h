#pragma once
// Marks an authored object as changed so that the authoring tools save it. The game saves no authored
// object: settings and levels are read-only at run time, so marking one changes nothing and costs nothing.
// Views call it where an authoring tool would need to know (a gate's capacity or rewards), so that such a
// tool has one place to hook in.
namespace Game {

class DirtyUtil {
public:
    template <class T>
    static void SetDirty(const T& /*object*/) {}
};

}  // namespace Game
