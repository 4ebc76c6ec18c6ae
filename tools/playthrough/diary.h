#pragma once

#include <map>
#include <string>
#include <vector>

namespace muster {

struct MainScene;

}  // namespace muster

namespace muster::playthrough {

/// What a playthrough has taken so far: the tries and days of each level and siege, and the day of each milestone.
class Diary {
public:
    /// Counts from 1.
    int day = 1;

    void NoteLevel(const MainScene& scene, int index, bool won);
    void NoteSiege(const MainScene& scene, int index, bool won);

    /// Keeps the first day of each.
    void NoteMilestone(const std::string& milestone);

    /// The tries at each level so far, in order.
    std::vector<int> LevelTries() const;

    /// The whole diary as Markdown.
    std::string Report() const;

private:
    struct Entry {
        std::string name;
        int firstDay = 0;
        int lastDay = 0;
        int tries = 0;
        /// The player's army at the last try.
        int power = 0;
        float troopLevel = 0;
    };
    using Entries = std::map<int, Entry>;

    void Note(Entry& entry, const MainScene& scene, const std::string& name, bool won) const;
    static std::string Table(const std::string& heading, const Entries& entries);

    Entries levels;
    Entries sieges;
    std::vector<std::pair<std::string, int>> milestones;
};

}  // namespace muster::playthrough
