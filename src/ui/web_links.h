#pragma once

// The game's pages on the web, at addresses that are settings.
namespace muster {

void OpenTermsOfUse();
void OpenPrivacyPolicy();
void LinkFacebookSimple();
void LinkTwitterSimple();

}  // namespace muster
