#include "session/spelling/SpellChecker.h"

#include <QTextEdit>

#include "session/core/ProgramReset.h"

namespace spelling {

std::shared_ptr<SpellService>& SpellChecker()
{
    static std::shared_ptr<SpellService> service;
    static std::shared_ptr<SpellService>& kept = session::ResetWithProgramState(service);
    return kept;
}

void TypeInBlack(QTextEdit& box)
{
    box.setTextColor(Qt::black);
}

}  // namespace spelling
