/*
 * Checks claims about what other commands return. A Claim splits its line into a command, a sign
 * and a JSON value, Holds runs the command and compares, and Conclude returns the value or throws
 * with both sides. expect tries once; await tries again until the claim holds or kPatience runs
 * out.
 */
#include <algorithm>

#include "playtest/commands.h"
#include "playtest/play_session.h"

namespace muster::playtest {

namespace {

constexpr double kPatience = 60;

// In a string it looks for a substring, in an array for an equal element: "ready" has "read", but
// ["ready"] does not. Anything else has nothing, so " lacks " holds for it.
bool Has(const Json& whole, const Json& part) {
    if (whole.is_string()) return part.is_string() && whole.get<std::string>().find(part) != std::string::npos;
    return whole.is_array() && std::find(whole.begin(), whole.end(), part) != whole.end();
}

bool AreEqual(const Json& actual, const Json& wanted) {
    // The order of an object's members does not count.
    return nlohmann::json(actual) == nlohmann::json(wanted);
}

struct Relation {
    std::string_view sign;
    bool (*holds)(const Json& actual, const Json& wanted);
};

// The blanks around each sign keep it from matching inside a word. The order signs ask for a
// number first, because the JSON library also orders values of different types, and a string would
// count as above any number.
constexpr Relation kRelations[] = {
    {" == ", AreEqual},
    {" != ", [](const Json& actual, const Json& wanted) { return !AreEqual(actual, wanted); }},
    {" >= ", [](const Json& actual, const Json& wanted) { return actual.is_number() && actual >= wanted; }},
    {" <= ", [](const Json& actual, const Json& wanted) { return actual.is_number() && actual <= wanted; }},
    {" has ", Has},
    {" lacks ", [](const Json& actual, const Json& wanted) { return !Has(actual, wanted); }},
};

/// COMMAND SIGN VALUE: a claim about a command's value.
class Claim {
public:
    // The earliest sign wins, so a sign inside the value does no harm: in label has "a == b", "
    // has " stands at 5 and " == " at 12. A missing sign gives npos, the largest position, and is
    // chosen only if all are missing.
    explicit Claim(const std::string& text)
        : relation(*std::ranges::min_element(kRelations, {}, [&](const Relation& r) { return text.find(r.sign); })) {
        const std::size_t signAt = text.find(relation.sign);
        if (signAt == text.npos) throw std::runtime_error("the form is COMMAND == VALUE");
        command = text.substr(0, signAt);
        wanted = Json::parse(text.substr(signAt + relation.sign.size()), nullptr, false);
        if (wanted.is_discarded()) throw std::runtime_error("the value is not JSON");
    }

    // Runs the command anew on each call, so under await a command that acts will act repeatedly.
    // The value is kept for Conclude, which must come after.
    bool Holds(PlaySession& session) {
        actual = RunCommand(session, command);
        return relation.holds(actual, wanted);
    }

    /// The command's value, if the claim `held`.
    Json Conclude(bool held) const {
        if (held) return actual;
        throw std::runtime_error(command + " is " + actual.dump() + ", expected" + std::string(relation.sign) +
                                 wanted.dump());
    }

private:
    Relation relation;
    std::string command;
    Json wanted;
    Json actual;
};

Json Expect(PlaySession& session, Arguments& arguments) {
    Claim claim(arguments.Rest());
    return claim.Conclude(claim.Holds(session));
}

Json Await(PlaySession& session, Arguments& arguments) {
    Claim claim(arguments.Rest());
    return claim.Conclude(session.WaitUntil([&] { return claim.Holds(session); }, kPatience));
}

}  // namespace

Commands CheckCommands() {
    return {{"expect", Expect}, {"await", Await}};
}

}  // namespace muster::playtest
