#pragma once

#include "display/item.hpp"

namespace corvan {

// One or two 32 x 32 icons, prepared once per set in four cells of a 128 x 32 surface:
// first and second upright, then first and second turned. Drawing only copies a cell.
class Iconfig : public Item {
  public:
    // Icon states: what the icon is drawn on.
    static constexpr int nothing = 0;
    static constexpr int onPanel = 1;
    static constexpr int onGrey = 2;
    static constexpr int keyed = 3;  // on the key colour, for placing on a map
    static constexpr Colour keyColour = rgb(1, 1, 1);
    static constexpr int cell = 32;

    int Form(int portrait) override;
    void refresh() override;
    void render(int whole) override;
    void image() override;
    int createx() override;

    // Builds the cells (second 0: none) and shows the chosen one when shown.
    void set(int firstIcon, int secondIcon, int state);
    // Non-zero selects the first icon, zero the second; redraws on a change.
    void setalt(int first);
    // Draws the icon without its background into a port's surface, at a place given in
    // fractions of the port's half-size from its centre (fx +1 right, fy +1 top, logical).
    void place(Bitmap& target, double fx, double fy);

    int state() const { return state_; }
    int alternate() const { return alternate_; }

  private:
    // Everything the cells are drawn from: the same again needs no drawing.
    struct CellsKey {
        int firstIcon = 0;
        int secondIcon = 0;
        Colour background = 0;
        int bright = 0;
        int across = 0;
        int down = 0;
        bool operator==(const CellsKey&) const = default;
    };

    int chosenCell() const { return (portrait_ != 0 ? 0 : 2) + alternate_; }
    void buildCells(const CellsKey& key);
    // Copies the chosen cell to the screen; unless forced, only when the screen no longer
    // shows it.
    void copyCell(bool forced);

    int state_ = 0;
    int firstIcon_ = 0;
    int secondIcon_ = 0;
    int alternate_ = 0;
    CellsKey cells_;
    bool cellsReady_ = false;
    ScreenStamp cellCopied_ = 0;  // the last copy of a cell, 0 after the cells were drawn
    int copiedCell_ = -1;
};

}  // namespace corvan
