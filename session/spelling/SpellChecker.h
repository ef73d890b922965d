#pragma once
#include <memory>

class QTextEdit;

// The program's spelling help for the nurses' free texts: one service, made at start-up when a dictionary
// is found, reached by the windows that offer it. Without a dictionary the service stays empty and the
// windows go without spelling help.
namespace spelling {

class SpellService {
public:
    virtual ~SpellService() = default;
    // Colours the box's unknown words red and its other words black; what is typed next is black.
    virtual void spellcheck(QTextEdit& box) = 0;
    // Pops up the box's suggestion menu for the word at the box's text cursor; a pick replaces the word.
    virtual void GetSuggestions(QTextEdit& box) = 0;
};

// The program-wide service; empty until start-up sets it, and again with the rest of the program's state.
std::shared_ptr<SpellService>& SpellChecker();

// What is typed next in the box is black (a red word being corrected does not colour what replaces it).
void TypeInBlack(QTextEdit& box);

}  // namespace spelling
