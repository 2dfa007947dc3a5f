#pragma once

#include "display/item.hpp"

namespace corvan {

// A window whose content is painted whole by draw each time it is rendered.
class Winfig : public Item {
  public:
    void refresh() override;
    void render(int whole) override;
    // Paints the content; by default white.
    virtual void draw(Bitmap& surface);
};

}  // namespace corvan
