// The script's basic commands: time, keys, focus, quit, scenes, save data, dumps and expectations.
#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "app/script/Expectation.h"
#include "app/script/Script.h"

namespace app {

namespace {

// Caps both `advance` and `frames`: 86400 seconds at 60 frames a second is 5184000 frames, which
// fits an int. Raising it far enough would break the narrowing in RunFrames.
constexpr double kMaxAdvanceSeconds = 24 * 3600;

// The command's own name is words[0], so a line with `count` arguments holds count + 1 words.
// Words are split at white space and quotes do not join them: `dump my file` has two arguments and
// is refused.
std::optional<std::string> ArgCount(const ScriptLine& line, size_t count) {
    if (line.words.size() != count + 1)
        return fmt::format("\"{}\" takes {} argument{}", line.words[0], count, count == 1 ? "" : "s");
    return std::nullopt;
}

// Built once, on the first call, and then shared. The lookup is by exact text, so `a` is a key and
// `A` is not.
const std::set<std::string>& KeyNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n{"space", "escape", "return", "tab", "backspace", "up", "down", "left", "right"};
        for (char c = 'a'; c <= 'z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) n.insert(std::string(1, c));
        return n;
    }();
    return names;
}

// The cast loses nothing because the checks of both callers have already held the count between 0
// and the 24-hour cap.
void RunFrames(ScriptContext& ctx, long long frames) { ctx.session.RunFrames(static_cast<int>(frames)); }

/// A string value as written, or without its surrounding double quotes.
std::string Unquote(const std::string& text) {
    // The length test keeps a lone `"` from counting as both its opening and closing quote. Only
    // the outer pair goes: `""` becomes the empty string, and quotes further in stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Replaces whatever the file held. Binary mode keeps line ends as DumpText wrote them on every
// platform. A failure is thrown without a line number; RunScript adds the script's name and line.
void WriteDump(ScriptContext& ctx, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(fmt::format("cannot write the dump to \"{}\"", file));
    out << DumpText(ctx.session.engine());
    if (!out) throw std::runtime_error(fmt::format("writing the dump to \"{}\" failed", file));
}

}  // namespace

// Each entry is a usage text, a check and a run. Script::Parse calls the check on every line
// before any of them plays, so a badly formed line stops the script before it starts. The runs
// lean on this: they index words and dereference parsed numbers without testing again, so
// loosening a check means revisiting its run.
void AddBaseCommands(ScriptCommands& c) {
    c.Add("advance", {"advance SECONDS",
                      [](const ScriptLine& l) -> std::optional<std::string> {
                          if (auto e = ArgCount(l, 1)) return e;
                          auto s = ParseNumber(l.words[1]);
                          if (!s || *s < 0 || *s > kMaxAdvanceSeconds)
                              return fmt::format("\"{}\" is not a number of seconds from 0 to {}", l.words[1],
                                                 kMaxAdvanceSeconds);
                          return std::nullopt;
                      },
                      [](ScriptContext& ctx, const ScriptLine& l) {
                          // Rounds to the nearest whole frame: 1.5 seconds is 90 frames, 0.01 (0.6
                          // of a frame) is 1, and 0.005 (0.3) is 0, which runs none.
                          RunFrames(ctx, std::llround(*ParseNumber(l.words[1]) * 60.0));
                      }});
    c.Add("frames", {"frames N",
                     [](const ScriptLine& l) -> std::optional<std::string> {
                         if (auto e = ArgCount(l, 1)) return e;
                         auto n = ParseInt(l.words[1]);
                         // The test for an unreadable number must come first, since the others
                         // dereference it. Zero is accepted.
                         if (!n || *n < 0 || *n > kMaxAdvanceSeconds * 60)
                             return fmt::format("\"{}\" is not a frame count", l.words[1]);
                         return std::nullopt;
                     },
                     [](ScriptContext& ctx, const ScriptLine& l) { RunFrames(ctx, *ParseInt(l.words[1])); }});
    c.Add("key", {"key K (a letter, a digit, space, escape, return, tab, backspace, up, down, left, right)",
                  [](const ScriptLine& l) -> std::optional<std::string> {
                      if (auto e = ArgCount(l, 1)) return e;
                      if (!KeyNames().contains(l.words[1])) return fmt::format("unknown key \"{}\"", l.words[1]);
                      return std::nullopt;
                  },
                  [](ScriptContext& ctx, const ScriptLine& l) {
                      // Only queues the press. Unlike the card gestures, this command runs no
                      // frame itself, so a script follows it with `advance` or `frames`.
                      ctx.session.engine().input().QueueKeyPress(l.words[1]);
                  }});
    c.Add("focus", {"focus lost|gained",
                    [](const ScriptLine& l) -> std::optional<std::string> {
                        if (auto e = ArgCount(l, 1)) return e;
                        if (l.words[1] != "lost" && l.words[1] != "gained")
                            return fmt::format("focus is \"lost\" or \"gained\", not \"{}\"", l.words[1]);
                        return std::nullopt;
                    },
                    [](ScriptContext& ctx, const ScriptLine& l) {
                        // The check let through just the two words, so anything but "gained" here
                        // is "lost".
                        ctx.session.engine().NotifyFocus(l.words[1] == "gained");
                    }});
    c.Add("quit", {"quit", [](const ScriptLine& l) { return ArgCount(l, 0); },
                   [](ScriptContext& ctx, const ScriptLine&) {
                       ctx.session.Quit();
                   }});
    c.Add("load", {"load SCENE", [](const ScriptLine& l) { return ArgCount(l, 1); },
                   [](ScriptContext& ctx, const ScriptLine& l) {
                       // The scene is looked up when the line runs, not in the check, because a
                       // check receives the line alone and has no engine to ask.
                       if (!ctx.session.engine().scenes().Has(l.words[1]))
                           throw std::runtime_error(fmt::format("there is no scene named \"{}\"", l.words[1]));
                       ctx.session.engine().scenes().LoadNow(l.words[1]);
                   }});
    // RunScript does not start the session for a `pref` line, so those at the top of a script set
    // save data before the game starts. After any other command, a `pref` changes the store of a
    // session already started.
    c.Add("pref", {"pref set KEY int|float|string VALUE",
                   [](const ScriptLine& l) -> std::optional<std::string> {
                       // Four words are the least that make words[3], the type, readable. A string
                       // may stop there, which stores an empty value; the other types need exactly
                       // a fifth word.
                       if (l.words.size() < 4 || l.words[1] != "set") return "expected \"pref set KEY TYPE VALUE\"";
                       const std::string& type = l.words[3];
                       if (type == "string") return std::nullopt;  // the rest of the line, maybe empty
                       if (l.words.size() != 5) return fmt::format("an {} value is one word", type);
                       if (type == "int" && !ParseInt(l.words[4]))
                           return fmt::format("\"{}\" is not a 32-bit integer", l.words[4]);
                       if (type == "float" && !ParseNumber(l.words[4]))
                           return fmt::format("\"{}\" is not a number", l.words[4]);
                       if (type != "int" && type != "float")
                           return fmt::format("unknown type \"{}\" (int, float or string)", type);
                       return std::nullopt;
                   },
                   [](ScriptContext& ctx, const ScriptLine& l) {
                       auto& prefs = ctx.session.engine().prefs();
                       const std::string& key = l.words[2];
                       const std::string& type = l.words[3];
                       // The check admits three types, so exactly one of these lines stores a
                       // value.
                       if (type == "int") prefs.Set(key, *ParseInt(l.words[4]));
                       if (type == "float") prefs.Set(key, static_cast<float>(*ParseNumber(l.words[4])));
                       // Takes the line's text from the fourth word on rather than the split
                       // words, so inner spacing survives: `"a  b"` keeps both spaces. Rest trims
                       // the ends, so a value that begins or ends with a space needs the quotes.
                       if (type == "string") prefs.Set(key, Unquote(l.Rest(4)));
                   }});
    c.Add("dump", {"dump FILE", [](const ScriptLine& l) { return ArgCount(l, 1); },
                   [](ScriptContext& ctx, const ScriptLine& l) { WriteDump(ctx, l.words[1]); }});
    c.Add("expect", {"expect PATH OP VALUE",
                     [](const ScriptLine& l) -> std::optional<std::string> {
                         if (l.words.size() < 4) return "expect needs a path, an operator and a value";
                         // Parsed only to find mistakes early; the result is dropped and the run
                         // parses the same text again. Rest(3) lets the value hold spaces, as in
                         // `[1, 2]`.
                         Expectation e;
                         return Expectation::Parse(l.words[1], l.words[2], l.Rest(3), e);
                     },
                     [](ScriptContext& ctx, const ScriptLine& l) {
                         Expectation e;
                         Expectation::Parse(l.words[1], l.words[2], l.Rest(3), e);
                         // The dump is built anew for each `expect`, so it shows the state left by
                         // the line before.
                         if (auto failure = e.Check(BuildStateDump(ctx.session.engine())))
                             throw ExpectationFailed(ctx.scriptName, l.number, *failure);
                     }});
}

}  // namespace app
