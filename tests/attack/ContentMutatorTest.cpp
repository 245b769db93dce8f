// The content mutator: copies of content/ with one file damaged a seeded way (bytes flipped,
// inserted or cut, a value swapped for a hostile one, an element repeated, a member dropped,
// nesting without end, a NUL byte, a member named twice), each loaded as the game loads its
// content. Loading must end in success or in one ContentError that names its file and reads as
// one printable line; anything else (another exception, a crash, a hang, a sanitizer report) is
// a fault. The suite runs a few hundred variants; see AttackKit.h for longer runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "AttackKit.h"
#include "content/GameContent.h"
#include "content/Json.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kSuiteRounds = 300;
constexpr unsigned kSecondsPerVariant = 20;

// --- mutations of the text -------------------------------------------------------------------

std::string MutateBytes(std::string text, attack::Rng& rng, std::string& what) {
    const size_t at = text.empty() ? 0 : rng.Below(text.size());
    switch (rng.Below(6)) {
        case 0:
            if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << rng.Below(8)));
            what = fmt::format("flipped a bit of byte {}", at);
            break;
        case 1:
            if (!text.empty()) text[at] = static_cast<char>(rng.Below(256));
            what = fmt::format("replaced byte {}", at);
            break;
        case 2:
            text.insert(at, 1, static_cast<char>(rng.Below(256)));
            what = fmt::format("inserted a byte at {}", at);
            break;
        case 3: {
            const size_t length = std::min(text.size() - at, 1 + rng.Below(64));
            text.erase(at, length);
            what = fmt::format("cut {} bytes at {}", length, at);
            break;
        }
        case 4:
            text.resize(at);
            what = fmt::format("truncated at {}", at);
            break;
        default:
            text.insert(at, 1, '\0');
            what = fmt::format("a NUL byte at {}", at);
            break;
    }
    return text;
}

constexpr const char* kNotUtf8 = "@not-utf-8@";

/// Values a hand edit or a damaged copy could leave in place of any value.
Json HostileValue(attack::Rng& rng) {
    switch (rng.Below(20)) {
        case 0: return 0;
        case 1: return -1;
        case 2: return 2147483647;
        case 3: return -2147483647 - 1;
        case 4: return 2147483648LL;
        case 5: return 1e300;
        case 6: return -1e300;
        case 7: return 1e-300;
        case 8: return 0.5;
        case 9: return true;
        case 10: return nullptr;
        case 11: return "";
        case 12: return std::string(10000, 'x');
        case 13: return Json::array();
        case 14: return Json::object();
        case 15: return Json::array({Json::array({Json::array()})});
        case 16: return Json(std::vector<int>(5000, 1));
        case 17: return Json{{"unknownMember", 1}};
        case 18: return 100000;
        default: return kNotUtf8;  // put in the text as raw bytes by Dump
    }
}

/// The document as text, with the stand-in for bytes that are no UTF-8 (the library cannot write
/// them) replaced by such bytes.
std::string Dump(const Json& doc, int indent) {
    std::string text = doc.dump(indent);
    for (size_t at; (at = text.find(kNotUtf8)) != std::string::npos;) text.replace(at, std::strlen(kNotUtf8), "\xff\xfe");
    return text;
}

/// Every value of a document, by JSON pointer.
void CollectPointers(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (node.is_object())
        for (auto it = node.begin(); it != node.end(); ++it) CollectPointers(it.value(), at / it.key(), out);
    if (node.is_array())
        for (size_t i = 0; i < node.size(); ++i) CollectPointers(node[i], at / i, out);
}

std::string MutateStructure(const std::string& text, attack::Rng& rng, std::string& what) {
    Json doc = Json::parse(text);
    std::vector<Json::json_pointer> pointers;
    CollectPointers(doc, Json::json_pointer(), pointers);
    const Json::json_pointer target = rng.Pick(pointers);
    Json& node = doc[target];
    const std::string where = target.to_string().empty() ? "/" : target.to_string();
    switch (rng.Below(6)) {
        case 0:
        case 1:
            node = HostileValue(rng);
            what = fmt::format("{} = {}", where, Dump(node, -1).substr(0, 60));
            break;
        case 2:
            if (target.to_string().empty()) return MutateBytes(text, rng, what);
            if (Json& parent = doc[target.parent_pointer()]; parent.is_object())
                parent.erase(target.back());
            else
                parent.erase(std::stoul(target.back()));
            what = fmt::format("removed {}", where);
            break;
        case 3:
            if (node.is_array() && !node.empty()) {
                const Json first = node[0];
                for (int i = 0; i < 1000; ++i) node.push_back(first);
                what = fmt::format("{} repeats its first element 1000 times", where);
            } else {
                node = Json::array({node, node});
                what = fmt::format("{} wrapped in an array", where);
            }
            break;
        case 4: {
            Json deep = node;
            const int depth = static_cast<int>(1 + rng.Below(100));
            for (int i = 0; i < depth; ++i) deep = Json::array({deep});
            node = deep;
            what = fmt::format("{} nested {} deep", where, depth);
            break;
        }
        default:
            if (node.is_object() && !node.empty()) {
                // A member named twice cannot live in a value; it is written into the text.
                const std::string dumped = Dump(doc, 1);
                const std::string key = node.begin().key();
                const std::string member = fmt::format("\"{}\": {}", key, node.begin().value().dump());
                const size_t at = dumped.find(member);
                if (at != std::string::npos) {
                    what = fmt::format("{} names \"{}\" twice", where, key);
                    return dumped.substr(0, at) + member + ", " + dumped.substr(at);
                }
            }
            node = HostileValue(rng);
            what = fmt::format("{} = {}", where, Dump(node, -1).substr(0, 60));
            break;
    }
    return Dump(doc, static_cast<int>(rng.Below(3)));
}

TEST(ContentMutator, EveryDamagedCopyLoadsOrIsRefusedWithOneClearContentError) {
    const attack::Budget budget = attack::BudgetFromEnvironment(kSuiteRounds);
    attack::TempFolder folder("content-attack");
    ASSERT_FALSE(folder.path.empty());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(DICESIEGE_CONTENT_DIR)) {
        fs::copy(entry.path(), folder.path / entry.path().filename());
        if (entry.path().extension() == ".json") files.push_back(entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    EXPECT_NO_THROW(content::LoadGameContent(folder.path)) << "the unharmed copy must load";

    attack::Watchdog watchdog(kSecondsPerVariant);
    int refused = 0;
    for (int round = 0; round < budget.rounds; ++round) {
        const std::uint64_t seed = budget.firstSeed + static_cast<std::uint64_t>(round);
        attack::Rng rng(seed);
        const fs::path& name = rng.Pick(files);
        const std::string original = attack::ReadBytes(fs::path(DICESIEGE_CONTENT_DIR) / name);
        std::string what;
        const std::string mutated =
            rng.Chance(40) ? MutateBytes(original, rng, what) : MutateStructure(original, rng, what);
        const std::string variant = fmt::format("seed {}: {} {}", seed, name.string(), what);
        attack::WriteBytes(folder.path / name, mutated);
        watchdog.Arm(variant);
        try {
            content::LoadGameContent(folder.path);
        } catch (const content::ContentError& e) {
            ++refused;
            EXPECT_FALSE(e.file().empty()) << variant;
            EXPECT_TRUE(attack::Printable(e.what())) << variant << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << variant << ": not a ContentError: " << e.what();
        }
        attack::WriteBytes(folder.path / name, original);
    }
    // Most damage must be noticed; a mutator whose variants all load would be testing nothing.
    EXPECT_GT(refused, budget.rounds / 4) << refused << " of " << budget.rounds << " refused";
}

}  // namespace
