#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <map>
#include <memory>

#include "planner/map/planner_view.hpp"

class QAction;
class QLabel;
class QMenu;

namespace corvan::planner {

class MapWidget;
class SideWindowStack;
class TextWindow;

// The planner's frame: toolbar, menus and status bar round the map, and the data, path,
// quick help and "Data Base" windows.
class PlannerWindow : public QMainWindow {
  public:
    explicit PlannerWindow(std::unique_ptr<PlannerView> view);
    ~PlannerWindow() override;

    // Writes a picture of the window to the file after the first paint, then ends the program.
    void screenshotAndQuit(const QString& pngPath);

    PlannerView& view() { return *view_; }
    // Opens a path file, or shows a recorded flight; false (after saying why) when it could
    // not be read.
    bool openPathFile(const QString& file);
    bool showFlightFile(const QString& file);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* makeAction(int command, const QString& text, const QString& tip);
    void buildActions();
    void buildToolBar();
    void buildMenus();
    void buildStatusBar();
    void buildSideWindows();
    // A side window closed by the user takes its state with it.
    void closedBy(TextWindow* window, int command);
    void run(int command);
    void openStepDialog();
    void refresh();
    // File and Edit menu commands.
    void openPath();
    void savePath();
    void savePathAs();
    void showFlight();
    void findObject();
    void showPathWindow();
    void warn(const QString& text);
    // Asks whether an edited path is to be saved first; false when the user cancels (or the
    // save fails).
    bool pathMayGo();
    QPixmap picture();

    std::unique_ptr<PlannerView> view_;
    std::map<int, QAction*> actions_;
    QMenu* popup_ = nullptr;
    MapWidget* map_ = nullptr;
    QLabel* position_ = nullptr;
    TextWindow* data_ = nullptr;
    TextWindow* path_ = nullptr;
    TextWindow* help_ = nullptr;
    TextWindow* database_ = nullptr;
    std::unique_ptr<SideWindowStack> stack_;
    // Side windows wait for the main window to be on the screen, so that they come above it.
    bool sideWindowsShown_ = false;
    // The path window is shown from the first path command or file on, until it is closed.
    bool pathShown_ = false;
    QString screenshot_;
};

}  // namespace corvan::planner
