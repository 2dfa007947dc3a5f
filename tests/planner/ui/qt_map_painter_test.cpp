#include "planner/qt_map_painter.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "tests/planner/planner_fixture.hpp"

namespace corvan::planner {
namespace {

class QtMapPainterTest : public test::PlannerViewTest {
  protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "planner_ui_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }

    // The map as the window shows it, or with nothing left out.
    QImage painted(bool everything) const {
        QImage image(view->width(), view->height(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        auto mapPainter = everything ? std::make_unique<QtMapPainter>(painter, QRect())
                                     : std::make_unique<QtMapPainter>(painter);
        view->paint(*mapPainter);
        return image;
    }

    // The map with its labels laid out afresh each time, as the painter once drew them.
    QImage paintedWithLaidOutLabels() const {
        class FreshLabels : public MapPainter {
          public:
            explicit FreshLabels(QPainter& painter) : painter_(painter), map_(painter) {}
            void polyline(std::span<const MapPoint> points) override { map_.polyline(points); }
            void icon(MapPoint topLeft, MapIcon icon) override { map_.icon(topLeft, icon); }
            void text(MapPoint at, std::string_view text) override {
                painter_.drawText(
                    QRect(at.x, at.y, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                    QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
            }

          private:
            QPainter& painter_;
            QtMapPainter map_;
        };
        QImage image(view->width(), view->height(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        FreshLabels fresh(painter);
        view->paint(fresh);
        return image;
    }

  private:
    static inline std::unique_ptr<QApplication> app_;
};

// Leaving out what lies beyond the window changes no dot of it: a small window is moved
// over the fixture's airports in steps of a few dots, so that symbols, labels, outlines,
// feathers and airway lines cross each of its edges.
TEST_F(QtMapPainterTest, LeavingOutWhatLiesOutsideChangesNoDot) {
    view->execute(kVictorAirways);
    view->execute(kJetAirways);
    view->resize(90, 70);
    for (const double scale : {0.0032, 0.0004, 0.0001, 0.0000125}) {
        const auto step = static_cast<int32_t>(13 / scale);
        for (int north = -12; north <= 12; ++north) {
            for (int east = -12; east <= 12; ++east) {
                view->setCentre(
                    {kHomePosition.lat + north * step, kHomePosition.lon + east * step});
                view->setScale(scale);
                view->recompute();
                ASSERT_EQ(painted(false), painted(true)) << scale << " " << north << " " << east;
            }
        }
    }
}

// Labels laid out once and kept look as those laid out on every paint, dot for dot.
TEST_F(QtMapPainterTest, KeptLabelsLookAsFreshOnes) {
    for (const double scale : {0.0032, 0.0002, 0.00005, 0.0000125}) {
        view->setScale(scale);
        view->recompute();
        ASSERT_GT(view->map().labels().size(), 0u);
        EXPECT_EQ(painted(false), paintedWithLaidOutLabels()) << scale;
    }
}

}  // namespace
}  // namespace corvan::planner
