#pragma once

#include <QMargins>
#include <QPoint>
#include <vector>

class QWidget;

namespace corvan::planner {

// Small windows stacked down the left edge of the map, just below the toolbar, frame below
// frame, in a fixed order. The window manager puts a frame round each window, so the slots
// are measured by the frame. A window is placed just before it is first shown; after that it
// stays wherever the user leaves it.
class SideWindowStack {
  public:
    // The anchor is the map: the stack starts at its top-left corner.
    SideWindowStack(QWidget& anchor, std::vector<QWidget*> order);

    void setVisible(QWidget& window, bool visible);
    // Where the frame of the window in this slot goes, in screen coordinates.
    QPoint slot(int index) const;

  private:
    // The frame last seen round a side window, or failing that the main window's, as the
    // best guess of the frame the next one gets.
    QMargins frame() const;

    QWidget& anchor_;
    std::vector<QWidget*> order_;
    std::vector<bool> placed_;
    QMargins frame_;
};

}  // namespace corvan::planner
