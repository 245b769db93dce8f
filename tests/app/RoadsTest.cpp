// The script's player roads in the real game: a bad line is refused before anything runs, a target
// the scene does not hold stops the run at its line, and each road leaves the pointer where a
// finger would be.
#include <gtest/gtest.h>

#include <string>

#include "support/Session.h"

namespace {

using testing_support::MakeSession;
using testing_support::RunScriptText;

// Each script gets a fresh session, so no case sees what another did. An accepted script gives an
// empty string, in which no expected text can be found, so the case fails.
std::string ErrorOf(const std::string& script) {
    auto session = MakeSession();
    try {
        RunScriptText(*session, script, "roads");
    } catch (const app::ScriptError& e) {
        return e.what();
    }
    return "";
}

TEST(RoadsTest, BadLinesAndMissingTargetsNameTheLineAndTheReason) {
    struct Case {
        std::string script;
        std::string mentions;
    };
    const Case cases[] = {
        {"frames 1\npress card 0\n", "roads:2: \"press\" takes a die, not \"card\""},
        {"press die -1\n", "roads:1: \"-1\" is not a die number"},
        {"drag die 0 to spot x\n", "roads:1: \"x\" is not a spot number"},
        {"drag die 0 onto spot 1\n", "roads:1: expected \"drag die I to spot J\" or \"drag die I to background\""},
        {"drag die 0 to deck\n", "roads:1: a die is dragged to a spot or the background, not \"deck\""},
        {"tap spot\n", "roads:1: expected \"tap spot J\""},
        {"release now\n", "roads:1: expected \"release\""},
        {"pointer 10 nan\n", "roads:1: \"nan\" is not a screen coordinate"},
        {"pointer 10 1e9\n", "roads:1: \"1e9\" is not a screen coordinate"},
        {"frames 2\npress die 5\n", "roads:2: die 5 is out of range: the dice bar has 5 dice (0 to 4)"},
        {"frames 2\n\ndrag die 0 to spot 4\n", "roads:3: there is no spot 4: the battlefield has 4 card spots (0 to 3)"},
        {"tap spot 12\n", "roads:1: there is no spot 12"},
    };
    // The message after << is built only on failure, so the script runs a second time just for a
    // failing case.
    for (const Case& c : cases) EXPECT_NE(ErrorOf(c.script).find(c.mentions), std::string::npos) << c.script << ErrorOf(c.script);
}

TEST(RoadsTest, RoadsLeaveThePointerWhereAFingerWouldBe) {
    auto session = MakeSession();
    RunScriptText(*session, "frames 10\npointer 120.5 300\n");
    // A reference to the engine's own input state, so the later checks see what each new script
    // did to it.
    const engine::InputState& input = session->engine().input();
    EXPECT_EQ(input.pointerPosition(), (engine::Vector2{120.5f, 300.0f}));
    EXPECT_FALSE(input.pointerHeld());

    RunScriptText(*session, "press die 0\nexpect TouchManager.dieDragged == 0\n");
    EXPECT_TRUE(input.pointerHeld()) << "a press stays held until released";
    // The expectations are read in order between the steps. Die 0 is still set after a plain
    // release, and becomes null only once the drag has ended over nothing. isDragging stays true
    // after that drag, so it does not tell whether the pointer is down.
    RunScriptText(*session,
                  "release\n"
                  "expect TouchManager.dieDragged == 0\n"  // a simple press selects
                  "drag die 0 to background\n"
                  "expect RessourceManager.dices.0.ready == true\n"  // nothing there takes the die
                  "expect TouchManager.dieDragged == null\n"
                  "expect TouchManager.CardSelected == null\n"
                  "expect TouchManager.isDragging == true\n");
    EXPECT_FALSE(input.pointerHeld());
}

}  // namespace
