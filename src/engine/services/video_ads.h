#pragma once

#include <functional>
#include <string>

namespace muster {

enum class ShowResult { Finished, Skipped, Failed };

/// An advertising service that shows rewarded videos.
class VideoAds {
public:
    /// Shows the placement's video over the game, then calls `onResult` once, on the main thread.
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;

protected:
    ~VideoAds() = default;
};

}  // namespace muster
