/*
 * Builds a notice from a background sprite with a label inside, adds it to the current scene and
 * leaves its life to an action sequence that ends by removing it. No reference is kept, so calls
 * made close together give separate notices.
 */
#include "screen/NoticeManager.h"

#include "engine/Text.h"
#include "screen/SceneManager.h"

namespace glyphora {
namespace {

constexpr float kFontSize = 30;
constexpr float kTextWidth = 512;
constexpr Size kPadding{40, 70};
constexpr float kFadeSeconds = 0.2f;
constexpr float kStaySeconds = 0.8f;

}  // namespace

void NoticeManager::showStaticNotice(const std::string& text) {
    auto& notice = sceneManager().getScene().addChild(
        std::make_unique<engine::Sprite>("CommonRes1/common_pic_002.png"), kZorder::kNoticeLayer);
    auto& label = notice.add<engine::Text>(text, strTextFontName, kFontSize);
    label.setName("Text_notice");
    label.setTextColor(cNoticeColor);
    label.setContentSize({kTextWidth, 0});

    notice.setName("Notice");
    notice.setCapInsets({.left = 150, .right = 150});
    // The label comes first because the height follows from it: a label 60 high gives a notice of
    // 552 by 130.
    notice.setContentSize({kTextWidth + kPadding.width, label.getContentSize().height + kPadding.height});
    notice.setPosition(VisibleRect::center());
    label.setPosition(notice.getContentSize().middle());

    notice.setOpacity(0);
    // The notice is up for 0.2 + 0.8 + 0.2 = 1.2 seconds.
    notice.runAction(act::sequence({act::fadeIn(kFadeSeconds), act::delay(kStaySeconds),
                                    act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

}  // namespace glyphora
