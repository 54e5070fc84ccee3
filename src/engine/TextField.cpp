/*
 * Lets the player type at the end of a text while the field has the focus. A finished tap walks
 * the whole scene, focusing this field and clearing the others, so that one field at most receives
 * the typing. Typed text and backspace both go through `edit`, which keeps the length limit.
 */
#include "engine/TextField.h"

#include <cmath>

#include "engine/Attributes.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;

// UTF-8 continuation bytes go first and then the byte that leads them, so a character of several
// bytes disappears whole.
std::string withoutLastCharacter(std::string text) {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// A hidden node rules out everything below it, and the search does not go beneath a field.
bool TextField::hasFocusBelow(const Node& node) {
    if (!node.isVisible()) return false;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) return field->hasFocus();
    for (const auto& child : node.getChildren()) {
        if (hasFocusBelow(*child)) return true;
    }
    return false;
}

void TextField::configure(Attributes& attributes) {
    Text::configure(attributes);
    if (auto length = attributes.number("max-length"))
        _nMaxLength = static_cast<std::size_t>(std::abs(*length));
}

// Needs to be called for touches that miss the field as well, since those take the focus away.
bool TextField::onTouchBegin(Vec2 point) {
    const bool hit = Text::onTouchBegin(point);
    if (!hit) setFocused(false);
    return hit;
}

void TextField::notify(TouchEvent event) {
    if (event == TouchEvent::kEnded) takeFocusFrom(Director::getInstance().getScene());
    Text::notify(event);
}

void TextField::takeFocusFrom(Node& node) {
    if (auto* field = dynamic_cast<TextField*>(&node)) field->setFocused(field == this);
    for (const auto& child : node.getChildren()) takeFocusFrom(*child);
}

// Restarting the time shows the caret at once. The field steps only while focused, as only the
// caret needs it.
void TextField::setFocused(bool focused) {
    _bFocused = focused;
    _fCaretTime = 0;
    setStepping(focused);
}

void TextField::onTextTyped(std::string_view text) {
    if (_bFocused) edit(getString() + std::string(text));
}

void TextField::onKeyReleased(platform::Key key) {
    if (!_bFocused) return;
    if (key == platform::Key::kBackspace) return edit(withoutLastCharacter(getString()));
    setFocused(false);
}

void TextField::edit(std::string text) {
    // A shorter text passes even above the limit, so backspace still works on a text that was set
    // too long. The limit counts characters, not bytes, and typed text that would exceed it is
    // dropped whole.
    if (text.size() < getString().size() || decodeUtf8(text).size() <= _nMaxLength)
        setString(std::move(text));
    _fCaretTime = 0;
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    Text::draw(renderer, state);
    // The caret shows in the first half of each period: at 1.3 seconds it is there, at 1.7 it is
    // not.
    if (!_bFocused || std::fmod(_fCaretTime, kBlinkSeconds) > kBlinkSeconds / 2) return;
    Rect caret = getEndOfText();
    caret.width = kCaretWidth;
    renderer.drawQuad(state.tinted(getTextColor()), nullptr, caret);
}

}  // namespace engine
