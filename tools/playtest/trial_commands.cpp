#include "playtest/commands.h"
#include "playtest/monkey.h"
#include "playtest/play_session.h"
#include "playtest/screen_audit.h"

namespace muster {

namespace {

/// monkey INPUTS SEED
Json RandomInputs(PlaySession& session, Arguments& arguments) {
    const int inputs = arguments.Integer();
    Monkey monkey(session, arguments.Integer());
    monkey.Play(inputs);
    return monkey.Visits();
}

Json Audit(PlaySession& session, Arguments&) {
    session.Running();
    return AuditScreen();
}

Json SlowestFrame(PlaySession& session, Arguments&) {
    return session.TakeSlowestFrame().count();
}

}  // namespace

Commands TrialCommands() {
    return {{"monkey", RandomInputs}, {"audit", Audit}, {"slowest_frame", SlowestFrame}};
}

}  // namespace muster
