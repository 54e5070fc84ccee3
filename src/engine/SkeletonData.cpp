/*
 * Turns a skeleton's JSON and its atlas into one shared `SkeletonData`, and works out from it how
 * the bones stand at a given time. `Skeletons::get` reads the atlas first, because the parser
 * stores pointers into it. The parser then merges base files, adds the bones and last the
 * animations, which refer to bones by index. Problems in the data end as a `ResourceError` that
 * starts with the path. `pose` needs none of the JSON: it copies the rest poses and applies a
 * clip's channels and swaps to the copy.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Files and animations that build on one another may do so this deep, which also ends a circle.
constexpr int kDeepestReuse = 4;

struct Property {
    std::string_view name;
    float BonePose::*member;
    bool isFactor;
};

// "scale" stands here twice on purpose: `addKeys` goes through the whole table, so one set of keys
// makes a channel for each axis.
constexpr Property kProperties[] = {
    {"x", &BonePose::x, false},
    {"y", &BonePose::y, false},
    {"rotation", &BonePose::rotation, false},
    {"scale", &BonePose::scaleX, true},
    {"scale", &BonePose::scaleY, true},
    {"scale-x", &BonePose::scaleX, true},
    {"scale-y", &BonePose::scaleY, true},
    {"opacity", &BonePose::opacity, true},
};

// A key that is absent gives 0, 0. A value of the wrong shape throws, and `parse` turns that into
// a `ResourceError`.
Vec2 pointOf(const Json& object, const char* key) {
    const auto numbers = object.value(key, std::array<float, 2>{});
    return {numbers[0], numbers[1]};
}

class Parser {
public:
    // Keeps a reference to `data`, whose pictures must already be filled in.
    Parser(std::string path, SkeletonData& data) : _strPath(std::move(path)), _data(data) {}

    void parse(const std::string& content) try {
        _file = withBase(Json::parse(content), 0);
        const auto box = _file.at("box").get<std::array<float, 4>>();
        _data.box = {box[0], box[1], box[2], box[3]};
        _data.scale = _file.value("scale", 1.f);
        _data.density = _file.value("density", 1.f);
        if (_data.density <= 0) fail("the density must be above 0");
        // Bones come before animations, since `addClip` looks them up by name.
        for (const Json& bone : _file.at("bones")) addBone(bone);
        for (const auto& [name, clip] : _file.at("animations").items()) addClip(name, clip);
    } catch (const Json::exception& error) {
        fail(error.what());
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw ResourceError(_strPath + ": " + problem);
    }

    // The file's own values win over those of its base. By the rules of a merge patch, objects
    // merge key by key, a list such as "bones" replaces the base's list whole, and null removes a
    // key. The first file has depth 0, so a fifth base is still read, but fails if it names a base
    // itself.
    Json withBase(const Json& file, int depth) const {
        if (!file.contains("base")) return file;
        const std::string name = file["base"].get<std::string>() + ".json";
        const auto path = Files::getInstance().find(name);
        if (!path || depth > kDeepestReuse) fail("cannot build on " + name);
        Json merged = withBase(Json::parse(Files::read(*path)), depth + 1);
        merged.merge_patch(file);
        return merged;
    }

    // The first of several bones with the same name is found. While bones are being added it sees
    // only the earlier ones, so a parent's index is below its child's.
    int boneNamed(const std::string& name) const {
        for (int i = 0; i < std::ssize(_data.bones); ++i) {
            if (_data.bones[i].name == name) return i;
        }
        fail("no bone is named " + name);
    }

    // The pointer leads into `_data.pictures`. It holds as long as that entry stays in that very
    // object; a copy of the data would still point into the first one.
    const SpriteFrame* pictureNamed(const std::string& name) const {
        if (name == "none") return nullptr;
        const auto found = _data.pictures.find(name + ".png");
        if (found == _data.pictures.end()) fail("the atlas has no picture named " + name);
        return &found->second;
    }

    void addBone(const Json& bone) {
        const Vec2 place = pointOf(bone, "at");
        const float scale = bone.value("scale", 1.f);
        _data.bones.push_back({bone.at("name"),
                               bone.contains("parent") ? boneNamed(bone["parent"]) : -1,
                               bone.value("z", 0),
                               pointOf(bone, "offset"),
                               {place.x, place.y, bone.value("rotation", 0.f), scale, scale, 1,
                                pictureNamed(bone.value("picture", "none"))}});
        // Keeps the order sorted by z, and bones of equal z in the order of the file. With z of 0,
        // 2 and 0 the list grows from 0 to 0, 1 and then 0, 2, 1. The bone must already be in the
        // list, as `inFront` compares with the last one, and the size before the insertion is its
        // index.
        std::vector<int>& order = _data.drawingOrder;
        const auto inFront = [&](int other) { return _data.bones[other].z > _data.bones.back().z; };
        order.insert(std::find_if(order.begin(), order.end(), inFront), static_cast<int>(order.size()));
    }

    void addClip(const std::string& name, const Json& source) {
        SkeletonData::Clip& clip = _data.clips[name];
        addMotion(clip, source, 0);
        Animation timing;
        for (const auto& channel : clip.channels)
            timing.length = std::max(timing.length, channel.track.endTime());
        // Without a "length" the clip ends with its latest channel key; picture swaps do not count
        // towards it.
        timing.length = source.value("length", timing.length);
        for (const auto& [event, time] : source.value("events", std::map<std::string, float>{}))
            timing.addEvent({time, event});
        timing.addEvent({timing.length, ""});
        clip.timing = std::make_shared<const Animation>(std::move(timing));
    }

    // Motions named under "with" go in before the motion's own bones. Channels on the same
    // property add up or multiply, so x keys of 3 and 2 move the bone by 5. For pictures the order
    // decides: the motion's own swaps come later and win.
    void addMotion(SkeletonData::Clip& clip, const Json& motion, int depth) const {
        if (depth > kDeepestReuse) fail("its motions build on one another too deeply");
        for (const std::string& name : motion.value("with", std::vector<std::string>{}))
            addMotion(clip, _file.at("motions").at(name), depth + 1);
        if (!motion.contains("bones")) return;
        // One entry may name several bones, parted by blanks; each gets its own channels.
        for (const auto& [names, properties] : motion["bones"].items()) {
            std::istringstream bones(names);
            for (std::string bone; bones >> bone;) {
                for (const auto& [property, keys] : properties.items())
                    addKeys(clip, boneNamed(bone), property, keys);
            }
        }
    }

    void addKeys(SkeletonData::Clip& clip, int bone, const std::string& name, const std::string& keys) const {
        if (name == "picture") return addSwaps(clip, bone, keys);
        const std::optional<Track> track = Track::parse(keys);
        const std::size_t before = clip.channels.size();
        for (const Property& property : kProperties) {
            if (track && property.name == name)
                clip.channels.push_back({bone, property.member, property.isFactor, *track});
        }
        // Nothing was added, so either the keys did not parse or the property is not in the table.
        if (clip.channels.size() == before) fail("cannot read the " + name + " keys \"" + keys + "\"");
    }

    // Keys are pairs of time and picture: "0 open; 0.5 shut" shows one picture from 0 and the
    // other from 0.5.
    void addSwaps(SkeletonData::Clip& clip, int bone, std::string keys) const {
        std::replace(keys.begin(), keys.end(), ';', ' ');
        std::istringstream words(keys);
        float time = 0;
        for (std::string picture; words >> time >> picture;)
            clip.swaps.push_back({bone, time, pictureNamed(picture)});
        if (!words.eof()) fail("cannot read the picture keys \"" + keys + "\"");
    }

    std::string _strPath;
    SkeletonData& _data;
    Json _file;
};

}  // namespace

// Tracks hold changes from the rest pose, not final values: a rest rotation of 10 and a key of 5
// give 15, a rest scale of 2 and a key of 0.5 give 1.
std::vector<BonePose> SkeletonData::pose(const Clip* clip, float time) const {
    std::vector<BonePose> poses;
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    if (!clip) return poses;
    for (const Channel& channel : clip->channels) {
        float& value = poses[channel.bone].*channel.property;
        value = channel.isFactor ? value * channel.track.at(time) : value + channel.track.at(time);
    }
    // The last swap in the list wins, not the one with the latest time, so a bone's swaps must be
    // listed by rising time.
    for (const Swap& swap : clip->swaps) {
        if (swap.time <= time) poses[swap.bone].picture = swap.picture;
    }
    return poses;
}

std::shared_ptr<const SkeletonData> Skeletons::get(const std::string& name) {
    if (auto shown = _tSkeletons[name].lock()) return shown;
    const auto parse = [&](const std::string& path, const std::string& content) {
        auto data = std::make_shared<SkeletonData>();
        data->pictures = readSheet(name + ".atlas").value_or(Sheet{});
        Parser(path, *data).parse(content);
        return data;
    };
    // A failed load gives an empty skeleton instead of null, so figures can use the pointer
    // unchecked.
    const auto skeleton =
        Files::getInstance().load(name + ".json", parse).value_or(std::make_shared<SkeletonData>());
    // Only a weak pointer is kept: once the last figure lets go, the next call reads the files
    // again.
    _tSkeletons[name] = skeleton;
    return skeleton;
}

}  // namespace engine
