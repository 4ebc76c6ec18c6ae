#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "army/field_on_screen.h"
#include "engine/gui/in_play.h"
#include "engine/scene/component.h"
#include "ui/overlays/overlays_gui.h"

namespace muster {

class Camera;

/// Shows in every screen of its scene for as long as the saves cannot be written, and goes once a write succeeds. It
/// lets presses through, and stands where it hides nothing that the player must see. In the order in which it gives
/// way to them, from the last that it would cover: the controls, locked or not, a troop in hand, and the tutorial's
/// hints and the new troop's ribbon, which keep their places beside their targets regardless of it since the player
/// must act on them; the labels;
/// what the screen is about, such as the camps, grids and troops of the field, a chest, a medal, or the troop on its
/// pedestal; and the small pictures, such as icons and bars. Passing effects such as sparkles count for nothing.
///
/// It tries the places against an edge of the screen, the top and bottom edges from the middle outwards into their
/// corners and then the sides, whole and then in its short form, the first line alone; there its plate runs on past the
/// edge, so that it reads as a strip of the screen's edge and not as a button. Then it tries the places nearer the
/// middle, edge by edge inwards, whole and then short; there it lies flat, a ruled strip with no rim or shadow. It
/// takes the first that leaves the most uncovered, covering as little as it can of what the screen is about where it
/// must, and keeps it for as long as that leaves as much uncovered. What the screen is about counts only while it
/// rests, so a chest that springs up or a view that flies does not push it along; a new place keeps clear of it too,
/// and of a chest at the full size that it springs up to. Twice a second it looks for a place that leaves more
/// uncovered, or the small pictures too, or as much from an edge where it stood nearer the middle, so that it settles
/// once a screen has sprung up, and then stays.
class SaveNotice : public Component {
public:
    SaveNotice_Gui saveNotice_Gui;
    /// What the player works with on the field while that is in play, as in the camp and before a battle; unset where
    /// the scene has no field.
    std::function<FieldOnScreen()> field;

    void Awake() override;
    void LateUpdate() override;

    /// What it stood over in the last frame: the foremost picture that covers the whole screen and stops presses, as a
    /// popup's dimmer, or null.
    const Widget* Backdrop() const { return backdrop; }

private:
    /// A place, and the form taken there.
    struct Stand {
        NoticeForm form = NoticeForm::Whole;
        /// A point of the screen, and the offset of the notice's middle from it, in layout units.
        Vec2 anchor;
        Vec2 offset;
        /// Whole or short, at an edge or nearer the middle: lower is better.
        int kind = 0;
        /// The edges that it stands against, as -1, 0 or 1 on each axis.
        Vec2 docked{0};
    };
    /// What lies on the screen, in pixels, in the order in which it gives way to them.
    struct Others {
        std::vector<Rect> controls;
        std::vector<Rect> labels;
        std::vector<Rect> subjects;
        std::vector<Rect> pictures;
        /// What the screen is about that moves, as a chest that springs up or the field while the view flies.
        std::vector<Rect> moving;
        /// The controls and labels at the full size of what they lie in, where that springs up, as the tiles of a
        /// reward.
        std::vector<Rect> grownControls;
        std::vector<Rect> grownLabels;
        /// Else the labels of the world are left out, as they pass.
        bool viewRests = true;
    };
    /// How much a place leaves uncovered, and how near the start of the order it lies.
    struct Score {
        /// How many of the kinds of `Others` it leaves uncovered, from the controls on, but for the small pictures.
        int clears = 0;
        /// Where it covers what the screen is about, how much of it, in square pixels.
        float coversOfSubjects = 0;
        /// How much of the small pictures it covers, in square pixels.
        float coversOfPictures = 0;
        /// Lower is better.
        std::size_t order = 0;

        bool Beats(const Score& other) const {
            if (clears != other.clears) return clears > other.clears;
            if (coversOfSubjects != other.coversOfSubjects) return coversOfSubjects < other.coversOfSubjects;
            if (coversOfPictures != other.coversOfPictures) return coversOfPictures < other.coversOfPictures;
            return order < other.order;
        }
    };

    /// Every place that it may take on the screen as it is now, in the order in which it tries them.
    std::vector<Stand> Stands() const;
    /// Works the places out afresh where the screen has changed its size.
    void UpdateStands();
    Others Around();
    void StandClear();
    /// The place that leaves the most uncovered.
    Score Best(const Others& others) const;
    bool IsWorthAMove(const Score& best, const Score& now) const;
    Score ScoreOf(std::size_t order, const Others& others) const;
    void Take(Score score);
    /// Whether the camera that is shown stands as it did in the frame before.
    bool ViewRests();

    std::vector<Stand> stands;
    /// The screen and form sizes for which `stands` were worked out.
    Vec4 standsFor{0};
    /// What the place taken left uncovered when it was taken; its `order` is the place's.
    std::optional<Score> taken;

    /// The camera that was shown in the frame before, and how it saw the world.
    struct View {
        const Camera* camera = nullptr;
        Mat4 matrix{0};
    };
    View viewBefore;
    /// What the screen was about in the frame before, as `InPlayAround` found it.
    std::vector<Rect> subjectsBefore;
    /// When it may next look for a place that leaves more uncovered.
    double nextLook = 0;
    const Widget* backdrop = nullptr;
};

}  // namespace muster
