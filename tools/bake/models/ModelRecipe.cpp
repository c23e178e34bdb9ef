/*
 * Reads the JSON under a models folder into checked `ModelRecipe` values, which `MeshModel` can
 * mesh without testing them again for unknown bones or empty groups. Building a `ModelLibrary`
 * loads the shared plans and parts once. `Load` and `LoadText` then parse one recipe against them
 * and give one model, or three for a creature. On the way sizes are merged as JSON, parts are
 * unfolded into plain shapes, mirrored twins are written out and lengths are multiplied by the
 * model's scale. A broken rule throws `BakeError` through `Reader::Fail` with the file and the
 * path of the field, so a recipe is either returned whole or not at all.
 */
#include "tools/bake/models/ModelRecipe.h"

#include "tools/bake/Baker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace bake::models {

namespace {

using Json = nlohmann::ordered_json;

// Triangles a size may draw: the nearer and the more imposing, the more.
const std::vector<std::pair<std::string, int>> kSizes = {{"Small", 3400}, {"Medium", 4400}, {"Large", 5600}};
// The largest budget of all kinds, so it also serves as the upper bound for a single group's
// `budget` in `ReadModel`.
constexpr int kCharacterBudget = 6000;
constexpr int kHatBudget = 1500;
// A prop sits on the track in numbers; a gate spans it and may be the nearest thing on screen.
constexpr int kPropBudget = 3000;
constexpr int kGateBudget = 4000;

// Budget of a model without a plan. Each kind other than "props" gets the hat figure, including
// the "models" that `LoadText` falls back to. For props the file name decides, by a case-sensitive
// match anywhere in it: "StartGate" gets 4000, "Barrel" 3000. Renaming a prop's file can therefore
// change its budget.
int StaticBudget(const std::string& kind, const std::string& stem) {
    if (kind != "props") return kHatBudget;
    bool gate = stem.find("Gate") != std::string::npos || stem.find("Wall") != std::string::npos;
    return gate ? kGateBudget : kPropBudget;
}

// Opened as binary so that the parser sees the bytes as stored, with no line-end conversion on
// Windows.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Reading context: the file and the path of the field being read, for messages.
struct Reader {
    std::string file;

    // Callers use this as a guard and go straight on to index or convert the value, so it must
    // throw and never return.
    [[noreturn]] void Fail(const std::string& field, const std::string& rule) const {
        throw BakeError(fmt::format("{}: {}: {}", file, field, rule));
    }

    Json Parse(const std::string& text) const {
        try {
            return Json::parse(text);
        } catch (const Json::parse_error& e) {
            throw BakeError(fmt::format("{}: not valid JSON: {}", file, e.what()));
        }
    }

    // Refuses misspelt keys, which would otherwise be ignored in silence and leave a default in
    // place. It also proves that `j` is an object, which the `contains` and `[]` calls after it
    // rely on. A new recipe key must be added to the list at the call as well as to the code that
    // reads it.
    void Keys(const Json& j, const std::string& field, std::initializer_list<const char*> allowed) const {
        if (!j.is_object()) Fail(field, "must be an object");
        for (auto& [key, value] : j.items()) {
            bool ok = false;
            for (auto* a : allowed) ok = ok || key == a;
            if (!ok) Fail(field + "." + key, "unknown key");
        }
    }

    // Finiteness is tested after the conversion to float: 1e39 is a valid JSON number and fits a
    // double, but becomes infinite as a float and is refused here.
    float Number(const Json& j, const std::string& field) const {
        if (!j.is_number()) Fail(field, "must be a number");
        float v = j.get<float>();
        if (!std::isfinite(v)) Fail(field, "must be finite");
        return v;
    }
    // Compared after the conversion to float too, so a number too small for a float, such as
    // 1e-60, has become 0 and is refused.
    float Positive(const Json& j, const std::string& field) const {
        float v = Number(j, field);
        if (!(v > 0)) Fail(field, fmt::format("must be above 0, is {}", v));
        return v;
    }
    std::string Text(const Json& j, const std::string& field) const {
        if (!j.is_string()) Fail(field, "must be a text");
        return j.get<std::string>();
    }
    bool Flag(const Json& j, const std::string& field) const {
        if (!j.is_boolean()) Fail(field, "must be true or false");
        return j.get<bool>();
    }
    glm::vec3 Vec3(const Json& j, const std::string& field) const {
        if (!j.is_array() || j.size() != 3) Fail(field, "must be a list of 3 numbers");
        return {Number(j[0], field + "[0]"), Number(j[1], field + "[1]"), Number(j[2], field + "[2]")};
    }
    glm::vec3 PositiveVec3(const Json& j, const std::string& field) const {
        glm::vec3 v = Vec3(j, field);
        if (!(v.x > 0 && v.y > 0 && v.z > 0)) Fail(field, "every radius must be above 0");
        return v;
    }
};

// The standard sRGB curve, applied to each channel in 0 to 1. Recipes give colours as people pick
// them, but the mesher mixes gradients and multiplies occlusion in, which needs linear values. A
// middle grey of 128/255 = 0.502 comes out as about 0.216.
glm::vec3 SrgbToLinear(glm::vec3 c) {
    auto f = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return {f(c.x), f(c.y), f(c.z)};
}

// One body plan, shared by the recipes that name it. `ReadModel` copies both lists into each model
// before moving or scaling anything, so the plan itself stays as it was read.
struct Plan {
    std::vector<Bone> bones;
    std::vector<ClipRecipe> clips;
};

// Linear between keys, holding the first value before the first key and the last value after the
// last. With keys at 0 and 0.5 whose x is 0 and 10, time 0.2 gives u = 0.4 and x = 4. A track with
// no keys gives zero.
glm::vec3 SampleTrack(const KeyTrack& t, float time) {
    if (t.times.empty()) return glm::vec3(0);
    if (time <= t.times.front()) return t.values.front();
    for (size_t i = 1; i < t.times.size(); ++i)
        if (time <= t.times[i]) {
            float span = t.times[i] - t.times[i - 1];
            float u = span > 0 ? (time - t.times[i - 1]) / span : 1.0f;
            return glm::mix(t.values[i - 1], t.values[i], u);
        }
    return t.values.back();
}

/// The track played `delay` seconds late: wrapped around for a loop, holding its first key otherwise.
KeyTrack Delayed(const KeyTrack& t, float delay, float duration, bool loop) {
    // An empty track must stay empty: sampling it would write keys of zero, and for a scale that
    // is not the same as having no keys.
    if (t.times.empty() || delay == 0) return t;
    // The set sorts the shifted times and merges equal ones, so the new track still rises
    // strictly. Both ends of the clip are always keyed. For a loop of 1 s delayed by 0.25 with
    // keys at 0, 0.5 and 1, the times become 0, 0.25, 0.75 and 1, and the ends both sample the
    // source at 0.75, so the loop closes without a jump.
    std::set<float> times{0.0f, duration};
    for (float k : t.times) {
        float s = k + delay;
        if (loop) s = std::fmod(s, duration);
        // Without a loop, a key pushed past the end is dropped; the key at `duration` then holds
        // whatever the late track has reached by that time.
        if (s >= 0 && s <= duration) times.insert(s);
    }
    KeyTrack out;
    for (float s : times) {
        float src = s - delay;
        // `fmod` keeps the sign of its input, so whole clip lengths are added first to bring a
        // negative time up: at s = 0 with a delay of 0.25 in a 1 s clip, -0.25 becomes 3.75 and
        // then 0.75. A source time equal to the duration wraps to 0 and takes the value held
        // there.
        if (loop) src = std::fmod(src + duration * 4, duration);
        out.times.push_back(s);
        out.values.push_back(SampleTrack(t, src));
    }
    return out;
}

}  // namespace

// The index returned is the joint number that `MeshModel` writes into vertices, so the order of
// `bones` must not change once a recipe is built. Names are unique within a plan's listing, and -1
// means no such bone.
int ModelRecipe::FindBone(const std::string& bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

// What the library keeps between loads. The constructor fills it and the reading methods are
// const, so loading one recipe cannot affect the next.
struct ModelLibrary::Impl {
    fs::path dir;
    // Keyed by the plan file's name without its extension, which is what a recipe writes under
    // `plan`.
    std::map<std::string, Plan> plans;
    // Parts stay as raw JSON because the bone and scale they end up with depend on the shape that
    // names them. Their contents are checked only when a recipe uses them, and the file is kept so
    // that such an error points at the part and not at the recipe.
    std::map<std::string, std::pair<std::string, Json>> parts;  // name -> (file, shapes)

    // ---- plans ----

    KeyTrack ReadKeys(const Reader& r, const Json& j, const std::string& field, float duration) const {
        KeyTrack t;
        if (!j.is_array() || j.empty()) r.Fail(field, "must be a list of [time, x, y, z] keys");
        for (size_t i = 0; i < j.size(); ++i) {
            std::string f = fmt::format("{}[{}]", field, i);
            if (!j[i].is_array() || j[i].size() != 4) r.Fail(f, "a key is [time, x, y, z]");
            float time = r.Number(j[i][0], f + "[0]");
            if (time < 0 || time > duration) r.Fail(f, fmt::format("time {} lies outside the clip (0 to {})", time, duration));
            // Strictly rising, compared as floats: `SampleTrack` searches the times in order and
            // divides by the gap between two of them. A track need not begin at 0 or finish at the
            // clip's end, as sampling holds the outer keys.
            if (!t.times.empty() && time <= t.times.back()) r.Fail(f, "key times must rise");
            t.times.push_back(time);
            t.values.push_back({r.Number(j[i][1], f), r.Number(j[i][2], f), r.Number(j[i][3], f)});
        }
        return t;
    }

    Plan ReadPlan(const fs::path& file) const {
        Reader r{file.string()};
        Json j = r.Parse(ReadText(file));
        r.Keys(j, "plan", {"bones", "clips"});
        Plan plan;
        if (!j.contains("bones") || !j["bones"].is_array() || j["bones"].empty())
            r.Fail("bones", "a plan needs a list of bones");
        // Sees only the bones added so far. That is what forces a parent to be listed before its
        // children, so a parent's index is always lower than its child's and the tree cannot
        // contain a circle.
        auto find = [&](const std::string& name) {
            for (size_t i = 0; i < plan.bones.size(); ++i)
                if (plan.bones[i].name == name) return static_cast<int>(i);
            return -1;
        };
        for (size_t i = 0; i < j["bones"].size(); ++i) {
            const Json& b = j["bones"][i];
            std::string f = fmt::format("bones[{}]", i);
            r.Keys(b, f, {"name", "parent", "at", "mirror"});
            if (!b.contains("name")) r.Fail(f + ".name", "is required");
            Bone bone{r.Text(b["name"], f + ".name"), -1, b.contains("at") ? r.Vec3(b["at"], f + ".at") : glm::vec3(0)};
            // Twins made by `mirror` are already in the list, so writing out "Ear.R" after a
            // mirrored "Ear.L" is refused as a repeat.
            if (find(bone.name) >= 0) r.Fail(f + ".name", "bone '" + bone.name + "' is listed twice");
            if (b.contains("parent")) {
                std::string parent = r.Text(b["parent"], f + ".parent");
                bone.parent = find(parent);
                if (bone.parent < 0) r.Fail(f + ".parent", "'" + parent + "' is not a bone listed before it");
            } else if (!plan.bones.empty()) {
                // Keeps the listed bones in a single tree under the first one, which `ReadModel`
                // takes as the default bone for groups and eyes.
                r.Fail(f + ".parent", "only the first bone may have no parent");
            }
            plan.bones.push_back(bone);
            if (b.contains("mirror") && r.Flag(b["mirror"], f + ".mirror")) {
                if (MirrorName(bone.name) == bone.name) r.Fail(f + ".mirror", "a mirrored bone's name ends in .L");
                Bone m = bone;
                m.name = MirrorName(bone.name);
                m.at.x = -m.at.x;
                // The twin hangs from the parent's twin: a mirrored "Hand.L" under "Arm.L" goes
                // under "Arm.R". A parent whose name has no side mirrors to itself, so both twins
                // share it.
                if (bone.parent >= 0) m.parent = find(MirrorName(plan.bones[bone.parent].name));
                plan.bones.push_back(m);
            }
        }
        if (j.contains("clips")) {
            if (!j["clips"].is_object()) r.Fail("clips", "must be an object of clips by name");
            for (auto& [name, c] : j["clips"].items()) {
                std::string f = "clips." + name;
                r.Keys(c, f, {"duration", "loop", "events", "bones"});
                ClipRecipe clip;
                clip.name = name;
                if (!c.contains("duration")) r.Fail(f + ".duration", "is required");
                // Must be above 0, since `Delayed` wraps times with `fmod` by this value.
                clip.duration = r.Positive(c["duration"], f + ".duration");
                if (c.contains("loop")) clip.loop = r.Flag(c["loop"], f + ".loop");
                if (c.contains("events")) {
                    for (size_t i = 0; i < c["events"].size(); ++i) {
                        const Json& e = c["events"][i];
                        std::string ef = fmt::format("{}.events[{}]", f, i);
                        r.Keys(e, ef, {"name", "time"});
                        // A missing key becomes a null value here, which `Number` refuses, so an
                        // absent time is reported like one of the wrong type.
                        float time = r.Number(e.value("time", Json()), ef + ".time");
                        if (time < 0 || time > clip.duration) r.Fail(ef + ".time", "lies outside the clip");
                        clip.events.emplace_back(r.Text(e.value("name", Json()), ef + ".name"), time);
                    }
                }
                // Follower, leader, delay, gain and the field path for messages. Followers are set
                // aside until all keyed bones are read, because a leader may be written further
                // down the clip or may receive its keys from a `mirror`.
                std::vector<std::tuple<std::string, std::string, float, float, std::string>> follows;
                if (c.contains("bones")) {
                    for (auto& [boneName, k] : c["bones"].items()) {
                        std::string bf = f + ".bones." + boneName;
                        r.Keys(k, bf, {"rotate", "translate", "scale", "mirror", "follow", "delay", "gain"});
                        if (find(boneName) < 0) r.Fail(bf, "'" + boneName + "' is not a bone of this plan");
                        if (k.contains("follow")) {
                            // The delay is in seconds, 0.1 by default, unlike `mirror`, which
                            // gives a fraction of the clip.
                            follows.emplace_back(boneName, r.Text(k["follow"], bf + ".follow"),
                                                 k.contains("delay") ? r.Number(k["delay"], bf + ".delay") : 0.1f,
                                                 k.contains("gain") ? r.Number(k["gain"], bf + ".gain") : 1.0f, bf);
                            continue;
                        }
                        BoneKeys keys;
                        if (k.contains("rotate")) keys.rotate = ReadKeys(r, k["rotate"], bf + ".rotate", clip.duration);
                        if (k.contains("translate")) keys.translate = ReadKeys(r, k["translate"], bf + ".translate", clip.duration);
                        if (k.contains("scale")) keys.scale = ReadKeys(r, k["scale"], bf + ".scale", clip.duration);
                        clip.bones[boneName] = keys;
                        if (k.contains("mirror")) {
                            // The other side's track: reflected, and played a fraction of the clip later.
                            float phase = r.Number(k["mirror"], bf + ".mirror");
                            std::string other = MirrorName(boneName);
                            if (other == boneName || find(other) < 0) r.Fail(bf + ".mirror", "the bone has no mirrored twin");
                            BoneKeys m;
                            // A walk of 1.2 s with `mirror` at 0.5 moves the other leg 0.6 s
                            // later, half a stride out of step. With 0, both sides move together.
                            float delay = phase * clip.duration;
                            m.rotate = Delayed(keys.rotate, delay, clip.duration, clip.loop);
                            // Reflecting left to right keeps the turn about x and reverses those
                            // about y and z: {10, 20, 30} becomes {10, -20, -30}. Below, a move
                            // reverses only in x, and a scale is the same on both sides.
                            for (auto& v : m.rotate.values) v = {v.x, -v.y, -v.z};
                            m.translate = Delayed(keys.translate, delay, clip.duration, clip.loop);
                            for (auto& v : m.translate.values) v.x = -v.x;
                            m.scale = Delayed(keys.scale, delay, clip.duration, clip.loop);
                            // Entries are visited in file order, so if the twin also has keys of
                            // its own, the later of the two in the file stands.
                            clip.bones[other] = m;
                        }
                    }
                }
                // A follower repeats its leader's rotation late: ears and tails that lag. Chains resolve in turn.
                for (size_t pass = 0; !follows.empty(); ++pass) {
                    if (pass > follows.size() + 1) r.Fail(std::get<4>(follows.front()) + ".follow", "follows in a circle or a bone with no keys");
                    for (auto it = follows.begin(); it != follows.end();) {
                        auto& [boneName, leader, delay, gain, bf] = *it;
                        auto src = clip.bones.find(leader);
                        if (find(leader) < 0) r.Fail(bf + ".follow", "'" + leader + "' is not a bone of this plan");
                        // The leader may itself be a follower that has not been resolved yet, so
                        // this one waits for another pass. A chain listed from the leader
                        // outwards, such as "Tail2" after "Tail1" after "Hips", resolves in a
                        // single pass, because each finished bone is in `clip.bones` before the
                        // next is looked at.
                        if (src == clip.bones.end()) {
                            ++it;
                            continue;
                        }
                        // Only the rotation is handed on; the follower's translate and scale
                        // tracks stay empty. The gain multiplies each angle, so 0.5 turns a swing
                        // of 20 into 10.
                        BoneKeys keys;
                        keys.rotate = Delayed(src->second.rotate, delay, clip.duration, clip.loop);
                        for (auto& v : keys.rotate.values) v *= gain;
                        clip.bones[boneName] = keys;
                        // The names bound above refer into this element, so erasing it has to be
                        // the last step.
                        it = follows.erase(it);
                    }
                }
                plan.clips.push_back(std::move(clip));
            }
        }
        return plan;
    }

    // ---- shapes ----

    void ReadShapes(const Reader& r, const Json& list, const std::string& field, const std::string& defaultBone,
                    glm::vec3 offset, float scale, bool mirrorAll, std::vector<Shape>& out, int depth) const {
        if (!list.is_array()) r.Fail(field, "must be a list of shapes");
        // A recipe's own list is depth 0 and each part inside a part adds one. The limit also ends
        // a part that names itself, directly or through others, which would otherwise recurse
        // without end.
        if (depth > 8) r.Fail(field, "parts nest too deep");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& s = list[i];
            std::string f = fmt::format("{}[{}]", field, i);
            r.Keys(s, f, {"ellipsoid", "sphere", "capsule", "radius", "box", "round", "ring", "extrude", "depth",
                          "part", "at", "rotate", "scale", "bone", "mirror", "cut"});
            // A shape without a bone takes the one handed down: the group's for a plain shape, or,
            // inside a part, the bone of the shape that named the part.
            std::string bone = s.contains("bone") ? r.Text(s["bone"], f + ".bone") : defaultBone;
            bool mirror = s.contains("mirror") && r.Flag(s["mirror"], f + ".mirror");
            glm::vec3 at = s.contains("at") ? r.Vec3(s["at"], f + ".at") : glm::vec3(0);
            if (s.contains("part")) {
                std::string name = r.Text(s["part"], f + ".part");
                auto part = parts.find(name);
                if (part == parts.end()) r.Fail(f + ".part", "no part is named '" + name + "'");
                float partScale = s.contains("scale") ? r.Positive(s["scale"], f + ".scale") : 1.0f;
                std::vector<Shape> shapes;
                Reader pr{part->second.first};
                // The part is read with no offset and a scale of 1, so its shapes come back in the
                // part's own space. A `mirror` inside the part therefore reflects about the part's
                // centre, before it is moved. A part holding a mirrored pair, itself mirrored,
                // yields four shapes.
                ReadShapes(pr, part->second.second, name, bone, glm::vec3(0), 1.0f, false, shapes, depth + 1);
                for (auto& sh : shapes) {
                    // Part scale first, then the position, and the model's scale last, in `Place`.
                    // A shape at height 0.5 in a part scaled by 2 and placed at height 1 lands at
                    // 2; a model scale of 3 then puts it at 6.
                    sh.at = sh.at * partScale + at;
                    sh.to = sh.to * partScale + at;
                    sh.size *= partScale;
                    sh.radii *= partScale;
                    sh.round *= partScale;
                    sh.depth *= partScale;
                    for (auto& v : sh.outline) v *= partScale;
                    // A bone given where the part is used overrides even the bones its shapes name
                    // themselves. Without one, those shapes keep their own, and only the rest take
                    // the inherited bone.
                    if (s.contains("bone")) sh.bone = bone;
                }
                for (auto& sh : shapes) Place(sh, offset, scale, mirror || mirrorAll, out);
                continue;
            }
            Shape sh;
            sh.bone = bone;
            sh.at = at;
            // Counts how many kinds the shape names. The blocks below do not exclude each other,
            // so a shape with both `box` and `sphere` passes through both and is refused by the
            // count after them, as is a shape that names none.
            int kinds = 0;
            if (s.contains("ellipsoid")) {
                ++kinds;
                sh.kind = ShapeKind::Ellipsoid;
                sh.size = r.PositiveVec3(s["ellipsoid"], f + ".ellipsoid");
            }
            if (s.contains("sphere")) {
                ++kinds;
                sh.kind = ShapeKind::Ellipsoid;
                sh.size = glm::vec3(r.Positive(s["sphere"], f + ".sphere"));
            }
            if (s.contains("capsule")) {
                ++kinds;
                sh.kind = ShapeKind::Capsule;
                const Json& c = s["capsule"];
                if (!c.is_array() || c.size() != 2) r.Fail(f + ".capsule", "must be [[from], [to]]");
                // `at` shifts both ends, so a capsule can be moved without rewriting its two
                // points.
                sh.at = r.Vec3(c[0], f + ".capsule[0]") + at;
                sh.to = r.Vec3(c[1], f + ".capsule[1]") + at;
                if (!s.contains("radius")) r.Fail(f + ".radius", "a capsule needs a radius (one number or [from, to])");
                const Json& rad = s["radius"];
                if (rad.is_array()) {
                    if (rad.size() != 2) r.Fail(f + ".radius", "must be one number or [from, to]");
                    // Read with `Number` and not `Positive`, because one end may have radius 0:
                    // [0.1, 0] tapers to a point. The check below still wants one end above 0.
                    sh.radii = {r.Number(rad[0], f + ".radius[0]"), r.Number(rad[1], f + ".radius[1]")};
                } else {
                    sh.radii = glm::vec2(r.Number(rad, f + ".radius"));
                }
                if (sh.radii.x < 0 || sh.radii.y < 0 || std::max(sh.radii.x, sh.radii.y) <= 0)
                    r.Fail(f + ".radius", "radii may not be negative and one must be above 0");
            } else if (s.contains("radius")) {
                r.Fail(f + ".radius", "only a capsule has a radius");
            }
            if (s.contains("box")) {
                ++kinds;
                sh.kind = ShapeKind::Box;
                sh.size = r.PositiveVec3(s["box"], f + ".box");
            }
            if (s.contains("ring")) {
                ++kinds;
                sh.kind = ShapeKind::Ring;
                const Json& g = s["ring"];
                if (!g.is_array() || g.size() != 2) r.Fail(f + ".ring", "must be [major radius, tube radius]");
                sh.size = {r.Positive(g[0], f + ".ring[0]"), r.Positive(g[1], f + ".ring[1]"), 0};
            }
            if (s.contains("extrude")) {
                ++kinds;
                sh.kind = ShapeKind::Extrude;
                const Json& g = s["extrude"];
                if (!g.is_array() || g.size() < 3) r.Fail(f + ".extrude", "an outline needs at least 3 [x, y] points");
                for (size_t k = 0; k < g.size(); ++k) {
                    std::string pf = fmt::format("{}.extrude[{}]", f, k);
                    if (!g[k].is_array() || g[k].size() != 2) r.Fail(pf, "a point is [x, y]");
                    sh.outline.push_back({r.Number(g[k][0], pf), r.Number(g[k][1], pf)});
                }
                if (!s.contains("depth")) r.Fail(f + ".depth", "an extrusion needs a depth");
                // Stored as half the thickness: a depth of 0.2 is kept as 0.1. The limit on
                // `round` further down compares with this halved value.
                sh.depth = r.Positive(s["depth"], f + ".depth") * 0.5f;
            } else if (s.contains("depth")) {
                r.Fail(f + ".depth", "only an extrusion has a depth");
            }
            if (kinds != 1) r.Fail(f, "a shape is exactly one of ellipsoid, sphere, capsule, box, ring, extrude or part");
            if (s.contains("round")) {
                if (sh.kind != ShapeKind::Box && sh.kind != ShapeKind::Extrude) r.Fail(f + ".round", "only boxes and extrusions are rounded");
                sh.round = r.Number(s["round"], f + ".round");
                // The rounding may not exceed the smallest of a box's three sizes or half the
                // thickness of an extrusion. An outline's own width is not considered.
                float limit = sh.kind == ShapeKind::Box ? std::min(sh.size.x, std::min(sh.size.y, sh.size.z)) : sh.depth;
                if (sh.round < 0 || sh.round > limit) r.Fail(f + ".round", fmt::format("must lie in 0 to {}", limit));
            }
            // The part branch has already moved on to the next shape, so only plain shapes arrive
            // here. The one list of allowed keys serves both, hence the separate refusals.
            if (s.contains("scale")) r.Fail(f + ".scale", "only a part is scaled");
            if (s.contains("rotate")) {
                if (sh.kind == ShapeKind::Capsule) r.Fail(f + ".rotate", "a capsule is placed by its ends, not rotated");
                sh.rotation = EulerDegrees(r.Vec3(s["rotate"], f + ".rotate"));
            }
            if (s.contains("cut")) sh.cut = r.Flag(s["cut"], f + ".cut");
            Place(sh, offset, scale, mirror || mirrorAll, out);
        }
    }

    // Takes the shape by value, so it can be scaled without touching the caller's copy. Each
    // length in a `Shape` has to be multiplied here and in the part branch of `ReadShapes`; a new
    // length field left out of either would keep its size while the rest grows. The twin is made
    // last, after scaling and moving, so that it is reflected about the model's centre and not the
    // shape's.
    static void Place(Shape sh, glm::vec3 offset, float scale, bool mirror, std::vector<Shape>& out) {
        sh.at = sh.at * scale + offset;
        sh.to = sh.to * scale + offset;
        sh.size *= scale;
        sh.radii *= scale;
        sh.round *= scale;
        sh.depth *= scale;
        for (auto& v : sh.outline) v *= scale;
        out.push_back(sh);
        if (mirror) out.push_back(sh.Mirrored());
    }

    // ---- models ----

    glm::vec3 Color(const Reader& r, const Json& j, const std::string& field, const Json& palette) const {
        // A name is looked up once only. The second call gets a null palette, so a palette entry
        // must itself be a #rrggbb value, and one that names another colour is refused instead of
        // being followed, perhaps in a circle.
        std::string text = r.Text(j, field);
        if (text.empty()) r.Fail(field, "is empty");
        if (text[0] != '#') {
            if (!palette.is_object() || !palette.contains(text)) r.Fail(field, "no colour is named '" + text + "'");
            return Color(r, palette[text], "colors." + text, Json());
        }
        unsigned v = 0;
        // `sscanf` alone is too lenient, as it accepts a sign or a 0x prefix: "#+12345" has the
        // right length and would be read. The search for any character that is not a hex digit
        // refuses it.
        if (text.size() != 7 || std::sscanf(text.c_str() + 1, "%6x", &v) != 1 ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            r.Fail(field, "'" + text + "' is not a colour like #ff8800");
        // Red is the top byte: #ff8800 splits into 255, 136 and 0, or 1, 0.533 and 0, and is
        // stored as about 1, 0.246 and 0 in linear light.
        return SrgbToLinear(glm::vec3((v >> 16) & 255, (v >> 8) & 255, v & 255) / 255.0f);
    }

    /// Merges a size's description over the one it is `like`, as JSON, before anything is read.
    Json Resolve(const Reader& r, const Json& sizes, const std::string& name, int depth) const {
        const Json& own = sizes[name];
        if (!own.contains("like")) return own;
        std::string base = r.Text(own["like"], "sizes." + name + ".like");
        // The depth limit stops longer circles, such as Small like Medium and Medium like Small,
        // which the comparison with `name` misses.
        if (!sizes.contains(base) || base == name || depth > 3) r.Fail("sizes." + name + ".like", "'" + base + "' is not another size of this file");
        Json merged = Resolve(r, sizes, base, depth + 1);
        // A scale is not inherited: a size that gives none is read at 1, even when the size it is
        // like has another.
        merged.erase("scale");
        for (auto& [key, value] : own.items()) {
            if (key == "like") continue;
            // Bones merge one by one, so a size can move a single bone and keep the base's other
            // positions. Groups merge by name. Other keys, such as `eyes` or `add`, replace the
            // base's value whole.
            if (key == "bones" && merged.contains("bones")) {
                for (auto& [b, at] : value.items()) merged["bones"][b] = at;
            } else if (key == "groups" && merged.contains("groups")) {
                // A group of the same name replaces the base's; a new one is added.
                for (auto& g : value) {
                    bool replaced = false;
                    for (auto& old : merged["groups"])
                        if (old.contains("name") && g.contains("name") && old["name"] == g["name"]) {
                            old = g;
                            replaced = true;
                        }
                    if (!replaced) merged["groups"].push_back(g);
                }
            } else {
                merged[key] = value;
            }
        }
        return merged;
    }

    // Builds one model from its merged JSON; `plan` is null for a model without bones. Bone
    // positions and names are read in the recipe's own units, while shapes, blends, planes, eyes
    // and pivots are scaled as they are read and the bones at the end. The caller still has to set
    // `name` and `triangleBudget`.
    ModelRecipe ReadModel(const Reader& r, const Json& m, const std::string& field, const Json& palette,
                          const Plan* plan) const {
        r.Keys(m, field, {"like", "scale", "bones", "groups", "add", "drop", "eyes", "empty", "pivots", "budget"});
        ModelRecipe model;
        model.file = r.file;
        float scale = m.contains("scale") ? r.Positive(m["scale"], field + ".scale") : 1.0f;
        if (plan) {
            model.bones = plan->bones;
            model.clips = plan->clips;
        }
        if (m.contains("bones")) {
            if (!plan) r.Fail(field + ".bones", "a model with no plan has no bones");
            for (auto& [name, at] : m["bones"].items()) {
                int i = model.FindBone(name);
                if (i < 0) r.Fail(field + ".bones." + name, "is not a bone of the plan");
                model.bones[i].at = r.Vec3(at, field + ".bones." + name);
                // Moving one side moves the other: "Ear.L" at (0.2, 1, 0) puts "Ear.R" at (-0.2,
                // 1, 0), unless the recipe places that twin itself. A centre bone is its own
                // mirror and is skipped.
                int twin = model.FindBone(MirrorName(name));
                if (twin >= 0 && twin != i && !m["bones"].contains(MirrorName(name)))
                    model.bones[twin].at = {-model.bones[i].at.x, model.bones[i].at.y, model.bones[i].at.z};
            }
        }
        // Empty for a model without a plan, which `checkBone` accepts as naming no bone.
        std::string rootBone = plan ? model.bones.front().name : "";
        Json groups = m.value("groups", Json::array());
        if (!groups.is_array() || groups.empty()) r.Fail(field + ".groups", "a model needs at least one group");
        std::set<std::string> dropped;
        if (m.contains("drop"))
            for (size_t i = 0; i < m["drop"].size(); ++i) dropped.insert(r.Text(m["drop"][i], fmt::format("{}.drop[{}]", field, i)));
        std::set<std::string> names;
        for (size_t i = 0; i < groups.size(); ++i) {
            const Json& g = groups[i];
            std::string f = fmt::format("{}.groups[{}]", field, i);
            r.Keys(g, f, {"name", "mesh", "color", "gradient", "blend", "bone", "shapes", "flatten", "budget"});
            Group group;
            group.name = g.contains("name") ? r.Text(g["name"], f + ".name") : fmt::format("group{}", i);
            // Recorded before the test for dropped groups, so `names` holds those as well, and
            // shapes added to a dropped group are not reported as belonging to an unknown one.
            if (!names.insert(group.name).second) r.Fail(f + ".name", "group '" + group.name + "' is listed twice");
            // Erasing a name marks it as used. Whatever is left in `dropped` after the loop
            // matched no group, and is reported there.
            if (dropped.erase(group.name)) continue;
            if (g.contains("mesh")) group.mesh = r.Text(g["mesh"], f + ".mesh");
            if (g.contains("gradient")) {
                if (g.contains("color")) r.Fail(f + ".gradient", "a group has a colour or a gradient, not both");
                const Json& grad = g["gradient"];
                if (!grad.is_array() || grad.size() != 2) r.Fail(f + ".gradient", "must be [top colour, bottom colour]");
                group.colorTop = Color(r, grad[0], f + ".gradient[0]", palette);
                group.colorBottom = Color(r, grad[1], f + ".gradient[1]", palette);
            } else {
                if (!g.contains("color")) r.Fail(f + ".color", "is required");
                group.colorTop = group.colorBottom = Color(r, g["color"], f + ".color", palette);
            }
            if (g.contains("blend")) {
                group.blend = r.Number(g["blend"], f + ".blend");
                if (group.blend < 0 || group.blend > 0.5f) r.Fail(f + ".blend", "must lie in 0 to 0.5 metres");
            }
            // Outside the `if`, so that the default blend grows with the model too. The limit of
            // 0.5 applies to the number as written: 0.4 at a scale of 3 is accepted and becomes
            // 1.2.
            group.blend *= scale;
            if (g.contains("budget")) {
                // The model's own budget is not known yet, since `LoadText` sets it after this
                // method returns; hence the bound by the largest budget there is. Reading 64 bits
                // keeps a huge number from wrapping into the range before it is compared.
                const Json& b = g["budget"];
                // A group is never simplified below 24 triangles; above the model's own budget means nothing.
                if (!b.is_number_integer() || b.get<int64_t>() < 24 || b.get<int64_t>() > kCharacterBudget)
                    r.Fail(f + ".budget", fmt::format("must be a whole number of triangles from 24 to {}", kCharacterBudget));
                group.budget = static_cast<int>(b.get<int64_t>());
            }
            std::string bone = g.contains("bone") ? r.Text(g["bone"], f + ".bone") : rootBone;
            if (!g.contains("shapes")) r.Fail(f + ".shapes", "is required");
            ReadShapes(r, g["shapes"], f + ".shapes", bone, glm::vec3(0), scale, false, group.shapes, 0);
            // Added shapes join the end of the group's list with its bone, scale and blend, so
            // they melt into it like its own.
            if (m.contains("add") && m["add"].contains(group.name))
                ReadShapes(r, m["add"][group.name], field + ".add." + group.name, bone, glm::vec3(0), scale, false,
                           group.shapes, 0);
            // Cuts only take away. `MeshModel` measures a group's bounds from its solid shapes,
            // and with none of them the bounds would stay inverted and there would be nothing to
            // mesh.
            bool solid = false;
            for (auto& s : group.shapes) solid = solid || !s.cut;
            if (!solid) r.Fail(f + ".shapes", "a group needs at least one shape that is not a cut");
            if (g.contains("flatten")) {
                for (size_t k = 0; k < g["flatten"].size(); ++k) {
                    std::string pf = fmt::format("{}.flatten[{}]", f, k);
                    const Json& p = g["flatten"][k];
                    if (!p.is_array() || p.size() != 4) r.Fail(pf, "a plane is [nx, ny, nz, offset]: keeps n . p <= offset");
                    glm::vec3 n{r.Number(p[0], pf), r.Number(p[1], pf), r.Number(p[2], pf)};
                    if (glm::length(n) < 1e-6f) r.Fail(pf, "the plane's normal is zero");
                    float len = glm::length(n);
                    // Normal and offset are divided by the same length, which leaves the plane
                    // where it was but makes `n . p - offset` a true distance, as the mesher
                    // needs. [0, 2, 0, 1] becomes normal (0, 1, 0) with offset 0.5 and keeps what
                    // lies below that height; the offset then scales with the model.
                    group.planes.push_back(glm::vec4(n / len, r.Number(p[3], pf) / len * scale));
                }
            }
            model.groups.push_back(std::move(group));
        }
        if (m.contains("add"))
            for (auto& [name, shapes] : m["add"].items())
                if (!names.count(name)) r.Fail(field + ".add." + name, "no group is named '" + name + "'");
        if (!dropped.empty()) r.Fail(field + ".drop", "no group is named '" + *dropped.begin() + "'");
        if (model.groups.empty()) r.Fail(field + ".groups", "every group was dropped");
        if (m.contains("eyes")) {
            for (size_t i = 0; i < m["eyes"].size(); ++i) {
                const Json& e = m["eyes"][i];
                std::string f = fmt::format("{}.eyes[{}]", field, i);
                r.Keys(e, f, {"at", "radius", "look", "iris", "bone", "mirror", "mesh"});
                Eye eye;
                if (!e.contains("at")) r.Fail(f + ".at", "is required");
                eye.at = r.Vec3(e["at"], f + ".at") * scale;
                if (!e.contains("radius")) r.Fail(f + ".radius", "is required");
                eye.radius = r.Positive(e["radius"], f + ".radius") * scale;
                if (e.contains("look")) {
                    eye.look = r.Vec3(e["look"], f + ".look");
                    if (glm::length(eye.look) < 1e-6f) r.Fail(f + ".look", "the direction is zero");
                    // Unit length is required: the mesher builds the eye's axes from this vector
                    // and places the iris along it. Being a direction, it is not scaled.
                    eye.look = glm::normalize(eye.look);
                }
                if (e.contains("iris")) eye.iris = Color(r, e["iris"], f + ".iris", palette);
                eye.bone = e.contains("bone") ? r.Text(e["bone"], f + ".bone") : rootBone;
                if (e.contains("mesh")) eye.mesh = r.Text(e["mesh"], f + ".mesh");
                model.eyes.push_back(eye);
                if (e.contains("mirror") && r.Flag(e["mirror"], f + ".mirror")) {
                    // Position and gaze are reflected and the bone is swapped for its twin;
                    // radius, iris colour and node stay the same. `checkBone` tests the twin's
                    // bone as well, further down.
                    Eye twin = eye;
                    twin.at.x = -twin.at.x;
                    twin.look.x = -twin.look.x;
                    twin.bone = MirrorName(eye.bone);
                    model.eyes.push_back(twin);
                }
            }
        }
        if (m.contains("empty"))
            for (size_t i = 0; i < m["empty"].size(); ++i) model.emptyNodes.push_back(r.Text(m["empty"][i], fmt::format("{}.empty[{}]", field, i)));
        if (m.contains("pivots")) {
            const Json& pv = m["pivots"];
            if (!pv.is_object()) r.Fail(field + ".pivots", "must be an object of positions by node name");
            if (plan) r.Fail(field + ".pivots", "a model with a body plan moves by its bones, not by pivots");
            for (auto& [node, at] : pv.items()) {
                // Looks at the groups that remain, so a pivot for a node whose only group was
                // dropped is refused.
                bool known = std::any_of(model.groups.begin(), model.groups.end(), [&](const Group& g) { return g.mesh == node; });
                if (!known) r.Fail(field + ".pivots." + node, "no group puts its mesh in a node of this name");
                model.pivots[node] = r.Vec3(at, field + ".pivots." + node) * scale;
            }
        }
        // Left until here because positions from the plan and from the recipe's `bones` are in the
        // same unscaled units. Each must be scaled exactly once. Of the clip tracks only
        // translations are lengths; rotations and scale factors stay as they are.
        for (auto& b : model.bones) b.at *= scale;
        // Keyed moves are in metres: they grow with the model so a big creature bobs as much, relatively.
        for (auto& c : model.clips)
            for (auto& [name, k] : c.bones)
                for (auto& v : k.translate.values) v *= scale;
        // Every bone named must exist; a prop names none.
        auto checkBone = [&](const std::string& bone, const std::string& what) {
            if (!plan && !bone.empty()) r.Fail(field + "." + what, "a model with no plan has no bone '" + bone + "'");
            if (plan && model.FindBone(bone) < 0) r.Fail(field + "." + what, "'" + bone + "' is not a bone of the plan");
        };
        for (auto& g : model.groups)
            for (auto& s : g.shapes) checkBone(s.bone, "groups(" + g.name + ").bone");
        for (auto& e : model.eyes) checkBone(e.bone, "eyes.bone");
        return model;
    }

    std::vector<ModelRecipe> LoadText(const std::string& text, const std::string& file, const std::string& stem,
                                      const std::string& kind) const {
        Reader r{file};
        Json j = r.Parse(text);
        r.Keys(j, "recipe", {"plan", "colors", "sizes", "model"});
        const Plan* plan = nullptr;
        if (j.contains("plan")) {
            std::string name = r.Text(j["plan"], "plan");
            auto it = plans.find(name);
            if (it == plans.end()) r.Fail("plan", "no body plan is named '" + name + "'");
            // Points into the library's map, which no longer changes after construction. The
            // models hold copies, so they do not depend on this pointer.
            plan = &it->second;
        }
        Json palette = j.value("colors", Json::object());
        if (!palette.is_object()) r.Fail("colors", "must be an object of colours by name");
        // Converts every palette entry and discards the result, so that a bad colour is reported
        // even when no group uses it.
        for (auto& [name, c] : palette.items()) Color(r, c, "colors." + name, Json());
        std::vector<ModelRecipe> out;
        // The two are equal when both or neither are present, so one comparison refuses both
        // cases.
        if (j.contains("sizes") == j.contains("model")) r.Fail("recipe", "has either 'sizes' (a creature) or 'model'");
        if (j.contains("sizes")) {
            const Json& sizes = j["sizes"];
            if (!sizes.is_object()) r.Fail("sizes", "must be an object of sizes by name");
            for (auto& [name, v] : sizes.items()) {
                bool known = false;
                for (auto& [sizeName, budget] : kSizes) known = known || name == sizeName;
                if (!known) r.Fail("sizes." + name, "is not a size (Small, Medium, Large)");
            }
            // Goes by `kSizes` and not by the file, so the result is always Small, Medium, Large,
            // however the recipe orders them.
            for (auto& [sizeName, budget] : kSizes) {
                if (!sizes.contains(sizeName)) r.Fail("sizes." + sizeName, "is required: every creature has all three sizes");
                // Fields are reported under the size being read, even when their value was merged
                // in from another: a fault in a group written under Medium can appear as
                // `sizes.Small.groups[0]` if Small is like Medium.
                ModelRecipe m = ReadModel(r, Resolve(r, sizes, sizeName, 0), "sizes." + sizeName, palette, plan);
                m.name = kind + "/" + stem + "_" + sizeName;
                m.triangleBudget = budget;
                out.push_back(std::move(m));
            }
        } else {
            ModelRecipe m = ReadModel(r, j["model"], "model", palette, plan);
            m.name = kind + "/" + stem;
            m.triangleBudget = plan ? kCharacterBudget : StaticBudget(kind, stem);
            // A model shown many times at once (a gem on the track) asks for fewer triangles than its kind allows.
            if (j["model"].contains("budget")) {
                // A recipe can only lower its budget. The upper bound is the figure just set for
                // its kind, so a prop may ask for 100 to 3000 and a gate for up to 4000.
                const Json& b = j["model"]["budget"];
                if (!b.is_number_integer() || b.get<int64_t>() < 100 || b.get<int64_t>() > m.triangleBudget)
                    r.Fail("model.budget", fmt::format("must be a whole number of triangles from 100 to {}", m.triangleBudget));
                m.triangleBudget = static_cast<int>(b.get<int64_t>());
            }
            out.push_back(std::move(m));
        }
        return out;
    }
};

// Reads everything that recipes share; a missing folder just contributes nothing. Plans are parsed
// in full, so a broken one throws here, before any recipe is loaded, while parts are only split by
// name.
ModelLibrary::ModelLibrary(fs::path modelsDir) : _impl(std::make_unique<Impl>()) {
    _impl->dir = modelsDir;
    std::vector<fs::path> partFiles, planFiles;
    if (fs::is_directory(modelsDir / "parts"))
        for (auto& e : fs::directory_iterator(modelsDir / "parts"))
            if (e.path().extension() == ".json") partFiles.push_back(e.path());
    if (fs::is_directory(modelsDir / "plans"))
        for (auto& e : fs::directory_iterator(modelsDir / "plans"))
            if (e.path().extension() == ".json") planFiles.push_back(e.path());
    // Directory order is unspecified. Sorting makes the outcome the same on each machine,
    // including which of two files is named when a part is defined twice.
    std::sort(partFiles.begin(), partFiles.end());
    std::sort(planFiles.begin(), planFiles.end());
    for (auto& file : partFiles) {
        Reader r{file.string()};
        Json j = r.Parse(ReadText(file));
        if (!j.is_object()) r.Fail("parts", "must be an object of shape lists by name");
        for (auto& [name, shapes] : j.items()) {
            if (_impl->parts.count(name)) r.Fail(name, "a part of this name is also in " + _impl->parts[name].first);
            _impl->parts[name] = {file.string(), shapes};
        }
    }
    for (auto& file : planFiles) _impl->plans[file.stem().string()] = _impl->ReadPlan(file);
}

// Defined here and not in the header because destroying the `unique_ptr` needs the complete
// `Impl`.
ModelLibrary::~ModelLibrary() = default;

// Lists the JSON files directly inside the four folders, without descending further. The folder's
// name matters later: `Load` takes it as the kind, which leads the model's name and, for a model
// without a plan, picks its budget.
std::vector<fs::path> ModelLibrary::RecipeFiles() const {
    std::vector<fs::path> files;
    for (const char* kind : {"creatures", "characters", "hats", "props"}) {
        fs::path dir = _impl->dir / kind;
        if (!fs::is_directory(dir)) continue;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The same two folders the constructor reads, but listed from disk at the time of the call. A
// change to one of these files can alter any recipe that names its plan or its parts.
std::vector<fs::path> ModelLibrary::SharedFiles() const {
    std::vector<fs::path> files;
    for (const char* kind : {"plans", "parts"}) {
        fs::path dir = _impl->dir / kind;
        if (!fs::is_directory(dir)) continue;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ModelRecipe> ModelLibrary::Load(const fs::path& file) const {
    return _impl->LoadText(ReadText(file), file.string(), file.stem().string(), file.parent_path().filename().string());
}

// Reads nothing from disk for the recipe itself; `file` serves for messages, the model's name and
// its kind. "props/Gate.json" gives kind "props" and the name "props/Gate". A bare "Gate.json" has
// no folder, so it becomes "models/Gate" and, without a plan, gets the hat budget.
std::vector<ModelRecipe> ModelLibrary::LoadText(const std::string& text, const std::string& file) const {
    fs::path p(file);
    std::string kind = p.parent_path().filename().string();
    return _impl->LoadText(text, file, p.stem().string(), kind.empty() ? "models" : kind);
}

}  // namespace bake::models
