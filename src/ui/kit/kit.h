#pragma once

// All that a panel's layout is made from.

#include "ui/kit/controls.h"
#include "ui/kit/frames.h"
#include "ui/kit/header_widgets.h"
#include "ui/kit/panel_holder.h"
#include "ui/kit/progress_bar.h"
#include "ui/kit/theme.h"
#include "ui/kit/troop_widgets.h"
