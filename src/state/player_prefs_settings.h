#pragma once

#include <string>
#include <string_view>

#include "state/save_keys.h"

namespace muster {

/// The player's own settings. As with the saves, whoever writes flushes afterwards (`PlayerPrefs::Save`).
class PlayerPrefs_Settings {
public:
    static constexpr char TroopCanvasVisibility[] = "TroopUIsVisible";
    static constexpr char OrderBySetUp[] = "OrderBy";

    /// The choices for what the camp labels show.
    static constexpr char AllVisible[] = "AllVisible";
    static constexpr char CountVisible[] = "CountVisible";
    static constexpr char NoVisible[] = "NoVisible";

    /// Gives every missing setting its first value, and flushes.
    static void Settings_Creation();

    static std::string LoadName() { return GetSaveKey("Name").LoadText(); }
    static void SaveName(std::string_view name) { GetSaveKey("Name").Save(name); }

    static std::string LoadTroopCanvasVisibility() { return GetSaveKey(TroopCanvasVisibility).LoadText(); }
    static void SaveTroopCanvasVisibility(std::string_view mode) { GetSaveKey(TroopCanvasVisibility).Save(mode); }

    /// The member name of the collection's sort order.
    static std::string LoadOrderBySetUp() { return GetSaveKey(OrderBySetUp).LoadText(); }
    static void SaveOrderBySetUp(std::string_view orderBy) { GetSaveKey(OrderBySetUp).Save(orderBy); }

    static bool LoadSoundSetUp() { return GetSaveKey("SoundSetUp").LoadInt(1) == 1; }
    static void SaveSoundSetUp(bool on) { GetSaveKey("SoundSetUp").Save(on ? 1 : 0); }
    static bool LoadMusicSetUp() { return GetSaveKey("MusicSetUp").LoadInt(1) == 1; }
    static void SaveMusicSetUp(bool on) { GetSaveKey("MusicSetUp").Save(on ? 1 : 0); }
};

}  // namespace muster
