/*
 * Tests KeySender, which lets the panel knobs choose a keyboard key and a modifier and then type
 * them through the host. knob4 walks the key table and knob2 the modifier, and each choice is
 * shown in the host's window title. Button 0 restores the window and resets both choices. Typing
 * needs synthetic input from the host, and the calls that need it return false when it is absent.
 */
#include "shell/key_sender.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_command.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

struct TableRow {
    int index;
    std::string label;
    int virtualKey;
    int scanCode;
};

TEST(KeySender, KeyTableMatchesUsKeyboard) {
    // Spot checks: each row gives a table index, the label it must carry and its two key codes.
    const std::vector<TableRow> rows = {
        {0, "0 )", 0x30, 0x0B},   {1, "1 !", 0x31, 0x02},  {9, "9 (", 0x39, 0x0A},
        {10, " ", 0x20, 0x39},    {11, "a A", 0x41, 0x1E}, {12, "b B", 0x42, 0x30},
        {26, "p P", 0x50, 0x19},  {36, "z Z", 0x5A, 0x2C}, {37, "` ~", 0xC0, 0x29},
        {38, "- _", 0xBD, 0x0C},  {39, "= +", 0xBB, 0x0D}, {40, "| \\", 0xDC, 0x2B},
        {41, "[ {", 0xDB, 0x1A},  {42, "] }", 0xDD, 0x1B}, {43, "; :", 0xBA, 0x27},
        {44, "' \"", 0xDE, 0x28}, {45, ", <", 0xBC, 0x33}, {46, ". >", 0xBE, 0x34},
        {47, "/ ?", 0xBF, 0x35},  {48, "TAB", 0x09, 0x0F}, {49, "CTL", 0x11, 0x1D},
        {50, "SH", 0x10, 0x2A},   {51, "BK", 0x08, 0x0E},  {52, "RTN", 0x0D, 0x1C},
    };
    const auto& keys = KeySender::keys();
    for (const TableRow& row : rows) {
        const KeyEntry& entry = keys[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(entry.label, row.label) << row.index;
        EXPECT_EQ(entry.virtualKey, row.virtualKey) << row.index;
        EXPECT_EQ(entry.scanCode, row.scanCode) << row.index;
    }
    // Letters run in order with their capital as the virtual key.
    for (int letter = 0; letter < 26; ++letter) {
        EXPECT_EQ(keys[static_cast<std::size_t>(11 + letter)].virtualKey, 'A' + letter);
    }
}

TEST(KeySender, KnobsPickKeyAndModifierWithinRange) {
    test::FakeHost host;
    KeySender sender(host);
    // -20 clamps the index to 0. The title pads the label to a fixed width after the prefix. knob
    // returns true because choosing a key needs no synthetic input.
    EXPECT_TRUE(sender.knob(command::knob4, -20));
    EXPECT_EQ(sender.keyIndex(), 0);
    EXPECT_EQ(host.title, "Corvan -      0 )");
    // 100 clamps at 48, so knob4 never reaches indices 49 to 52.
    sender.knob(command::knob4, 100);
    EXPECT_EQ(sender.keyIndex(), 48);  // TAB; the keys after it are typed by buttons
    sender.knob(command::knob2, 1);
    EXPECT_EQ(host.title, "Corvan - CTRL-TAB");
    // The modifier index clamps to 0..2: 0 shows blanks, 1 CTRL and 2 SHIFT.
    sender.knob(command::knob2, 5);
    EXPECT_EQ(sender.modifierIndex(), 2);
    EXPECT_EQ(host.title, "Corvan - SHIFT-TAB");
    sender.knob(command::knob2, -9);
    EXPECT_EQ(sender.modifierIndex(), 0);
    EXPECT_EQ(host.title, "Corvan -      TAB");
}

TEST(KeySender, NavRestoresAndResetsSelection) {
    test::FakeHost host;
    host.minimised = true;
    KeySender sender(host);
    sender.knob(command::knob4, 3);
    sender.knob(command::knob2, 1);
    // Pressing button 0 un-minimises the window, puts back the plain title, and resets the key to
    // spaceKey and the modifier to 0.
    sender.button(0, true);
    EXPECT_FALSE(host.minimised);
    EXPECT_EQ(host.title, "Corvan -");  // the program's own title again
    EXPECT_EQ(sender.keyIndex(), KeySender::spaceKey);
    EXPECT_EQ(sender.modifierIndex(), 0);
}

// A host without synthetic input (not under an X display).
class NoInputHost : public test::FakeHost {
  public:
    bool syntheticInputAvailable() const override { return false; }
};

TEST(KeySender, SaysSoWithoutSyntheticInput) {
    NoInputHost host;
    KeySender sender(host);
    // With no synthetic input, knob1, the select knob and pressed buttons 3 and 4 return false and
    // send nothing.
    EXPECT_FALSE(sender.knob(command::knob1, 1));
    EXPECT_FALSE(sender.knob(command::selectKnob, 1));
    EXPECT_FALSE(sender.button(3, true));
    EXPECT_FALSE(sender.button(4, true));
    EXPECT_TRUE(host.syntheticInput.empty());
    // Choosing keys and restoring the window need none.
    EXPECT_TRUE(sender.knob(command::knob4, 1));
    EXPECT_TRUE(sender.button(0, true));
    // Releasing button 3 also returns true here.
    EXPECT_TRUE(sender.button(3, false));
}

}  // namespace
}  // namespace corvan
