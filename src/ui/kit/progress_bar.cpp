/*
 * Builds a bar from a fill with a label over it, and sets both from one pair of numbers.
 */
#include "ui/kit/progress_bar.h"

#include "ui/kit/theme.h"

namespace muster {

void ProgressBar::Build() {
    AddNodes(*this, {Picture(fillSprite).Inset(5).PART(fill), Text("", 40).Inset(12, 7, 12, 7).PART(label)});
}

void ProgressBar::SetRatio(int part, int whole) {
    // 3 of 4 gives 0.75. The test also avoids a division by zero.
    fill->fillAmount = whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
    label->text = RatioText(part, whole);
}

}  // namespace muster
