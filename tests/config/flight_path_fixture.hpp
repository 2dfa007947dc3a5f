/*
 * Sets up the flight path tests. Each test gets a fresh working directory, a fake host, the five
 * demo databases loaded from the source tree, and a flight path page wired to a flight director
 * and guidance route. SetUp installs the host and a do-nothing exit hook before any database is
 * built. TearDown empties the page's path first, then removes the hook and the host. Helpers find
 * records by kind and ident, append waypoints at the end of the path, and hand panel commands to
 * the page as if it were the page on display.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "config/adaptation.hpp"
#include "config/flight_director.hpp"
#include "config/flight_path_page.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/messages.hpp"
#include "navdb/radio_aid_db.hpp"
#include "navdb/ring.hpp"
#include "platform/host.hpp"
#include "tests/config/config_folder.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan::test {

// The five demo databases around Barnstable and a flight path page over them, in a fresh
// working directory.
class FlightPathFixture : public ConfigFolder {
  protected:
    void SetUp() override {
        ConfigFolder::SetUp();
        setCurrentHost(&host);
        setDatabaseExitHook([](int) {});
        // Cruise is set to 120 knots, the speed the timing tests use to work out leg times.
        theAdaptation() = Adaptation{};
        theAdaptation().CruiseSpeed = 120;
        const std::filesystem::path demo =
            std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata";
        airports = std::make_unique<AirportDb>(demo);
        vors = std::make_unique<VorDb>(demo);
        ndbs = std::make_unique<NdbDb>(demo);
        fixes = std::make_unique<FixDb>(demo);
        ils = std::make_unique<IlsDb>(demo);
        page.setDatabases(databases());
        director.setFlightPath(&page);
    }
    void TearDown() override {
        // Clearing the path drops the waypoints' holds on records while the hook and host are
        // still installed.
        page.path().clear();
        setDatabaseExitHook({});
        setCurrentHost(nullptr);
        ConfigFolder::TearDown();
    }

    FlightPath::Databases databases() {
        // This order gives the kind numbers used by record and add: 0 airports, 1 VORs, 2 NDBs, 3
        // fixes, 4 ILS.
        return {airports.get(), vors.get(), ndbs.get(), fixes.get(), ils.get()};
    }

    // The record of that identifier, visible or set aside; null when there is none.
    static NavRecord* find(navaid& db, const std::string& ident) {
        NavRecord* found = nullptr;
        // Both the visible ring and the set-aside ring are searched, so a record moved aside can
        // still be found.
        for (RingLink* ring :
             {static_cast<RingLink*>(db.head()), static_cast<RingLink*>(db.aside())}) {
            ring::forEach(ring, [&](RingLink* e) {
                // The null check keeps the first match, so a later duplicate ident cannot replace
                // it.
                if (found == nullptr && ident == static_cast<NavRecord*>(e)->ident) {
                    found = static_cast<NavRecord*>(e);
                }
            });
        }
        return found;
    }
    NavRecord* record(int kind, const std::string& ident) {
        return find(*databases()[static_cast<size_t>(kind)], ident);
    }
    void add(int kind, const std::string& ident, float altitude = 3000) {
        NavRecord* r = record(kind, ident);
        ASSERT_NE(r, nullptr) << ident;
        // The insert position is the current count, so each added waypoint goes at the end.
        page.path().insert(page.path().count(), kind, r, altitude);
    }
    // The command is kept after handling because the page can rewrite its code and value when it
    // names another page. The returned PageId is the page the handler chose; it stays flightPath
    // when the page stays up.
    PageId send(int code, int value = 0) {
        PanelCommand c{code, value};
        PageId p = PageId::flightPath;
        page.handle(c, p);
        lastCommand = c;
        return p;
    }
    GeoPoint khyaPosition() { return record(0, "KHYA")->pos; }

    FakeHost host;
    std::unique_ptr<AirportDb> airports;
    std::unique_ptr<VorDb> vors;
    std::unique_ptr<NdbDb> ndbs;
    std::unique_ptr<FixDb> fixes;
    std::unique_ptr<IlsDb> ils;
    GuidanceRoute route;
    FlightDirector director{route};
    FlightPathPage page{director, route};
    PanelCommand lastCommand;
};

}  // namespace corvan::test
