/*
 * Opens the game's pages in the browser, reading each address from the settings at every call; the
 * terms and privacy pages add their paths to one base address.
 */
#include "ui/web_links.h"

#include "engine/core/settings.h"
#include "engine/services/browser.h"

namespace muster {

void OpenTermsOfUse() {
    Browser::OpenURL(Settings::Get<std::string>("website_url") + "/index.php/terms-of-use");
}

void OpenPrivacyPolicy() {
    Browser::OpenURL(Settings::Get<std::string>("website_url") + "/index.php/privacy-policy");
}

void LinkFacebookSimple() {
    Browser::OpenURL(Settings::Get<std::string>("facebook_url"));
}

void LinkTwitterSimple() {
    Browser::OpenURL(Settings::Get<std::string>("twitter_url"));
}

}  // namespace muster
