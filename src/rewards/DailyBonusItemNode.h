#pragma once

#include "engine/Particles.h"
#include "engine/Text.h"
#include "screen/Node.h"

namespace glyphora {

struct DailyBonusItemNodeViewCsb : Csb {
    using Csb::Csb;

    Handle<engine::Text> num_Text = child("num_Text");
    Handle<engine::Text> num_Text_01 = child("num_Text_01");
    Handle<engine::Node> bg_received = child("bg_received");
    Handle<engine::Node> bg_next = child("bg_next");
    Handle<engine::Sprite> box = child("box");
    Handle<engine::Text> gold_Text = child("gold_Text");
    Handle<engine::Particles> Particle_open = child("Particle_open");
};

/// The card of one day of the daily bonus: a gift box until the day is claimed, then its coins.
class DailyBonusItemNode : public WithView<Node, DailyBonusItemNodeViewCsb> {
public:
    static constexpr int kDaysPerWeek = 7;

    /// Days count the claims, from 1. `today` is a date number.
    DailyBonusItemNode(int day, int today) : WithView("DailyBonusItemNode"), _nID(day), _nCurDate(today) {}

    int getCoins() const;
    /// Brings the box into view, unless the day is claimed.
    void showBox();
    /// Today's card opens its box and answers true. Tomorrow's announces itself.
    bool check();

private:
    void initView() override;
    void onFrameEvent(FrameEventFlags flags) override;

    bool isClaimed() const;
    bool isClaimDue() const;

    int _nID;
    int _nCurDate;
};

}  // namespace glyphora
