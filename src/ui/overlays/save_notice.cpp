#include "ui/overlays/save_notice.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/store/preference_store.h"

namespace muster {
namespace {

/// Between the notice and the edge of the screen that it stands at.
constexpr float kEdgeRoom = 12;
/// Kept free around the notice, so that it does not seem to be part of what stands beside it.
constexpr float kClearance = 12;
/// Between the places along an edge, where a gap in a header must be found to a few units, and between those nearer
/// the middle, in layout units.
constexpr Vec2 kSpacing{20, 24};
constexpr float kInnerColumnSpacing = 40;
/// Game seconds between two looks for a place that leaves more uncovered.
constexpr double kLookAgainEvery = 0.25;
/// The kinds of `Others` but the small pictures.
constexpr int kAllKinds = 3;

/// The steps from the middle of a span outwards by which a notice of `length` fits within it, ending with the two
/// places at its edges.
std::vector<float> FromTheMiddle(float span, float length, float spacing) {
    std::vector<float> steps;
    const float room = (span - length) / 2 - kEdgeRoom;
    if (room < 0) return steps;
    for (int count = 0; static_cast<float>(count) * spacing < room; ++count) {
        const float step = static_cast<float>(count) * spacing;
        steps.push_back(step);
        if (count > 0) steps.push_back(-step);
    }
    steps.push_back(room);
    steps.push_back(-room);
    return steps;
}

/// The kinds of place, from the best: whole at an edge, short at an edge, whole and then short nearer the middle.
int Kind(NoticeForm form, bool atAnEdge) {
    return (atAnEdge ? 0 : 2) + (form == NoticeForm::Whole ? 0 : 1);
}

bool IsInTheWorld(const Widget& widget) {
    const Widget* root = &widget;
    while (const Widget* above = root->ParentWidget()) root = above;
    return dynamic_cast<const WorldCanvas*>(root) != nullptr;
}

/// How much of the others the area covers, in square pixels.
float CoveredOf(const Rect& area, const std::vector<Rect>& others) {
    float covered = 0;
    for (const Rect& other : others) {
        const Vec2 overlap = area.Overlap(other).Size();
        covered += std::max(0.0f, overlap.x) * std::max(0.0f, overlap.y);
    }
    return covered;
}

/// Whether a picture stands as it did in the frame before, or but bobs: keeps its size, and drifts by no more than a
/// layout unit.
bool StandsStill(const Rect& now, const Rect& before, float scale) {
    constexpr float kBob = 1;
    return now.Size() == before.Size() &&
           glm::all(glm::lessThanEqual(glm::abs(now.Center() - before.Center()), Vec2(kBob * scale)));
}

bool Overlaps(const Rect& area, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&area](const Rect& other) { return !area.Overlap(other).IsEmpty(); });
}

}  // namespace

void SaveNotice::Awake() {
    LayOut(saveNotice_Gui);
}

void SaveNotice::LateUpdate() {
    const bool failing = PreferenceStore::Current().WriteError().has_value();
    saveNotice_Gui.SetPanel(failing);
    if (!failing) {
        taken.reset();
        return;
    }
    StandClear();
}

std::vector<SaveNotice::Stand> SaveNotice::Stands() const {
    const Vec2 screen = saveNotice_Gui.thisCanvas->Size();
    // Each form at the edges first, then nearer the middle: the whole form, then the short one.
    std::vector<Stand> atEdges;
    std::vector<Stand> inner;
    for (const NoticeForm form : {NoticeForm::Whole, NoticeForm::Short}) {
        const Vec2 size = SizeOf(saveNotice_Gui, form);
        const std::vector<float> columns = FromTheMiddle(screen.x, size.x, kSpacing.x);
        const std::vector<float> rows = FromTheMiddle(screen.y, size.y, kSpacing.y);
        if (columns.empty() || rows.empty()) continue;
        // At an edge it stands against it; the places nearer the middle keep a little room from every edge.
        const Vec2 flush = (screen - size) / 2.0f;
        const Vec2 reach(std::abs(columns.back()), std::abs(rows.back()));
        const auto docked = [](float step, float limit) {
            return std::abs(step) < limit ? 0.0f : step > 0 ? 1.0f : -1.0f;
        };
        // The top and bottom edges from the middle outwards, into their corners, then the sides from the middle
        // outwards.
        for (const float side : {1.0f, -1.0f}) {
            for (const float column : columns) {
                const Vec2 dock(docked(column, reach.x), side);
                const float x = dock.x == 0 ? column : dock.x * flush.x;
                atEdges.push_back({form, kCenter, {x, side * flush.y}, Kind(form, true), dock});
            }
        }
        for (const float side : {-1.0f, 1.0f}) {
            for (const float row : rows) {
                if (std::abs(row) < reach.y)
                    atEdges.push_back({form, kCenter, {side * flush.x, row}, Kind(form, true), {side, 0}});
            }
        }
        // Edge by edge inwards: by how far each stands from the nearest edge, and from the top down where that is even.
        std::vector<Stand> within;
        for (const float row : rows) {
            for (const float column : FromTheMiddle(screen.x, size.x, kInnerColumnSpacing)) {
                if (std::abs(row) < reach.y && std::abs(column) < reach.x)
                    within.push_back({form, kCenter, {column, row}, Kind(form, false)});
            }
        }
        std::ranges::stable_sort(within, {}, [reach](const Stand& stand) {
            return std::min(reach.x - std::abs(stand.offset.x), reach.y - std::abs(stand.offset.y));
        });
        std::ranges::move(within, std::back_inserter(inner));
    }
    std::ranges::move(inner, std::back_inserter(atEdges));
    return atEdges;
}

void SaveNotice::UpdateStands() {
    const Vec2 screen = saveNotice_Gui.thisCanvas->Size();
    const Vec4 key(screen, SizeOf(saveNotice_Gui, NoticeForm::Short).x, Canvas::ScreenScale());
    if (key == standsFor && !stands.empty()) return;
    standsFor = key;
    stands = Stands();
    taken.reset();
}

bool SaveNotice::ViewRests() {
    const Camera* camera = Camera::Foremost(GetWorld());
    const Mat4 view = camera ? camera->ViewProjection() : Mat4(0);
    const bool rests = camera == viewBefore.camera && view == viewBefore.matrix;
    viewBefore = {camera, view};
    return rests;
}

SaveNotice::Others SaveNotice::Around() {
    // It gives way to everything else, so none of its own parts is among what it finds.
    const ScreenInPlay inPlay = InPlayAround(SizeOf(saveNotice_Gui, NoticeForm::Whole) * Canvas::ScreenScale());
    backdrop = inPlay.backdrop;
    // While the view flies or is dragged, the world passes under the notice, which waits for it to rest: the labels of
    // the world, such as the camps', then count for nothing, as passing effects do, and the things of the field move.
    const bool viewRests = ViewRests();
    Others others{.viewRests = viewRests};
    for (const InPlay& other : inPlay.widgets) {
        if (!viewRests && IsInTheWorld(*other.widget)) continue;
        if (dynamic_cast<const Label*>(other.widget)) {
            others.labels.push_back(other.rect);
            if (other.atFullSize != other.rect) others.grownLabels.push_back(other.atFullSize);
        } else if (!LiesUnderAnother(other)) {
            others.controls.push_back(other.rect);
            if (other.atFullSize != other.rect) others.grownControls.push_back(other.atFullSize);
        }
    }
    for (const InPlay& hint : inPlay.pointing) others.controls.push_back(hint.rect);
    for (const InPlay& picture : inPlay.pictures) others.pictures.push_back(picture.rect);
    // So too a chest while it springs up: what the screen is about moves until it stands still, or but bobs in place.
    // Each is known by its place in the list, which is found in the same order in every frame.
    std::vector<Rect> subjects;
    // A chest that springs up counts at its full size from the first, which stands still as it grows.
    for (const InPlay& subject : inPlay.keptClear) subjects.push_back(subject.atFullSize);
    const bool sameSubjects = subjects.size() == subjectsBefore.size();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const bool rests = !sameSubjects || StandsStill(subjects[i], subjectsBefore[i], Canvas::ScreenScale());
        (rests ? others.subjects : others.moving).push_back(subjects[i]);
    }
    subjectsBefore = std::move(subjects);
    if (field) {
        const FieldOnScreen seen = field();
        for (const FieldOnScreen::Thing& thing : seen.things)
            (viewRests ? others.subjects : others.moving).push_back(thing.area);
        if (seen.held) others.controls.push_back(*seen.held);
    }
    return others;
}

void SaveNotice::StandClear() {
    UpdateStands();
    if (stands.empty()) return;
    const Others others = Around();
    // What moves is no reason to leave a place, but a new place keeps clear of it where it can, as it will rest near,
    // and of what springs up at the full size that it grows to.
    Others choosing = others;
    for (const auto& [into, from] :
         {std::pair(&choosing.subjects, &others.moving), std::pair(&choosing.controls, &others.grownControls),
          std::pair(&choosing.labels, &others.grownLabels)}) {
        into->insert(into->end(), from->begin(), from->end());
    }
    if (taken) {
        const Score now = ScoreOf(taken->order, others);
        // A place is kept while it leaves uncovered what it did, whatever small pictures come and go.
        const bool kept = now.clears >= taken->clears;
        // While the view moves, it cannot tell where the world will come to rest.
        if (kept && (Time::Precise() < nextLook || !others.viewRests)) return;
        if (kept) {
            nextLook = Time::Precise() + kLookAgainEvery;
            // Nor to leave it for what moves onto it, which is reckoned with only where it goes.
            const Score best = Best(choosing);
            if (IsWorthAMove(best, now)) Take(best);
            return;
        }
    }
    nextLook = Time::Precise() + kLookAgainEvery;
    Take(Best(choosing));
}

bool SaveNotice::IsWorthAMove(const Score& best, const Score& now) const {
    // Not to slide along an edge as what lies beside it springs up or settles: only to leave more uncovered, or the
    // small pictures too, as the steps of a reward, or as much from an edge where it stood nearer the middle, or whole
    // where it was short.
    if (best.clears != now.clears) return best.clears > now.clears;
    if (now.coversOfPictures > 0) return best.coversOfPictures == 0;
    return stands[best.order].kind < stands[now.order].kind;
}

SaveNotice::Score SaveNotice::Best(const Others& others) const {
    Score best = ScoreOf(0, others);
    for (std::size_t order = 1; order < stands.size() && !(best.clears == kAllKinds && best.coversOfPictures == 0);
         ++order) {
        const Score score = ScoreOf(order, others);
        if (score.Beats(best)) best = score;
    }
    return best;
}

SaveNotice::Score SaveNotice::ScoreOf(std::size_t order, const Others& others) const {
    const Stand& place = stands[order];
    const float scale = Canvas::ScreenScale();
    const Rect screen = saveNotice_Gui.thisCanvas->ScreenRect();
    const Vec2 middle = screen.At(place.anchor) + place.offset * scale;
    const Vec2 size = SizeOf(saveNotice_Gui, place.form);
    const Rect room = Rect::Around(middle, (size + 2 * kClearance) * scale);
    Score score{.order = order};
    for (const std::vector<Rect>* kind : {&others.controls, &others.labels}) {
        if (Overlaps(room, *kind)) return score;
        ++score.clears;
    }
    score.coversOfSubjects = CoveredOf(room, others.subjects);
    if (score.coversOfSubjects > 0) return score;
    ++score.clears;
    // A small picture beside it does not seem part of it, as a word or a button would.
    score.coversOfPictures = CoveredOf(Rect::Around(middle, size * scale), others.pictures);
    return score;
}

void SaveNotice::Take(Score score) {
    const Stand& place = stands[score.order];
    taken = score;
    Shape(saveNotice_Gui, place.form);
    Dock(saveNotice_Gui, place.docked);
    Widget& panel = *saveNotice_Gui.thisPanel;
    panel.SetAnchor(place.anchor);
    panel.SetAnchoredPosition(place.offset);
}

}  // namespace muster
