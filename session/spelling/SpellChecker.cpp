#include "session/spelling/SpellChecker.h"

#include <QTextEdit>

#include <utility>

#include "session/core/ProgramReset.h"

namespace spelling {

namespace {

struct SpellState {
    std::shared_ptr<SpellService> service;
    std::function<std::shared_ptr<SpellService>()> load;  // emptied by its one call
};

SpellState& State()
{
    static SpellState state;
    static SpellState& kept = session::ResetWithProgramState(state);
    return kept;
}

}  // namespace

std::shared_ptr<SpellService>& SpellChecker()
{
    SpellState& state = State();
    if (!state.service && state.load)
        state.service = std::exchange(state.load, nullptr)();
    return state.service;
}

void LoadSpellCheckerOnFirstUse(std::function<std::shared_ptr<SpellService>()> load)
{
    State().service = nullptr;
    State().load = std::move(load);
}

void TypeInBlack(QTextEdit& box)
{
    box.setTextColor(Qt::black);
}

}  // namespace spelling
