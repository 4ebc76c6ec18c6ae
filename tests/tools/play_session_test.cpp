/*
 * Games are ended in different ways, and the tests check what the session then answers, what it
 * saved and what it reports as lost. Commands reach the fixture's session through Play, which
 * takes whole scripts, or through Run, which takes one line. Disk faults are set for a scope, so
 * that the end of a game can meet a full disk and the next launch a writable one. LostChanges
 * outlives later games of the same session, so each loop calls EndSession before its next case.
 */
#include <gmock/gmock.h>

#include "playtest/disk_faults.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

using playtest::DiskFault;
using playtest::ScopedDiskFault;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PlaySessionEnd : public GameFixture {
protected:
    /// Throws the command's own error, without the line that GameFixture::Play puts before it.
    Json Run(const std::string& line) { return playtest::RunCommand(Session(), line); }

    // In the camp the back key ends the game, so it is this end, and not a quit command, that has
    // to save the Knight.
    void PlaceAndQuitByBack() {
        LaunchToCamp();
        Play("place Knight 2 2\n back");
    }
};

/// The ways in which a game stops running: by `quit`, by the back key in the camp, and by a launch that fails after
/// one of those.
const std::map<std::string, std::string> kEnds{
    {"quit", "quit"},
    {"back", "back"},
    {"failed launch", "quit\n disk full\n launch"},
};

TEST_F(PlaySessionEnd, EveryCommandThatNeedsTheGameSaysItIsNotRunningAndStartsNothing) {
    const std::string shot = (saves.Path() / "shot.png").string();
    // A command is refused even where it would do nothing, as with a wait of 0.
    const std::string needGame[] = {"quit",
                                    "pause",
                                    "resume",
                                    "wait 1",
                                    "wait 0",
                                    "state",
                                    "until Camp_Gui 1",
                                    "shot " + shot,
                                    "stats",
                                    "down 0 10 10",
                                    "move 0 10 10",
                                    "up 0 10 10",
                                    "type a",
                                    "back",
                                    "tap camp_Gui.levels_Btn",
                                    "collect",
                                    "follow",
                                    "text camp_Gui.levels_Btn",
                                    "pressable camp_Gui.levels_Btn",
                                    "widgets",
                                    "place Knight 2 2",
                                    "drag 2 2 3 3",
                                    "expect state == \"Camp_Gui\"",
                                    "await running == true",
                                    "audit"};
    const char* const needNoGame[] = {"events", "slowest_frame", "skip 0", "service time up"};
    for (const auto& [end, lines] : kEnds) {
        SCOPED_TRACE(end);
        {
            // Whatever the end did to the disk, the next launch finds it writable.
            const ScopedDiskFault writableAfter(DiskFault::None);
            LaunchToCamp();
            // This script quits first, then fills the disk and launches, so it is the launch that
            // throws, with no game running.
            if (end == "failed launch") {
                EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
            } else {
                Play(lines);
            }
            // A frame run by one of the commands below, refused or accepted, would move this
            // clock.
            const auto before = Session().Now();
            for (const std::string& line : needGame) {
                // The message is compared whole, which is why Run is used here and not Play.
                EXPECT_THAT([&] { Run(line); }, ThrowsMessage<std::runtime_error>("the game is not running")) << line;
            }
            for (const char* line : needNoGame) EXPECT_NO_THROW(Run(line)) << line;
            EXPECT_EQ(Run("running"), false);
            EXPECT_EQ(Session().Now(), before) << "frames ran after the end";
            EXPECT_FALSE(std::filesystem::exists(shot));
        }
        // The refused commands must leave the session able to launch again.
        Play("launch\n wait 1\n expect running == true");
        EXPECT_FALSE(Session().LostChanges());
        EndSession();
    }
}

TEST_F(PlaySessionEnd, ChangesThatAreLostAtTheEndAreKeptInTheStatusHoweverTheGameEnded) {
    const auto lost = ThrowsMessage<std::runtime_error>(HasSubstr("without saving its last changes"));
    for (const auto& [end, lines] : kEnds) {
        // Run takes a single command, and this entry is a script of three. The quit in it has an
        // entry of its own.
        if (end == "failed launch") continue;
        SCOPED_TRACE(end);
        LaunchToCamp();
        Play("place Knight 2 2");
        {
            // The fault covers just the command that ends the game: the Knight was placed on a
            // writable disk, and the launch below needs one again.
            const ScopedDiskFault full(DiskFault::Full);
            EXPECT_THAT([&] { Run(lines); }, lost);
        }
        // The next line dereferences the result, so the test must stop here if nothing was
        // recorded.
        ASSERT_TRUE(Session().LostChanges());
        EXPECT_THAT(*Session().LostChanges(), HasSubstr("disk is full"));
        // A later game that saves all it changes does not bring those back.
        Play("launch\n until Camp_Gui\n quit");
        EXPECT_TRUE(Session().LostChanges());
        EndSession();
    }
}

TEST_F(PlaySessionEnd, TheEndOfTheInputReportsWhatItCouldNotSaveLaunchedPausedOrNot) {
    const auto lost = ThrowsMessage<std::runtime_error>(HasSubstr("without saving its last changes"));
    // The first script of a pair runs on a writable disk, the second makes its change on a full
    // one. The first pair launches no game, so its preset is a change that the session holds
    // without one.
    const std::pair<const char*, const char*> cases[] = {
        {"", "preset Gold 5"},
        {"preset TermsAccepted 1\n launch\n until Camp_Gui", "place Knight 2 2"},
        {"preset TermsAccepted 1\n launch\n until Camp_Gui", "place Knight 2 2\n pause"},
    };
    for (const auto& [before, change] : cases) {
        SCOPED_TRACE(change);
        Play(before);
        {
            const ScopedDiskFault full(DiskFault::Full);
            Play(change);
            // No quit or back runs in these cases, so Close is the one place left to report the
            // loss.
            EXPECT_THAT([&] { Session().Close(); }, lost);
        }
        EXPECT_TRUE(Session().LostChanges());
        EndSession();
    }
    // On a writable disk Close saves the same preset without complaint. EndSession comes before
    // the last check, so the 5 is read from the saves and not from the session that set it.
    Play("preset Gold 5");
    Session().Close();
    EXPECT_FALSE(Session().LostChanges());
    EndSession();
    EXPECT_EQ(Play("saved Gold"), 5);
}

TEST_F(PlaySessionEnd, AGameThatEndsByTheBackKeyAndSavesLeavesNoFailure) {
    PlaceAndQuitByBack();
    EXPECT_EQ(Play("running"), false);
    EXPECT_FALSE(Session().LostChanges());
    // The back key has already ended the game and saved it, so Close finds nothing to report.
    EXPECT_NO_THROW(Session().Close());
    EXPECT_EQ(Play("saved Grid1"), ".|2|2|Knight");
}

}  // namespace
}  // namespace muster
