/*
 * Builds the planner's main window around a PlannerView it owns: one QAction per view command,
 * shared by the toolbar, the menus and the map's right-click popup, plus the map widget, the
 * status bar and four text side windows. Each command goes through run(), which calls
 * PlannerView::execute and then refresh(). refresh() copies the view's checked states onto the
 * actions and, once the main window has first been exposed, refills the side windows and shows or
 * hides them. File commands ask pathMayGo before an edited path is dropped, and screenshotAndQuit
 * saves a picture on the map's first paint and exits.
 */
#include "planner/planner_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "navdb/units.hpp"
#include "platform/files.hpp"
#include "tools/flt-export/flight_track.hpp"

#include "planner/map/desktop_text.hpp"
#include "planner/map/planner_texts.hpp"
#include "planner/map_icons.hpp"
#include "planner/map_widget.hpp"
#include "planner/side_window_stack.hpp"
#include "planner/text_window.hpp"

namespace corvan::planner {

namespace {

constexpr int kSideWindowWidth = 320;
// The cockpit's path names are words of its adaptation of at most this many characters.
constexpr std::size_t kLongestPathName = 29;
// A recorded flight is a line a second: this is days of flying.
constexpr std::size_t kLargestFlight = 64u << 20;
constexpr int kSideWindowHeight = 170;
constexpr int kPathWindowWidth = 440;
// The size the window returns to from maximised: three quarters of the screen, and at least
// this much where the screen has room for it and the window's frame.
constexpr QSize kLeastNormalSize(800, 600);
constexpr double kMostOfTheScreen = 0.9;

// Every command that sets or toggles a state shows it pressed or ticked.
bool isState(int command) {
    // Only these five commands get plain actions; every other command passed to makeAction becomes
    // checkable, and refresh keeps its tick in step with view_->isChecked.
    return command != kExpandRange && command != kContractRange && command != kStudyLeft &&
           command != kStudyRight && command != kAbout;
}

}  // namespace

PlannerWindow::PlannerWindow(std::unique_ptr<PlannerView> view) : view_(std::move(view)) {
    setWindowTitle("planner");
    // Without a size of its own the window would restore from maximised to its size hint, a
    // strip as wide as the toolbar.
    const QSize screen = this->screen()->availableGeometry().size();
    // On a 1920 x 1080 available screen three quarters is 1440 x 810, above 800 x 600 and under
    // 90% (1728 x 972), so that is the size; on 1024 x 768 three quarters is 768 x 576, raised to
    // 800 x 600, which still fits under 90%.
    resize((screen * 3 / 4).expandedTo(kLeastNormalSize).boundedTo(screen * kMostOfTheScreen));
    // Actions come first: the popup, toolbar and menus look them up with actions_.at(), which
    // throws for a command that was never made.
    buildActions();
    popup_ = new QMenu(this);
    popup_->setObjectName("popup");
    // The popup holds the same QAction objects as the toolbar, so their ticks and triggers are
    // shared.
    popup_->addAction(actions_.at(kRelative));
    popup_->addSeparator();
    for (int command : std::initializer_list<int>{kSelectAirport, kSelectVor, kSelectNdb,
                                                  kSelectFix, kSelectIls}) {
        popup_->addAction(actions_.at(command));
    }
    // MapWidget keeps references to *view_ and *popup_; both are owned by this window and are
    // created before it.
    map_ = new MapWidget(*view_, *popup_, this);
    map_->onChanged = [this] { refresh(); };
    map_->onStepDialog = [this] { openStepDialog(); };
    // onStatus fills the permanent position label, while onMessage shows a transient status-bar
    // message.
    map_->onStatus = [this](const QString& text) { position_->setText(text); };
    map_->onMessage = [this](const QString& text) { statusBar()->showMessage(text); };
    setCentralWidget(map_);
    buildToolBar();
    buildMenus();
    buildStatusBar();
    view_->start();
    buildSideWindows();
    map_->setFocus();
    refresh();
}

PlannerWindow::~PlannerWindow() = default;

QAction* PlannerWindow::makeAction(int command, const QString& text, const QString& tip) {
    // The command number is stored as the action's data and captured by the slot; actions_ is
    // keyed by it, so making the same command twice replaces the map entry while the first action
    // stays a child of the window.
    auto* action = new QAction(commandIcon(command), text, this);
    // An empty tip leaves the tooltip and status tip unset; kAbout is the one action made that
    // way.
    if (!tip.isEmpty()) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    action->setCheckable(isState(command));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    actions_[command] = action;
    return action;
}

void PlannerWindow::buildActions() {
    // Several labels repeat (APT, VOR, NDB, FIX, ILS for both toggling and selecting); the command
    // number, not the text, tells them apart.
    makeAction(kToggleAirports, "APT", "Toggle Airport Symbols");
    makeAction(kToggleVors, "VOR", "Toggle VOR Symbols");
    makeAction(kToggleNdbs, "NDB", "Toggle NDB Symbols");
    makeAction(kToggleFixes, "FIX", "Toggle FIX Symbols");
    makeAction(kToggleIls, "ILS", "Toggle ILS Symbols");
    makeAction(kVictorAirways, "Victor", "Show Victor Airways");
    makeAction(kJetAirways, "Jet", "Show Jet Airways");
    makeAction(kReadout, "READ", "READ");
    makeAction(kRelative, "RNAV", "Relative to Navigational Aid");
    makeAction(kSelectAirport, "APT", "Select Airport");
    makeAction(kSelectVor, "VOR", "Select VOR");
    makeAction(kSelectNdb, "NDB", "Select NDB");
    makeAction(kSelectFix, "FIX", "Select Fix");
    makeAction(kSelectIls, "ILS", "Select ILS (Airport as waypoint)");
    makeAction(kExpandRange, "Expand range", "Expand range");
    makeAction(kContractRange, "Contract range", "Contract range");
    makeAction(kPanToCursor, "GOTO", "Pan to  Cursor");
    makeAction(kAddWaypoint, "ADD", "Add a Waypoint");
    makeAction(kInsertWaypoint, "INSERT", "Insert a Waypoint");
    makeAction(kDeleteWaypoint, "DELETE", "Delete a Waypoint");
    makeAction(kStudyLeft, "Study Left", "Study Left");
    makeAction(kStudyRight, "Study Right", "Study Right");
    makeAction(kDataBase, "&Data Base", "List Data Base Objects");
    makeAction(kQuickHelp, "Quick Help", "Abreviated Help");
    makeAction(kAbout, "&About planner...", "");
}

void PlannerWindow::buildToolBar() {
    QToolBar* bar = addToolBar("Toolbar");
    bar->setObjectName("toolbar");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    // 0 marks a separator in the list below, which holds only while no command constant equals 0.
    const int separator = 0;
    for (int command : std::initializer_list<int>{
             kToggleAirports, kToggleVors,    kToggleNdbs,     kToggleFixes,    kToggleIls,
             kVictorAirways,  kJetAirways,    separator,       kReadout,        kRelative,
             separator,       kSelectAirport, kSelectVor,      kSelectNdb,      kSelectFix,
             kSelectIls,      separator,      kExpandRange,    kContractRange,  separator,
             kPanToCursor,    kAddWaypoint,   kInsertWaypoint, kDeleteWaypoint, separator,
             kStudyLeft,      kStudyRight,    kDataBase}) {
        if (command == separator) {
            bar->addSeparator();
        } else {
            bar->addAction(actions_.at(command));
        }
    }
}

void PlannerWindow::buildMenus() {
    // Helper for menu items that are not view commands: these actions belong to their menu, have
    // no command number and are absent from actions_, so refresh never ticks them.
    const auto item = [this](QMenu* menu, const QString& text, QKeySequence keys, auto run) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, run);
    };
    QMenu* file = menuBar()->addMenu("&File");
    item(file, "&Open Path...", QKeySequence::Open, [this] { openPath(); });
    item(file, "&Save Path", QKeySequence::Save, [this] { savePath(); });
    item(file, "Save Path &As...", QKeySequence::SaveAs, [this] { savePathAs(); });
    file->addSeparator();
    item(file, "Show &Flight...", QKeySequence(), [this] { showFlight(); });
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    // close() goes through closeEvent, so Exit also asks about an unsaved path.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu("&Edit");
    item(edit, "&Find...", QKeySequence::Find, [this] { findObject(); });
    edit->addSeparator();
    for (int command :
         std::initializer_list<int>{kPanToCursor, kAddWaypoint, kInsertWaypoint, kDeleteWaypoint}) {
        edit->addAction(actions_.at(command));
    }
    QMenu* active = menuBar()->addMenu("&Active");
    for (int command :
         std::initializer_list<int>{kToggleAirports, kToggleVors, kToggleNdbs, kToggleFixes,
                                    kToggleIls, kVictorAirways, kJetAirways}) {
        active->addAction(actions_.at(command));
    }
    QMenu* viewMenu = menuBar()->addMenu("&View");
    // Depends on buildToolBar having run and named the toolbar "toolbar"; toggleViewAction then
    // ties the menu item to the toolbar's visibility.
    QToolBar* bar = findChild<QToolBar*>("toolbar");
    QAction* toolbar = bar->toggleViewAction();
    toolbar->setText("&Toolbar");
    viewMenu->addAction(toolbar);
    QAction* status = viewMenu->addAction("&Status Bar");
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    viewMenu->addAction(actions_.at(kDataBase));
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction(actions_.at(kQuickHelp));
    help->addAction(actions_.at(kAbout));
}

void PlannerWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    position_ = new QLabel(this);
    position_->setObjectName("position");
    const QString sample = QString::fromStdString(desktopText(kPositionPaneSample));
    // The label's minimum width is the sample text's width plus 8 pixels, so its width holds as
    // the readout changes length.
    position_->setMinimumWidth(position_->fontMetrics().horizontalAdvance(sample) + 8);
    bar->addPermanentWidget(position_);
    for (const char* lock : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(lock, this);
        pane->setEnabled(false);  // lock states are not shown; the panes keep the layout
        bar->addPermanentWidget(pane);
    }
    bar->showMessage("Ready");
}

void PlannerWindow::buildSideWindows() {
    data_ = new TextWindow(this, "Data", QMargins(2, 2, 2, 2));
    path_ = new TextWindow(this, "Path", QMargins(2, 2, 2, 2));
    help_ = new TextWindow(this, "Quick Help", QMargins(2, 2, 2, 2));
    database_ = new TextWindow(this, "Data Base", QMargins(5, 10, 5, 10));
    data_->setObjectName("data");
    path_->setObjectName("path");
    help_->setObjectName("help");
    database_->setObjectName("database");
    for (TextWindow* window : {data_, path_, help_}) {
        window->resize(kSideWindowWidth, kSideWindowHeight);
    }
    // The leg table's rows are as wide as the cockpit's page.
    path_->resize(kPathWindowWidth, kSideWindowHeight);
    database_->resize(420, 360);
    // Row lines map to waypoint indexes by dropping the header line; the map is repainted and the
    // window refreshed so that the selection shows in both.
    path_->onLineClicked = [this](int line) {
        // The header is the first line; rows follow in path order.
        view_->selectWaypoint(line - 1);
        map_->update();
        refresh();
    };
    // The stack places only the Data, Path and Quick Help windows; the Data Base window is shown
    // and hidden on its own in refresh.
    stack_ = std::make_unique<SideWindowStack>(*map_, std::vector<QWidget*>{data_, path_, help_});
    // Closing a side window rejects its dialog; closedBy then switches the matching view state off
    // so that the next refresh does not reopen it. The path window has no view state, only
    // pathShown_.
    connect(data_, &QDialog::rejected, this, [this] { closedBy(data_, kReadout); });
    connect(path_, &QDialog::rejected, this, [this] { pathShown_ = false; });
    connect(help_, &QDialog::rejected, this, [this] { closedBy(help_, kQuickHelp); });
    connect(database_, &QDialog::rejected, this, [this] { closedBy(database_, kDataBase); });
}

void PlannerWindow::closedBy(TextWindow* window, int command) {
    // The command is run only while the view reports it checked, so a window closed with its state
    // already off leaves the state alone.
    if (view_->isChecked(command)) {
        view_->execute(command);
    }
    window->hide();
    refresh();
}

void PlannerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The filter goes on the native QWindow, which receives the Expose events, and is not
    // installed again once the side windows have been shown.
    if (QWindow* handle = windowHandle(); handle != nullptr && !sideWindowsShown_) {
        handle->installEventFilter(this);
    }
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    // On the first expose of the visible window the flag is set, the filter removed and refresh
    // called; this is the first refresh allowed to show side windows. The event still goes on to
    // the base class.
    if (event->type() == QEvent::Expose && watched == windowHandle() && !sideWindowsShown_ &&
        windowHandle()->isExposed()) {
        sideWindowsShown_ = true;
        watched->removeEventFilter(this);
        refresh();
    }
    return QMainWindow::eventFilter(watched, event);
}

void PlannerWindow::run(int command) {
    // kAbout never reaches the view; each other command is passed to execute.
    if (command == kAbout) {
        QMessageBox::about(this, "About planner",
                           "planner Version 1.0\nA map of the navigation database.");
    } else {
        view_->execute(command);
    }
    // Adding, inserting or deleting a waypoint opens the path window.
    if (command == kAddWaypoint || command == kInsertWaypoint || command == kDeleteWaypoint) {
        showPathWindow();
    }
    // The help text is set each time Quick Help leaves the view's help state on.
    if (command == kQuickHelp && view_->quickHelp()) {
        help_->setText(kQuickHelpText);
    }
    map_->update();
    refresh();
}

void PlannerWindow::openStepDialog() {
    bool ok = false;
    // Starts at 1 and is bounded to ±100000; a cancelled dialog leaves ok false and the view
    // untouched.
    const int n =
        QInputDialog::getInt(this, "Step", "Step the selection by", 1, -100000, 100000, 1, &ok);
    if (ok) {
        view_->stepSelection(n);
        map_->update();
        refresh();
    }
}

void PlannerWindow::refresh() {
    // Only checkable actions follow the view; this loop also runs before the side windows exist,
    // which the early return below allows.
    for (auto& [command, action] : actions_) {
        if (action->isCheckable()) {
            action->setChecked(view_->isChecked(command));
        }
    }
    // data_ is null before buildSideWindows, and sideWindowsShown_ is false before the first
    // expose; in both cases only the ticks are updated.
    if (data_ == nullptr || !sideWindowsShown_) {
        return;
    }
    data_->setText(view_->dataText());
    path_->setText(view_->pathTable());
    const std::filesystem::path& file = view_->pathFile();
    // An unnamed path keeps the title "Path"; a path saved as trip.pth gives "Path - trip.pth".
    path_->setWindowTitle(file.empty() ? QString("Path")
                                       : "Path - " + QString::fromStdString(file.filename()));
    stack_->setVisible(*data_, view_->readout());
    stack_->setVisible(*help_, view_->quickHelp());
    stack_->setVisible(*path_, pathShown_);
    // The listing is rebuilt only while the Data Base state is on; otherwise the window is just
    // hidden.
    if (view_->dataBase()) {
        database_->setText(view_->databaseListing());
    }
    database_->setVisible(view_->dataBase());
}

void PlannerWindow::showPathWindow() {
    pathShown_ = true;
    refresh();
}

void PlannerWindow::warn(const QString& text) {
    QMessageBox::warning(this, "planner", text);
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user cancels or the save left the path
    // still changed.
    if (pathMayGo()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool PlannerWindow::pathMayGo() {
    if (!view_->pathChanged()) {
        return true;
    }
    const auto answer = QMessageBox::question(
        this, "planner", "The flight path has changed. Save it first?",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        savePath();
        // Save counts as "may go" only if the path no longer reads changed afterwards; a cancelled
        // Save As dialog or a failed write leaves it changed, so the answer is false.
        return !view_->pathChanged();
    }
    // Discard lets the path go unsaved; Cancel gives false.
    return answer == QMessageBox::Discard;
}

void PlannerWindow::openPath() {
    if (!pathMayGo()) {
        return;
    }
    const QString chosen = QFileDialog::getOpenFileName(
        this, "Open Path", QString::fromStdString(view_->configFolder()), "Flight paths (*.pth)",
        nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        openPathFile(chosen);
    }
}

bool PlannerWindow::openPathFile(const QString& file) {
    view_->openPath(file.toStdString());
    // Success is judged by the view holding at least one waypoint after openPath; the path window
    // is shown even when nothing was read.
    const bool read = view_->path().count() > 0;
    if (!read) {
        warn("No waypoints could be read from " + file + ".");
    }
    showPathWindow();
    map_->update();
    refresh();
    return read;
}

void PlannerWindow::savePath() {
    // An unnamed path goes to Save As; a named one is written in place, and only a failed write is
    // reported.
    if (view_->pathFile().empty()) {
        savePathAs();
    } else if (!view_->savePath(view_->pathFile())) {
        warn("The path could not be written to " + QString::fromStdString(view_->pathFile()) + ".");
    }
    refresh();
}

void PlannerWindow::savePathAs() {
    const std::filesystem::path proposed =
        view_->pathFile().empty() ? view_->defaultPathFile() : view_->pathFile();
    QString chosen = QFileDialog::getSaveFileName(
        this, "Save Path As", QString::fromStdString(proposed), "Flight paths (*.pth)", nullptr,
        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) {
        return;
    }
    // .pth is appended unless the name already ends with it in any case: "leg1" becomes
    // "leg1.pth", and "LEG1.PTH" stays as it is.
    if (!chosen.endsWith(".pth", Qt::CaseInsensitive)) {
        chosen += ".pth";
    }
    const std::filesystem::path file = chosen.toStdString();
    // Corvan names its paths by one word of its adaptation.
    const std::string stem = file.stem().string();
    // The stem is checked after the extension is settled: a stem of 30 or more characters, or one
    // that isSafeStem rejects, stops the save with a warning and writes nothing.
    if (stem.size() > kLongestPathName || !isSafeStem(stem)) {
        warn(QString("Corvan names paths by one word of at most %1 characters: \"%2\" would not "
                     "load there.")
                 .arg(kLongestPathName)
                 .arg(QString::fromStdString(stem)));
        return;
    }
    if (!view_->savePath(file)) {
        warn("The path could not be written to " + chosen + ".");
    }
    refresh();
}

void PlannerWindow::showFlight() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, "Show Flight", QString::fromStdString(view_->flightFolder()),
        "Recorded flights (*.flt)", nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        showFlightFile(chosen);
    }
}

bool PlannerWindow::showFlightFile(const QString& file) {
    // An unreadable file, a parse error and a track with no points each give a warning and false,
    // and showTrack is not called.
    const std::optional<std::string> text = readExistingFile(file.toStdString(), kLargestFlight);
    if (!text) {
        warn(file + " could not be read.");
        return false;
    }
    const TrackReading reading = readFlightTrack(*text);
    if (reading.error) {
        warn(file + " is not a recorded flight: " + QString::fromStdString(*reading.error));
        return false;
    }
    if (reading.track.points.empty()) {
        warn(file + " holds no recorded position.");
        return false;
    }
    std::vector<GeoPoint> track;
    track.reserve(reading.track.points.size());
    for (const TrackPoint& p : reading.track.points) {
        // Degrees are multiplied by kUnitsPerDegree and converted by signedAngleFromReal into the
        // signed angles GeoPoint holds.
        track.push_back(GeoPoint{signedAngleFromReal(p.latitude * kUnitsPerDegree),
                                 signedAngleFromReal(p.longitude * kUnitsPerDegree)});
    }
    view_->showTrack(std::move(track));
    map_->update();
    refresh();
    return true;
}

void PlannerWindow::findObject() {
    bool ok = false;
    // Whitespace round the identifier is trimmed; a cancelled or empty entry does nothing. The map
    // is repainted even when nothing is found.
    const QString ident =
        QInputDialog::getText(this, "Find", "Identifier", QLineEdit::Normal, QString(), &ok)
            .trimmed();
    if (!ok || ident.isEmpty()) {
        return;
    }
    if (!view_->find(ident.toStdString())) {
        warn("Nothing is named " + ident + ".");
    }
    map_->update();
    refresh();
}

void PlannerWindow::screenshotAndQuit(const QString& pngPath) {
    screenshot_ = pngPath;
    // Replaces any earlier onFirstPaint, so it must be set before the map's first paint, which
    // fires it once; the exit code is 0 when the PNG was written and 1 otherwise.
    map_->onFirstPaint = [this] {
        const bool saved = picture().save(screenshot_, "PNG");
        // The map rectangle is given in this window's coordinates, the same as those of the
        // grabbed picture.
        const QRect map(map_->mapTo(this, QPoint(0, 0)), map_->size());
        if (saved) {
            // Tests find the map in the picture from this line.
            std::fprintf(stderr, "planner: screenshot %s map %d %d %d %d\n",
                         screenshot_.toLocal8Bit().data(), map.x(), map.y(), map.width(),
                         map.height());
        } else {
            std::fprintf(stderr, "planner: could not write %s\n", screenshot_.toLocal8Bit().data());
        }
        QApplication::exit(saved ? 0 : 1);
    };
}

// The window with the side windows shown over it where they stand, each under a plain title
// bar of its own. Without a window manager nothing frames them: the bars then push the windows
// down, each by the bars above it, so that none hides the toolbar or another's title.
QPixmap PlannerWindow::picture() {
    QPixmap shot = grab();
    QPainter painter(&shot);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const bool framed = frameGeometry() != geometry();
    int bars = 0;
    for (TextWindow* window : {data_, path_, help_, database_}) {
        if (window == nullptr || !window->isVisible()) {
            continue;
        }
        // A title bar is the window font's line height plus 6 pixels.
        const int title = window->fontMetrics().height() + 6;
        // Without a frame, each visible window is pushed down by the number of bars drawn so far,
        // its own included: with 20-pixel bars the first one drawn moves 20 down and the second
        // 40.
        const int pushed = framed ? 0 : ++bars * title;
        // Positions are global coordinates minus the main window's global origin; any part of a
        // side window beyond the main window falls outside the pixmap and is clipped.
        const QPoint at = window->mapToGlobal(QPoint(0, pushed)) - origin;
        const QRect bar(at.x(), at.y() - title, window->width(), title);
        painter.fillRect(bar, palette().color(QPalette::Window).darker(115));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         window->windowTitle());
        painter.drawPixmap(at, window->grab());
        painter.setPen(palette().color(QPalette::Dark));
        // The outline joins the bar and the window contents, shrunk by one pixel so that the
        // 1-pixel pen stays inside the united rectangle.
        painter.drawRect(bar.united(QRect(at, window->size())).adjusted(0, 0, -1, -1));
    }
    return shot;
}

}  // namespace corvan::planner
