// The game played as a player plays it, without a player: levels started as the level list starts
// them, every click, drag and key handed to the game's window-message handler as real messages at
// client points, and each tick run as a turn of the main loop runs it (the messages, the update,
// the drawing on the offscreen window), without the pacing wait. The replay tool, the solver, the
// soak, the benchmarks and the tests drive the game through it.
//
//   ReplaySession::Options options;          // the game's own pictures, seed 1
//   if (!ReplaySession::Open(options))       // the headless game with its window
//       return 1;
//   ReplaySession session;
//   session.StartLevel(1);                   // fades in, the mission panel up
//   session.Settle();
//   for (const Offer& offer : session.Offers()) ...
//   session.ClickOffer(offer);               // one tick: press and release at a point of its box
//   session.Settle();                        // until the squad stands still
//   session.GetOutcome();                    // OUTCOME_WON once the mission is complete
//   ReplaySession::Close();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"

enum Outcome {
    OUTCOME_UNFINISHED,
    OUTCOME_WON,
    OUTCOME_FAILED,
};

enum OfferKind {
    OFFER_MARKER,  // a marker in the level (movement, push, target, self)
    OFFER_BUTTON,  // a button of the bottom bar
    OFFER_SOLDIER, // a soldier that a click would select
};

// Something a click can reach now.
struct Offer {
    OfferKind kind = OFFER_MARKER;
    int id = 0;    // the HUD id; for a soldier its index in the squad
    int index = 0; // its place in the HUD's list; for a soldier its index in the squad
    int dx = 0;    // a marker's cell offset from the selected soldier's cell
    int dy = 0;
    int left = 0; // the box in client pixels, all four edges inclusive
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool shown = true; // drawn at this moment (a busy soldier's markers take clicks unseen)
};

class ReplaySession {
public:
    ReplaySession() = default;
    virtual ~ReplaySession() = default;
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    struct Options {
        // The headless game opens its own offscreen window; without it, the window already open
        // (a test fixture's) serves.
        bool window = true;
        // The game's sheets, interface pictures and fonts; else sheets without pictures.
        bool gamePictures = true;
        std::uint32_t seed = 1;
    };

    // The headless game for any number of sessions, one after the other.
    static bool Open(const Options& options);
    static void Close();

    // A level as the level list starts it (counted from 1 over the level store), or a level text as
    // an extra level after the others; both fade in under the mission panel. The random generator
    // starts from the fixed seed each time. False when there is no such level or it cannot load.
    bool StartLevel(int number);
    bool StartLevelText(const std::string& text);

    // What a click can reach now: the HUD's markers and buttons in list order, then the soldiers.
    std::vector<Offer> Offers() const;
    // A client point where a click reaches the offer and nothing else the handler would take before
    // or besides it; false when the field shows no such point.
    bool FindClickPoint(const Offer& offer, int& x, int& y) const;
    // A point where a press lies on nothing: no marker, button or soldier.
    bool FindEmptyPoint(int& x, int& y, int dx = 0, int dy = 0) const;

    // Messages for the next tick, in order. A press and a release also put the polled pointer there.
    void Press(int x, int y);
    void Release(int x, int y);
    void Move(int x, int y, bool buttonHeld);
    void KeyUp(KWParam virtualKey);

    // One tick with a press and release at the point.
    void Click(int x, int y);
    // One tick: a click at the offer's click point; an offer outside the field is first dragged
    // into view, a tick a drag. False when no point can be reached.
    bool ClickOffer(const Offer& offer);
    // The offer of the same kind, id and offset as like, as it is offered now.
    bool FindOffer(const Offer& like, Offer& found) const;
    // One tick: press on empty space, moves with the button held by (dx, dy), release there.
    bool Drag(int dx, int dy);
    // While the mission panel is up, one tick with the click on empty space that closes it.
    bool ClosePanel();

    // The queued messages, then one turn of the game's main loop (CGame::Turn).
    void Tick();
    // Called with the tick's number once its frame is drawn and before it is shown, while the back
    // buffer holds it; it must leave the game as it is. None by default.
    void SetFrameHook(std::function<void(int tick)> hook) { frameHook = std::move(hook); }
    // Only the queued messages, handed over as a turn's pumps hand them over before its update.
    void Deliver();
    void Wait(int ticks);
    // Ticks until the game stands still (IsSettled) or the cap has passed; the ticks run.
    int Settle(int cap = kSettleCap);
    // No fade or slide running, and in play no soldier busy except those out or dead and no effect
    // alive.
    bool IsSettled() const;

    Outcome GetOutcome() const;
    // Ticks run since the level started.
    int GetTicks() const { return ticks; }
    // A hash of what decides the game from here on: the mode, the grid, the reserved cells, the
    // squad, the selection, the tool mode and the ammunition.
    std::uint64_t StateHash() const;

    static constexpr int kSettleCap = 3000;

protected:
    // The game's turn of a tick, after its messages: the benchmarks time its update and its frame
    // apart.
    virtual void Turn();

private:
    static constexpr int kMaxDrags = 8;
    static constexpr int kMaxDragStep = 200;
    // One drag that brings the offer nearer the middle of the field; false when the view cannot move.
    bool ScrollTowards(const Offer& offer);
    struct Message {
        KMessage message;
        KWParam wParam;
        KLParam lParam;
    };
    bool Begin(int index);

    std::vector<Message> queued;
    int ticks = 0;
    std::function<void(int tick)> frameHook;
};

// The solution words of an offer ("walk +3", "jump left", "select 2", "restart"...).
std::string DescribeOffer(const Offer& offer);
