// The one world: the level store and progress, the grid and squad of the current level, the
// effect list, the picture sheets with the tile-picture table, the sound slots and the music.
// Reached everywhere through g_world; created and deleted by the entry function. Its functions are
// defined in game/world: each group below names its file.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "game/graphics/picture_grid.h"
#include "game/graphics/tile.h"

class CCell;
class CEffect;
class CSoldier;
class KAudio;
class KGraphic;

class CWorld {
public:
    CWorld();
    virtual ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // Construction, the level store and progress (game/world/world.cpp; the store's file readers are
    // game/world/level_store.cpp).
    void NextLevel();
    // What a restart or a lost level loads again: the stored text of the level's index or, for a
    // level loaded from a text of its own, that text.
    std::string RestartText() const;

    // Level loading (game/world/level_loader.cpp): false only while the tile-picture table is empty.
    bool LoadLevel(const std::string& text);

    // Sound slots and music tracks (game/world/sounds.cpp).
    void LoadSounds();
    void PlayMusic(int id);

    // Grid and cell placement (game/world/grid.cpp); positions are (row, column) inside the grid
    // unless said otherwise.
    bool ResizeGrid(int rows);
    std::unique_ptr<CCell> MakeEmptyCell() const;
    void ClearCell(int row, int col);      // outside the grid: nothing
    void ClearCellPlain(int row, int col); // outside the grid: nothing
    void PutPlatform(int row, int col);
    void PutCellAnim(int row, int col, int id);
    void PutCellAnimFlags(int row, int col, int id, int flags);

    // The effect list (game/world/effect_list.cpp): AddEffect hands the world an effect to own;
    // UpdateEffects is the tick's effect pass, which empties the list once every effect has finished.
    void AddEffect(std::unique_ptr<CEffect> effect);
    void UpdateEffects();

    // Pictures (game/world/world_pictures.cpp): LoadPictures loads the eight sheets, then builds the
    // table over them; SharedPicture is there too. Drawing (game/world/world_draw.cpp).
    bool LoadPictures();
    void BuildPictureTable();
    void Draw(int cameraX, int cameraY);
    // A frame picture loaded from its file on first use and kept while the world lives, so that
    // the soldiers of every level share one copy (a load of the file costs more than a level).
    boost::shared_ptr<KGraphic> SharedPicture(const std::string& name);

    // The data, in the order of the world's record.
    std::vector<std::vector<std::unique_ptr<CCell>>> Cells;
    std::vector<std::vector<bool>> ReservedBits;
    std::vector<boost::shared_ptr<CSoldier>> Soldiers;
    std::vector<std::unique_ptr<KAudio>> Sounds;
    std::unique_ptr<KAudio> Music;
    std::vector<std::string> LevelNames;
    std::vector<CTile> PictureTable;
    std::vector<std::string> InfoLines;
    std::vector<std::unique_ptr<CEffect>> Effects;
    int Rows = 0;
    int Columns = 0;
    std::string LevelText;
    std::vector<std::string> LevelTexts;
    int LevelIndex = -1;
    int Progress = 0;
    CPictureGrid SoldierGrid1;
    CPictureGrid SoldierGrid2;
    CPictureGrid SoldierGrid3;
    CPictureGrid TileGrid1;
    CPictureGrid TileGrid2;
    CPictureGrid ExplodeGrid;
    CPictureGrid PickupGrid1;
    CPictureGrid PickupGrid2;
    int MusicId = -1;

private:
    // Every effect goes, finished or not; during the effect pass, once the pass has ended.
    void ClearEffects();

    // The music tracks already reported missing (a bit for each id), so that a missing one is not
    // named again at every level.
    unsigned tracksReported = 0;
    bool effectPassRunning = false;
    // The list a level load replaced during the effect pass; it goes when the pass ends.
    std::vector<std::unique_ptr<CEffect>> retiredEffects;
    std::map<std::string, boost::shared_ptr<KGraphic>> sharedPictures;
};

extern std::unique_ptr<CWorld> g_world;
