/*
 * Builds controllers from JSON files, each of which may extend another, and keeps them by name. A
 * reader first gathers the chain of files, then reads parameters, states and transitions in that
 * order, since the later ones refer to the earlier by index. A member such as "states" comes whole
 * from the most specific file that has it, while clips are chosen state by state. Base files and
 * clips are shared by all readers.
 */
#include "engine/anim/animator_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_library.h"
#include "engine/core/paths.h"

namespace muster {
namespace {

constexpr std::size_t kLongestChain = 8;
constexpr float kUsualFade = 0.12f;

std::string AnimatorPath(std::string_view name) {
    return DataPath("animators/" + std::string(name) + ".json");
}

DataNode LoadFile(std::string_view name) {
    return DataNode::Load(AnimatorPath(name));
}

/// Builds a controller from a file and the files that it extends.
class ControllerReader {
public:
    ControllerReader(const DataNode& file, ClipLibrary& clips, AnimatorLibrary::Bases& bases)
        : files{file}, clips(clips) {
        while (const auto base = files.back().Find("extends")) {
            // No list of visited files is kept: a circle shows itself by making the chain reach
            // eight files with yet another to extend.
            base->Require(files.size() < kLongestChain, "leads in a circle");
            const auto name = base->As<std::string>();
            auto known = bases.find(name);
            if (known == bases.end()) {
                base->Require(std::filesystem::exists(AnimatorPath(name)), "names no animator: " + name);
                known = bases.emplace(name, LoadFile(name)).first;
            }
            files.push_back(known->second);
        }
        for (const DataNode& each : files) {
            each.AllowOnly(
                {"extends", "parameters", "states", "transitions", "rig", "stance", "tempo", "clips", "note"});
        }
    }

    AnimatorController Read() {
        for (const auto& [name, node] : Required("parameters").Members()) AddParameter(name, node);
        for (const auto& [name, node] : Required("states").Members()) AddState(name, node);
        for (const DataNode& node : Required("transitions").Items()) AddTransition(node);
        if (const auto rig = Latest("rig")) ReadData(*rig, controller.rig);
        files.front().Require(!controller.states.empty(), "gives no state a clip");
        CheckClipSlots();
        return std::move(controller);
    }

private:
    /// The member `key` of the most specific file that has it.
    std::optional<DataNode> Latest(std::string_view key) const {
        for (const DataNode& file : files) {
            if (file.Has(key)) return file[key];
        }
        return std::nullopt;
    }

    DataNode Required(std::string_view key) const {
        const auto member = Latest(key);
        return member ? *member : files.front()[key];
    }

    void CheckClipSlots() const {
        for (const DataNode& file : files) {
            if (!file.Has("clips")) continue;
            // A state is in the controller only if it got a clip, so this catches a slot under a
            // misspelled name, and also one whose empty list left its state out.
            for (const auto& [state, slot] : file["clips"].Members()) {
                slot.Require(controller.FindState(state), "is not a state");
            }
        }
    }

    void AddParameter(const std::string& name, const DataNode& node) {
        node.Require(controller.parameters.size() < AnimatorController::kMaxParameters, "is one parameter too many");
        const auto type = node.As<ParameterType>();
        controller.parameters.push_back({HashName(name), type, type == ParameterType::Float ? 1.0f : 0.0f});
    }

    int ParameterIndex(const DataNode& where, const std::string& name) const {
        const int index = controller.FindParameter(HashName(name));
        where.Require(index >= 0, "names no parameter: " + name);
        return index;
    }

    int OptionalParameter(const std::optional<DataNode>& node) const {
        return node ? ParameterIndex(*node, node->As<std::string>()) : -1;
    }

    // Unlike Latest, this looks inside "clips", so a file can replace the clips of one state and
    // inherit the rest. A slot replaces the whole list of variants beneath it.
    std::vector<DataNode> Variants(const std::string& state) const {
        for (const DataNode& file : files) {
            if (!file.Has("clips") || !file["clips"].Has(state)) continue;
            const DataNode slot = file["clips"][state];
            return slot.IsArray() ? slot.Items() : std::vector{slot};
        }
        return {};
    }

    Clip ReadClip(const DataNode& node) {
        Clip clip = clips.Read(node);
        if (const auto stance = Latest("stance")) {
            // Tracks apply in order, so the stance goes first: it shows wherever the clip's own
            // tracks leave a joint alone or have less than full strength.
            const std::vector<Track> beneath = clips.Read(*stance).tracks;
            clip.tracks.insert(clip.tracks.begin(), beneath.begin(), beneath.end());
        }
        // A tempo of 2 halves the length, but clips that end with Return keep theirs. The clip is
        // a copy, so other figures that use it are not changed.
        if (const auto tempo = Latest("tempo"); tempo && clip.end != ClipEnd::Return) {
            tempo->Require(tempo->As<float>() > 0, "must be above 0");
            clip.length /= tempo->As<float>();
        }
        return clip;
    }

    void AddState(const std::string& name, const DataNode& node) {
        node.AllowOnly({"speed", "variant", "behaviours", "note"});
        AnimatorState state{.name = name,
                            .speedParameter = OptionalParameter(node.Find("speed")),
                            .variantParameter = OptionalParameter(node.Find("variant"))};
        for (const DataNode& variant : Variants(name)) state.clips.push_back(ReadClip(variant));
        for (const std::string& behaviour : node.Get<std::vector<std::string>>("behaviours", {})) {
            state.behaviours.push_back({behaviour, HashName(behaviour), static_cast<int>(state.clips.size())});
        }
        // A state without clips is left out, and AddTransition then drops the transitions that
        // lead to or from it.
        if (!state.clips.empty()) controller.states.push_back(std::move(state));
    }

    /// The state's place in the controller, or -1 when it was left out for want of a clip.
    int StateIndex(const DataNode& node) const {
        const auto name = node.As<std::string>();
        // The name is checked against the file, not the controller, so that a misspelling is an
        // error but a state without clips is not.
        node.Require(Required("states").Has(name), "names no state: " + name);
        const AnimatorState* state = controller.FindState(name);
        return state ? static_cast<int>(state - controller.states.data()) : -1;
    }

    std::vector<Transition::Condition> ReadConditions(const DataNode& node) const {
        std::vector<Transition::Condition> conditions;
        for (const auto& [name, value] : node.Members()) {
            // True becomes 1 and false 0, as SetBool and SetTrigger store them; IsOpen compares
            // for equality, so only whole numbers can be asked for.
            const int wanted = value.IsNumber() ? value.As<int>() : static_cast<int>(value.As<bool>());
            conditions.push_back({ParameterIndex(value, name), static_cast<float>(wanted)});
        }
        return conditions;
    }

    void AddTransition(const DataNode& node) {
        node.AllowOnly({"from", "after", "to", "when", "fade", "note"});
        Transition transition{.to = StateIndex(node["to"]), .fade = node.Get("fade", kUsualFade)};
        if (const auto when = node.Find("when")) transition.conditions = ReadConditions(*when);
        for (const std::string_view key : {"from", "after"}) {
            // Each source gets its own copy: those under "from" may be left at any time, those
            // under "after" only at the clip's end. The order of the copies is the order in which
            // TakeTransition tries them.
            transition.waitsForEnd = key == "after";
            for (const DataNode& source : node.Has(key) ? node[key].Items() : std::vector<DataNode>()) {
                const int from = StateIndex(source);
                if (from >= 0 && transition.to >= 0) controller.states[from].transitions.push_back(transition);
            }
        }
    }

    std::vector<DataNode> files;  ///< The most specific first.
    ClipLibrary& clips;
    AnimatorController controller;
};

}  // namespace

AnimatorLibrary::AnimatorLibrary() : clips(std::make_unique<ClipLibrary>()) {}

AnimatorLibrary::~AnimatorLibrary() = default;

const AnimatorController& AnimatorLibrary::Get(std::string_view name) {
    auto& controllers = Current().controllers;
    if (const auto known = controllers.find(name); known != controllers.end()) return *known->second;
    // Animators keep a reference to the controller, which stays put on the heap as the map grows.
    // It is read before the map gains an entry, so a file that fails leaves none behind.
    return *controllers.emplace(name, std::make_unique<AnimatorController>(Read(LoadFile(name)))).first->second;
}

// The result is not kept here; the caller must keep it alive as long as animators use it.
AnimatorController AnimatorLibrary::Read(const DataNode& file) {
    AnimatorLibrary& library = Current();
    return ControllerReader(file, *library.clips, library.bases).Read();
}

std::vector<std::string> AnimatorLibrary::UnusedClips() {
    return Current().clips->Unused();
}

}  // namespace muster
