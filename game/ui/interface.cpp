// The interface object's construction, its pictures, the soldier selection, the tools' hit on a cell
// and the ammunition counts.
#include "game/ui/interface.h"

#include "game/app/game.h"
#include "game/common/field.h"
#include "game/effects/destruction.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/hud_ids.h"
#include "game/world/world.h"

#include <initializer_list>

int g_digFlash = 0;
int g_shootFlash = 0;
int g_rocketFlash = 0;
int g_blockFlash = 0;

CInterface::CInterface() {
    // Built during static initialisation, while the tile size still holds its load-time value, so the
    // panel keeps the size it gets here for good.
    MissionInfoBox.SetWidth(kFieldWidth - 3 * g_tileWidth);
    MissionInfoBox.SetHeight(static_cast<int>(3.5 * g_tileHeight));
}

CInterface::~CInterface() = default;

void CInterface::ReleaseLevel() {
    SelectedSoldier.reset();
    SelectedIndex = -1;
    Markers.clear();
    ++MarkerBuilds;
}

void CInterface::ReleaseWorld() {
    ReleaseLevel();
    HudIcons.clear();
    Pointer.ClearCells();
    Pointer.SetGrid(nullptr);
}

namespace {

// The HUD icon of id k is cell 13 + k of the second tile sheet; the last one skips cell 33, which is
// the pointer's.
constexpr int HudIconCell(int id) {
    return id == HUD_NEXT_SOLDIER ? 34 : 13 + id;
}

void LoadFrames(CFrameAnim& anim, std::initializer_list<const char*> files, float scale) {
    anim.Clear();
    for (const char* file : files) {
        anim.AddFrame(file);
    }
    anim.SetAlpha(true);
    anim.SetScale(scale);
}

} // namespace

bool CInterface::LoadPictures() {
    CPictureGrid* sheet = g_world ? &g_world->TileGrid2 : nullptr;
    HudIcons.clear();
    for (int id = 0; id < HUD_ICON_COUNT; ++id) {
        HudIcons.push_back(boost::shared_ptr<CTile>(new CTile(sheet, HudIconCell(id))));
    }

    LoadFrames(ButtonBoard, {"images\\button_board.png"}, 1.0f);
    LoadFrames(Background, {"images\\background.png"}, 1.0f);
    LoadFrames(Logo, {"images\\logo.png"}, 1.0f);
    LoadFrames(MainDialog, {"images\\mainDialog.png"}, 1.0f);
    LoadFrames(TitleSmall, {"images\\title_small.png"}, g_scale);
    LoadFrames(CornerNotice, {"images\\copyright.png"}, g_scale);

    Pointer.ClearCells();
    Pointer.SetGrid(sheet);
    Pointer.AddCell(23);
    Pointer.AddCell(33);
    Pointer.SetAlpha(true);
    Pointer.SetScale(g_scale);
    // Rebuilding must not flip the pointer back: mirror it only when it is not mirrored yet.
    if (!Pointer.IsMirrored()) {
        Pointer.ToggleFlipH();
    }

    LoadFrames(RadioEmpty, {"images\\radio_empty.png"}, 1.0f);
    LoadFrames(RadioRed, {"images\\radio_red.png"}, 1.0f);
    LoadFrames(RadioGreen, {"images\\radio_green.png"}, 1.0f);
    LoadFrames(ClickHere, {"images\\clickHere.png"}, g_scale);
    LoadFrames(LevelIntroDialog, {"images\\levelintrodialog.png"}, 1.0f);
    LoadFrames(CheckBox, {"images\\checked.png", "images\\unchecked.png"}, 1.0f);
    LoadFrames(Portraits, {"images\\portrait_1a.png", "images\\portrait_2a.png", "images\\portrait_3.png"},
               g_scale);
    LoadFrames(ClickHereArrow,
               {"images\\clickhere_arrow1.png", "images\\clickhere_arrow2.png",
                "images\\clickhere_Arrow3.png", "images\\clickhere_arrow2.png"},
               g_scale);
    LoadFrames(MissionInfo, {"images\\missioninfo.png"}, 1.0f);
    LoadFrames(WallTiles, {"images\\tile_corner.png", "images\\tile_wall.png", "images\\tile_wall_2.png"},
               static_cast<float>(g_tileWidth) / 32.0f);
    return true;
}

void CInterface::SelectSoldier(int index) {
    if (!g_world || index < 0 || index >= static_cast<int>(g_world->Soldiers.size())) {
        // No such soldier: nothing stays selected rather than a soldier of another squad.
        SelectedSoldier.reset();
        SelectedIndex = -1;
        return;
    }
    SelectedSoldier = g_world->Soldiers[index];
    SelectedIndex = index;
}

void CInterface::SelectAndCentre(int index) {
    SelectSoldier(index);
    if (!SelectedSoldier)
        return;
    SelectedSoldier->SetSelected(true);
    const CBox& box = SelectedSoldier->GetBox();
    g_game.SetCameraTarget(box.GetLeft() - kFieldCentreX, box.GetTop() - kFieldCentreY);
}

void CInterface::DestroyCell(int row, int col) {
    ::DestroyCell(row, col);
}

void CInterface::ClearAmmo() {
    Bullets = 0;
    Axes = 0;
    Blocks = 0;
    Rockets = 0;
}

void CInterface::PutAwayEmptyTool() {
    const int left = ToolMode == TOOL_GUN       ? Bullets
                     : ToolMode == TOOL_PICKAXE ? Axes
                     : ToolMode == TOOL_BLOCK   ? Blocks
                     : ToolMode == TOOL_ROCKET  ? Rockets
                                                : 1;
    if (left <= 0)
        ToolMode = TOOL_MOVE;
}
