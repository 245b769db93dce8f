#pragma once
// BattleResume: finds the battle a killed game left unfinished in a recordings folder (the file
// the recorder's "unfinished" marker names, with no end line) so that the next start can play it
// back to its last frame and go on from there (GameSession::ResumeUnfinishedBattle).
//
// A recording that cannot be used (damaged, or made with other content than the game now has) is
// set aside: renamed to "<name>.unusable" (never deleted, and no longer one of the kept battles),
// with one log line saying why; the game then starts normally.
#include <filesystem>
#include <optional>
#include <string>

#include "app/replay/Recording.h"

namespace app {

struct UnfinishedBattle {
    Recording recording;
    std::filesystem::path file;
};

/// The unfinished battle of `folder`, when there is one that can be played with the content of
/// version `contentVersion`. A marker left over by a battle that did end is removed.
std::optional<UnfinishedBattle> FindUnfinishedBattle(const std::filesystem::path& folder,
                                                     const std::string& contentVersion);

}  // namespace app
