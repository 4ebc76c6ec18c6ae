// Saves, as KEY=VALUE pairs joined by ";", from which the game starts and opens each of its menus.

#include "engine/core/text.h"
#include "engine/store/prefs_cipher.h"
#include "fuzz/fuzzed_game.h"
#include "state/save_keys.h"
#include "state/saved_forms.h"
#include "ui/camp/camp_gui.h"
#include "ui/ui_manager.h"

namespace muster {
namespace {

void Store(std::string_view pair, const StoredForms& forms) {
    // A pair without "=" gives npos, and npos + 1 wraps to 0, so the whole text then serves as
    // both key and value.
    const size_t equals = pair.find('=');
    const std::string_view value = pair.substr(equals + 1);
    PrefsCipher::Current().Decipher(value);
    // As a rescue of damaged saves reads them.
    if (forms.isKey(pair.substr(0, equals))) forms.opens(pair.substr(0, equals), std::string(value));
    const auto key = FindSaveKey(pair.substr(0, equals));
    if (!key) return;
    const auto number = ParseInt(value);
    // An integer key whose value does not parse gets the raw text, so the game also meets saves of
    // the wrong type.
    key->type == SaveType::Integer&& number ? key->Save(*number) : key->Save(value);
}

}  // namespace

void Fuzz(const std::string& input) {
    FuzzedGame game;
    const StoredForms forms = SavedForms();
    // The pairs go in before the launch, so start-up itself has to cope with them.
    for (const std::string_view pair : Split(input, ';')) Store(pair, forms);
    game.LaunchToCamp();

    Ui_Manager& ui = *game.Scene().ui_Manager;
    const Camp_Gui& camp = *ui.camp_Gui;
    for (Button* button :
         std::initializer_list<Button*>{camp.levels_Btn, camp.siege_Btn, camp.arena_Btn, camp.upgrade_Btn,
                                        camp.collection_Btn, camp.shop_Btn, camp.extras_Btn}) {
        button->onClick();
        game.Frame();
        ui.CloseFrontPanel();
        // A panel left open here would lie over the button that is pressed next.
        Require(ui.GetWhichGuiIsOpen() == WhichGuiIsOpen::Camp_Gui);
    }
}

}  // namespace muster
