#pragma once

#include "config/adaptation_page.hpp"
#include "shell/lines_text_page.hpp"

namespace corvan {

// The adaptation page on the screen.
using AdaptationTextPage = LinesTextPage<AdaptationPage>;

}  // namespace corvan
