// The replay session: the level started as the level list starts it, messages handed to the game's
// handler at client points, ticks as the main loop runs them, the settle rule, the outcome and the
// state hash.
#include "tools/replay/replay_session.h"

#include "engine/audio.h"
#include "engine/input_state.h"
#include "game/app/game.h"
#include "game/app/game_messages.h"
#include "game/app/headless.h"
#include "game/cells/cell.h"
#include "game/common/field.h"
#include "game/common/random.h"
#include "game/effects/effect.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/ui/interface.h"
#include "game/world/grid.h"
#include "game/world/level_store.h"
#include "game/world/world.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The seed Open was given. Begin hands it to SeedRandom at every level start, so a level played
// twice starts from the same random state. It belongs to the file, so all sessions share it.
std::uint32_t g_seed = 1;

// Width and height themselves lie outside: a field 640 wide would take x from 0 to 639. Offer
// boxes differ, since their right and bottom edges are inclusive.
bool InField(int x, int y) {
    return x >= 0 && y >= 0 && x < kFieldWidth && y < kFieldHeight;
}

// Fills only the kind, id and box. Offers sets the index and, for markers, the offset and shown
// flag; a soldier keeps dx and dy at 0, which FindOffer then compares.
Offer OfferOf(OfferKind kind, int id, const CBox& box) {
    Offer offer;
    offer.kind = kind;
    offer.id = id;
    offer.left = box.GetScreenLeft();
    offer.top = box.GetScreenTop();
    offer.right = box.GetScreenRight();
    offer.bottom = box.GetScreenBottom();
    return offer;
}

// The soldier a click at the point would select: the first in squad order that has not left and is
// not dead; -1 when none.
int SoldierAt(int x, int y) {
    const auto& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        const CSoldier& soldier = *squad[i];
        if (soldier.GetBox().ContainsScreenPoint(x, y) && !soldier.HasExited() &&
            soldier.GetState() != SOLDIER_DEAD)
            return static_cast<int>(i);
    }
    return -1;
}

// Whether a click at the point reaches the offer and nothing that the handler takes before it or
// besides it: the first marker under the point in movement, the only one in a tool mode (where every
// marker under the point acts and a soldier under it is selected afterwards).
bool Reaches(const Offer& offer, int x, int y) {
    // FindClickPoint keeps its points inside the box, but the box may reach beyond the field. This
    // test turns such points down, and that is what makes ClickOffer start dragging.
    if (!InField(x, y))
        return false;
    const auto& markers = g_interface.Markers;
    int first = -1;
    int count = 0;
    for (size_t i = 0; i < markers.size(); ++i) {
        if (markers[i]->ContainsScreenPoint(x, y)) {
            if (first < 0)
                first = static_cast<int>(i);
            ++count;
        }
    }
    const int soldier = SoldierAt(x, y);
    // The id of a soldier offer is its squad index, the same number SoldierAt returns. With two
    // soldiers on one spot, only the earlier one can be reached there.
    if (offer.kind == OFFER_SOLDIER)
        return count == 0 && soldier == offer.id;
    // The index is a place in the marker list as it is now, so an offer taken before that list
    // changed has to be looked up again with FindOffer.
    if (first != offer.index)
        return false;
    return g_interface.ToolMode == TOOL_MOVE || (count == 1 && soldier < 0);
}

// Unlike SoldierAt, this also counts soldiers that are dead or have left, so a point taken as
// empty is clear of their boxes too.
bool OnAnything(int x, int y) {
    for (const auto& marker : g_interface.Markers)
        if (marker->ContainsScreenPoint(x, y))
            return true;
    for (const auto& soldier : g_world->Soldiers)
        if (soldier->GetBox().ContainsScreenPoint(x, y))
            return true;
    return false;
}

bool IsSliding(int mode) {
    return mode == MODE_FADE_IN || mode == MODE_MENU_SLIDE_IN || mode == MODE_GAME_MENU_SLIDE_IN ||
           mode == MODE_GAME_MENU_SLIDE_OUT;
}

// 64-bit FNV-1a over whole numbers.
struct Hash {
    std::uint64_t value = 14695981039346656037ull;
    void Add(long long number) {
        // Takes the eight bytes lowest first by shifting, so the machine's byte order does not
        // matter. Every number adds eight bytes, whatever the width of its type.
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<unsigned char>(number >> (8 * i));
            value *= 1099511628211ull;
        }
    }
};

} // namespace

bool ReplaySession::Open(const Options& options) {
    HeadlessOptions headless;
    headless.window = options.window;
    headless.pictures = options.gamePictures ? HEADLESS_GAME_PICTURES : HEADLESS_BLANK_SHEETS;
    headless.seed = options.seed;
    // The level music may start, but never on a real sound card.
    KAudio::UseSilentDriver();
    if (!SetUpHeadless(headless))
        return false;
    g_seed = options.seed;
    return true;
}

void ReplaySession::Close() {
    ShutDownHeadless();
}

bool ReplaySession::StartLevel(int number) {
    // Counted from 1 here and from 0 in Begin. Texts added by StartLevelText are in the same list,
    // so their numbers are accepted as well.
    if (!g_world || number < 1 || number > static_cast<int>(g_world->LevelTexts.size()))
        return false;
    return Begin(number - 1);
}

bool ReplaySession::StartLevelText(const std::string& text) {
    if (!g_world)
        return false;
    // A text played before keeps its place, so that its games are the same every time.
    std::vector<std::string>& texts = g_world->LevelTexts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found != texts.end())
        return Begin(static_cast<int>(found - texts.begin()));
    // Texts and names grow together, so that one index fits both lists. With 40 texts in the store
    // the new one gets index 40, which StartLevel knows as 41. The text stays in the store even
    // when Begin then fails.
    texts.push_back(text);
    const int index = static_cast<int>(texts.size()) - 1;
    g_world->LevelNames.push_back(LevelNameOf(text, index));
    return Begin(index);
}

// Puts back what an earlier level may have left in the session, the game and the HUD before the
// new one loads. The frame hook is kept.
bool ReplaySession::Begin(int index) {
    queued.clear();
    ticks = 0;
    // GetOutcome reads this mode during a fade in, so a win left over from the level before must
    // not remain here.
    g_game.ModeAfterFade = MODE_NONE;
    g_game.CameraX = g_game.CameraY = g_game.TargetX = g_game.TargetY = -16;
    g_interface.ReleaseLevel();
    g_interface.ToolMode = TOOL_MOVE;
    g_dragging = false;
    g_dragStartX = g_dragStartY = g_dragCameraX = g_dragCameraY = 0;
    // Seeded before NextLevel, so that any random numbers drawn while the level loads come from
    // the fixed seed too.
    SeedRandom(g_seed);
    KInputState::MovePointer(0, 0);
    // As the level list opens a level: the step to the next level from the one before it.
    g_world->LevelIndex = index - 1;
    g_game.Mode = MODE_PLAYING;
    g_world->NextLevel();
    // NextLevel's success is read from what it left behind: for the first level the index was set
    // to -1 and must now be 0, and the grid must have cells.
    return g_world->LevelIndex == index && !g_world->Cells.empty();
}

// A snapshot: boxes and indices hold until the next tick moves the view or changes the lists. Hold
// on to an offer across ticks only by way of FindOffer.
std::vector<Offer> ReplaySession::Offers() const {
    std::vector<Offer> offers;
    const auto& selected = g_interface.SelectedSoldier;
    // As the HUD draws them: markers only around a selected soldier at rest, the buttons always.
    const bool markersShown =
        selected && selected->IsSelected() && !selected->IsBusy() && !g_interface.ShowMissionInfo;
    const auto& markers = g_interface.Markers;
    for (size_t i = 0; i < markers.size(); ++i) {
        const CImageBox& marker = *markers[i];
        const bool button = IsHudButton(marker.GetId());
        Offer offer = OfferOf(button ? OFFER_BUTTON : OFFER_MARKER, marker.GetId(), marker);
        offer.index = static_cast<int>(i);
        offer.dx = marker.GetOffsetX();
        offer.dy = marker.GetOffsetY();
        // Markers that are not drawn are still listed. The flag only reports the drawing; the
        // search for a click point does not look at it.
        offer.shown = button || markersShown;
        offers.push_back(offer);
    }
    const auto& squad = g_world->Soldiers;
    for (size_t i = 0; i < squad.size(); ++i) {
        const CSoldier& soldier = *squad[i];
        if (soldier.HasExited() || soldier.GetState() == SOLDIER_DEAD)
            continue;
        // The index counts the skipped soldiers too: when the first of the squad is dead, the
        // second is still id 1 and is described as "select 2".
        Offer offer = OfferOf(OFFER_SOLDIER, static_cast<int>(i), soldier.GetBox());
        offer.index = static_cast<int>(i);
        offers.push_back(offer);
    }
    return offers;
}

bool ReplaySession::FindClickPoint(const Offer& offer, int& x, int& y) const {
    // The centre first, then ever farther from it.
    const int cx = (offer.left + offer.right) / 2;
    const int cy = (offer.top + offer.bottom) / 2;
    // The search walks diamond-shaped rings, d being the sum of the horizontal and vertical
    // distance from the centre. A box 40 wide and 20 high has its corners at 20 + 10 = 30, within
    // the reach of 40.
    const int reach = std::max(offer.right - offer.left, offer.bottom - offer.top);
    for (int d = 0; d <= reach; ++d) {
        for (int oy = -d; oy <= d; ++oy) {
            // What the row offset leaves of the distance: for d = 2 the rows -2 to 2 get 0, 1, 2,
            // 1, 0. At 0 both columns are the same point, which is merely tried twice.
            const int ox = d - std::abs(oy);
            for (int px : {cx - ox, cx + ox}) {
                const int py = cy + oy;
                if (px < offer.left || px > offer.right || py < offer.top || py > offer.bottom)
                    continue;
                if (Reaches(offer, px, py)) {
                    x = px;
                    y = py;
                    return true;
                }
            }
        }
    }
    return false;
}

bool ReplaySession::FindEmptyPoint(int& x, int& y, int dx, int dy) const {
    // Moves at a client x of 16 or less do nothing, and a point 0 records no drag.
    const auto usable = [&](int px, int py) {
        // Both ends of the drag must lie in the usable field, but only the start must be empty. A
        // drag with dx = -200 therefore has to start at an x above 216.
        return px > 16 && py > 0 && px + dx > 16 && py + dy > 0 && InField(px, py) &&
               InField(px + dx, py + dy) && !OnAnything(px, py);
    };
    const int cx = kFieldWidth / 2;
    const int cy = kFieldHeight / 2;
    // Goes outwards from the middle in steps of 4 pixels, so a gap narrower than that can be
    // passed over. Rings that leave the field are harmless, because usable rejects their outer
    // points. On failure x and y stay as they were.
    for (int d = 0; d < kFieldWidth; d += 4) {
        for (int oy = -d; oy <= d; oy += 4) {
            const int ox = d - std::abs(oy);
            for (int px : {cx - ox, cx + ox}) {
                if (usable(px, cy + oy)) {
                    x = px;
                    y = cy + oy;
                    return true;
                }
            }
        }
    }
    return false;
}

// Only queues the message; the game sees it at the next Tick or Deliver, after anything queued
// earlier.
void ReplaySession::Press(int x, int y) {
    queued.push_back({WM_LBUTTONDOWN, MK_LBUTTON, KPointParam(x, y)});
}

void ReplaySession::Release(int x, int y) {
    queued.push_back({WM_LBUTTONUP, 0, KPointParam(x, y)});
}

void ReplaySession::Move(int x, int y, bool buttonHeld) {
    queued.push_back({WM_MOUSEMOVE, buttonHeld ? MK_LBUTTON : 0, KPointParam(x, y)});
}

void ReplaySession::KeyUp(KWParam virtualKey) {
    queued.push_back({WM_KEYUP, virtualKey, 0});
}

// Both messages arrive before the same update, so the game never runs a turn with the button down
// in between.
void ReplaySession::Click(int x, int y) {
    Press(x, y);
    Release(x, y);
    Tick();
}

bool ReplaySession::ClickOffer(const Offer& offer) {
    Offer now = offer;
    int x, y;
    // An offer outside the field is dragged into view first, as the player would.
    for (int drags = 0; !FindClickPoint(now, x, y); ++drags) {
        // At most eight drags, then the next miss gives up. The order matters: a drag runs a tick
        // and shifts the boxes, so the offer must be looked up again before the next search. Drags
        // already made cost their ticks even when the result is false.
        if (drags == kMaxDrags || !ScrollTowards(now) || !FindOffer(offer, now))
            return false;
    }
    Click(x, y);
    return true;
}

bool ReplaySession::ScrollTowards(const Offer& offer) {
    // The drag moves the view against the pointer: the offer's centre comes towards the field's.
    const int cx = (offer.left + offer.right) / 2;
    const int cy = (offer.top + offer.bottom) / 2;
    // Limits one drag to 200 pixels each way. An offer 500 pixels right of the middle gives dx =
    // -200 and leaves the rest to later drags.
    const auto step = [](int d) { return std::max(-kMaxDragStep, std::min(kMaxDragStep, d)); };
    const int dx = step(kFieldWidth / 2 - cx);
    const int dy = step(kFieldHeight / 2 - cy);
    const int cameraX = g_game.CameraX;
    const int cameraY = g_game.CameraY;
    // The camera is compared after the drag has run, so a view that is stopped at its edge ends
    // the attempts in ClickOffer. An offer already centred needs no drag and gives false at once.
    return (dx != 0 || dy != 0) && Drag(dx, dy) && (g_game.CameraX != cameraX || g_game.CameraY != cameraY);
}

bool ReplaySession::FindOffer(const Offer& like, Offer& found) const {
    for (const Offer& offer : Offers()) {
        // The index is left out on purpose of the match, as it may change between ticks. Offsets
        // are needed beside the id: two walk markers to the same side differ only in dx.
        if (offer.kind == like.kind && offer.id == like.id && offer.dx == like.dx && offer.dy == like.dy) {
            found = offer;
            return true;
        }
    }
    return false;
}

bool ReplaySession::Drag(int dx, int dy) {
    int x, y;
    if (!FindEmptyPoint(x, y, dx, dy))
        return false;
    Press(x, y);
    constexpr int kSteps = 4;
    // Multiplying before dividing makes the last move land exactly on the end: dx = 10 gives 2, 5,
    // 7, 10, where dividing first would stop at 8.
    for (int step = 1; step <= kSteps; ++step)
        Move(x + dx * step / kSteps, y + dy * step / kSteps, true);
    Release(x + dx, y + dy);
    Tick();
    return true;
}

// True without running a tick when the panel is already down, so callers that count ticks cannot
// assume one has passed.
bool ReplaySession::ClosePanel() {
    if (!g_interface.ShowMissionInfo)
        return true;
    int x, y;
    if (!FindEmptyPoint(x, y))
        return false;
    Click(x, y);
    return true;
}

// The count goes up before the turn, so the frame hook sees 1 for the first tick of a level.
void ReplaySession::Tick() {
    Deliver();
    ++ticks;
    Turn();
}

void ReplaySession::Turn() {
    // The frame as the game renders it, looked at between its drawing and its flip.
    g_game.Turn([this] {
        // Calling an empty std::function throws, hence the test when no hook is set.
        if (frameHook)
            frameHook(ticks);
    });
}

void ReplaySession::Deliver() {
    KWindow* window = KDisplay::GetWindow();
    for (const Message& m : queued) {
        // The pointer the HUD polls is where the last mouse message happened.
        if (m.message != WM_KEYUP) {
            // A key message carries 0 instead of a point, and reading it as one would move the
            // pointer.
            const KPoint point = KPointOf(m.lParam);
            KInputState::MovePointer(point.x, point.y);
        }
        // The handler must not lead back to queuing on this session: growing the vector would
        // invalidate the loop over it, and the clear below would drop the addition.
        OnGameMessage(window, m.message, m.wParam, m.lParam);
    }
    queued.clear();
}

void ReplaySession::Wait(int count) {
    for (int i = 0; i < count; ++i)
        Tick();
}

// Returns 0 when the game already stands still. A result equal to the cap does not tell whether it
// settled on the last tick; ask IsSettled for that.
int ReplaySession::Settle(int cap) {
    int run = 0;
    while (run < cap && !IsSettled()) {
        Tick();
        ++run;
    }
    return run;
}

bool ReplaySession::IsSettled() const {
    if (IsSliding(g_game.Mode))
        return false;
    // Outside play a screen counts as settled at once, whatever soldiers or effects the level
    // still holds.
    if (g_game.Mode != MODE_PLAYING)
        return true;
    for (const auto& soldier : g_world->Soldiers) {
        const int state = soldier->GetState();
        // Soldiers that are out, dead or gone may stay busy without holding up the wait; otherwise
        // Settle could run to its cap.
        if (soldier->IsBusy() && !soldier->HasExited() && state != SOLDIER_OUT && state != SOLDIER_DEAD)
            return false;
    }
    for (const auto& effect : g_world->Effects)
        if (!effect->IsFinished())
            return false;
    return true;
}

Outcome ReplaySession::GetOutcome() const {
    // During a fade in the mode to come is used, so a win or failure is known before its screen
    // has fully appeared.
    const int mode = g_game.Mode == MODE_FADE_IN ? g_game.ModeAfterFade : g_game.Mode;
    if (mode == MODE_MISSION_COMPLETE)
        return OUTCOME_WON;
    if (mode == MODE_MISSION_FAILED)
        return OUTCOME_FAILED;
    return OUTCOME_UNFINISHED;
}

// The tick count and the camera are left out, so the same position reached by a longer way or seen
// from another view gives the same hash. The order of the values is part of the result.
std::uint64_t ReplaySession::StateHash() const {
    Hash hash;
    hash.Add(g_game.Mode);
    hash.Add(g_world->LevelIndex);
    // The size goes in first, so that grids of different shape, such as 2 by 6 and 3 by 4, do not
    // feed the same numbers.
    hash.Add(g_world->Rows);
    hash.Add(g_world->Columns);
    for (int row = 0; row < g_world->Rows; ++row) {
        for (int col = 0; col < g_world->Columns; ++col) {
            const CCell* cell = GetCell(row, col);
            // A missing cell still adds its numbers, -1 and 0, so each place in the grid takes
            // three values.
            hash.Add(cell ? cell->GetKind() : -1);
            hash.Add(cell ? cell->GetHits() : 0);
            hash.Add(IsCellReserved(row, col));
        }
    }
    for (const auto& soldier : g_world->Soldiers) {
        hash.Add(soldier->GetX());
        hash.Add(soldier->GetY());
        hash.Add(soldier->GetState());
        hash.Add(soldier->HasExited());
        hash.Add(soldier->IsSelected());
        hash.Add(soldier->IsBusy());
    }
    hash.Add(g_interface.SelectedIndex);
    hash.Add(g_interface.ToolMode);
    hash.Add(g_interface.Axes);
    hash.Add(g_interface.Bullets);
    hash.Add(g_interface.Rockets);
    hash.Add(g_interface.Blocks);
    // Effects count only by their number; their kind and progress do not enter the hash.
    hash.Add(g_world->Effects.size());
    return hash.value;
}

std::string DescribeOffer(const Offer& offer) {
    // Positive numbers get a plus sign: 3 becomes "+3", -3 stays "-3" and 0 is plain "0".
    const auto signedNumber = [](int n) { return (n > 0 ? "+" : "") + std::to_string(n); };
    const auto target = [&](const char* word) {
        return std::string(word) + " " + std::to_string(offer.dx) + " " + std::to_string(offer.dy);
    };
    if (offer.kind == OFFER_SOLDIER)
        return "select " + std::to_string(offer.id + 1);
    switch (offer.id) {
    // Both directions share one form, since the sign of dx tells left from right.
    case HUD_WALK_LEFT:
    case HUD_WALK_RIGHT:
        return "walk " + signedNumber(offer.dx);
    case HUD_JUMP_LEFT:
        return "jump left";
    case HUD_JUMP_RIGHT:
        return "jump right";
    case HUD_CLIMB_LEFT:
        return "climb left";
    case HUD_CLIMB_RIGHT:
        return "climb right";
    case HUD_PUSH_LEFT:
        return "push left";
    case HUD_PUSH_RIGHT:
        return "push right";
    case HUD_GUN_TARGET:
        return target("shoot");
    case HUD_PICKAXE_TARGET:
        return target("dig");
    case HUD_ROCKET_TARGET:
        return target("rocket");
    case HUD_BLOCK_TARGET:
        return target("block");
    case HUD_SELF:
        return "self";
    case HUD_DIG:
        return "tool pickaxe";
    case HUD_SHOOT:
        return "tool gun";
    case HUD_ROCKET:
        return "tool rocket";
    case HUD_BLOCK:
        return "tool block";
    case HUD_RESTART:
        return "restart";
    case HUD_MENU:
        return "menu";
    case HUD_NEXT_SOLDIER:
        return "next";
    default:
        return "marker " + std::to_string(offer.id);
    }
}
