#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/store/player_prefs.h"
#include "engine/store/preference_store.h"
#include "support/game_fixture.h"

namespace muster {
namespace {

class BackendAccount : public GameFixture {
protected:
    void LaunchOffline() { Play("service time down\n preset TermsAccepted 1\n preset TutorialStep 10\n launch"); }

    bool WaitForAccount() {
        return Session().WaitUntil([] { return PlayerPrefs::HasKey("PlayerId"); }, 30);
    }

    /// Plays a fresh game in a child process until its account is made, and a little longer; then kills it.
    std::string AccountOfAGameKilledAfterItsLogin() {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(report[0]);
            // Without network time nothing else flushes the store after start-up.
            LaunchOffline();
            if (!WaitForAccount()) _exit(1);
            const std::string id = PlayerPrefs::GetString("PlayerId");
            if (write(report[1], id.data(), id.size()) < 0) _exit(1);
            close(report[1]);
            for (;;) Session().Frame();
        }
        close(report[1]);
        std::string id(256, '\0');
        const ssize_t length = read(report[0], id.data(), id.size());
        close(report[0]);
        usleep(300'000);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        id.resize(std::max<ssize_t>(length, 0));
        return id;
    }
};

TEST_F(BackendAccount, OutlivesAGameThatIsKilledSoonAfterMakingIt) {
    const std::string id = AccountOfAGameKilledAfterItsLogin();
    ASSERT_FALSE(id.empty());
    {
        const PreferenceStore store(saves.Path());
        EXPECT_EQ(PlayerPrefs::GetString("PlayerId"), id);
    }
    // The next launch logs in to that account rather than making another.
    LaunchOffline();
    ASSERT_TRUE(WaitForAccount());
    Play("wait 5");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerId"), id);
}

}  // namespace
}  // namespace muster
