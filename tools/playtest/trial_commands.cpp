/*
 * Tries the game as a whole, by random input, by a check of what is on the screen and by frame
 * time. The audit joins the sentences of separate checkers into one list, so an empty list means
 * that none of them found a fault.
 */
#include "playtest/commands.h"
#include "playtest/field_audit.h"
#include "playtest/monkey.h"
#include "playtest/play_session.h"
#include "playtest/ribbon_audit.h"
#include "playtest/screen_audit.h"

namespace muster::playtest {

namespace {

/// monkey INPUTS SEED
Json RandomInputs(PlaySession& session, Arguments& arguments) {
    // Read in a statement of its own, because the words are consumed in order and the seed comes
    // second.
    const int inputs = arguments.Integer();
    Monkey monkey(session, arguments.Integer());
    monkey.Play(inputs);
    return monkey.Visits();
}

Json Audit(PlaySession& session, Arguments&) {
    // May be null; then the checks of the field are left out.
    MainScene* scene = session.Running().Main();
    std::vector<std::string> faults = AuditScreen(scene);
    if (scene) std::ranges::move(AuditBattleGrounds(*scene), std::back_inserter(faults));
    if (scene) std::ranges::move(AuditFocusRibbon(*scene), std::back_inserter(faults));
    if (std::optional<std::string> hopping = session.SaveNoticeWatch().Hopping()) faults.push_back(*hopping);
    return faults;
}

Json SlowestFrame(PlaySession& session, Arguments&) {
    return session.TakeSlowestFrame().count();
}

}  // namespace

Commands TrialCommands() {
    return {{"monkey", RandomInputs}, {"audit", Audit}, {"slowest_frame", SlowestFrame}};
}

}  // namespace muster::playtest
