/*
 * Exercises the save layer from the typed load and save calls down to the text and ciphered rows
 * beneath them. The fixture gives each test empty in-memory stores, and tests often write a raw
 * value there and read it back through the typed call, or the reverse. The later tests need no
 * store: they feed text to the parsers for army values, grids and summaries, and seed the shuffle
 * to compare its draws.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/scene/game_object.h"
#include "engine/store/encrypted_prefs.h"
#include "engine/store/player_prefs.h"
#include "state/army_text.h"
#include "state/player_prefs_saves.h"
#include "state/player_prefs_settings.h"
#include "state/save_manager.h"
#include "state/saved_forms.h"
#include "support/saves_fixture.h"

namespace muster {
namespace {

using Saves = PlayerPrefs_Saves;

class SavesTest : public SavesFixture {
protected:
    // The temporary world dies at the end of the statement, so each call is a whole run of the
    // game, and a second call sees just what the first left in the stores.
    static void StartGame() { World().Create("Saves").Add<Save_Manager>(); }
};

TEST_F(SavesTest, AFirstStartCreatesEachKeyInItsOwnStore) {
    // These loads must come before StartGame, because they show the fallbacks for absent keys: the
    // tutorial step loads as 0 here, but the start then stores -1.
    EXPECT_EQ(Saves::LoadTutorialStep(), 0);
    EXPECT_TRUE(PlayerPrefs_Settings::LoadSoundSetUp());
    StartGame();

    EXPECT_THAT(PlayerPrefs::GetString("Name"), testing::MatchesRegex("Player[1-9][0-9]{0,4}"));
    EXPECT_EQ(PlayerPrefs::GetString("TroopUIsVisible"), "AllVisible");
    EXPECT_EQ(PlayerPrefs::GetString("GridID"), "LoadGrid1");
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialStep"), -1);
    EXPECT_EQ(EncryptedPrefs::GetInt("PlayerLevel"), 1);
    EXPECT_EQ(EncryptedPrefs::GetInt("LevelsFlags"), 10);
    EXPECT_EQ(EncryptedPrefs::GetString("LastDayReset"), "0001-01-01T00:00:00Z");
    EXPECT_TRUE(EncryptedPrefs::HasKey("Grid3"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerId"));
    EXPECT_FALSE(Saves::RewardsTrophiesHasKey());
}

TEST_F(SavesTest, ALaterStartOverwritesNothing) {
    StartGame();
    const std::string name = PlayerPrefs_Settings::LoadName();
    // Saving flags adds to the stored count, so the 10 of the first start become 0. A second start
    // that wrote its defaults again would bring back 10.
    Saves::SaveLevelsFlags(-10);
    PlayerPrefs_Settings::SaveMusicSetUp(false);
    Saves::InitArmyValues(Army::Archer, 1, 1, true);

    StartGame();
    // InitArmyValues writes just where nothing is stored yet, so the 1|1|True from before the
    // restart stays.
    Saves::InitArmyValues(Army::Archer, 3, 0, false);
    EXPECT_EQ(PlayerPrefs_Settings::LoadName(), name);
    EXPECT_EQ(Saves::LoadLevelsFlags(), 0);
    EXPECT_FALSE(PlayerPrefs_Settings::LoadMusicSetUp());
    EXPECT_EQ(EncryptedPrefs::GetString("ArmyValues_Archer"), "1|1|True");
}

TEST_F(SavesTest, EachSaveFollowsItsRule) {
    // Gold, gems, experience and stones are added to what is stored: gold may go below zero, 30 -
    // 50 = -20, and sums beyond the int range stop at its ends, as with INT_MAX - 1 + 5. The
    // completed counts and TrophiesMax keep the larger number, while SaveTrophiesMax_Server and
    // SaveTrophies replace it even with a smaller one.
    const struct {
        void (*save)(int);
        const char* key;
        int stored, argument, expected;
    } cases[] = {
        {Saves::SaveGold, "Gold", 30, -50, -20},
        {Saves::SaveGems, "Gems", INT_MAX - 1, 5, INT_MAX},
        {Saves::SaveExp, "Exp", -5, INT_MIN, INT_MIN},
        {[](int amount) { Saves::SaveStones(Rarity::Epic, amount); }, "EpicStones", 1, 2, 3},
        {Saves::SaveLevelsCompleted, "LevelsCompleted", 5, 3, 5},
        {Saves::SaveSiegesCompleted, "SiegesCompleted", 5, 6, 6},
        {Saves::SaveTrophiesMax, "TrophiesMax", 300, 100, 300},
        {Saves::SaveTrophiesMax_Server, "TrophiesMax", 300, 100, 100},
        {Saves::SaveTrophies, "Trophies", 300, -4, -4},
    };
    for (const auto& [save, key, stored, argument, expected] : cases) {
        EncryptedPrefs::SetInt(key, stored);
        save(argument);
        EXPECT_EQ(EncryptedPrefs::GetInt(key), expected) << key;
    }
}

TEST_F(SavesTest, AnUnreadableDateIsTheMinimumDate) {
    const DateTime noon = *MakeDate(2030, 2, 1, 12, 0, 0);
    Saves::SaveQuitTime(noon);
    EXPECT_EQ(Saves::LoadQuitTime(), noon);
    // Dates are stored in ISO form, as 0001-01-01T00:00:00Z; another notation is not guessed at.
    EncryptedPrefs::SetString("QuitTime", "01/02/2030 12:00:00");
    EXPECT_EQ(Saves::LoadQuitTime(), kMinDate);
}

TEST_F(SavesTest, ADaysCountOfVideosIsNeverBelowNone) {
    for (const char* key : {"AdsWatchedLevels", "AdsWatchedSieges", "AdsWatchedSpiner"})
        EncryptedPrefs::SetInt(key, INT_MIN);
    EXPECT_EQ(Saves::LoadAdsWatchedLevels(), 0);
    EXPECT_EQ(Saves::LoadAdsWatchedSieges(), 0);
    EXPECT_EQ(Saves::LoadAdsWatchedSpiner(), 0);
    // Adding 2 to the raw INT_MIN would still load as 0, so the result of 2 shows that the old
    // number has no part in it.
    Saves::SaveAdsWatchedSpiner(2);
    EXPECT_EQ(Saves::LoadAdsWatchedSpiner(), 2);
}

TEST_F(SavesTest, TheGridIDSelectsTheSlotAndAnUnknownOneTheFirst) {
    Saves::SaveGridID(Saves::LoadGrid2);
    Saves::SaveGrid(".|0|0|Knight");
    EXPECT_EQ(EncryptedPrefs::GetString("Grid2"), ".|0|0|Knight");

    // The second record has no numeric position and the third no known kind; both are dropped and
    // their neighbours stay.
    EncryptedPrefs::SetString("Grid1", ".|1|1|Archer.|x|1|Archer.|2|2|Wizard.|3|3|Knight");
    Saves::SaveGridID("LoadGrid9");
    EXPECT_EQ(Saves::LoadGrid(), ".|1|1|Archer.|3|3|Knight");
}

TEST(SavedArmyValuesTest, IsReadLenientlyAndCheckedForItsForm) {
    // Spaces, a plus sign and the case of the flag are forgiven, and the first number is held
    // within 1 to 13. A missing part, a word for a number or "1" for the flag yields no value at
    // all.
    const std::pair<const char*, const char*> cases[] = {
        {" +4 |10|tRUE", "4|10|True"},
        {"99|0|False", "13|0|False"},
        {"0|0|False", "1|0|False"},
        {"", "none"},
        {"4|10", "none"},
        {"4|many|True", "none"},
        {"4|10|1", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto values = SavedArmyValues::Parse(text);
        EXPECT_EQ(values ? values->Text() : "none", expected) << text;
    }
}

TEST(ArmyTextTest, AGridKeepsWhatCanBeReadAndReportsTheRest) {
    // Sound text must come back unchanged, with positions from -16 to 16 allowed.
    for (const char* sound : {"", ".|-2|3|Archer.|0|0|Knight", ".|-16|16|Dragon"}) {
        EXPECT_TRUE(ReadGrid(sound).IsSound());
        EXPECT_EQ(WriteGrid(ReadGrid(sound).records), sound);
    }
    // Each bad record stands between two good ones, which must both survive it. The last one, a
    // Giant at 0|0, is readable by itself but repeats the position the Archer already took.
    for (const std::string bad : {".", ".|1|Knight", ".|a|1|Knight", ".|1|99999999999|Knight", ".|17|0|Knight",
                                  ".|1|1|None", ".|1|1|knight", ".|0|0|Giant"}) {
        const auto grid = ReadGrid(".|0|0|Archer" + bad + ".|2|2|Knight");
        EXPECT_FALSE(grid.IsSound()) << bad;
        EXPECT_EQ(WriteGrid(grid.records), ".|0|0|Archer.|2|2|Knight") << bad;
    }
    EXPECT_FALSE(ReadGrid("no grid at all").IsSound());
}

TEST(ArmyTextTest, ASummarySkipsUnknownKindsAndReportsMalformedEntries) {
    // Entries end with a bar, so "Knight:3:2" without one gives no record and still counts as
    // sound, as does an unknown kind. Levels are held within 1 to 13, while a missing or
    // unreadable number or a negative count makes the summary unsound.
    const struct {
        const char *text, *read;
        bool sound;
    } cases[] = {
        {"Knight:3:2|Giant:1:1|", "Knight:3:2|Giant:1:1|", true},
        {"Knight:3:2", "", true},
        {"Dragonfly:2:1|Knight: 1:+1:extra|", "Knight:1:1|", true},
        {"Knight:99:1|Knight:-1:1|", "Knight:13:1|Knight:1:1|", true},
        {"Knight:3|Giant:1:1|", "Giant:1:1|", false},
        {"Knight:x:1|Giant:1:-1|", "", false},
    };
    for (const auto& [text, read, sound] : cases) {
        const auto summary = ReadSummary(text);
        EXPECT_EQ(WriteSummary(summary.records), read) << text;
        EXPECT_EQ(summary.IsSound(), sound) << text;
    }
}

TEST(ShuffleTest, ShortListsDrawNothingAndEveryOrderComesUp) {
    const GeneralFunctions shuffler(3);
    std::vector<int> one{1};
    GeneralFunctions::ShuffleList(one);
    // The twin has the shuffler's seed and stays in step only if the one-element list drew nothing
    // and each pair draws once. A draw of 0 swaps the pair, leaving 0 in second place; a draw of 1
    // leaves it alone.
    RandomGenerator twin(3);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> pair{0, 1};
        GeneralFunctions::ShuffleList(pair);
        EXPECT_EQ(pair[1], twin.Range(0, 2));
    }
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> three{1, 2, 3};
        GeneralFunctions::ShuffleList(three);
        orders.insert(three);
    }
    // Three elements have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(SavesTest, ARowReadsOnlyWithAKeyOfTheGamesFormAndAValueThatOpensAsItsType) {
    const PrefsCipher& cipher = PrefsCipher::Current();
    // Integers and texts are hashed with different salts, so the same name gives a different
    // stored key for each type.
    const auto stored = [&](const std::string& salt, std::string_view key) {
        return PrefsCipher::StoredKey(salt, key);
    };
    const std::string gold = stored(cipher.settings.intSalt, "Gold");
    const std::string quit = stored(cipher.settings.textSalt, "QuitTime");
    const std::string grid = stored(cipher.settings.textSalt, "Grid1");
    const std::string knight = stored(cipher.settings.textSalt, "ArmyValues_Knight");
    // Plain rows must hold the right type and valid UTF-8 without a null character; the explicit
    // length of 6 keeps that null inside the string. Ciphered rows need a key of 40 lower-case
    // hexadecimal digits, so 39 digits or a final G fail, and their text must also decipher to the
    // form its key expects.
    const struct {
        std::string key;
        PreferenceValue value;
        bool reads;
    } rows[] = {
        {"TermsAccepted", 1, true},
        {"TermsAccepted", "1", false},
        {"Name", "Zoë", true},
        {"Name", "Zo\xC3", false},
        {"Name", std::string("Pl\0yer", 6), false},
        {"Name", "\xED\xA0\x80", false},  // a surrogate
        {"Name", "\xC0\xAF", false},      // an overlong slash
        {"Nam", "Zoë", false},
        {gold, cipher.Encipher("-12"), true},
        {gold, cipher.Encipher("12 gold"), false},
        {gold, 12, false},
        {gold, "", true},
        {gold, "not base64!", false},
        {gold.substr(0, 39), cipher.Encipher("12"), false},
        {gold.substr(0, 39) + "G", cipher.Encipher("12"), false},
        {quit, cipher.Encipher("2030-01-01T12:00:00Z"), true},
        {quit, cipher.Encipher("soon"), false},
        {grid, cipher.Encipher(".|0|0|Knight"), true},
        {knight, cipher.Encipher("2|1|True"), true},
        {knight, cipher.Encipher("2|1\xFF"), false},
    };
    const StoredForms forms = SavedForms();
    for (const auto& [key, value, reads] : rows) {
        // A row reads when both checks pass, and opens is asked just about keys that isKey
        // accepts.
        EXPECT_EQ(forms.isKey(key) && forms.opens(key, value), reads)
            << testing::PrintToString(key) << " " << testing::PrintToString(value.index());
    }
}

}  // namespace
}  // namespace muster
