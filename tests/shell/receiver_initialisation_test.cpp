// The answer to a receiver's "DEROZU" goes to the port the receiver hangs on: the GPS port,
// or the switch port when the two share one line.
#include <gtest/gtest.h>

#include <string>

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "panel/panel_command.hpp"
#include "shell/corvan_dlg.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

// One row of the table: the test name, the switch-box and GPS port numbers put into the
// adaptation, and which pseudo terminal must get the answer (1 for COM1, 2 for COM2).
struct PortCase {
    const char* name;
    int swport;
    int gpsport;
    int answeringPort;  // 1 or 2
};

// Lets gtest print a row by its name.
std::ostream& operator<<(std::ostream& out, const PortCase& c) {
    return out << c.name;
}

class ReceiverInitialisationTest : public testing::TestWithParam<PortCase> {
  protected:
    void SetUp() override {
        theAdaptation().fontdata = test::fontPath("ft10_15.bmp");
        forgetLoadedFont();
        ASSERT_TRUE(one.valid() && two.valid());
    }
    void TearDown() override {
        theAdaptation() = Adaptation{};
        forgetLoadedFont();
    }
    test::PseudoTerminal one;
    test::PseudoTerminal two;
    // Members are built in order, so both pseudo terminals exist before their slave paths go into
    // CORVAN_COM1 and CORVAN_COM2, which is how port numbers 1 and 2 open them.
    test::ScopedEnvironment com1{"CORVAN_COM1", one.slavePath()};
    test::ScopedEnvironment com2{"CORVAN_COM2", two.slavePath()};
};

TEST_P(ReceiverInitialisationTest, GoesToThePortOfTheReceiver) {
    const PortCase& c = GetParam();
    theAdaptation().swport = c.swport;
    theAdaptation().gpsport = c.gpsport;
    test::FakeHost host;
    CorvanDlg window{host};
    ASSERT_TRUE(window.onCreate());
    window.lineReceived("DEROZU");
    // The received line is only handled once the window drains its queued lines.
    window.onCommand(command::drainLines, 0);
    test::PseudoTerminal& answering = c.answeringPort == 1 ? one : two;
    test::PseudoTerminal& other = c.answeringPort == 1 ? two : one;
    // The answering port must begin with the query sentence, read from at most 16 bytes.
    EXPECT_EQ(answering.receive(16).rfind("$IIGPQ,DEROZU*\r\n", 0), 0u);
    // The other port must stay silent for the whole wait given by the second argument.
    EXPECT_EQ(other.receive(1, 200), "");
    window.onClose();
}

// A GPS port of 0 sends the answer to the switch port (row two), and a switch port of 0 sends it
// to the GPS port (row three).
INSTANTIATE_TEST_SUITE_P(Ports, ReceiverInitialisationTest,
                         testing::Values(PortCase{"gps_port_of_its_own", 1, 2, 2},
                                         PortCase{"one_port_for_both", 1, 0, 1},
                                         PortCase{"gps_without_switch_box", 0, 2, 2}),
                         [](const testing::TestParamInfo<PortCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace corvan
