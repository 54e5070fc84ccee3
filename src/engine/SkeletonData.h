#pragma once

#include <map>

#include "engine/Animation.h"
#include "engine/SpriteFrames.h"

namespace engine {

/// How a bone stands to its parent, and what it shows.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
    const SpriteFrame* picture = nullptr;
};

/// What a skeleton file and its atlas say. docs/skeletons.md describes the format.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Comes earlier in the list.
        int z = 0;
        Vec2 pictureOffset;
        BonePose rest;
    };
    /// Changes one number of one bone. A factor multiplies it; anything else adds to it.
    struct Channel {
        int bone;
        float BonePose::*property;
        bool isFactor;
        Track track;
    };
    /// The picture that a bone shows from a moment on; null for none.
    struct Swap {
        int bone;
        float time;
        const SpriteFrame* picture;
    };
    struct Clip {
        std::vector<Channel> channels;
        std::vector<Swap> swaps;  ///< Of those whose time has come, the last holds.
        /// The length and the events. An event without a text marks the end.
        std::shared_ptr<const Animation> timing;
    };

    /// Every bone at a moment of a clip; without one, at rest.
    std::vector<BonePose> pose(const Clip* clip, float time) const;

    Sheet pictures;
    std::vector<Bone> bones;
    std::vector<int> drawingOrder;
    std::map<std::string, Clip> clips;
    Rect box;           ///< Round the figure at rest, in the file's units.
    float scale = 1;    ///< Design points a unit.
    float density = 1;  ///< Pixels of the atlas a unit.
};

/// The skeletons, each shared by the figures that show it. Its pictures go with the last of them.
class Skeletons : public platform::Singleton<Skeletons> {
public:
    /// From `name`.json and `name`.atlas. One that is missing or malformed is reported and has no bones.
    std::shared_ptr<const SkeletonData> get(const std::string& name);

private:
    std::map<std::string, std::weak_ptr<const SkeletonData>> _tSkeletons;
};

}  // namespace engine
