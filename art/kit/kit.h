#pragma once

// The one family of panels, buttons and emblems from which every screen is built, in the palette of a theme.

#include "art/kit/buttons.h"
#include "art/kit/emblems.h"
#include "art/kit/motion.h"
#include "art/kit/panels.h"
#include "art/kit/poster.h"
#include "art/kit/showcase.h"
#include "art/kit/symbols.h"
#include "art/kit/type.h"
