#pragma once

#include <string>

#include "ui/kit/kit.h"

namespace muster {

/// A large button that offers something: a picture, the amount below it, and at its foot what it takes.
class OfferButton : public Button {
public:
    OfferButton(Sprite face, Sprite goods, Sprite payment)
        : Button(std::move(face)), goods(std::move(goods)), payment(std::move(payment)) {}

    Label* amount = nullptr;
    Label* terms = nullptr;

    /// Writes a price in gems, in red while the player holds fewer.
    void SetPrice(int gems);

    /// Writes how many of the day's videos are left; with none, the button greys, and stops answering once network
    /// time tells that the count is today's.
    void SetVideosLeft(int watched, int limit, bool dayKnown);

private:
    void Build() override;

    Sprite goods;
    Sprite payment;
    Image* picture = nullptr;
    Image* paymentIcon = nullptr;
};

/// Offers one thing in two ways: for gems, or for watching a video. Put a `Dimmer` before it.
class OfferDialog : public Widget {
public:
    OfferDialog(std::string title, std::string explanation, Sprite goods)
        : title(std::move(title)), explanation(std::move(explanation)), goods(std::move(goods)) {}

    OfferButton* buy = nullptr;
    OfferButton* watch = nullptr;
    Button* close = nullptr;

private:
    void Build() override;

    std::string title;
    std::string explanation;
    Sprite goods;
};

}  // namespace muster
