#pragma once

#include <string>
#include <vector>

namespace muster::playtest {

/// What is wrong with the panels as they stand now, a sentence each: text that leaves its box, a control that is too
/// small or partly off the screen, a picture that does not exist, a label of the world that shows through a panel or
/// a text of the screen or that another thing of the world hides, a label or control in play that the notice of
/// unsaved progress covers. Ask when nothing is sliding or growing.
std::vector<std::string> AuditScreen();

}  // namespace muster::playtest
