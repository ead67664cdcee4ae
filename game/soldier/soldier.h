// One member of the squad: position, state, flags, the action's offsets and counters, and the
// thirteen grid animations plus the rifle shot it draws itself with. Shared via boost::shared_ptr.
// Its tick is cut by concern: movement (soldier_move.cpp), tools, exit, pick-ups and death
// (soldier_tools.cpp), the level end (level_end.cpp) and drawing (soldier_draw.cpp).
#pragma once

#include "game/common/box.h"
#include "game/graphics/frame_anim.h"
#include "game/graphics/grid_anim.h"

// Soldier states; the same numbers are the actions CSoldier::SetAction takes.
enum SoldierState {
    SOLDIER_IDLE_RIGHT = 0,
    SOLDIER_IDLE_LEFT = 1,
    SOLDIER_WALK_RIGHT = 2,
    SOLDIER_WALK_LEFT = 3,
    SOLDIER_CLIMB_RIGHT = 4,
    SOLDIER_CLIMB_LEFT = 5,
    SOLDIER_FALL_RIGHT = 6,
    SOLDIER_FALL_LEFT = 7,
    SOLDIER_LAND_RIGHT = 8,
    SOLDIER_LAND_LEFT = 9,
    SOLDIER_JUMP_RIGHT = 10,
    SOLDIER_JUMP_LEFT = 11,
    SOLDIER_SHOOT = 12,
    SOLDIER_ROCKET = 13,
    SOLDIER_DIG = 14,
    SOLDIER_EXITING = 15,
    SOLDIER_OUT = 16,
    SOLDIER_DEAD = 17,
    SOLDIER_DYING = 18,
    SOLDIER_PUSH_LEFT = 19,
    SOLDIER_PUSH_RIGHT = 20,
};

// Direction codes of actions, rockets and the handler.
enum Direction {
    DIR_UP = 0,
    DIR_UP_LEFT = 1,
    DIR_UP_RIGHT = 2,
    DIR_LEFT = 3,
    DIR_RIGHT = 4,
    DIR_DOWN = 5, // also no offset at all
    DIR_DOWN_RIGHT = 6,
    DIR_DOWN_LEFT = 7,
};

class CSoldier {
public:
    CSoldier();
    virtual ~CSoldier();
    CSoldier(const CSoldier&) = delete;
    CSoldier& operator=(const CSoldier&) = delete;

    void SetPosition(int x, int y);
    int GetX() const { return x; }
    int GetY() const { return y; }
    CBox& GetBox() { return box; }
    const CBox& GetBox() const { return box; }
    void SetSelected(bool flag) { selected = flag; }
    bool IsSelected() const { return selected; }
    int GetState() const { return state; }
    bool HasExited() const { return exited; }
    bool IsBusy() const { return busy; }
    int GetDirection() const { return direction; }
    int GetDx() const { return dx; }
    int GetDy() const { return dy; }

    // The cell that holds the centre of the soldier's box.
    int GetRow() const;
    int GetColumn() const;
    // Whether a move under way carries the centre into the cell (row, column) without looking at it
    // again: a walk, push or jump from its first step towards the next cell until the centre is
    // there, a climb into the cell above and the one it climbs onto until it stands, and a fall into
    // every cell below the centre down to the row where it ends.
    bool IsEntering(int row, int column) const;

    // Starts an action; refused while busy, except dying for a soldier not yet dead.
    void SetAction(int action, int dx, int dy);
    static int DirectionOf(int dx, int dy);
    // Puts the soldier on the cell that holds the centre of its box.
    void SnapToGrid();

    // One tick: the running action, then, while no action runs, exits, pick-ups, spikes and missing
    // floors. It may reload the level; the caller holds its own reference to the soldier meanwhile.
    void Update();
    // Whether the cell holding the world point (x, y) is an exit; rewinds the leave animation.
    bool IsOnExit(int x, int y);
    // Collects a pick-up lying in the cell, glinting or not.
    void PickUp(int row, int column);
    // Ends the level when enough of the squad is out, or too many are dead; always true.
    bool CheckLevelEnd();

    void Draw();

private:
    // The handler of the running action; false when the soldier's update ends at once (those
    // that give nothing never end it).
    bool UpdateAction(int row, int column);
    void UpdateWalk(int row, int column);
    void UpdateClimb(int row, int column);
    bool UpdateJump(int row, int column);
    bool UpdateFall(int row, int column);
    void UpdateLand(int row, int column);
    void UpdateTool(int row, int column);
    // Leaving and dying: ticks counted, then the final state, the selection handed over and the
    // level end asked.
    bool UpdateLastAction(int ticks, int finalState);
    // The checks of a soldier that no action holds; false when the update ends at once.
    bool IdleChecks(int row, int column, int cx, int cy);
    void PlayFootstep(int row, int column) const;
    // A walk or jump ends as at its last cell: the soldier stands, or falls by the edge search
    // (after which a jump's update ends at once: EndJump gives false).
    void EndWalk(int row, int column, bool right);
    bool EndJump(int row, int column, bool right);
    // Rows to fall down the soldier's column: the edge, tool and idle searches; -1 when the tool
    // search finds no floor.
    int EdgeSearch(int row, int column) const;
    int ToolSearch(int row, int column) const;
    int IdleSearch(int row, int column) const;
    // Dead at once on spikes; false when the level was reloaded.
    bool DieOnSpikes(bool clearSelected);
    // The first soldier in squad order that is neither dead nor out becomes the selected one.
    void HandOverSelection();
    // False once a reload has replaced the squad this soldier belonged to.
    bool InLevel() const;

    void DrawShooting(int sx, int sy);
    void DrawRocket(int sx, int sy);
    static void DrawMirrored(CGridAnim& anim, int sx, int sy);
    static void DrawFacing(CGridAnim& anim, bool left, int sx, int sy);
    static void DrawFrameMirrored(CGridAnim& anim, int frame, int sx, int sy);

    bool exited = false;
    CGridAnim walk;
    CGridAnim push;
    CGridAnim stand;
    CGridAnim jump;
    CGridAnim land;
    CGridAnim dig;
    CGridAnim aim;
    CGridAnim leave;
    CGridAnim rocketPose;
    CGridAnim die;
    CGridAnim selectionMarker;
    CGridAnim climb;
    CGridAnim backBlast;
    bool deadlyFall = false;
    CFrameAnim rifleShot;
    int x = 0;
    int y = 0;
    int state = SOLDIER_IDLE_RIGHT;
    bool selected = false;
    bool busy = false;
    int dx = 0;
    int dy = 0;
    int step = 0;
    int progress = 0;
    int tickCount = 0;
    // The cell the running action began in: a climb's cells are counted from it.
    int startRow = 0;
    int startColumn = 0;
    CBox box;
    int direction = 0;
};
