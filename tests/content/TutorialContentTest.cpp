// The tutorial hand's controller is checked with the rest of the content, so a content folder that
// lacks it is refused before the game starts, naming the file and what is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "content/GameContent.h"
#include "content/Json.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the ASSERT_NE on the searched text then catches.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TutorialContentTest, ContentWithoutAUsableHandControllerIsRefused) {
    struct Case {
        std::string from, to, mentions;
    };
    const Case cases[] = {
        {"\"name\": \"tutorialHand\"", "\"name\": \"tutorialHands\"", "a controller named \"tutorialHand\""},
        {"\"DropDone\"", "\"Dropped\"", "a bool parameter \"DropDone\""},
    };
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("dicesiege-tutorial-content-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // Every case starts from a new copy, so the edit of the case before is gone. This also
        // clears what a run left behind when an ASSERT returned before the last line.
        fs::remove_all(folder);
        fs::copy(DICESIEGE_CONTENT_DIR, folder, fs::copy_options::recursive);
        std::string animators = Read(folder / "animators.json");
        // If the shipped file no longer holds this text, the edit would change nothing and the
        // case would prove nothing.
        ASSERT_NE(animators.find(c.from), std::string::npos) << c.from;
        // Replaces the text wherever it occurs, so a renamed parameter is renamed in its uses too.
        // The search goes on behind the inserted text and does not look at it again.
        for (size_t at = animators.find(c.from); at != std::string::npos; at = animators.find(c.from, at + c.to.size()))
            animators.replace(at, c.from.size(), c.to);
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // written out and closed before LoadGameContent reads it.
        std::ofstream(folder / "animators.json", std::ios::binary | std::ios::trunc) << animators;
        try {
            content::LoadGameContent(folder);
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const content::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("animators.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    fs::remove_all(folder);
}

}  // namespace
