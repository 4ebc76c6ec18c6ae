/*
 * Reads JSON texts into typed values and checks both the values and the complaints about bad
 * input. `DataNode` does the parsing and knows the path of each field, so an error can say where
 * it lies. Settings, dates and the file cache are tested on their own, the last with real files in
 * a temporary folder.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/date_time.h"
#include "engine/core/settings.h"
#include "engine/tween/ease.h"
#include "support/temp_folder.h"

namespace muster {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The initial values are what a record keeps for fields its JSON leaves out.
struct Step {
    Ease ease = Ease::Linear;
    int count = 7;
    Vec3 place;
    Color color;
};
// A field can be read only if it is listed here; other names are refused as unknown.
BOOST_DESCRIBE_STRUCT(Step, (), (ease, count, place, color))

std::vector<Step> ReadSteps(std::string_view text) {
    return DataNode::Parse(text, "steps.json")["steps"].As<std::vector<Step>>();
}

TEST(Data, ReadsDescribedRecordsAndKeepsDefaults) {
    // The colour's pairs of digits fill the members of `Color` in order, so FF becomes the leading
    // 1.
    const Step step = ReadSteps(R"({"steps": [{"ease": "OutBack", "place": [1, 2, 3], "color": "#FF000000"}]})").at(0);
    EXPECT_EQ(step.ease, Ease::OutBack);
    EXPECT_EQ(step.count, 7);
    EXPECT_EQ(step.place, Vec3(1, 2, 3));
    EXPECT_EQ(step.color, (Color{1, 0, 0, 0}));
}

TEST(Data, EveryComplaintNamesTheFileAndTheField) {
    // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int, so the range has to be
    // checked on the wide value. In the fifth case the first step is no record at all, yet the
    // complaint is about the double key: those are found before any record is read.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"steps": [{}, {"count": 1.5}]})", "steps.json: steps[1].count: must be a whole number"},
        {R"({"steps": [{"count": 4294967296}]})", "steps[0].count: must be from -1000000 to 1000000"},
        {R"({"steps": [{"place": [1e30, 0, 0]}]})", "steps[0].place[0]: must be from -1000000 to 1000000"},
        {R"({"steps": [{"count": 1}, {"count": 2, "ease": "Linear", "count": 3}]})", "steps[1].count: is given twice"},
        {R"({"steps": [[], {"a": {"b": 1, "b": 2}}]})", "steps.json: steps[1].a.b: is given twice"},
        {R"({"steps": [{"cuont": 1}]})", "steps[0].cuont: is not a known field"},
        {R"({"steps": [{"ease": "Wobble"}]})", "steps[0].ease: \"Wobble\" is none of Linear, InQuad"},
        {R"({"steps": [{"place": [1, 2]}]})", "steps[0].place: must have 3 items"},
        {R"({})", "steps.json: lacks the field \"steps\""},
        {R"({"steps": )", "steps.json: is not JSON"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { ReadSteps(entry.first); }, ThrowsMessage<DataError>(HasSubstr(entry.second)));
    }
}

TEST(Settings, OverridesTakeTheTypeOfTheirKeyAndNameTheCommandLine) {
    const DataNode file = DataNode::Parse(R"({"host": "a", "port": 1, "on": false, "broken": {}})", "settings.json");
    // The text is split at its first equals sign, so host becomes "12=3". The bad port does not
    // fail here but when it is asked for as an int.
    const Settings settings(file, {"host=12=3", "on=true", "port=many", "broken=text"});
    EXPECT_EQ(Settings::Get<std::string>("host"), "12=3");
    EXPECT_TRUE(Settings::Get<bool>("on"));
    EXPECT_THAT([] { Settings::Get<int>("port"); }, ThrowsMessage<DataError>("--set: port: must be a whole number"));
    // A key whose value in the file is broken does not make its override wrong.
    EXPECT_EQ(Settings::Get<std::string>("broken"), "text");
    // An override without an equals sign, by contrast, fails at once in the constructor.
    EXPECT_THAT([] { Settings(DataNode::Parse("{}", "settings.json"), {"port"}); },
                ThrowsMessage<DataError>("--set port: must have the form KEY=VALUE"));
}

TEST(Dates, HaveOneForm) {
    EXPECT_EQ(FormatDate(kMinDate), "0001-01-01T00:00:00Z");
    EXPECT_EQ(ParseDate("2030-01-01T12:00:00Z"), DateTime(std::chrono::seconds(1893499200)));
    // The right shape is not enough: 30 February and hour 24 are refused too.
    for (const char* bad : {"", "2030-02-30T12:00:00Z", "2030-01-01 12:00:00Z", "2030-01-01T24:00:00Z"}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
}

TEST(Data, ReadsEveryValueInTheFilesOrder) {
    // The keys are not in alphabetical order, so a parser that sorts them would change the dump.
    // The text has no blanks because the dump writes none.
    const char* text = R"({"z":[1,{"y":2.5,"b":[true,null,[]]}],"a":"x","m":{},"c":-3,"k":[[{"q":"r"}]]})";
    const DataNode root = DataNode::Parse(text, "order.json");
    EXPECT_EQ(root.Json().dump(), text);
    EXPECT_EQ(DataNode::Parse("7", "seven.json").As<int>(), 7);
}

TEST(Data, ACacheHandsOutWhatItReadOnceAndNoFileThatFailed) {
    const TempFolder folder;
    const std::string path = folder.Path() / "camp.json";
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next load.
    const auto write = [&](const char* text) { std::ofstream(path) << text; };
    write("{,");
    {
        const DataFileCache cache;
        // The failure is not remembered: the load after the file is mended reads it afresh.
        EXPECT_THROW(DataNode::Load(path), DataError);
        write(R"({"size": 1})");
        const DataNode first = DataNode::Load(path);
        write(R"({"size": 2})");
        // The same address shows that the file was not read again, though it has changed by now.
        EXPECT_EQ(&DataNode::Load(path).Json(), &first.Json());
        EXPECT_EQ(DataNode::Load(path)["size"].As<int>(), 1);
    }
    // The cache is gone with its block, so this load sees the new text.
    EXPECT_EQ(DataNode::Load(path)["size"].As<int>(), 2);
}

}  // namespace
}  // namespace muster
