/*
 * Tests the planner's main window under Qt's offscreen platform by driving it as a user would and
 * checking both the widgets and the view behind them. One QApplication is shared by the suite.
 * Each test gets a fresh window over the fixture database, with a notes file of its own, already
 * shown and settled. Commands are found as actions by the id in their data, and side windows by
 * object name. Synthetic key, mouse and wheel events go to the central map widget, and the results
 * are read back from the actions, the side windows' texts and the PlannerView.
 */
#include "planner/planner_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

#include "planner/map/planner_texts.hpp"
#include "planner/text_window.hpp"

namespace corvan::planner {
namespace {

class PlannerWindowTest : public ::testing::Test {
  protected:
    // The application ends with the suite: destroyed among the exit handlers, it would
    // outlive parts of Qt it needs.
    static void SetUpTestSuite() {
        // The platform must be chosen before the QApplication is constructed, so the tests need no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life, so they are static;
        // argv ends with a null entry.
        static int argc = 1;
        static char name[] = "planner_ui_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }

    PlannerWindowTest() {
        // Naming the file by process id keeps test processes that run at once from sharing a notes
        // file; the destructor deletes it.
        notes_ = std::filesystem::temp_directory_path() /
                 ("planner-ui-" + std::to_string(::getpid()) + ".txt");
        // The window is shown and the event queue drained before any test body runs, so each test
        // starts from a laid-out, visible window.
        window = newWindow();
        window->resize(1000, 700);
        window->show();
        settle();
    }
    ~PlannerWindowTest() override {
        // The window and its view are destroyed before the notes file is deleted.
        window.reset();
        std::filesystem::remove(notes_);
    }

    // A window over the fixture database, not yet shown.
    std::unique_ptr<PlannerWindow> newWindow() const {
        // CORVAN_SOURCE_DIR must be defined by the build; the database is read from the source
        // tree, not from a copy.
        const auto fixture =
            std::filesystem::path(CORVAN_SOURCE_DIR) / "tests/planner/fixtures/faadata";
        return std::make_unique<PlannerWindow>(
            std::make_unique<PlannerView>(loadPlannerDatabases(fixture), notes_));
    }
    // Three rounds are used because handling one batch of events can post more, such as layout and
    // expose events after a show.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
    }

    // Searches every action of the window and returns the first whose data equals the command, or
    // nullptr. Callers that may see no match assert on the result first.
    QAction* action(int command) const {
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->data().toInt() == command) {
                return a;
            }
        }
        return nullptr;
    }
    // Command ids of a widget's actions, 0 for a separator.
    static std::vector<int> commands(const QWidget& widget) {
        std::vector<int> ids;
        for (QAction* a : widget.actions()) {
            ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
        }
        return ids;
    }
    // Returns nullptr when no child has that object name.
    TextWindow* side(const char* name) const { return window->findChild<TextWindow*>(name); }

    std::unique_ptr<PlannerWindow> window;

  private:
    // Static inline, so one application serves every test in the suite and is reset only in
    // TearDownTestSuite.
    static inline std::unique_ptr<QApplication> app_;
    std::filesystem::path notes_;
};

TEST_F(PlannerWindowTest, ToolbarPopupAndMenusHoldTheCommandsInOrder) {
    EXPECT_EQ(window->windowTitle(), "planner");
    const auto* bar = window->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // A 0 in the expected lists is a separator, as commands() reports it; the toolbar holds 28
    // entries, 5 of them separators.
    EXPECT_EQ(commands(*bar),
              (std::vector<int>{32801, 32802, 32803, 32804, 32805, 32821, 32822, 0,    1028, 1012,
                                0,     1000,  1001,  1003,  1004,  1005,  0,     1014, 1013, 0,
                                1008,  1009,  1010,  1011,  0,     1006,  1007,  32819}));
    const auto* popup = window->findChild<QMenu*>("popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(commands(*popup), (std::vector<int>{1012, 0, 1000, 1001, 1003, 1004, 1005}));

    std::vector<QString> titles;
    for (QAction* menu : window->menuBar()->actions()) {
        titles.push_back(menu->text());
    }
    // text() keeps the ampersand mnemonic markers, so the expected titles include them.
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&Active", "&View", "&Help"}));
}

TEST_F(PlannerWindowTest, ToolTipsAndCheckedStatesFollowTheView) {
    const std::map<int, QString> tips{{32801, "Toggle Airport Symbols"},
                                      {32821, "Show Victor Airways"},
                                      {1012, "Relative to Navigational Aid"},
                                      {1005, "Select ILS (Airport as waypoint)"},
                                      {1008, "Pan to  Cursor"},
                                      {32819, "List Data Base Objects"},
                                      {32818, "Abreviated Help"}};
    for (const auto& [command, tip] : tips) {
        // ASSERT stops the test on a missing action instead of dereferencing null on the next
        // line.
        ASSERT_NE(action(command), nullptr) << command;
        EXPECT_EQ(action(command)->toolTip(), tip) << command;
    }
    EXPECT_TRUE(action(kToggleAirports)->isChecked());
    EXPECT_FALSE(action(kVictorAirways)->isChecked());
    EXPECT_TRUE(action(kSelectAirport)->isChecked());
    EXPECT_TRUE(action(kReadout)->isChecked());

    action(kToggleAirports)->trigger();
    // Choosing the VOR selection clears the airport selection, so the selection commands behave as
    // one exclusive group.
    action(kSelectVor)->trigger();
    EXPECT_FALSE(action(kToggleAirports)->isChecked());
    EXPECT_EQ(window->view().typeMask() & kShowAirports, 0);
    EXPECT_TRUE(action(kSelectVor)->isChecked());
    EXPECT_FALSE(action(kSelectAirport)->isChecked());
    // The expand-range command is a one-shot action with no checked state.
    EXPECT_FALSE(action(kExpandRange)->isCheckable());
}

TEST_F(PlannerWindowTest, SideWindowsShowWithTheirTexts) {
    EXPECT_TRUE(side("data")->isVisible());
    // The readout is on from the start, and its action toggles it.
    action(kReadout)->trigger();
    EXPECT_FALSE(side("data")->isVisible());

    EXPECT_FALSE(side("path")->isVisible());
    action(kAddWaypoint)->trigger();
    EXPECT_TRUE(side("path")->isVisible());
    // Adding a waypoint makes the path window appear, and its text starts with the column header
    // followed by the TOTAL line.
    EXPECT_TRUE(
        side("path")->text().startsWith("HEAD   LEG  TYP  ID    ALT   TIME    ETA \n TOTAL"))
        << side("path")->text().toStdString();

    action(kQuickHelp)->trigger();
    EXPECT_TRUE(side("help")->isVisible());
    EXPECT_TRUE(side("help")->text().startsWith("   Quick Help for Planner (left to right)\n"));
    // A second trigger of the same action hides the help again.
    action(kQuickHelp)->trigger();
    EXPECT_FALSE(side("help")->isVisible());

    action(kDataBase)->trigger();
    EXPECT_TRUE(side("database")->isVisible());
    EXPECT_TRUE(side("database")->text().contains("APT KHYA"))
        << side("database")->text().toStdString();
    action(kStudyRight)->trigger();  // pointed at airports: the first by name after the head
    EXPECT_FALSE(side("data")->text().isEmpty());
}

TEST_F(PlannerWindowTest, StatusBarHasThePositionAndLockPanes) {
    auto* position = window->findChild<QLabel*>("position");
    ASSERT_NE(position, nullptr);
    // The pane is at least as wide as the sample text, so a long position does not make the status
    // bar jump.
    EXPECT_GE(position->minimumWidth(),
              position->fontMetrics().horizontalAdvance(kPositionPaneSample));
    std::vector<QString> panes;
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
        panes.push_back(label->text());
    }
    // The lock indicators are found by exact label text among all the status bar's labels.
    for (const char* lock : {"CAP", "NUM", "SCRL"}) {
        EXPECT_NE(std::find(panes.begin(), panes.end(), lock), panes.end()) << lock;
    }
}

// Notes whether the main window was on the screen when a side window was shown.
class ShowWatcher : public QObject {
  public:
    // The main widget is held by reference, so it must outlive the watcher.
    ShowWatcher(QWidget& watched, QWidget& main) : main_(main) { watched.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            shown = true;
            // Records the main window's state at the moment of the side window's Show event; the
            // handle is null until the main window has a native window.
            mainExposed = main_.windowHandle() != nullptr && main_.windowHandle()->isExposed();
        }
        // Returning false lets the Show event reach the side window as usual.
        return false;
    }
    bool shown = false;
    bool mainExposed = false;

  private:
    QWidget& main_;
};

// A window manager stacks a window mapped after its parent above it: the readout must not be
// shown before the main window is on the screen, or it ends up beneath the map.
TEST_F(PlannerWindowTest, TheReadoutIsShownAfterTheMainWindowIsOnTheScreen) {
    // Replaces the shown fixture window with a fresh, unshown one, so the watcher sees the data
    // window's first Show.
    window = newWindow();
    ShowWatcher watcher(*side("data"), *window);
    window->showMaximized();
    settle();
    EXPECT_TRUE(watcher.shown);
    EXPECT_TRUE(watcher.mainExposed);
    EXPECT_TRUE(side("data")->isVisible());
}

TEST_F(PlannerWindowTest, ASideWindowClosedByTheUserStaysClosedAndItsButtonPops) {
    struct Case {
        const char* window;
        int command;
    };
    QWidget* map = window->centralWidget();
    ASSERT_NE(map, nullptr);
    for (const Case& c :
         {Case{"data", kReadout}, Case{"help", kQuickHelp}, Case{"database", kDataBase}}) {
        // Actions toggle, so trigger only when the window is off to be sure it is open before
        // closing it.
        if (!action(c.command)->isChecked()) {
            action(c.command)->trigger();
        }
        ASSERT_TRUE(side(c.window)->isVisible()) << c.window;
        side(c.window)->close();  // the title bar's close button
        // A key and a click on the map after the close must not bring the window back.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(map, &press);
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(300, 300),
                          map->mapToGlobal(QPointF(300, 300)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(map, &click);
        settle();
        EXPECT_FALSE(side(c.window)->isVisible()) << c.window;
        EXPECT_FALSE(action(c.command)->isChecked()) << c.window;
        // The action, the window and the view's own state must all agree that it is off.
        EXPECT_FALSE(window->view().isChecked(c.command)) << c.window;
        action(c.command)->trigger();
        EXPECT_TRUE(side(c.window)->isVisible()) << c.window << " comes back on its command";
    }
}

// Data, path and quick help stack down the map's left edge below the toolbar, each frame
// (title bar included) below the one before.
TEST_F(PlannerWindowTest, SideWindowFramesStackBelowTheToolbarWithoutOverlapping) {
    // Path and help are opened in addition to the data window, which is on by default.
    action(kAddWaypoint)->trigger();
    action(kQuickHelp)->trigger();
    settle();
    const auto* bar = window->findChild<QToolBar*>();
    // The toolbar's rectangle is taken in global coordinates to match frameGeometry of the
    // top-level side windows.
    const QRect toolbar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    std::vector<QRect> frames;
    for (const char* name : {"data", "path", "help"}) {
        ASSERT_TRUE(side(name)->isVisible()) << name;
        frames.push_back(side(name)->frameGeometry());
        EXPECT_FALSE(frames.back().intersects(toolbar)) << name;
        EXPECT_EQ(frames.back().left(), frames.front().left()) << name;
    }
    EXPECT_GE(frames[0].top(), toolbar.bottom());
    for (size_t i = 1; i < frames.size(); ++i) {
        // QRect::bottom() is top + height - 1, so a top of bottom + 1 means the frames touch
        // without overlapping: a frame from 100 to 199 is followed by one starting at 200.
        EXPECT_EQ(frames[i].top(), frames[i - 1].bottom() + 1) << i;
    }
}

// Shown normal, or restored from maximised, the window has a size of its own rather than the
// toolbar's width and a sliver of map.
TEST_F(PlannerWindowTest, NormalSizeIsAUsablePartOfTheScreen) {
    // Each pass builds a fresh window, so the maximised case does not inherit the first pass's
    // geometry.
    for (const bool maximisedFirst : {false, true}) {
        window = newWindow();
        if (maximisedFirst) {
            window->showMaximized();
            settle();
            window->showNormal();
        } else {
            window->show();
        }
        settle();
        // The available geometry leaves out panels and taskbars, so the frame must fit inside what
        // is actually usable.
        const QSize screen = window->screen()->availableGeometry().size();
        EXPECT_GE(window->width(), screen.width() / 2) << maximisedFirst;
        EXPECT_GE(window->height(), screen.height() / 2) << maximisedFirst;
        EXPECT_LE(window->frameGeometry().width(), screen.width()) << maximisedFirst;
        EXPECT_LE(window->frameGeometry().height(), screen.height()) << maximisedFirst;
    }
}

TEST_F(PlannerWindowTest, ThePositionPaneWritesTheDegreeSign) {
    QWidget* map = window->centralWidget();
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), map->mapToGlobal(QPointF(100, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A move with no button held only updates the position pane.
    QApplication::sendEvent(map, &move);
    const QString text = window->findChild<QLabel*>("position")->text();
    // Expects degrees, the degree sign, and minutes with two decimals for each coordinate, north
    // latitude then west longitude, with one optional leading space.
    const QRegularExpression position(
        QString::fromUtf8("^ ?\\d+\u00B0\\d\\d\\.\\d\\d' N +\\d+\u00B0\\d\\d\\.\\d\\d' W$"));
    EXPECT_TRUE(position.match(text).hasMatch()) << text.toStdString();
}

namespace {

// The button argument is the one that caused the event, and held is the set of buttons down
// afterwards.
QMouseEvent mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                  Qt::MouseButtons held) {
    return QMouseEvent(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                       Qt::NoModifier);
}

void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event = mouse(widget, type, at, button, held);
    QApplication::sendEvent(&widget, &event);
}

// Wheel deltas are in eighths of a degree, so 120 is one standard notch; positive values zoom in.
void wheel(QWidget& widget, QPoint at, int eighths) {
    QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, eighths),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A press, moves to each point and a release there.
void drag(QWidget& widget, Qt::MouseButton button, QPoint from, std::vector<QPoint> through) {
    // Moves report NoButton as the cause and the dragged button as held; the release happens at
    // the last point, so through must not be empty.
    send(widget, QEvent::MouseButtonPress, from, button, button);
    for (const QPoint& at : through) {
        send(widget, QEvent::MouseMove, at, Qt::NoButton, button);
    }
    send(widget, QEvent::MouseButtonRelease, through.back(), button, Qt::NoButton);
}

}  // namespace

TEST_F(PlannerWindowTest, TheWheelZoomsRoundThePointer) {
    QWidget& map = *window->centralWidget();
    // The point is off centre, so zooming about the pointer differs visibly from zooming about the
    // map's centre.
    const QPoint at(map.width() / 4, map.height() / 3);
    const PlannerView& view = window->view();
    const GeoPoint under = view.pointerPosition(at.x(), at.y());
    const double scale = view.scale();
    wheel(map, at, 120);
    // One notch in multiplies the scale by √2.
    EXPECT_DOUBLE_EQ(view.scale(), scale * std::sqrt(2.0)) << "a notch in";
    MapPoint now = view.projection().windowPoint(under);
    EXPECT_NEAR(now.x, at.x(), 1);
    EXPECT_NEAR(now.y, at.y(), 1);
    // A fine wheel's steps add up to notches.
    for (int i = 0; i < 8; ++i) {
        // Eight steps of -30 add up to -240, which is two notches out: scale × √2 ÷ 2 = scale ÷
        // √2.
        wheel(map, at, -30);
    }
    EXPECT_DOUBLE_EQ(view.scale(), scale / std::sqrt(2.0)) << "two notches out";
    now = view.projection().windowPoint(under);
    EXPECT_NEAR(now.x, at.x(), 1);
    EXPECT_NEAR(now.y, at.y(), 1);
}

TEST_F(PlannerWindowTest, DraggingPansAndAShortLeftClickStillMoves) {
    QWidget& map = *window->centralWidget();
    PlannerView& view = window->view();
    struct Case {
        const char* name;
        int action;
        Qt::MouseButton button;
        bool pans;
    };
    // The middle button pans in any mode, while the left button pans only in pan-to-cursor mode;
    // in add-waypoint mode a left drag leaves the centre where it was.
    for (const Case& c : {Case{"middle button", kAddWaypoint, Qt::MiddleButton, true},
                          Case{"left button moving", kPanToCursor, Qt::LeftButton, true},
                          Case{"left button adding", kAddWaypoint, Qt::LeftButton, false}}) {
        action(c.action)->trigger();
        // Each case starts from the same centre and a freshly computed map.
        view.setCentre(kHomePosition);
        view.recompute();
        const QPoint from(200, 200);
        const GeoPoint grabbed = view.pointerPosition(from.x(), from.y());
        // The first move is only one or two dots, so the later moves carry the drag; the grabbed
        // point must end under the final pointer position at (300, 150).
        drag(map, c.button, from, {QPoint(202, 201), QPoint(260, 180), QPoint(300, 150)});
        const MapPoint now = view.projection().windowPoint(grabbed);
        if (c.pans) {
            EXPECT_NEAR(now.x, 300, 1) << c.name << ": the grabbed point follows the pointer";
            EXPECT_NEAR(now.y, 150, 1) << c.name;
        } else {
            EXPECT_EQ(view.centre(), kHomePosition) << c.name;
        }
    }
    // A left press and release a few dots apart is a click: it moves to the nearest airport.
    action(kPanToCursor)->trigger();
    view.setCentre(kHomePosition);
    view.recompute();
    // Moves of two dots across and one down count as a click rather than a drag.
    drag(map, Qt::LeftButton, QPoint(100, 100), {QPoint(102, 101)});
    EXPECT_NE(view.centre(), kHomePosition);
    EXPECT_FALSE(view.dataText().empty());
}

TEST_F(PlannerWindowTest, FileAndEditMenusAndTheQuickHelpTellOfThePath) {
    std::vector<QString> file;
    std::vector<QString> edit;
    for (QAction* menu : window->menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            // Separators are skipped, and item texts keep their mnemonic markers.
            if (menu->text() == "&File" && !item->isSeparator()) {
                file.push_back(item->text());
            }
            if (menu->text() == "&Edit" && !item->isSeparator()) {
                edit.push_back(item->text());
            }
        }
    }
    EXPECT_EQ(file, (std::vector<QString>{"&Open Path...", "&Save Path", "Save Path &As...",
                                          "Show &Flight...", "E&xit"}));
    EXPECT_EQ(edit, (std::vector<QString>{"&Find...", "GOTO", "ADD", "INSERT", "DELETE"}));
    action(kQuickHelp)->trigger();
    EXPECT_FALSE(side("help")->text().contains("not implemented"));
    EXPECT_TRUE(side("help")->text().contains("   Add waypoint\n"));
}

TEST_F(PlannerWindowTest, AddedWaypointsAreListedAndAClickOnARowSelectsIt) {
    QWidget& map = *window->centralWidget();
    PlannerView& view = window->view();
    action(kAddWaypoint)->trigger();
    for (const char* ident : {"KHYA", "KFMH"}) {
        // find recentres the view on the record, so a click at the centre's window point lands on
        // that record.
        ASSERT_TRUE(view.find(ident));
        const MapPoint at = view.projection().windowPoint(view.centre());
        send(map, QEvent::MouseButtonPress, QPoint(at.x, at.y), Qt::LeftButton, Qt::LeftButton);
        send(map, QEvent::MouseButtonRelease, QPoint(at.x, at.y), Qt::LeftButton, Qt::NoButton);
    }
    settle();
    // The four rows are the header, the two waypoints and the total; the '>' marks the last added
    // waypoint, index 1, as selected.
    const QStringList rows = side("path")->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << side("path")->text().toStdString();
    EXPECT_TRUE(rows[1].contains("APT KHYA")) << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith(">")) << rows[2].toStdString();
    EXPECT_EQ(view.path().selected(), 1);

    auto* edit = side("path")->findChild<QPlainTextEdit*>();
    QWidget* rowsArea = edit->viewport();
    // The rectangle of text block 1, the first waypoint's row, gives a point inside that row to
    // click in the editor's viewport.
    const QRect first = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(1)));
    send(*rowsArea, QEvent::MouseButtonPress, first.center(), Qt::LeftButton, Qt::LeftButton);
    send(*rowsArea, QEvent::MouseButtonRelease, first.center(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view.path().selected(), 0);
    // Without SkipEmptyParts the row index still matches, since the text has no leading blank
    // line.
    EXPECT_TRUE(side("path")->text().split('\n')[1].startsWith(">"));
}

TEST_F(PlannerWindowTest, ClosingWithAnEditedPathAsksFirst) {
    PlannerView& view = window->view();
    action(kAddWaypoint)->trigger();
    ASSERT_TRUE(view.find("KHYA"));
    const MapPoint at = view.projection().windowPoint(view.centre());
    // The click is sent to the view directly, which marks the path as changed.
    view.leftClick(at.x, at.y);
    ASSERT_TRUE(view.pathChanged());
    for (const auto& [button, closes] :
         {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Discard, true}}) {
        const QMessageBox::StandardButton answer = button;
        // A zero timer fires inside the modal event loop that close() starts and answers the
        // question. An ASSERT failure here returns only from the lambda.
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no question asked";
            box->button(answer)->click();
        });
        // close() returns whether the window actually closed.
        EXPECT_EQ(window->close(), closes);
        EXPECT_EQ(window->isVisible(), !closes);
    }
}

}  // namespace
}  // namespace corvan::planner
