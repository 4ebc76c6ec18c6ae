/*
 * Gives playtest scripts access to the game's saves and to the faults of its disk. The save
 * commands find their key by name at run time, and the key's own type then chooses between a
 * number and text. Unknown names throw.
 */
#include "playtest/commands.h"
#include "playtest/disk_faults.h"
#include "playtest/play_session.h"
#include "state/save_keys.h"

namespace muster::playtest {

namespace {

SaveKey KeyNamed(const std::string& name) {
    const auto key = FindSaveKey(name);
    if (!key) throw std::runtime_error("there is no save key \"" + name + "\"");
    return *key;
}

Json Preset(PlaySession& session, Arguments& arguments) {
    Game& game = session.Current();
    // A running game may already have read its saves, so a value set then could go unnoticed.
    if (game.IsRunning()) throw std::runtime_error("preset comes before launch");
    const std::string name = arguments.Word();
    const SaveKey key = KeyNamed(name);
    // The key's type decides how the remaining words are read: as one integer, or all of them as
    // text.
    key.type == SaveType::Integer ? key.Save(arguments.Integer()) : key.Save(arguments.Rest());
    game.platform.state.store.Flush();
    return nullptr;
}

Json Saved(PlaySession& session, Arguments& arguments) {
    session.Current();
    const std::string name = arguments.Word();
    const SaveKey key = KeyNamed(name);
    // A key without a save gives null, which a script can tell from a saved 0 or an empty text.
    if (!key.Exists()) return nullptr;
    return key.type == SaveType::Integer ? Json(key.LoadInt()) : Json(key.LoadText());
}

/// "disk full", "disk readonly_log" or "disk writable": what the machine lets the saves do from now on.
Json Disk(PlaySession&, Arguments& arguments) {
    static const std::map<std::string, DiskFault, std::less<>> kFaults{
        {"writable", DiskFault::None}, {"readonly_log", DiskFault::ReadOnlyLog}, {"full", DiskFault::Full}};
    const auto fault = kFaults.find(arguments.Word());
    if (fault == kFaults.end()) throw std::runtime_error("expected writable, readonly_log or full");
    SetDiskFault(fault->second);
    return nullptr;
}

}  // namespace

Commands SaveCommands() {
    return {{"preset", Preset}, {"saved", Saved}, {"disk", Disk}};
}

}  // namespace muster::playtest
