/*
 * Checks level records, whose places are a distance along the track and an offset from its centre
 * line, and turns them into LevelData with world poses. LoadLevelFiles walks a folder; for each
 * file ReadLevelFile parses the record and runs CheckRules, and ToLevelData then converts it
 * without checking anything again. Checks and conversion sample the track through TrackLine, so a
 * distance means the same point in both. Once the files are in, the level lists of four types are
 * checked against their loop steps.
 */
#include "game/gameplay/level/LevelFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Game {

namespace {

/// Track samples per Bezier segment: a quarter turn of radius 20 stays within 2 cm of its curve.
constexpr int kLinePointsPerSegment = 12;

// Builds the path an error is reported under: Field("Gates", 2, "Offset") gives "Gates[2].Offset".
std::string Field(const char* list, size_t index, const char* field) { return fmt::format("{}[{}].{}", list, index, field); }

struct Pose {
    qv::Vec3 Position;
    qv::Quat Rotation;
};

// Turns a track place into a world pose that faces along the track. Swapping x and z and negating
// one gives the sideways direction: forward (0, 0, 1) gives right (1, 0, 0), so a positive offset
// goes to the right of the run. Its y is 0, so an offset does not change the height.
Pose PoseAt(const qv::Spline& spline, LevelPlace place) {
    const qv::Vec3 forward = spline.ForwardAtDistance(place.Distance);
    const qv::Vec3 right{forward.z, 0, -forward.x};
    return {spline.PositionAtDistance(place.Distance) + right * place.Offset, qv::LookRotation(forward)};
}

// Uses the enum value as an index, so the enum must count up from 0 without gaps, in the order of
// its EnumNames list.
template <class E>
std::string_view NameOf(E e) {
    return EnumNames(e)[static_cast<size_t>(e)];
}

}  // namespace

// Place of the k-th object of a row, k from 0 to Count - 1. The offset slides evenly from Offset
// to ToOffset, and the sine adds a sideways bulge that is zero at both ends and full in the
// middle. With Distance 10, Step 2, Count 5, Offset -1, ToOffset 1 and Arc 0.5, object 2 has share
// 0.5 and stands at distance 14, offset 0.5.
LevelPlace LevelPickupRow::At(int k) const {
    // A single object takes share 0, which avoids dividing by zero and leaves it at Offset.
    const float share = Count > 1 ? static_cast<float>(k) / static_cast<float>(Count - 1) : 0.0f;
    const float end = ToOffset.value_or(Offset);
    return {Distance + Step * static_cast<float>(k), qv::Lerp(Offset, end, share) + Arc * std::sin(qv::kPi * share)};
}

// The one place where segments become a polyline. Sampling the track differently elsewhere would
// shift the distances that the rules have checked.
std::vector<qv::Vec3> TrackLine(const std::vector<Tracks::SegmentData>& track) {
    return Tracks::SampleTrackPoints(Tracks::BuildTrackPoints(track), kLinePointsPerSegment);
}

qv::Spline LevelFile::BuildSpline() const { return qv::Spline(TrackLine(Track)); }

// Works from the level's own fields to the track and then to what stands on it, because the later
// limits come from the track's length. Spacing is compared in track distances, so two things side
// by side at different offsets still count as being at the same place along the run, except in the
// pickups' check against waiting monsters.
void LevelFile::CheckRules(qv::RecordReader& reader, const LevelRules& rules) const {
    reader.Require(Type != LevelType::Unknown, "Type", "must be a playable level type");
    reader.Require(MaxSquadSize >= 2 && MaxSquadSize <= 3, "MaxSquadSize", "must be 2 or 3");
    reader.Require(!Name.empty(), "Name", "must name the level");
    reader.Require(!Idea.empty() && Idea.find('\n') == std::string::npos, "Idea", "must say the level's idea in one line");
    // An empty look passes; a named one must be in rules.Looks. When that list is empty, every
    // named look is refused, with a message of its own.
    for (auto [look, field] : {std::pair{&SkyLook, "SkyLook"}, {&RoadLook, "RoadLook"}}) {
        if (look->empty() || std::find(rules.Looks.begin(), rules.Looks.end(), *look) != rules.Looks.end()) continue;
        reader.Require(false, field,
                       rules.Looks.empty() ? fmt::format("names the look \"{}\", but no looks are known", *look)
                                           : fmt::format("names the look \"{}\", which is none of {}", *look, fmt::join(rules.Looks, ", ")));
    }
    reader.Require(!Track.empty(), "Track", "must hold at least one segment");
    for (size_t i = 0; i < Track.size(); ++i)
        reader.Require(Track[i].Distance > 0, Field("Track", i, "Distance"), "must be above 0");
    // The last segment must have no turn, so that the run into the arena is straight.
    reader.Require(Track.back().Direction == Tracks::Direction::None && Track.back().Distance >= rules.MinArenaRun,
                   fmt::format("Track[{}]", Track.size() - 1),
                   fmt::format("must be a straight run of at least {} m into the arena", rules.MinArenaRun));

    // Directions are headings: a turn goes a quarter round from the heading, so Right then Left would fold the
    // track back onto itself (the track builder would take it for a turn to the left from the front).
    Tracks::Direction heading = Tracks::Direction::Front;
    for (size_t i = 0; i < Track.size(); ++i) {
        const Tracks::Direction turn = Track[i].Direction;
        // A straight segment keeps the heading, so the next turn is judged from the last real one:
        // Right, None, Front passes, while Right, None, Left does not.
        if (turn == Tracks::Direction::None) continue;
        const bool lengthwise = heading == Tracks::Direction::Front || heading == Tracks::Direction::Back;
        const bool quarter = lengthwise ? turn == Tracks::Direction::Left || turn == Tracks::Direction::Right
                                        : turn == Tracks::Direction::Front || turn == Tracks::Direction::Back;
        reader.Require(quarter, Field("Track", i, "Direction"),
                       fmt::format("must turn a quarter round from the heading {} (Front or Back after Left or Right, "
                                   "Left or Right after Front or Back)", NameOf(heading)));
        heading = turn;
    }

    const float length = BuildSpline().Length();
    // The end of the track is the arena's trigger: what stands near it is reached while walking into the arena.
    const float lastFree = length - rules.ImpactDistance;
    // Both ends are exclusive: with a length of 200 and an ImpactDistance of 15, a place must lie
    // above 0 and below 185. The offset may go to either side, up to and including MaxOffset.
    auto onTrack = [&](LevelPlace place, const std::string& list, size_t i) {
        reader.Require(place.Distance > 0 && place.Distance < lastFree, list + "[" + std::to_string(i) + "].Distance",
                       fmt::format("must lie on the track, between 0 and {:.1f} m (the arena's approach is kept free)", lastFree));
        reader.Require(std::fabs(place.Offset) <= rules.MaxOffset, list + "[" + std::to_string(i) + "].Offset",
                       fmt::format("must lie within {} m of the centre line, on the road", rules.MaxOffset));
    };

    reader.Require(static_cast<int>(Gates.size()) <= MaxSquadSize, "Gates",
                   "must hold at most MaxSquadSize monster gates: the layout is the only cap on the squad");
    for (size_t i = 0; i < Gates.size(); ++i) {
        onTrack({Gates[i].Distance, Gates[i].Offset}, "Gates", i);
        // Indices count from 0, so a FreeAmount of 3 allows 0, 1 and 2.
        reader.Require(static_cast<int>(Gates[i].MonsterIndex) < rules.FreeAmount, Field("Gates", i, "MonsterIndex"),
                       fmt::format("must be below the {} monsters owned from the start", rules.FreeAmount));
        // Looks back at earlier gates, so each pair is compared once and the later gate of the two
        // is reported.
        for (size_t j = 0; j < i; ++j)
            reader.Require(Gates[j].MonsterIndex != Gates[i].MonsterIndex, Field("Gates", i, "MonsterIndex"),
                           fmt::format("must differ from Gates[{}]'s: each gate adds its own monster", j));
    }
    for (size_t i = 0; i < EvoGates.size(); ++i) {
        onTrack({EvoGates[i].Distance, EvoGates[i].Offset}, "EvoGates", i);
        if (EvoGates[i].Type == EvoGateType::Chargeable)
            reader.Require(EvoGates[i].Capacity >= 1, Field("EvoGates", i, "Capacity"), "must be at least 1 for a chargeable gate");
    }
    for (size_t i = 0; i < ChestGates.size(); ++i) {
        const LevelChestGateRecord& chest = ChestGates[i];
        onTrack({chest.Distance, chest.Offset}, "ChestGates", i);
        reader.Require(chest.Capacity >= 1, Field("ChestGates", i, "Capacity"), "must be at least 1");
        reader.Require(chest.Rewards > 0 && chest.Rewards % 5 == 0, Field("ChestGates", i, "Rewards"),
                       "must be a positive multiple of 5");
        // This margin comes on top of the one already in lastFree: with lastFree 185 and a
        // clearance of 30, a chest may stand at 155 at the latest.
        reader.Require(chest.Distance + rules.ChestClearance <= lastFree, Field("ChestGates", i, "Distance"),
                       fmt::format("must lie at least {} m before the arena: chests pay only while the hero runs",
                                   rules.ChestClearance));
        // A hit, or a stop in a middle arena, ends the chest's payout early.
        auto clearBefore = [&](float distance, const std::string& what) {
            // A negative gap means the thing lies before the chest and is already passed when the
            // payout starts. For a chest at 100 and a clearance of 30, an obstacle at 99 or 130
            // passes, while one at 100 or 129 fails.
            const float gap = distance - chest.Distance;
            reader.Require(gap < 0 || gap >= rules.ChestClearance, Field("ChestGates", i, "Distance"),
                           fmt::format("must lie at least {} m before {}: chests pay only while the hero runs",
                                       rules.ChestClearance, what));
        };
        for (size_t j = 0; j < Obstacles.size(); ++j) clearBefore(Obstacles[j].Distance, fmt::format("Obstacles[{}]", j));
        for (size_t j = 0; j < Spikes.size(); ++j) clearBefore(Spikes[j].Distance, fmt::format("Spikes[{}]", j));
        // Other pickups may lie within the payout run; the middle arenas are what stops the hero.
        for (size_t j = 0; j < Pickups.size(); ++j)
            if (Pickups[j].Type == LevelObjectType::Arena)
                for (int k = 0; k < Pickups[j].Count; ++k)
                    clearBefore(Pickups[j].At(k).Distance, fmt::format("the middle arena of Pickups[{}]", j));
    }

    // An obstacle just behind an evolution gate hits the hero while the squad evolves; one just behind a middle
    // arena hits it while it speeds up again after the fight.
    auto clearOfEvolution = [&](float distance, const std::string& field) {
        for (size_t j = 0; j < EvoGates.size(); ++j) {
            // The gap runs from the gate to the obstacle, so an obstacle in front of the gate
            // gives a negative gap and passes, however near it is. One at the very same distance
            // gives 0 and fails.
            const float gap = distance - EvoGates[j].Distance;
            reader.Require(gap < 0 || gap >= rules.ImpactDistance, field,
                           fmt::format("must not stand within {} m after EvoGates[{}]", rules.ImpactDistance, j));
        }
        for (size_t j = 0; j < Pickups.size(); ++j) {
            if (Pickups[j].Type != LevelObjectType::Arena) continue;
            // Each arena of a row is measured, not just the first, since a row may spread them
            // along the track.
            for (int k = 0; k < Pickups[j].Count; ++k) {
                const float gap = distance - Pickups[j].At(k).Distance;
                reader.Require(gap < 0 || gap >= rules.ImpactDistance, field,
                               fmt::format("must not stand within {} m after the middle arena of Pickups[{}]",
                                           rules.ImpactDistance, j));
            }
        }
    };
    for (size_t i = 0; i < Obstacles.size(); ++i) {
        reader.Require(Obstacles[i].Type != ObstacleType::Unknown, Field("Obstacles", i, "Type"), "must name an obstacle kind");
        onTrack({Obstacles[i].Distance, Obstacles[i].Offset}, "Obstacles", i);
        clearOfEvolution(Obstacles[i].Distance, Field("Obstacles", i, "Distance"));
    }
    for (size_t i = 0; i < Spikes.size(); ++i) {
        onTrack({Spikes[i].Distance, Spikes[i].Offset}, "Spikes", i);
        clearOfEvolution(Spikes[i].Distance, Field("Spikes", i, "Distance"));
    }

    int arenas = 0, upgraders = 0, upgradersBeforeObstacles = 0;
    // Starts at the track's end, so on a level without obstacles or spikes the upgraders on the
    // track count as lying before the first one.
    float firstObstacle = length;
    for (const LevelObstacleRecord& o : Obstacles) firstObstacle = std::min(firstObstacle, o.Distance);
    for (const LevelSpikesRecord& s : Spikes) firstObstacle = std::min(firstObstacle, s.Distance);
    for (size_t i = 0; i < Pickups.size(); ++i) {
        const LevelPickupRow& row = Pickups[i];
        reader.Require(row.Type != LevelObjectType::Unknown, Field("Pickups", i, "Type"), "must name an object kind");
        reader.Require(row.Count >= 1, Field("Pickups", i, "Count"), "must be at least 1");
        // Objects of a row must move forward along the track. A single object has k = 0, which
        // cancels Step, so its value does not matter.
        reader.Require(row.Step > 0 || row.Count == 1, Field("Pickups", i, "Step"), "must be above 0 for a row");
        for (int k = 0; k < row.Count; ++k) {
            const LevelPlace place = row.At(k);
            onTrack(place, "Pickups", i);
            // A middle arena is exempt from the distance to waiting monsters; its place on the
            // track has been checked above.
            if (row.Type == LevelObjectType::Arena) continue;
            for (size_t g = 0; g < Gates.size(); ++g) {
                // A straight-line distance in track coordinates, so the offset counts here: 3 m
                // along and 4 m aside make 5 m.
                const float dz = place.Distance - Gates[g].Distance, dx = place.Offset - Gates[g].Offset;
                reader.Require(std::sqrt(dz * dz + dx * dx) >= rules.MonsterClearance, Field("Pickups", i, "Distance"),
                               fmt::format("object {} must stay {} m clear of the monster waiting in Gates[{}]", k,
                                           rules.MonsterClearance, g));
            }
        }
        if (row.Type == LevelObjectType::Arena) arenas += row.Count;
        if (row.Type == LevelObjectType::Upgrader) {
            upgraders += row.Count;
            // Adds 1 for each object, not for each row, that lies before the first obstacle:
            // upgraders at 20, 30 and 40 with an obstacle at 35 add 2.
            for (int k = 0; k < row.Count; ++k) upgradersBeforeObstacles += row.At(k).Distance < firstObstacle;
        }
    }
    for (const char* field : {"SkinPlaceholder", "LetterPlaceholder"}) {
        // The first letter of the field name picks the member, so a further placeholder starting
        // with S or L would need another test. A level may leave either one out.
        const std::optional<LevelPlace>& place = field[0] == 'S' ? SkinPlaceholder : LetterPlaceholder;
        if (place) reader.Require(place->Distance > 0, std::string(field) + ".Distance", "must lie off the origin");
    }

    // The totals count objects, so one row of two arenas or two rows of one both satisfy a gym
    // level. Boss and bonus levels have cases of their own and skip the arena count in the default
    // case.
    switch (Type) {
    case LevelType::Gym: reader.Require(arenas == 2, "Pickups", "must place exactly two middle arenas on a gym level"); break;
    case LevelType::Boss:
        reader.Require(upgraders >= 4 && upgradersBeforeObstacles >= 1, "Pickups",
                       "must place at least four upgraders on a boss level, some before the first obstacle");
        reader.Require(EvoGates.empty(), "EvoGates", "must be empty on a boss level");
        break;
    case LevelType::Bonus:
        reader.Require(Obstacles.empty() && Spikes.empty(), "Obstacles", "must be empty on a bonus level, spikes too");
        break;
    default: reader.Require(arenas == 0, "Pickups", fmt::format("must place no middle arena on a {} level", NameOf(Type)));
    }
}

// Expects a record that has passed CheckRules. Gates, obstacles and spikes keep the order of the
// record, while pickups are reordered by distance.
LevelData LevelFile::ToLevelData() const {
    LevelData data;
    data.Name = Name;
    data.ID = ID;
    data.IsTutorial = IsTutorial;
    data.MaxSquadSize = MaxSquadSize;
    data.SkyLook = SkyLook;
    data.RoadLook = RoadLook;
    data.Spline.Points = TrackLine(Track);
    // Built from the points just stored, so the poses lie on the same line that the level data
    // carries, and the track is sampled once.
    const qv::Spline spline(data.Spline.Points);
    for (const LevelGateRecord& g : Gates) {
        const Pose pose = PoseAt(spline, {g.Distance, g.Offset});
        data.Gates.push_back({g.Color, g.MonsterIndex, g.MonsterSize, pose.Position, pose.Rotation, g.Capacity});
    }
    for (const LevelEvoGateRecord& g : EvoGates) {
        const Pose pose = PoseAt(spline, {g.Distance, g.Offset});
        data.EvoGates.push_back({g.Type, pose.Position, pose.Rotation, g.IsMovable, g.Capacity});
    }
    for (const LevelChestGateRecord& g : ChestGates) {
        const Pose pose = PoseAt(spline, {g.Distance, g.Offset});
        data.ChestGates.push_back({pose.Position, pose.Rotation, g.Capacity, g.Rewards});
    }
    for (const LevelObstacleRecord& o : Obstacles) {
        const Pose pose = PoseAt(spline, {o.Distance, o.Offset});
        data.Obstacles.push_back({o.Type, pose.Position, pose.Rotation, o.IsFlipped, o.IsInverted});
    }
    for (const LevelSpikesRecord& s : Spikes) {
        const Pose pose = PoseAt(spline, {s.Distance, s.Offset});
        data.Spikes.push_back({s.Size, pose.Position, pose.Rotation});
    }
    // Objects in track order: the pools hand them out as the hero meets them.
    std::vector<std::pair<float, ObjectLevelData>> objects;
    // Rows may overlap along the track, so the objects are first spread out with their distance as
    // a sort key: a row at 10, 20, 30 and a single object at 15 come out as 10, 15, 20, 30.
    for (const LevelPickupRow& row : Pickups)
        for (int k = 0; k < row.Count; ++k) {
            const LevelPlace place = row.At(k);
            const Pose pose = PoseAt(spline, place);
            objects.push_back({place.Distance, {row.Type, pose.Position, pose.Rotation}});
        }
    // A stable sort keeps objects at equal distances in record order, so the same file gives the
    // same object list each time.
    std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, object] : objects) data.Objects.push_back(object);
    // Without a placeholder in the record, the field in the data keeps its default.
    if (SkinPlaceholder) {
        const Pose pose = PoseAt(spline, *SkinPlaceholder);
        data.SkinPlaceholder = {pose.Position, pose.Rotation};
    }
    if (LetterPlaceholder) {
        const Pose pose = PoseAt(spline, *LetterPlaceholder);
        data.LetterPlaceholder = {pose.Position, pose.Rotation};
    }
    return data;
}

// Parsing comes first, because the rules compare fields with each other and need the whole record.
// The second reader is given the same path, for reporting the rules.
LevelFile ReadLevelFile(const std::filesystem::path& path, const LevelRules& rules) {
    LevelFile file = qv::ReadRecordFile<LevelFile>(path);
    qv::RecordReader reader(path.string());
    file.CheckRules(reader, rules);
    return file;
}

// Appends to the lists in settings, so levels already there take part in the ID and loop checks.
// An exception part way leaves the levels added until then in the lists.
void LoadLevelFiles(const std::filesystem::path& folder, LevelsSettings& settings, const LevelRules& rules) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
    // If the folder cannot be opened, the iterator equals the end and the loop body does not run,
    // so the error has to be tested here or the folder would pass for an empty one.
    if (error) throw qv::RecordError(fmt::format("{}: the levels folder cannot be read ({})", folder.string(), error.message()));
    // Directory order is unspecified, and the order of the paths becomes the order of the levels
    // in their lists. Names compare as text, so "10.json" comes before "2.json" unless the numbers
    // are padded with zeros.
    std::sort(paths.begin(), paths.end());

    std::map<LevelType, std::vector<std::string>> ids;
    for (const std::filesystem::path& path : paths) {
        const LevelFile file = ReadLevelFile(path, rules);
        std::vector<LevelData>* list = settings.Levels(file.Type);
        // IDs must be unique within a type, not across types: a regular and a boss level may both
        // have ID 3.
        for (const LevelData& other : *list)
            if (other.ID == file.ID)
                throw qv::RecordError(fmt::format("{}: ID: {} is taken by another {} level", path.string(), file.ID, NameOf(file.Type)));
        list->push_back(file.ToLevelData());
    }

    const std::pair<LevelType, int32_t> loops[] = {{LevelType::Regular, settings.RegularLoopStep},
                                                   {LevelType::Bonus, settings.BonusLoopStep},
                                                   {LevelType::Boss, settings.BossLoopStep},
                                                   {LevelType::Gym, settings.GymLoopStep}};
    for (auto [type, step] : loops) {
        const std::vector<LevelData>& list = *settings.Levels(type);
        if (list.empty()) continue;  // a type that is not played yet
        // Tutorials are left out of the count, so marking a level as a tutorial, or adding one
        // that is not, can make a step that worked before fail below.
        const int played = static_cast<int>(std::count_if(list.begin(), list.end(), [](const LevelData& l) { return !l.IsTutorial; }));
        if (played == 0)
            throw qv::RecordError(fmt::format("{}: {} levels: at least one must not be a tutorial, or the loop has nothing to play",
                                              folder.string(), NameOf(type)));
        // Moving by a fixed step around a ring reaches every level when the two numbers share no
        // factor. Seven levels with step 4 go 0, 4, 1, 5, 2, 6, 3; six levels with step 4 go 0, 4,
        // 2 and back to 0, missing 1, 3 and 5. A single level passes with any step.
        if (std::gcd(played, step) != 1)
            throw qv::RecordError(fmt::format("{}: {} levels: {} non-tutorial levels share a factor with the loop step {}, "
                                              "so the loop would skip some of them",
                                              folder.string(), NameOf(type), played, step));
    }
}

}  // namespace Game
