/*
 * Joins store links from the settings and picks one of three by `whichStore`. The rate links are
 * built once, the share links at each call.
 */
#include "online/packages_manager.h"

#include "engine/core/settings.h"

namespace muster {
namespace {

std::string Setting(std::string_view key) {
    return Settings::Get<std::string>(key);
}

}  // namespace

PackagesManager::PackagesManager()
    : whichStore(Settings::Get<App_Stores>("whichStore")),
      AmazonBundle(Setting("AmazonBundle")),
      GoogleBundle(Setting("GoogleBundle")),
      AppleShareSuffix(Setting("AppleShareSuffix")),
      AmazonShareSuffix(Setting("AmazonShareSuffix")) {
    // Runs after the initialisers because it appends the bundles and the suffix they load. A later
    // change to those members does not reach the rate links.
    SetRateUrls();
}

void PackagesManager::SetRateUrls() {
    AmazonUrlRate = Setting("AmazonUrlRate") + AmazonBundle;
    GoogleUrlRate = Setting("GoogleUrlRate") + GoogleBundle;
    IOSUrlRate = Setting("IOSUrlRate") + AppleShareSuffix;
}

std::string PackagesManager::GetRateURL() const {
    return ByStore(AmazonUrlRate, GoogleUrlRate, IOSUrlRate);
}

std::string PackagesManager::GetShareURL() const {
    return ByStore(Setting("AmazonUrlShare") + AmazonShareSuffix, Setting("GoogleUrlShare") + GoogleBundle,
                   Setting("IOSUrlShare") + AppleShareSuffix);
}

std::string PackagesManager::StoreWord() const {
    return ByStore("amazon", "google", "apple");
}

std::string PackagesManager::ByStore(std::string amazon, std::string google, std::string apple) const {
    if (whichStore == App_Stores::Amazon) return amazon;
    // Google serves every value but Amazon and IOS. A conditional expression is not moved from
    // implicitly, so without `std::move` the string would be copied.
    return whichStore == App_Stores::IOS ? std::move(apple) : std::move(google);
}

}  // namespace muster
