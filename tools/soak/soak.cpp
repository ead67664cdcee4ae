// The soak's clicking and its checks. The random choices come from a generator of the soak's own,
// seeded per level, and the game's from the session's fixed seed: a run can be played again.
#include "tools/soak/soak.h"

#include <chrono>
#include <random>
#include <vector>

#include "game/app/game.h"
#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/effects/effect.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/ui/soldier_in_play.h"
#include "game/world/grid.h"
#include "game/world/level_text.h"
#include "game/world/world.h"

namespace {

// What a level's grid and squad must be after every tick, and how long its effects have stood.
class Watch {
public:
    Watch(int columns, int rows, int stuckTicks) : columns(columns), rows(rows), stuckTicks(stuckTicks) {}

    // The rule the world breaks now, or empty.
    std::string Check() {
        const CWorld& world = *g_world;
        if (world.Rows != rows || world.Columns != columns)
            return "the grid is " + Size(world.Columns, world.Rows) + ", the level " + Size(columns, rows);
        if (world.Cells.size() != static_cast<size_t>(rows) ||
            world.ReservedBits.size() != world.Cells.size())
            return "the grid has " + std::to_string(world.Cells.size()) + " rows of cells for " +
                   std::to_string(rows);
        for (size_t r = 0; r < world.Cells.size(); ++r) {
            if (world.Cells[r].size() != static_cast<size_t>(columns) ||
                world.ReservedBits[r].size() != static_cast<size_t>(columns))
                return "row " + std::to_string(r) + " holds " + std::to_string(world.Cells[r].size()) +
                       " cells for " + std::to_string(columns);
            for (const auto& cell : world.Cells[r])
                if (!cell)
                    return "row " + std::to_string(r) + " holds no cell somewhere";
        }
        // By the centre of its box, as the game finds a soldier's cell: the picture may reach past
        // the level's edge.
        for (size_t i = 0; i < world.Soldiers.size(); ++i) {
            const CSoldier& soldier = *world.Soldiers[i];
            const int x = soldier.GetX() + soldier.GetBox().GetWidth() / 2;
            const int y = soldier.GetY() + soldier.GetBox().GetHeight() / 2;
            if (x < 0 || y < 0 || x >= columns * g_tileWidth || y >= rows * g_tileHeight)
                return "soldier " + std::to_string(i + 1) + " is outside the grid, its centre at pixel (" +
                       std::to_string(x) + ", " + std::to_string(y) + "), in state " +
                       std::to_string(soldier.GetState());
        }
        const std::string squad = SquadFault();
        if (!squad.empty())
            return squad;
        // Effects are only appended, and the list empties as a whole: a list that neither grew nor
        // emptied has only the effects it had.
        const size_t count = world.Effects.size();
        effectAge = count == 0 || count > lastCount ? 0 : effectAge + 1;
        lastCount = count;
        longest = std::max(longest, effectAge);
        if (effectAge > stuckTicks)
            return std::to_string(count) + " effects have stood for " + std::to_string(effectAge) +
                   " ticks with nothing new started";
        return "";
    }

    void LevelStarted() {
        effectAge = 0;
        lastCount = 0;
    }
    int Longest() const { return longest; }

private:
    static std::string Size(int c, int r) { return std::to_string(c) + " x " + std::to_string(r); }

    int columns, rows, stuckTicks;
    int effectAge = 0;
    size_t lastCount = 0;
    int longest = 0;
};

// The offers a click may take now: what the HUD shows and the soldiers, but not the in-game menu
// (it leaves play) and not restart (chosen on its own, more rarely).
std::vector<Offer> Choices(const ReplaySession& session) {
    std::vector<Offer> choices;
    for (const Offer& offer : session.Offers()) {
        if (!offer.shown || offer.id == HUD_MENU || offer.id == HUD_RESTART)
            continue;
        if (offer.kind != OFFER_SOLDIER && offer.id == HUD_SELF)
            continue;
        choices.push_back(offer);
    }
    return choices;
}

bool FindRestart(const ReplaySession& session, Offer& restart) {
    for (const Offer& offer : session.Offers())
        if (offer.kind == OFFER_BUTTON && offer.id == HUD_RESTART) {
            restart = offer;
            return true;
        }
    return false;
}

std::string Where(int row, int col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

} // namespace

std::string SquadFault() {
    const auto& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        const CSoldier& soldier = *squad[i];
        if (!IsInPlay(&soldier))
            continue;
        const int row = soldier.GetRow();
        const int col = soldier.GetColumn();
        const CCell* cell = GetCell(row, col);
        if (cell && (cell->GetFlags() & (FLAG_STOPS_RIGHT | FLAG_STOPS_LEFT)) != 0)
            return "soldier " + std::to_string(i + 1) + " stands inside a cell of kind " +
                   std::to_string(cell->GetKind()) + " at " + Where(row, col) + ", in state " +
                   std::to_string(soldier.GetState());
        for (size_t j = i + 1; j < squad.size(); ++j)
            if (IsInPlay(squad[j].get()) && squad[j]->GetRow() == row && squad[j]->GetColumn() == col)
                return "soldiers " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                       " share the cell " + Where(row, col) + ", in states " +
                       std::to_string(soldier.GetState()) + " and " + std::to_string(squad[j]->GetState());
    }
    return "";
}

SoakFigures SoakLevel(ReplaySession& session, int level, const SoakOptions& options) {
    SoakFigures figures;
    const auto start = std::chrono::steady_clock::now();
    const LevelData data = ParseLevelText(g_world->LevelTexts.at(static_cast<size_t>(level - 1)));
    Watch watch(data.columns, data.rows, options.stuckTicks);
    std::mt19937 random(options.seed * 1000003u + static_cast<std::uint32_t>(level));
    const auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };

    session.SetFrameHook([&](int tick) {
        (void)tick;
        ++figures.ticks;
        if (figures.finding.empty()) {
            const std::string broken = watch.Check();
            if (!broken.empty())
                figures.finding = "tick " + std::to_string(figures.ticks) + ": " + broken;
        }
    });
    const auto begin = [&] {
        session.StartLevel(level);
        watch.LevelStarted();
    };
    begin();
    while (figures.ticks < options.ticks && figures.finding.empty()) {
        const Outcome outcome = session.GetOutcome();
        if (outcome == OUTCOME_UNFINISHED && g_game.Mode != MODE_PLAYING) {
            // The level fading in.
            session.Tick();
            continue;
        }
        if (outcome != OUTCOME_UNFINISHED) {
            figures.wins += outcome == OUTCOME_WON;
            figures.failures += outcome == OUTCOME_FAILED;
            // The end screens and the fade take their ticks, then the level starts again.
            session.Settle();
            begin();
            continue;
        }
        if (g_interface.ShowMissionInfo) {
            if (!session.ClosePanel())
                session.Tick();
            continue;
        }
        Offer restart;
        const std::vector<Offer> choices = Choices(session);
        if (chance(2) && FindRestart(session, restart)) {
            figures.restarts += session.ClickOffer(restart);
            watch.LevelStarted();
        } else if (!choices.empty()) {
            figures.clicks += session.ClickOffer(choices[random() % choices.size()]);
        } else {
            session.Tick();
        }
        // Sometimes at once, mostly a few ticks later, now and then once things have run a while.
        const int pause = chance(20)   ? 0
                          : chance(85) ? static_cast<int>(random() % 12)
                                       : static_cast<int>(random() % 120);
        session.Wait(pause);
    }
    session.SetFrameHook(nullptr);
    figures.longestEffects = watch.Longest();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return figures;
}
