// SPDX-License-Identifier: GPL-3.0-or-later
// The command frame: reads the line once, routes the tag to its command and finishes it.
#include "editing/command_frame.h"

#include <array>
#include <cstddef>

#include "editing/character_commands.h"
#include "editing/command_state.h"
#include "editing/line_commands.h"
#include "editing/template_commands.h"

namespace calc {

namespace {

// Which command table a tag's row is in; None stays on a tag that no table claims.
enum class Family { None, Character, Line, Template };

// The row indexes the table chosen by the family. The count serves only the compile-time check
// below.
struct Route {
    Family family = Family::None;
    std::size_t row = 0;
    int count = 0;
};

using Routes = std::array<Route, TagCount>;

// A second row with the same tag overwrites the first route, but raises the count to 2, which
// fails the build.
constexpr void AddRoute(Routes &routes, int tag, Family family, std::size_t row) {
    Route &route = routes[static_cast<std::size_t>(tag)];
    route.family = family;
    route.row = row;
    ++route.count;
}

constexpr Routes MakeRoutes() {
    Routes routes{};
    for (std::size_t row = 0; row < CharacterCommands.size(); ++row)
        AddRoute(routes, TagOf(CharacterCommands[row].tag), Family::Character, row);
    for (std::size_t row = 0; row < LineCommands.size(); ++row)
        AddRoute(routes, TagOf(LineCommands[row].tag), Family::Line, row);
    for (std::size_t row = 0; row < TemplateCommands.size(); ++row)
        AddRoute(routes, TagOf(TemplateCommands[row].tag), Family::Template, row);
    return routes;
}

// Built at compile time, so a click costs one lookup: tag 26 gives Character, row 15, the "/"
// command.
constexpr Routes TagRoutes = MakeRoutes();

constexpr bool EveryTagButTheUnusedOneRoutedOnce() {
    for (int tag = 0; tag < TagCount; ++tag) {
        const int expected = IsButtonTag(tag) ? 1 : 0;
        if (TagRoutes[static_cast<std::size_t>(tag)].count != expected)
            return false;
    }
    return true;
}

static_assert(EveryTagButTheUnusedOneRoutedOnce());
// Together with the check above, this leaves exactly one tag without a command.
static_assert(
    CharacterCommands.size() + LineCommands.size() + TemplateCommands.size() == TagCount - 1);

Outcome RunCommand(CommandState &state, int tag) {
    // Tested before the lookup, since the cast below would turn a negative tag into a huge index.
    if (!IsButtonTag(tag))
        return Outcome::Refused;
    const Route &route = TagRoutes[static_cast<std::size_t>(tag)];
    switch (route.family) {
    case Family::Character: return RunCharacterCommand(state, CharacterCommands[route.row]);
    case Family::Line: return LineCommands[route.row].run(state);
    case Family::Template: return RunTemplateCommand(state, TemplateCommands[route.row]);
    case Family::None: break;
    }
    // A tag without a command changes nothing of its own and behaves like a refused command.
    return Outcome::Refused;
}

} // namespace

void RunKeypadCommand(LineControls &line, int tag) {
    CommandState state(line);
    // A refused command finishes too: "*" after "(" leaves the text alone, yet empties the result
    // line. After Completed, finishing would move the caret of "00" back between the zeros.
    if (RunCommand(state, tag) != Outcome::Completed)
        RunFinishingStep(state);
}

} // namespace calc
