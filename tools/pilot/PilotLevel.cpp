// What the pilot sees of the board, and does on it.
#include <fmt/format.h>

#include "board/DesktopLayer.h"
#include "level/GamingManager.h"
#include "pilot/Pilot.h"
#include "screen/Screens.h"

namespace pilot {
namespace {

using namespace glyphora;

constexpr int kMostTurnsToLeadOn = 200;
// Also the path that leadOn() checks for visibility, so the button is tapped only while it shows.
constexpr const char* kSpinButton = "TigerMachineDialog/Button_spine";
constexpr Vec2 kBesideEverything{10, 60};

DesktopLayer& board() {
    if (!gamingManager()._pDesktopLayer) throw PilotError("no level is in play");
    // The cast is unchecked and relies on the manager's layer being a DesktopLayer.
    return static_cast<DesktopLayer&>(*gamingManager()._pDesktopLayer);
}

}  // namespace

std::optional<LevelInfo> Pilot::level() const {
    const GamingManager& gaming = gamingManager();
    // Tested before board() is called, which would throw where this has to answer with nothing.
    if (!gaming._pDesktopLayer) return std::nullopt;
    const GridNode& grid = board().getAnswerNode();
    LevelInfo info{.id = gaming._pSectionInfo->ID,
                   .mode = gaming._kMode,
                   .moment = gaming._kMoment,
                   .letters = gaming._pSectionInfo->Letters,
                   .left = grid.getCrossword().answersLeft()};
    for (const auto& [position, cell] : grid.getCrossword().cells()) {
        info.cells.push_back({position, cell.state, grid.getCells().boxOf(position)});
    }
    return info;
}

// Unlike level(), this throws outside a level, because it goes through board().
std::vector<CellPosition> Pilot::cells(CellState state) const {
    std::vector<CellPosition> positions;
    for (const auto& [position, cell] : board().getAnswerNode().getCrossword().cells()) {
        if (cell.state == state) positions.push_back(position);
    }
    return positions;
}

std::vector<Vec2> Pilot::tilesOf(const std::string& word) const {
    std::vector<Vec2> places = board().getWheel().placesOf(word);
    if (places.empty()) throw PilotError("the tiles do not spell " + word);
    return places;
}

Pilot& Pilot::spell(const std::string& word) {
    // The places are found before the finger goes down, so a word that the tiles cannot spell
    // throws without any touch being sent.
    return stroke(tilesOf(word));
}

Pilot& Pilot::spellAnswers() {
    const GridNode& grid = board().getAnswerNode();
    // Loops over a copy, since spelling a word changes the answers that are left.
    for (const std::string& word : std::vector(grid.getCrossword().answersLeft())) {
        // An answer in the copy may have been found by the time its turn comes, and is then
        // skipped.
        if (grid.getCrossword().isLeft(word)) spell(word);
    }
    return *this;
}

Pilot& Pilot::leadOn() {
    // The loop below runs until this handle turns false, which happens when the cleared board goes
    // away.
    const Handle<Board> cleared = gamingManager()._pDesktopLayer;
    for (int turn = 0; cleared; ++turn) {
        // Each turn waits half a second, so 200 turns make at least 100 seconds of game time.
        // Turns without a dialog count as well.
        if (turn == kMostTurnsToLeadOn)
            throw PilotError(fmt::format("the level does not lead on from {}", fmt::join(dialogs(), ", ")));
        const std::vector<std::string> open = wait(0.5f).dialogs();
        // The board may have gone during the wait, so the handle is tested again before any input
        // is sent.
        if (open.empty() || !cleared) continue;
        // A tap beside everything opens a parcel and leads on. What that does not close yields to Back.
        if (open.back() == screens::TigerMachineDialog.text && isVisible(kSpinButton)) tap(kSpinButton);
        // Back comes on turns 3, 7, 11 and so on. A dialog whose name starts with "Win" gets the
        // tap even then.
        if (turn % 4 == 3 && !open.back().starts_with("Win")) {
            back();
        } else {
            tapAt(kBesideEverything);
        }
    }
    return waitForSession();
}

Pilot& Pilot::tapCell(CellPosition position) {
    return tapAt(board().getAnswerNode().getCells().boxOf(position).center());
}

}  // namespace pilot
