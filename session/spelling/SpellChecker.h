#pragma once
#include <functional>
#include <memory>

class QTextEdit;

// The program's spelling help for the nurses' free texts: one service, made when a window first asks for it
// and a dictionary is found, reached by the windows that offer it. Without a dictionary the service stays
// empty and the windows go without spelling help.
namespace spelling {

class SpellService {
public:
    virtual ~SpellService() = default;
    // Colours the box's unknown words red and its other words black; what is typed next is black.
    virtual void spellcheck(QTextEdit& box) = 0;
    // Pops up the box's suggestion menu for the word at the box's text cursor; a pick replaces the word.
    virtual void GetSuggestions(QTextEdit& box) = 0;
};

// The program-wide service; empty until set or loaded, and again with the rest of the program's state.
// The first call after LoadSpellCheckerOnFirstUse loads it; a load that finds no dictionary is not tried again.
std::shared_ptr<SpellService>& SpellChecker();

// Start-up names how to load the service instead of loading it: reading a dictionary costs every start a
// noticeable moment, and only the discharge sheets use it.
void LoadSpellCheckerOnFirstUse(std::function<std::shared_ptr<SpellService>()> load);

// What is typed next in the box is black (a red word being corrected does not colour what replaces it).
void TypeInBlack(QTextEdit& box);

}  // namespace spelling
