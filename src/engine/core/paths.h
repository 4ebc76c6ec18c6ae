#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the game's files lie: beside the folder of the running program, whatever the working directory.
namespace muster {

/// The path of an authored file, given its path below data/.
std::string DataPath(std::string_view relative);

/// The path of a file that the build made, given its path below assets/.
std::string AssetPath(std::string_view relative);

/// The folder of this game's cache in the user's home, which every run of the same install shares whatever its saves;
/// empty if the user has no home.
std::string UserCacheFolder();

/// The files ending in `extension` at any depth below `folder`, sorted, each relative to it and without the ending.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

}  // namespace muster
