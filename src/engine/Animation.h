#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Track.h"

namespace engine {

/// Keyed changes to some nodes, and the events on the way.
struct Animation {
    struct Channel {
        Handle<Node> node;
        Track track;
        float delay;
        std::function<void(Node&, float value)> apply;
    };
    struct Event {
        float time;
        std::string text;
    };

    /// Adds a channel for each property among the attributes: x and y (from where the node stands now),
    /// scale, scale-x, scale-y, rotation, opacity and visible.
    void addChannels(Node& node, Attributes& attributes, float delay = 0);
    void addEvent(Event event);
    void apply(float time) const;

    std::vector<Channel> channels;
    std::vector<Event> events;  ///< By rising time.
    float length = 0;
};

/// Plays one animation at a time. No event is skipped or doubled, however long a frame takes.
class AnimationPlayer {
public:
    using EventCallback = std::function<void(const std::string& text)>;

    /// Shows the animation's start at once; its first events come with the next `advance`.
    void play(std::shared_ptr<const Animation> animation, bool loop);
    void stop();
    bool isPlaying() const { return _pAnimation != nullptr; }
    bool isLooping() const { return _bLoop; }
    /// Seconds into the present round.
    float time() const { return _fTime; }
    /// The callback may play another animation, or stop; the rest of this one is then dropped.
    void advance(float dt, const EventCallback& onEvent);

private:
    std::shared_ptr<const Animation> _pAnimation;
    float _fTime = 0;
    std::size_t _nNextEvent = 0;
    unsigned _nRun = 0;
    bool _bLoop = false;
};

}  // namespace engine
