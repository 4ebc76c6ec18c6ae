#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/scene/component.h"

namespace muster {

BOOST_DEFINE_ENUM_CLASS(App_Stores, Amazon, Google, IOS)

/// Which app store this build is for, and the game's addresses in each, from the settings.
class PackagesManager : public Component {
public:
    PackagesManager();

    App_Stores whichStore;
    std::string AmazonBundle;
    std::string GoogleBundle;
    std::string AppleShareSuffix;
    std::string AmazonShareSuffix;
    /// Whole links, which open the game's page in the store's app.
    std::string AmazonUrlRate;
    std::string GoogleUrlRate;
    std::string IOSUrlRate;

    /// The rate link of this build's store.
    std::string GetRateURL() const;
    /// The game's public web page in this build's store.
    std::string GetShareURL() const;
    /// The store as the game server names it.
    std::string StoreWord() const;

private:
    void SetRateUrls();
    std::string ByStore(std::string amazon, std::string google, std::string apple) const;
};

}  // namespace muster
