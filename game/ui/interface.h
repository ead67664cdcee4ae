// The one user-interface object: the selected soldier, the pointer, the HUD icons and markers, the tool
// mode, the menu and screen pictures, the menu boxes and the ammunition counts. Built before the entry
// function runs; its pictures are loaded once the window is open.
#pragma once

#include "game/common/box.h"
#include "game/graphics/frame_anim.h"
#include "game/graphics/grid_anim.h"
#include "game/ui/image_box.h"
#include "game/ui/level_button.h"

#include <boost/shared_ptr.hpp>
#include <memory>
#include <vector>

class CSoldier;
class CTile;

class CInterface {
public:
    CInterface();
    virtual ~CInterface();
    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;

    bool LoadPictures();
    // The current screen by game mode; it also runs the title's count and the panels' slides.
    void Draw();
    // The field's border: the bottom bar with the small title; the sides and top with the counts.
    void DrawFrame();
    void DrawHudFrame();
    // The background of every screen outside play, and the title's two credit lines.
    void DrawBackdrop();
    void DrawCredits();

    // The HUD markers and buttons around the selected soldier.
    void UpdateHud();
    void AddMarker(int id, int x, int y);
    void AddRayTargets(int id, int range, int directions);
    void SelectSoldier(int index);
    // SelectSoldier, the soldier's selected flag set and the camera eased to centre it in the field;
    // the flags of the others stay as they are.
    void SelectAndCentre(int index);
    // Lets go of the level: the selected soldier and the markers.
    void ReleaseLevel();
    // Lets go of the level and of the pictures on the world's second tile sheet (the HUD icons and
    // the pointer), before the world goes.
    void ReleaseWorld();

    // The hit of the gun or the pickaxe on a cell that gives way: the effects destroy it by its kind
    // (game/effects/destruction.h).
    void DestroyCell(int row, int col);

    void AddBullets(int n) { Bullets += n; }
    void AddAxes(int n) { Axes += n; }
    void AddBlocks(int n) { Blocks += n; }
    void AddRockets(int n) { Rockets += n; }
    void ClearAmmo();
    // A tool with nothing left is never the tool mode: it goes back to movement, so that the
    // movement markers show rather than targets that would refuse every use.
    void PutAwayEmptyTool();

    boost::shared_ptr<CSoldier> SelectedSoldier;
    int SelectedIndex = -1;
    CGridAnim Pointer;
    std::vector<boost::shared_ptr<CTile>> HudIcons;
    std::vector<std::unique_ptr<CImageBox>> Markers;
    // Counts the rebuilds of Markers, so that code walking the list can tell it was replaced.
    int MarkerBuilds = 0;
    int ToolMode = 0;
    CFrameAnim ButtonBoard;
    CFrameAnim Background;
    CFrameAnim Logo;
    CFrameAnim MainDialog;
    CFrameAnim TitleSmall;
    CFrameAnim CornerNotice;
    CFrameAnim RadioRed;
    CFrameAnim RadioEmpty;
    CFrameAnim RadioGreen;
    CFrameAnim ClickHere;
    CFrameAnim ClickHereArrow;
    CFrameAnim LevelIntroDialog;
    CFrameAnim CheckBox;
    CFrameAnim Portraits;
    CFrameAnim MissionInfo;
    CBox MenuItem1Box;
    CBox MenuItem2Box;
    CBox MenuItem3Box;
    CBox BackBox;
    CBox MissionInfoBox;
    CFrameAnim WallTiles;
    int Bullets = 0;
    int Axes = 0;
    int Blocks = 0;
    int Rockets = 0;
    int TitleCounter = 0;
    int PanelY = 0;
    bool ShowMissionInfo = false;
    std::vector<CLevelButton> LevelButtons;

private:
    // The selected soldier's cell and centre; false when no soldier is selected.
    bool SoldierCell(int& row, int& col, int& cx, int& cy) const;
    void AddButtons();
    void AddMovementMarkers(int r, int c);
    void AddBlockTargets(int r, int c);
    void DrawPlaying();
    void DrawMarkers();
    void DrawHints();
};

extern CInterface g_interface;

// Flash counters of the four tool buttons: set by a pick-up, counted down by the HUD drawing.
extern int g_digFlash;
extern int g_shootFlash;
extern int g_rocketFlash;
extern int g_blockFlash;
