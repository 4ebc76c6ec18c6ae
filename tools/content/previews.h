#pragma once

#include <string>
#include <vector>

// Pictures of authored content. They need a Graphics object, and make their own world and display.
namespace muster::content {

/// Defines a model that shows the low-detail mesh of `name` at any size, and returns its name.
std::string DefineLowDetail(const std::string& name);

/// Prints the triangle counts of the models and draws them into a PNG: one model from several sides and in low
/// detail, or several side by side.
void PreviewModels(const std::vector<std::string>& names, const std::string& file);

/// Draws a particle effect at several moments into a PNG.
void PreviewEffect(const std::string& name, const std::string& file);

}  // namespace muster::content
