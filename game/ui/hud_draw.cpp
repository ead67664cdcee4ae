// What the interface draws over a level being played: the mission-information panel, the border of
// the field, the tool buttons with their flashes, the markers and their tooltips, the ammunition
// counts and the dimmed pictures of empty tools.
#include "game/ui/interface.h"

#include "engine/bitmap_font.h"
#include "engine/gl.h"
#include "game/app/game.h"
#include "game/common/field.h"
#include "game/common/fonts.h"
#include "game/graphics/tile.h"
#include "game/soldier/soldier.h"
#include "game/ui/fit_text.h"
#include "game/ui/hud_ids.h"
#include "game/world/world.h"

#include <string>

namespace {

// The room of one count: the pitch of the tool slots it stands under.
int SlotPitch() {
    return g_tileWidth + 10;
}

// The four tool slots of the bottom border, pickaxe, gun, rocket and block, with their counts.
struct ToolSlot {
    int button;
    int target;
    int CInterface::*count;
};

constexpr ToolSlot kToolSlots[4] = {
    {HUD_DIG, HUD_PICKAXE_TARGET, &CInterface::Axes},
    {HUD_SHOOT, HUD_GUN_TARGET, &CInterface::Bullets},
    {HUD_ROCKET, HUD_ROCKET_TARGET, &CInterface::Rockets},
    {HUD_BLOCK, HUD_BLOCK_TARGET, &CInterface::Blocks},
};

int* FlashCounter(int id) {
    switch (id) {
    case HUD_DIG:
        return &g_digFlash;
    case HUD_SHOOT:
        return &g_shootFlash;
    case HUD_ROCKET:
        return &g_rocketFlash;
    case HUD_BLOCK:
        return &g_blockFlash;
    default:
        return nullptr;
    }
}

bool IsBarButton(int id) {
    return id == HUD_RESTART || id == HUD_MENU || id == HUD_NEXT_SOLDIER;
}

const char* MarkerTooltip(int id) {
    switch (id) {
    case HUD_WALK_LEFT:
    case HUD_WALK_RIGHT:
        return "walk";
    case HUD_JUMP_LEFT:
    case HUD_JUMP_RIGHT:
        return "jump";
    case HUD_CLIMB_LEFT:
    case HUD_CLIMB_RIGHT:
        return "climb";
    default:
        return nullptr;
    }
}

const char* ButtonTooltip(int id) {
    switch (id) {
    case HUD_RESTART:
        return "restart";
    case HUD_MENU:
        return "menu";
    case HUD_NEXT_SOLDIER:
        return "next soldier";
    default:
        return nullptr;
    }
}

void DrawCentred(const KBitmapFont* font, const std::string& text, int left, int right, int y) {
    if (font) {
        font->DrawStringCentered(text.c_str(), left, right, y, 0);
    }
}

void DrawText(const KBitmapFont* font, const std::string& text, int x, int y) {
    if (font) {
        font->DrawString(text.c_str(), static_cast<short>(x), static_cast<short>(y), 0);
    }
}

// "x%i", cut to the room a count has.
std::string CountText(const KBitmapFont* font, int count, int room) {
    return FitText(font, "x" + std::to_string(count), room);
}

int LevelIndex() {
    return g_world ? g_world->LevelIndex : -1;
}

// The level's number and name over the panel, with a black shadow below and to the right; the name
// is cut to the field between its side borders.
void DrawLevelTitle() {
    const int index = LevelIndex();
    if (!g_world || index < 0 || index >= static_cast<int>(g_world->LevelNames.size())) {
        return;
    }
    const std::string title =
        FitText(g_fontLarge.get(), std::to_string(index + 1) + ". " + g_world->LevelNames[index],
                kFieldWidth - g_tileWidth);
    glColor3f(0, 0, 0);
    DrawCentred(g_fontLarge.get(), title, 3, kFieldWidth, 140);
    glColor3f(1, 1, 1);
    DrawCentred(g_fontLarge.get(), title, 0, kFieldWidth, 138);
}

void DrawMissionInfo(CInterface& ui) {
    const int tw = g_tileWidth;
    const int th = g_tileHeight;
    const int h0 = ui.Portraits.GetFrameHeight(0);
    ui.MissionInfoBox.MoveToScreen(static_cast<int>(2.75 * tw), kFieldHeight - h0 - th);
    const int left = ui.MissionInfoBox.GetScreenLeft();
    const int top = ui.MissionInfoBox.GetScreenTop();
    const int bottom = ui.MissionInfoBox.GetScreenBottom();
    ui.MissionInfo.Draw(left, top);
    ui.Portraits.DrawFrame(0, tw / 2, static_cast<int>(kFieldHeight - h0 - 1.5 * th));

    const size_t lines = g_world ? g_world->InfoLines.size() : 0;
    for (size_t i = 0; i < lines; ++i) {
        glColor3f(0, 0, 0);
        DrawText(g_fontSmall2.get(), g_world->InfoLines[i], static_cast<int>(left + 2.5 * tw),
                 top + 40 + 10 * static_cast<int>(i));
    }

    for (int k = 0; k < 4; ++k) {
        const ToolSlot& slot = kToolSlots[k];
        const int count = ui.*slot.count;
        if (slot.button < static_cast<int>(ui.HudIcons.size())) {
            CTile& icon = *ui.HudIcons[slot.button];
            icon.SetAlpha(count != 0 ? 1.0f : 0.3f);
            icon.DrawAlpha(static_cast<int>(left + 2.5 * tw + k * (tw + 30)),
                           static_cast<int>(bottom - 1.5 * th));
        }
        glColor3f(0, 0, 0);
        DrawText(g_fontSmall2.get(), CountText(g_fontSmall2.get(), count, tw + 30),
                 static_cast<int>(left + 3.5 * tw + k * (tw + 30)), static_cast<int>(bottom - 0.85 * th));
    }
    DrawLevelTitle();
}

void DrawButtonTooltips(const CInterface& ui) {
    for (const auto& marker : ui.Markers) {
        const char* tip = ButtonTooltip(marker->GetId());
        if (tip && PointerIn(*marker)) {
            DrawCentred(g_fontSmall.get(), tip, marker->GetScreenLeft(), marker->GetScreenRight(),
                        marker->GetScreenTop() - g_tileHeight / 4);
        }
    }
}

// An empty tool shows its target picture, dimmed, where its button would stand; a negative count
// shows neither.
void DrawEmptyTools(CInterface& ui) {
    const int tw = g_tileWidth;
    for (int k = 0; k < 4; ++k) {
        const ToolSlot& slot = kToolSlots[k];
        if (ui.*slot.count != 0 || slot.target >= static_cast<int>(ui.HudIcons.size())) {
            continue;
        }
        CTile& icon = *ui.HudIcons[slot.target];
        icon.SetAlpha(0.3f);
        icon.DrawAlpha(tw / 4 + k * (tw + 10), kFieldHeight - g_tileHeight);
    }
}

} // namespace

void CInterface::DrawPlaying() {
    if (ShowMissionInfo) {
        DrawMissionInfo(*this);
    }
    DrawFrame();
    DrawMarkers();
    DrawButtonTooltips(*this);
    DrawHudFrame();
    DrawHints();
    DrawEmptyTools(*this);
}

void CInterface::DrawMarkers() {
    // Markers show only for a soldier that waits for orders; without a selected soldier (a level
    // with an empty squad) only the buttons are drawn.
    const bool ready =
        SelectedSoldier && SelectedIndex >= 0 && !SelectedSoldier->IsBusy() && SelectedSoldier->IsSelected();
    const int level = LevelIndex();
    for (const auto& marker : Markers) {
        const int id = marker->GetId();
        if (int* flash = FlashCounter(id)) {
            if (*flash > 0) {
                marker->SetAlpha(1.0f);
                --*flash;
            }
            marker->Draw();
        } else if (IsBarButton(id)) {
            // Drawn twice so the blend applies twice: a button not under the pointer still covers most
            // of what lies behind it.
            marker->Draw();
            marker->Draw();
        } else if (ready && !ShowMissionInfo) {
            marker->Draw();
            const char* tip = MarkerTooltip(id);
            if (tip && (level == 0 || level == 1) && PointerIn(*marker)) {
                DrawCentred(g_fontSmall.get(), tip, marker->GetScreenLeft() - 50,
                            marker->GetScreenRight() + 50, marker->GetScreenTop() - 5);
            }
        }
    }
}

void CInterface::DrawFrame() {
    const int tw = g_tileWidth;
    const int th = g_tileHeight;
    const int n = kFieldWidth / tw;
    const int m = kFieldHeight / th;
    for (int i = 0; i < n; ++i) {
        WallTiles.ToggleFlipV();
        WallTiles.DrawFrame(1, i * tw, static_cast<int>(kFieldHeight - 0.5 * th));
        WallTiles.ToggleFlipV();
        WallTiles.DrawFrame(1, i * tw, static_cast<int>(kFieldHeight - 1.5 * th));
    }
    WallTiles.DrawFrame(2, -(tw / 2), (m - 1) * th);
    WallTiles.ToggleFlipH();
    WallTiles.DrawFrame(2, kFieldWidth - tw / 2, (m - 1) * th);
    WallTiles.ToggleFlipH();
    const int cornerY = static_cast<int>(kFieldHeight - 1.5 * th);
    WallTiles.DrawFrame(0, kFieldWidth - tw / 2, cornerY);
    WallTiles.ToggleFlipH();
    WallTiles.DrawFrame(0, -(tw / 2), cornerY);
    WallTiles.ToggleFlipH();
    TitleSmall.Draw(kFieldWidth / 2 - TitleSmall.GetFrameWidth(0) / 2, cornerY);
}

void CInterface::DrawHudFrame() {
    const int tw = g_tileWidth;
    const int th = g_tileHeight;
    const int m = kFieldHeight / th;
    const int n = kFieldWidth / tw;
    for (int i = 0; i <= m - 2; ++i) {
        WallTiles.DrawFrame(2, -(tw / 2), i * th);
        WallTiles.ToggleFlipH();
        WallTiles.DrawFrame(2, kFieldWidth - tw / 2, i * th);
        WallTiles.ToggleFlipH();
    }
    WallTiles.ToggleFlipV();
    for (int i = 0; i < n; ++i) {
        WallTiles.DrawFrame(1, tw / 2 + i * tw, -(th / 2));
    }
    WallTiles.DrawFrame(0, kFieldWidth - tw / 2, -(th / 2));
    WallTiles.ToggleFlipH();
    WallTiles.DrawFrame(0, -(tw / 2), -(th / 2));
    WallTiles.ToggleFlipH();
    WallTiles.ToggleFlipV();

    if (g_game.Mode != MODE_PLAYING) {
        return;
    }
    const int y = static_cast<int>(kFieldHeight - th / 1.7 + 8);
    for (int k = 0; k < 4; ++k) {
        const int x = static_cast<int>(tw / 4 + 0.9f * tw + k * (tw + 10));
        DrawText(g_fontSmall.get(), CountText(g_fontSmall.get(), this->*kToolSlots[k].count, SlotPitch()), x,
                 y);
    }
}
