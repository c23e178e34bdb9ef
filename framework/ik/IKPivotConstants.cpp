/*
 * Answers three questions about a handle from fixed tables: what lies below it, which three joints
 * form its limb, and which handle faces it on the other side. The tables are built once, on first
 * use, and are not changed afterwards. The two list lookups hand out pointers into them, valid
 * until the program ends, or null when there is no entry. No scene object is involved, so an
 * answer depends on the handle alone.
 */
#include "framework/ik/IKPivotConstants.h"

#include <map>
#include <utility>

namespace Zelmo::IKPivotConstants {
namespace {

using P = IKPivot;

// Each list runs down through several levels, not just the next one, so a caller needs one lookup
// and no recursion: ForearmLeft gives the hand plus five finger and thumb handles, six in all.
const std::map<IKPivot, std::vector<IKPivot>>& Children() {
    static const std::map<IKPivot, std::vector<IKPivot>> table = [] {
        std::vector<P> fingersL{P::FingersLeft_1, P::FingersLeft_2, P::FingersLeft_3, P::ThumbLeft_1, P::ThumbLeft_2};
        std::vector<P> fingersR{P::FingersRight_1, P::FingersRight_2, P::FingersRight_3, P::ThumbRight_1,
                                P::ThumbRight_2};
        // Takes its first list by value and extends that copy, so a shared list such as chest or
        // fingersL stays as it was for the entries that follow.
        auto join = [](std::vector<P> a, const std::vector<P>& b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        // Shared by two entries: 11 handles plus 5 per hand make 21 for Chest, and Stomach puts
        // Chest in front for 22.
        std::vector<P> chest = join(join({P::Neck, P::Head, P::HeadEnd, P::ClavicleLeft, P::ArmLeft, P::ForearmLeft,
                                          P::HandLeft, P::ClavicleRight, P::ArmRight, P::ForearmRight, P::HandRight},
                                         fingersL),
                                    fingersR);
        std::map<IKPivot, std::vector<IKPivot>> t;
        // Holds the legs only. A caller that wants the whole body must add Stomach and its list.
        // Poles appear in no list of this table.
        t[P::Pelvis] = {P::ThighLeft, P::CalfLeft, P::FootLeft, P::ToeLeft,
                        P::ThighRight, P::CalfRight, P::FootRight, P::ToeRight};
        t[P::Stomach] = join({P::Chest}, chest);
        t[P::Chest] = chest;
        t[P::Neck] = {P::Head, P::HeadEnd};
        t[P::Head] = {P::HeadEnd};
        t[P::ClavicleLeft] = join({P::ArmLeft, P::ForearmLeft, P::HandLeft}, fingersL);
        t[P::ArmLeft] = join({P::ForearmLeft, P::HandLeft}, fingersL);
        t[P::ForearmLeft] = join({P::HandLeft}, fingersL);
        t[P::HandLeft] = fingersL;
        t[P::FingersLeft_1] = {P::FingersLeft_2, P::FingersLeft_3};
        t[P::ThumbLeft_1] = {P::ThumbLeft_2};
        t[P::ClavicleRight] = join({P::ArmRight, P::ForearmRight, P::HandRight}, fingersR);
        t[P::ArmRight] = join({P::ForearmRight, P::HandRight}, fingersR);
        t[P::ForearmRight] = join({P::HandRight}, fingersR);
        t[P::HandRight] = fingersR;
        t[P::FingersRight_1] = {P::FingersRight_2, P::FingersRight_3};
        t[P::ThumbRight_1] = {P::ThumbRight_2};
        t[P::ThighLeft] = {P::CalfLeft, P::FootLeft, P::ToeLeft};
        t[P::CalfLeft] = {P::FootLeft, P::ToeLeft};
        t[P::FootLeft] = {P::ToeLeft};
        t[P::ThighRight] = {P::CalfRight, P::FootRight, P::ToeRight};
        t[P::CalfRight] = {P::FootRight, P::ToeRight};
        t[P::FootRight] = {P::ToeRight};
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<IKPivot>* GetPivotChildren(IKPivot pivot) {
    auto it = Children().find(pivot);
    return it == Children().end() ? nullptr : &it->second;
}

// The order is root, middle, end. A middle joint asked for directly, such as ForearmLeft, gets
// null; only the end joint and the pole lead to the list.
const std::vector<IKPivot>* GetLimbChildren(IKPivot pivot) {
    static const std::vector<P> armL{P::ArmLeft, P::ForearmLeft, P::HandLeft};
    static const std::vector<P> armR{P::ArmRight, P::ForearmRight, P::HandRight};
    static const std::vector<P> legL{P::ThighLeft, P::CalfLeft, P::FootLeft};
    static const std::vector<P> legR{P::ThighRight, P::CalfRight, P::FootRight};
    switch (pivot) {
        case P::HandLeft:
        case P::ArmPoleLeft: return &armL;
        case P::HandRight:
        case P::ArmPoleRight: return &armR;
        case P::FootLeft:
        case P::LegPoleLeft: return &legL;
        case P::FootRight:
        case P::LegPoleRight: return &legR;
        default: return nullptr;
    }
}

IKPivot GetMirroredPivot(IKPivot pivot) {
    static const std::pair<P, P> kPairs[] = {
        {P::ClavicleLeft, P::ClavicleRight}, {P::ArmLeft, P::ArmRight},   {P::ForearmLeft, P::ForearmRight},
        {P::HandLeft, P::HandRight},         {P::ThighLeft, P::ThighRight}, {P::CalfLeft, P::CalfRight},
        {P::ToeLeft, P::ToeRight},           {P::FootLeft, P::FootRight},
    };
    // One row serves both directions: HandLeft gives HandRight and the reverse, so mirroring a
    // paired handle twice returns the handle itself.
    for (auto [left, right] : kPairs) {
        if (pivot == left) return right;
        if (pivot == right) return left;
    }
    return P::Unknown;
}

}  // namespace Zelmo::IKPivotConstants
