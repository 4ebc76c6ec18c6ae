/*
 * mkdtemp creates the folder and writes its unique name into the pattern itself, so path takes the
 * pattern only after the call.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace muster {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "musterfield-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps remove_all from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace muster
