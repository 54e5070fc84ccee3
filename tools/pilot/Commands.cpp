#include "pilot/Commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Node.h"

namespace pilot {
namespace {

using Json = nlohmann::json;
using platform::TouchPhase;

Json toJson(const platform::Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

Json toJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json toJson(const std::optional<LevelInfo>& level) {
    if (!level) return nullptr;
    Json cells = Json::array();
    for (const auto& [position, state, box] : level->cells) {
        cells.push_back(
            {{"x", position.x}, {"y", position.y}, {"state", nameOf(state)}, {"box", toJson(box)}});
    }
    return {{"id", level->id},
            {"mode", glyphora::nameOf(level->mode)},
            {"moment", glyphora::nameOf(level->moment)},
            {"letters", level->letters},
            {"left", level->left},
            {"cells", cells}};
}

void touch(Pilot& game, const Json& with, Json&) {
    static const std::map<std::string, TouchPhase> kPhases = {{"begin", TouchPhase::kBegan},
                                                              {"move", TouchPhase::kMoved},
                                                              {"end", TouchPhase::kEnded},
                                                              {"cancel", TouchPhase::kCancelled}};
    const auto phase = kPhases.find(with.at("phase"));
    if (phase == kPhases.end()) throw PilotError("phase must be begin, move, end or cancel");
    game.touch(phase->second, {with.value("x", 0.f), with.value("y", 0.f)});
}

void state(Pilot& game, const Json&, Json& answer) {
    answer["session"] = glyphora::nameOf(game.session());
    answer["layers"] = game.layers();
    answer["dialogs"] = game.dialogs();
    answer["coins"] = game.coins();
    answer["ended"] = game.hasEnded();
    answer["level"] = toJson(game.level());
}

void node(Pilot& game, const Json& with, Json& answer) {
    const NodeInfo info = game.node(with.at("node"));
    answer.update({{"visible", info.visible},
                   {"enabled", info.enabled},
                   {"text", toJson(info.text)},
                   {"frame", toJson(info.frame)},
                   {"box", toJson(info.box)}});
}

void events(Pilot& game, const Json&, Json& answer) {
    answer["sounds"] = game.takeSounds();
    answer["log"] = game.takeLog();
    answer["bridge"] = Json::array();
    for (const BridgeCall& call : game.takeBridgeCalls()) {
        Json entry = Json::array({call.name});
        for (const auto& argument : call.arguments)
            std::visit([&](const auto& value) { entry.push_back(value); }, argument);
        answer["bridge"].push_back(std::move(entry));
    }
}

void device(Pilot& game, const Json& with, Json&) {
    Script& script = game.script();
    const auto take = [&](const char* name, auto& field) { field = with.value(name, field); };
    take("videoReady", script.videoReady);
    take("videoResult", script.videoResult);
    take("network", script.network);
    take("notifications", script.notifications);
    take("loginResult", script.loginResult);
    take("socialId", script.socialId);
    take("adset", script.adset);
    take("pickedImage", script.pickedImage);
    take("bannerLoaded", script.bannerLoaded);
}

void stats(Pilot& game, const Json&, Json& answer) {
    answer["nodes"] = engine::Node::aliveCount();
    answer["textureBytes"] = game.device().canvas().textureBytes();
    answer["drawCalls"] = game.device().canvas().drawCalls();
    answer["missing"] = game.missing();
}

const std::map<std::string, void (*)(Pilot&, const Json& with, Json& answer)> kCommands = {
    {"wait", [](Pilot& game, const Json& with, Json&) { game.wait(with.at("seconds")); }},
    {"touch", touch},
    {"tap", [](Pilot& game, const Json& with, Json&) { game.tap(with.at("node")); }},
    {"spell", [](Pilot& game, const Json& with, Json&) { game.spell(with.at("word")); }},
    {"back", [](Pilot& game, const Json&, Json&) { game.back(); }},
    {"shake", [](Pilot& game, const Json&, Json&) { game.shake(); }},
    {"type", [](Pilot& game, const Json& with, Json&) { game.type(with.at("node"), with.at("text")); }},
    {"state", state},
    {"node", node},
    {"store", [](Pilot& game, const Json& with,
                 Json& answer) { answer["value"] = toJson(game.stored(with.at("key"))); }},
    {"events", events},
    {"device", device},
    {"clock", [](Pilot& game, const Json& with, Json&) { game.device().clock().set(with.at("time")); }},
    {"shot", [](Pilot& game, const Json& with, Json&) { game.shot(with.at("file")); }},
    {"stats", stats},
    {"restart", [](Pilot& game, const Json&, Json&) { game.restart(); }},
    {"resume", [](Pilot& game, const Json&, Json&) { game.resumeLevel(); }},
};

}  // namespace

std::string answerCommand(Pilot& game, const std::string& line) {
    Json answer = {{"ok", true}};
    try {
        const Json request = Json::parse(line);
        const std::string name = request.at("do");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw PilotError("no command is named " + name);
        command->second(game, request, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pilot
