/*
 * Reads clips from JSON and flattens their layers, so that a finished clip holds all its tracks
 * and events itself. Text names a clip by file and member and is looked up among those already
 * read; an object defines one on the spot. Define takes in each layer through AddLayer, which goes
 * back to Named one level deeper, and then adds the clip's own keys, so these apply on top.
 */
#include "engine/anim/clip_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/paths.h"

namespace muster {
namespace {

// A clip is stored only once it is complete, so one that is a layer of itself is never found as
// known and recurses until this depth.
constexpr int kDeepestLayer = 16;
constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"turn", Channel::Turn}, {"move", Channel::Move}, {"scale", Channel::Scale}};

std::string ClipFile(const std::string& name) {
    return DataPath("clips/" + name + ".json");
}

float ReadMoment(const DataNode& node) {
    const float at = node.Get("at", 0.0f);
    node.Require(at >= 0 && at <= 1, "\"at\" must lie between 0 and 1");
    return at;
}

Track& TrackOf(std::vector<Track>& tracks, const std::string& joint, Channel channel) {
    for (Track& track : tracks) {
        if (track.joint == joint && track.channel == channel) return track;
    }
    // The reference holds only until the next call, which may move the tracks.
    return tracks.emplace_back(Track{.joint = joint, .jointId = HashName(joint), .channel = channel});
}

void ReadKey(const DataNode& node, std::vector<Track>& tracks) {
    node.AllowOnly({"at", "ease", "turn", "move", "scale", "note"});
    ClipKey key{.at = ReadMoment(node), .ease = node.Get("ease", Ease::InOutSine)};
    for (const auto& [name, channel] : kChannels) {
        for (const auto& [joint, value] : node.Get<std::map<std::string, Vec3>>(name, {})) {
            std::vector<ClipKey>& keys = TrackOf(tracks, joint, channel).keys;
            // Strictly later, since Track::Apply divides by the time between two keys.
            node.Require(keys.empty() || keys.back().at < key.at, "must come later than the last key of " + joint);
            key.value = channel == Channel::Scale ? value - 1.0f : value;
            keys.push_back(key);
        }
    }
}

/// Adds keys at both ends, so that every moment of the clip lies between two.
void CoverWholeClip(std::vector<ClipKey>& keys, ClipEnd end) {
    // Strength 0 lets the joint start from and return to what the earlier tracks make of it.
    ClipKey before{.at = 0, .strength = 0};
    ClipKey after{.at = 1, .strength = 0};
    if (end == ClipEnd::Loop) {
        // With keys at 0.2 and 0.7, the last is repeated at -0.3 and the first at 1.2, so the
        // joint moves on across the seam.
        before = keys.back();
        before.at -= 1;
        after = keys.front();
        after.at += 1;
    } else if (end == ClipEnd::Hold) {
        after = keys.back();
        after.at = 1;
    }
    if (keys.front().at > 0) keys.insert(keys.begin(), before);
    if (keys.back().at < 1) keys.push_back(after);
}

std::vector<Track> ReadTracks(const DataNode& keys, ClipEnd end, bool adds) {
    std::vector<Track> tracks;
    for (const DataNode& key : keys.Items()) ReadKey(key, tracks);
    for (Track& track : tracks) {
        track.adds = adds;
        CoverWholeClip(track.keys, end);
    }
    return tracks;
}

AnimationEvent ReadEvent(const DataNode& node) {
    node.AllowOnly({"at", "name", "argument"});
    AnimationEvent event{.name = node["name"].As<std::string>(), .at = ReadMoment(node)};
    event.id = HashName(event.name);
    if (const auto argument = node.Find("argument")) {
        if (argument->IsText()) {
            event.argument = argument->As<std::string>();
        } else {
            event.argument = argument->As<int>();
        }
    }
    return event;
}

void Mirror(Track& track) {
    if (track.joint.ends_with("_l") || track.joint.ends_with("_r")) {
        track.joint.back() = track.joint.back() == 'l' ? 'r' : 'l';
        // Sampling finds joints by hash, so it must change with the name. Joints without a side
        // keep their name but have their keys mirrored all the same.
        track.jointId = HashName(track.joint);
    }
    for (ClipKey& key : track.keys) {
        // A mirror image across x keeps turns about x and reverses those about y and z: (10, 20,
        // 30) becomes (10, -20, -30).
        if (track.channel == Channel::Turn) key.value *= Vec3(1, -1, -1);
        if (track.channel == Channel::Move) key.value.x = -key.value.x;
    }
}

/// Changes a track of an included clip as the layer's options ask.
void Adjust(Track& track, const DataNode& layer) {
    if (layer.Get("mirror", false)) Mirror(track);
    // Track::Apply adds the phase after multiplying by the repeat, so the layer's phase is first
    // scaled by the track's own repeat: a track with repeat 2 and phase 0, in a layer with phase
    // 0.25 and repeat 3, ends with phase 0.5 and repeat 6.
    track.phase += layer.Get("phase", 0.0f) * track.repeat;
    track.repeat *= static_cast<float>(layer.Get("repeat", 1));
    for (ClipKey& key : track.keys) key.strength *= layer.Get("weight", 1.0f);
}

}  // namespace

Clip ClipLibrary::Read(const DataNode& node) {
    return node.IsText() ? Named(node, 0) : Define(node, 0);
}

std::vector<std::string> ClipLibrary::Unused() {
    std::vector<std::string> unused;
    for (const std::string& file : ListFiles(DataPath("clips"), ".json")) {
        for (const auto& member : File(file).Members()) {
            // Clips read only as layers of others are known too, and so count as used.
            if (std::string name = file + "/" + member.first; !clips.contains(name)) unused.push_back(std::move(name));
        }
    }
    return unused;
}

const Clip& ClipLibrary::Named(const DataNode& reference, int depth) {
    const auto name = reference.As<std::string>();
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    reference.Require(depth < kDeepestLayer, "is a layer of itself");

    const std::filesystem::path path(name);
    // For example, "troops/knight/walk" is the member "walk" of the file "troops/knight".
    const std::string file = path.parent_path();
    const std::string member = path.filename();
    reference.Require(std::filesystem::exists(ClipFile(file)) && File(file).Has(member), "names no clip: " + name);
    Clip clip = Define(File(file)[member], depth);
    clip.name = name;
    return clips[name] = std::move(clip);
}

Clip ClipLibrary::Define(const DataNode& node, int depth) {
    node.AllowOnly({"length", "end", "add", "layers", "keys", "events", "note"});
    Clip clip{.length = node.Get("length", 1.0f), .end = node.Get("end", ClipEnd::Return)};
    node.Require(clip.length > 0, "\"length\" must be above 0");
    if (const auto layers = node.Find("layers")) {
        for (const DataNode& layer : layers->Items()) AddLayer(layer, depth + 1, clip);
    }
    if (const auto keys = node.Find("keys")) {
        std::ranges::move(ReadTracks(*keys, clip.end, node.Get("add", false)), std::back_inserter(clip.tracks));
    }
    if (const auto events = node.Find("events")) {
        for (const DataNode& event : events->Items()) clip.events.push_back(ReadEvent(event));
    }
    // PassStops needs events in order of time; those at the same moment stay as added, a layer's
    // before the clip's own.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::at);
    return clip;
}

void ClipLibrary::AddLayer(const DataNode& layer, int depth, Clip& clip) {
    const bool hasOptions = layer.IsObject();
    if (hasOptions) layer.AllowOnly({"clip", "mirror", "phase", "repeat", "weight"});
    const Clip& source = Named(hasOptions ? layer["clip"] : layer, depth);
    // Each track is copied, as the source is shared by every clip that layers it.
    for (Track track : source.tracks) {
        if (hasOptions) Adjust(track, layer);
        clip.tracks.push_back(std::move(track));
    }
    if (hasOptions && (layer.Has("phase") || layer.Has("repeat"))) {
        // Adjust moves tracks but not events, which would then no longer fit the movement.
        layer.Require(source.events.empty(), "cannot shift or repeat a clip that has events");
    }
    clip.events.insert(clip.events.end(), source.events.begin(), source.events.end());
}

const DataNode& ClipLibrary::File(const std::string& name) {
    const auto known = files.find(name);
    return (known != files.end() ? known : files.emplace(name, DataNode::Load(ClipFile(name))).first)->second;
}

}  // namespace muster
