/*
 * Tests SwitchDecoder, which splits incoming bytes into text lines and picks out switch-box
 * messages ("#", then a letter or a knob digit and step). Each message is turned into commands
 * posted to the host, status texts, or, when the host is minimised, synthetic input through
 * KeySender. Table-driven scripts give the bytes fed and the expected posted (code, value) pairs,
 * statuses and lines. The pair logic posts a button's own code on the first press and the pair's
 * code when a valid second button follows. Wrong pairs, bounces and a third button give statuses
 * instead, and reset clears a half-read line or message as well as held buttons.
 */
#include "shell/switch_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/key_sender.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan {
namespace {

using Posted = std::vector<std::pair<int, int>>;
using Texts = std::vector<std::string>;

struct RecordedInput : DecodedInput {
    void line(std::string_view text) override { lines.emplace_back(text); }
    void status(std::string_view message) override { statuses.emplace_back(message); }
    Texts lines;
    Texts statuses;
};

// Switch-box messages as the box sends them: "#", the letter or knob digit and step, CR LF.
std::string press(char letter) {
    return std::string("#") + letter + "\r\n";
}
std::string release(char letter) {
    // A release is the same message with the lowercase letter: 'C' gives 'c'.
    return press(static_cast<char>(letter - 'A' + 'a'));
}
std::string knob(char digit, char step) {
    return std::string("#") + digit + step + "\r\n";
}

struct Script {
    const char* name;
    std::string bytes;
    Posted posted;
    Texts statuses;
    Texts lines = {};
};

// Buttons: A NAV, B HELP, C ID, D RNAV, E DATA, F EXTRA, G PANIC, H GOTO.
std::vector<Script> scripts() {
    // One press message for each button, A to H.
    const std::string a = press('A'), b = press('B'), c = press('C'), d = press('D'),
                      e = press('E'), f = press('F'), g = press('G'), h = press('H');
    // In the knob rows, '`' is one below 'a', so it gives step +1 and 'c' gives -2. A message
    // inside a text line is taken out, and the text on both sides joins into "$GPRMC". Lines stop
    // at 84 characters, and bare carriage returns are dropped.
    return {
        {"NavPressAndRelease", a + release('A'), {{0, 0}}, {}},
        {"SinglePresses",
         c + release('C') + d + release('D') + e + release('E') + g + release('G') + h +
             release('H'),
         {{2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 0}},
         {}},
        {"HelpAndExtra", b + release('B') + f + release('F'), {}, {"HELP key", "EXTRA key"}},
        {"UnknownLetter",
         press('Z') + release('Z') + "#5\r\n" + "#z\r\n",
         {},
         {"Unknown char first", "Unknown char first"}},
        // Every pair of the table, released before the next.
        {"NavId", a + c, {{0, 0}, {14, 0}}, {}},
        {"NavRnav", a + d, {{0, 0}, {33, 0}}, {}},
        {"NavData", a + e + release('A') + release('E'), {{0, 0}, {9, 0}}, {}},
        {"NavOther", a + b, {{0, 0}}, {"Unknown char after NAV"}},
        {"IdNav", c + a, {{2, 0}, {14, 0}}, {}},
        {"IdRnav", c + d, {{2, 0}, {8, 0}}, {}},
        {"IdPanic", c + g, {{2, 0}, {13, 0}}, {}},
        {"IdOther", c + e, {{2, 0}}, {"Unknown char after ID"}},
        {"RnavNav", d + a, {{3, 0}, {33, 0}}, {}},
        {"RnavId", d + c, {{3, 0}, {8, 0}}, {}},
        {"RnavOther", d + h, {{3, 0}}, {"Unknown char after RNAV"}},
        {"DataNav", e + a, {{4, 0}, {9, 0}}, {}},
        {"DataGoto", e + h, {{4, 0}, {32, 0}}, {}},
        {"DataOther", e + c, {{4, 0}}, {"Unknown char after DATA"}},
        {"PanicId", g + c, {{6, 0}, {13, 0}}, {}},
        {"PanicOther", g + a, {{6, 0}}, {"Unknown char after PANIC"}},
        {"GotoData", h + e, {{7, 0}, {32, 0}}, {}},
        {"GotoOther", h + d, {{7, 0}}, {"Unknown char after GOTO"}},
        {"HelpThenNewPair", b + c, {}, {"HELP key", "RELEASE BEFORE NEW PAIR"}},
        // Bounce: the second button of the last pair comes again while the first is held.
        {"DataGotoBounce", e + h + release('H') + h, {{4, 0}, {32, 0}}, {"KEY BOUNCE"}},
        {"FirstOfPairBounces", e + h + release('E') + e, {{4, 0}, {32, 0}}, {"KEY BOUNCE"}},
        {"NewButtonAfterPair",
         e + h + release('H') + c,
         {{4, 0}, {32, 0}},
         {"RELEASE BEFORE NEW PAIR"}},
        // An invalid count resets at the first release.
        {"NavPanicThenFresh",
         a + g + release('G') + e,
         {{0, 0}, {4, 0}},
         {"Unknown char after NAV"}},
        {"InvalidCountThenThird",
         a + g + c,
         {{0, 0}},
         {"Unknown char after NAV", "More than 2 switches"}},
        // A wrong GOTO pair keeps the count: the reset waits for both releases.
        {"GotoNavThird", h + a + c, {{7, 0}}, {"Unknown char after GOTO", "More than 2 switches"}},
        {"GotoNavReleaseOne",
         h + a + release('A') + c,
         {{7, 0}},
         {"Unknown char after GOTO", "RELEASE BEFORE NEW PAIR"}},
        {"GotoNavReleaseBoth",
         h + a + release('A') + release('H') + c,
         {{7, 0}, {2, 0}},
         {"Unknown char after GOTO"}},
        {"ThreeButtons", c + d + e, {{2, 0}, {8, 0}}, {"More than 2 switches"}},
        {"InvalidCountResetsAtFirstRelease",
         c + d + e + release('E') + a,
         {{2, 0}, {8, 0}, {0, 0}},
         {"More than 2 switches"}},
        // Knobs: step = "a" minus the byte.
        {"Knobs",
         knob('1', 'c') + knob('2', '`') + knob('3', 'b') + knob('4', 'a'),
         {{26, -2}, {27, 1}, {25, -1}, {28, 0}},
         {}},
        {"KnobDigitsWithoutCommand", knob('0', 'b') + knob('/', 'b'), {}, {}},
        {"BrightnessWhileNavHeld",
         a + knob('4', 'b') + knob('4', 'b') + release('A'),
         {{0, 0}, {24, -1}, {24, -1}, {24, 0}},
         {}},
        {"NavReleaseWithoutKnob", a + release('A'), {{0, 0}}, {}},
        {"BrightnessEndsWhenAllReleased",
         a + c + knob('4', '`') + release('A') + release('C'),
         {{0, 0}, {14, 0}, {24, 1}, {24, 0}},
         {}},
        {"Knob4AfterNavReleased", a + release('A') + knob('4', '`'), {{0, 0}, {28, 1}}, {}},
        // Text around messages.
        {"TextAroundMessages", "$GP" + a + "RMC\r\n", {{0, 0}}, {}, {"$GPRMC"}},
        {"LineCutTo84", std::string(100, 'x') + "\n", {}, {}, {std::string(84, 'x')}},
        {"EmptyAndCarriageReturns", "\r\n\rA\rB\r\n", {}, {}, {"", "AB"}},
    };
}

// Lets gtest print a script by its name rather than its bytes.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.name;
}

class SwitchScript : public ::testing::TestWithParam<Script> {};

TEST_P(SwitchScript, PostsCommandsAndMessages) {
    const Script& script = GetParam();
    test::FakeHost host;
    RecordedInput output;
    KeySender keys(host);
    // Each script gets a fresh host, output and decoder, so held buttons or counts never carry
    // over from one script to the next.
    SwitchDecoder decoder(output, host, keys);
    decoder.feed(script.bytes);
    EXPECT_EQ(host.takePosted(), script.posted);
    EXPECT_EQ(output.statuses, script.statuses);
    EXPECT_EQ(output.lines, script.lines);
    // A host that is not minimised must get no synthetic input.
    EXPECT_TRUE(host.syntheticInput.empty());
}

INSTANTIATE_TEST_SUITE_P(Bytes, SwitchScript, ::testing::ValuesIn(scripts()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SwitchDecoder, TextPortTakesHashAsText) {
    RecordedInput output;
    // Built without a host or key sender, the decoder treats "#A" as plain text and still cuts
    // lines at 84 characters.
    SwitchDecoder decoder(output);
    decoder.feed("#A\r\n" + std::string(100, 'y') + "\n$GPGGA\r\n");
    EXPECT_EQ(output.lines, (Texts{"#A", std::string(84, 'y'), "$GPGGA"}));
}

TEST(SwitchDecoder, ResetDropsHalfLineAndMessage) {
    test::FakeHost host;
    RecordedInput output;
    KeySender keys(host);
    SwitchDecoder decoder(output, host, keys);
    decoder.feed("$GPR");
    // The reset drops the half line "$GPR", so the next line is "$GPGGA" alone.
    decoder.reset();
    decoder.feed("$GPGGA\n#");
    // This reset drops the half-read "#", so "A\n" comes through as text and posts nothing.
    decoder.reset();
    decoder.feed("A\n");
    EXPECT_EQ(output.lines, (Texts{"$GPGGA", "A"}));
    EXPECT_TRUE(host.takePosted().empty());
}

TEST(SwitchDecoder, ABoxLostWhileButtonsAreHeldStartsAfreshWhenBack) {
    const std::string nav = press('A'), data = press('E'), id = press('C'), rnav = press('D');
    const Script cases[] = {
        // A lone DATA is DATA, not NAV+DATA.
        {"NavHeld", nav, {{0, 0}, {4, 0}}, {}},
        // Knob 4 is knob 4 again; the brightness already set is finished.
        {"NavHeldWhileDimming", nav + knob('4', 'b'), {{0, 0}, {24, -1}, {24, 0}, {4, 0}}, {}},
        // Too many buttons no longer blocks the next press.
        {"ThreeHeld", nav + id + rnav, {{0, 0}, {14, 0}, {4, 0}}, {"More than 2 switches"}},
    };
    for (const auto& c : cases) {
        test::FakeHost host;
        RecordedInput output;
        KeySender keys(host);
        SwitchDecoder decoder(output, host, keys);
        decoder.feed(c.bytes);
        decoder.reset();  // the device went away; no releases ever come
        decoder.feed(data + release('E'));
        EXPECT_EQ(host.takePosted(), c.posted) << c.name;
        EXPECT_EQ(output.statuses, c.statuses) << c.name;
        // After a reset, NAV no longer counts as held.
        EXPECT_FALSE(decoder.navHeld()) << c.name;
    }
}

struct MinimisedScript {
    const char* name;
    std::string bytes;
    Texts input;
};

// In the minimised scripts, knob and button messages become pointer moves, mouse buttons or key
// presses instead of posted commands. Knob 2 and knob 4 steps taken before RNAV choose which keys
// it sends.
std::vector<MinimisedScript> minimisedScripts() {
    return {
        {"Knob1MovesLeft", knob('1', 'c'), {"move -8 0"}},
        {"SelectKnobMovesDown", knob('3', 'b'), {"move 0 1"}},
        {"SelectKnobMovesUp", knob('3', '_'), {"move 0 -8"}},
        {"DataIsLeftButton", press('E') + release('E'), {"button 0 down", "button 0 up"}},
        {"PanicIsRightButton", press('G') + release('G'), {"button 1 down", "button 1 up"}},
        {"RnavTypesSpace", press('D') + release('D'), {"key 32 down", "key 32 up"}},
        {"IdTypesBackspace", press('C'), {"key 8 down", "key 8 up"}},
        {"GotoTypesReturn", press('H'), {"key 13 down", "key 13 up"}},
        {"ControlB",
         knob('2', '`') + knob('4', '_') + press('D'),
         {"key 17 down", "key 66 down", "key 66 up", "key 17 up"}},
        {"ShiftAndLetter",
         knob('2', '_') + knob('4', '`') + press('D'),
         {"key 16 down", "key 65 down", "key 65 up", "key 16 up"}},
        {"OtherButtonsNothing", press('B') + press('F') + knob('4', 'a'), {}},
    };
}

void PrintTo(const MinimisedScript& script, std::ostream* out) {
    *out << script.name;
}

class MinimisedSwitchScript : public ::testing::TestWithParam<MinimisedScript> {};

TEST_P(MinimisedSwitchScript, DrivesSyntheticInput) {
    test::FakeHost host;
    host.minimised = true;
    RecordedInput output;
    KeySender keys(host);
    SwitchDecoder decoder(output, host, keys);
    decoder.feed(GetParam().bytes);
    EXPECT_EQ(host.syntheticInput, GetParam().input);
    // When minimised, nothing is posted and no status is given.
    EXPECT_TRUE(host.takePosted().empty());
    EXPECT_TRUE(output.statuses.empty());
}

INSTANTIATE_TEST_SUITE_P(Bytes, MinimisedSwitchScript, ::testing::ValuesIn(minimisedScripts()),
                         [](const auto& row) { return std::string(row.param.name); });

// A host without synthetic input (not under an X display).
class NoInputHost : public test::FakeHost {
  public:
    // Reports that no synthetic input is available, so every attempt to drive input must fail.
    bool syntheticInputAvailable() const override { return false; }
};

TEST(SwitchDecoder, MinimisedWithoutSyntheticInputSaysSo) {
    NoInputHost host;
    host.minimised = true;
    RecordedInput output;
    KeySender keys(host);
    SwitchDecoder decoder(output, host, keys);
    decoder.feed(knob('1', 'c') + knob('4', '`') + press('D') + release('D'));
    // The knob 1 move and the RNAV press each give one status. The knob 4 step still moves the key
    // index, which ends at spaceKey + 1.
    EXPECT_EQ(output.statuses, (Texts{"NO SYNTHETIC INPUT", "NO SYNTHETIC INPUT"}));
    EXPECT_EQ(keys.keyIndex(), KeySender::spaceKey + 1);
    EXPECT_TRUE(host.takePosted().empty());
}

TEST(SwitchDecoder, NavRestoresAndPairLogicResumes) {
    test::FakeHost host;
    host.minimised = true;
    RecordedInput output;
    KeySender keys(host);
    SwitchDecoder decoder(output, host, keys);
    // NAV restores the window and leaves the key index on spaceKey.
    decoder.feed(knob('4', '_') + press('A'));
    EXPECT_FALSE(host.minimised);
    EXPECT_EQ(keys.keyIndex(), KeySender::spaceKey);
    // The release of the restoring press reaches the pair logic, which must not count it.
    decoder.feed(release('A') + press('E'));
    // Only DATA's (4, 0) is posted: the restoring NAV posts nothing, and its release is not taken
    // as part of a pair.
    EXPECT_EQ(host.takePosted(), (Posted{{4, 0}}));
    EXPECT_TRUE(output.statuses.empty());
}

}  // namespace
}  // namespace corvan
