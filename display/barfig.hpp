#pragma once

#include "display/item.hpp"

namespace corvan {

// A bar of three coloured bands along its longer side: the first band from the top (or the
// left), then the second, then the third, so a logically upright bar fills from its logical
// bottom in both orientations.
class Barfig : public Item {
  public:
    void render(int whole) override;

    void setcolors(Colour first, Colour second, Colour third);
    // Lengths for the values p and q out of full (both kept within 0 .. full); then draws.
    void setvalue(double full, double p, double q);

    int firstLength() const { return firstLength_; }
    int secondLength() const { return secondLength_; }
    int thirdLength() const { return thirdLength_; }

  private:
    int firstLength_ = 0;
    int secondLength_ = 0;
    int thirdLength_ = 0;
    Colour firstColour_ = 0;
    Colour secondColour_ = 0;
    Colour thirdColour_ = 0;
};

}  // namespace corvan
